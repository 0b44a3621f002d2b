#pragma once

#include <memory>

#include "PesquisaBase.h"

namespace Ui {
class F_PesquisaGlobal5;
}

// The lookup dialog the register's editors open for every code with a search button: the
// rows of any query in a read-only grid, narrowed by one search condition and re-sorted by
// a title click, the chosen row's column handed back. A search that finds a single row
// picks it at once. A query column named ROWID is left out of sight, yet still counted.
class TF_PesquisaGlobal5 : public TF_PesquisaBase {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Shows the rows of SQL (any SELECT) modally, sorted by OrderField when it is given, and
    // returns the value of column ResultField (1-based, counting every column) of the row
    // chosen with OK; null when the dialog is cancelled, the grid is empty or the value is
    // null. DefaultField (1-based, counting every column) and DefaultOperator (1-based) are
    // the search panel's first choices; pgSingle hides the panel. A statement the database
    // refuses fails before the dialog shows.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString& OrderField);

    void FormShow() override;
    // The search: the condition of the search panel replaces an earlier one, the order stays.
    virtual void B_LocalizaClick();
    // Hides every column named ROWID.
    virtual void QueryAfterOpen(db::DataSet& dataSet);

    ui::DbGrid* DBGrid1() { return built(grid_); }
    // The style of the current opening: 1 with the search panel, 0 without.
    int Tag = 0;

protected:
    void buildForm() override;
    void Pesquisar() override { B_LocalizaClick(); }

private:
    void showSearchPanel(pgStyle Style, int DefaultField, int DefaultOperator);

    std::unique_ptr<Ui::F_PesquisaGlobal5> ui_;
};

// The module's lookup dialog of this kind, made at start-up and freed at LibExit; null
// outside that time.
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;
