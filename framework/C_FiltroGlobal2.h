#pragma once

#include <QVariant>
#include <memory>
#include <vector>

#include "C_Global_Form5.h"
#include "platform/db/Query.h"
#include "platform/db/Statement.h"
#include "platform/db/UpdateSql.h"

class QToolButton;

namespace Ui {
class F_FiltroGlobal2;
}
namespace ui {
class DataSource;
}

// The filter builder: the user fills a table of criteria (connector, column, operator, one or
// two values) and on OK the criteria become the WHERE clause of a list window's query, at
// the place its marker comments reserve. The new statement is proved against the database
// before the query is reopened with it. A filter that works can be saved under a name for
// the list window and chosen again later.
class TF_FiltroGlobal2 : public TF_Global_Form5 {
    Q_OBJECT

public:
    // The builder of the list window parent, whose objectName keeps its saved filters apart.
    explicit TF_FiltroGlobal2(QWidget* parent);
    ~TF_FiltroGlobal2() override;

    // Runs the dialog against the list query MTable. OK tells afterwards whether MTable
    // carries the new filter and was reopened. A date column's value that is no date shows
    // its message and ends the call by a silent abort; a criterion the database refuses
    // shows its message; in both cases MTable stays as it was.
    void Filtro(db::Query& MTable);

    virtual void B_OK1Click();
    virtual void B_Cancela1Click();
    // A new criterion: connector "E", operator "IGUAL", the list query's first column.
    virtual void Q_CriterioAfterInsert(db::DataSet& dataSet);
    // "NULO" clears both values; any operator but "ENTRE" clears the second.
    virtual void DBComboBox2Change();
    // The first value takes input unless the operator is "NULO".
    virtual void DBEdit1Click();
    // The second value takes input only for "ENTRE".
    virtual void DBEdit2Click();
    // True when the statement opens with the captured parameter values; it is closed again
    // and any database error is dropped.
    bool TestaCriterio(const QStringList& sql);

    // Saved filters: the criteria saved under the name in CB_FiltroSalvo, after they pass
    // the proof; the chosen saved filter's criteria loaded; the chosen one forgotten.
    virtual void B_SalvaFiltroClick();
    virtual void CB_FiltroSalvoActivated();
    virtual void B_ExcluiFiltroClick();

    QToolButton* B_OK() const { return B_OK_; }
    QToolButton* B_Cancela() const { return B_Cancela_; }

    // The criteria, kept only here: its update statements are comments.
    db::UpdateSql Upd_Criterio;
    db::Query Q_Criterio{QStringLiteral("Data_Base")};
    ui::DataSource* DS_Criterio;
    db::Statement QryTeste{QStringLiteral("Data_Base")};

    std::vector<QVariant> ParametersValues;
    QString CampoDefault;
    bool OK = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Filter;

    void buildToolbar();
    void bindHandlers();
    void styleCriterionControls();
    void fillColumnList(db::Query& table);
    void captureParameters(const db::Query& table);
    template <typename Target>
    void restoreParameters(Target& target) const;
    // The list query's text with the criteria at its WHERE marker, and the text that proves
    // it. A date column's value that is no date: its message and the silent abort.
    Filter filterOf(const QStringList& sql);
    // Proves the filter; tells the user when it fails.
    bool proved(const Filter& filter);
    void showSavedFilters();
    QString savedFilterName() const;
    // The list window whose filters are saved: the builder's owner.
    QString janela() const;

    std::unique_ptr<Ui::F_FiltroGlobal2> ui_;
    QToolButton* B_OK_ = nullptr;
    QToolButton* B_Cancela_ = nullptr;
    db::Query* table_ = nullptr;
};
