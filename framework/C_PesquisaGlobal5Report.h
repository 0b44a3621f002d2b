#pragma once

#include <QStringList>
#include <memory>
#include <optional>

#include "PesquisaBase.h"
#include "platform/db/UpdateSql.h"

class QCheckBox;
class QPainter;
class QStyleOptionViewItem;

namespace Ui {
class F_PesquisaGlobal5Report;
}

// What a caller asks of the multi-select lookup, for one Open.
struct TParametrosPesquisa {
    // The caller's SELECT statement.
    QString Sql;
    // With multiple selection, the 0-based column whose text each marked row gives.
    int ResultField = 1;
    // The search panel's first column (1-based, counted without the flag and selection
    // columns) and operator (1-based).
    int DefaultField = 2;
    int DefaultOperator = 3;
    // The query's active-flag column (1 active, 0 inactive), in capitals; empty for none.
    QString nomeCampoAtivo;
    // Kept for the caller; the search panel always shows.
    pgStyle Style = pgWordSearch;
    // Rows are marked in a first column SEL (0 or 1) of the query.
    bool utilizaMultiplasSelecao = false;
    // Hides the "Ativos"/"Inativos" boxes: only active rows can be seen.
    bool EscondeCheckAtivoInativo = false;
};

// The lookup that returns texts: every column of the chosen row, or with multiple selection
// one column of each row the user marked. It can show active rows, inactive ones or both,
// by the query's flag column, and paints inactive rows red. The search works as in the
// lookup dialogs; a new search drops the marks, which live in memory only.
class TF_PesquisaGlobal5Report : public TF_PesquisaBase {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5Report() override;

    // Shows the rows of parametrosPesquisa.Sql modally. With OK: multiple selection and a
    // single row gives every column of that row; multiple selection otherwise the texts of
    // column ResultField of the marked rows, in query order; otherwise every column of the
    // current row. Any other closing, and a failure while the dialog is prepared (not
    // reported), give no list. The parameters are back at their reset values afterwards.
    std::optional<QStringList> Open();
    // Puts the reset values into parametrosPesquisa.
    void LimpaParametros();
    // Opens the query on the caller's statement, with the two marker lines; marks are lost.
    void MontaConsulta();

    // Focuses the search text, shows active rows only and runs the search.
    void FormShow() override;
    virtual void B_LocalizaClick();
    virtual void chkAtivosClick();
    virtual void chkInativosClick();
    virtual void cxGrid1DBTableView1DblClick();
    // The focused row white on dark blue, an inactive row red while the status filter is on.
    virtual bool cxGrid1DBTableView1CustomDrawCell(QPainter& painter,
                                                   const QStyleOptionViewItem& option,
                                                   const QModelIndex& index);
    virtual void b_SelecionarTodosClick();
    virtual void b_DesmarcarTodosClick();
    virtual void b_InverterSelecaoClick();
    void DBGrid1DblClick() override { cxGrid1DBTableView1DblClick(); }

    ui::DbGrid* cxGrid1() { return built(grid_); }

    TParametrosPesquisa parametrosPesquisa;
    // Marks are written to no table.
    db::UpdateSql UPD_Query;
    int Tag = 0;

protected:
    void buildForm() override;
    void Pesquisar() override { B_LocalizaClick(); }
    void done(int result) override;

private:
    void prepare();
    void bindColumns();
    QStringList result();
    QStringList rowTexts();
    // Sets SEL on every row to what mark makes of it; the current row stays.
    void markRows(const std::function<int(int)>& mark);
    bool statusFilterOn() const;

    std::unique_ptr<Ui::F_PesquisaGlobal5Report> ui_;
};

// The module's multi-select lookup, made at start-up; null outside the module's life.
extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;
