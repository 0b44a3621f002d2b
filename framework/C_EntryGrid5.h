#pragma once

#include <memory>

#include "C_Global_Form5.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

class QAction;
class QCloseEvent;
class QMenu;
class QToolButton;
class TF_FiltroGlobal2;
class TF_Listagem5;

namespace ui {
class DataSource;
class DbGrid;
}  // namespace ui

// The generic list window of a register: a toolbar of record commands over the rows of one
// query, MainTable. A descendant puts in its grid (bound to DS_MainTable, its title click
// to CliqueTitulo), the query's text and parameters, the statements of UPD_MainTable and
// its record commands. Handlers are virtual; a descendant's version calls the framework's
// where it wants its behaviour.
class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT

public:
    // Runs FormDestroy.
    ~TF_EntryGrid5() override;

    // Puts the focus in the window's data grid, reads the session's permission flags, opens
    // MainTable and enables the commands. The saved filter criteria start empty.
    void FormShow() override;
    // Drops the saved filter criteria; the window is hidden, not destroyed.
    virtual void FormClose(QCloseEvent* event);
    // Closes MainTable. The framework's destructor runs it; a descendant with its own runs
    // that from its destructor.
    virtual void FormDestroy();
    // Enter outside a data grid: swallowed (key set to 0), and the focus moves on. In a
    // data grid: the grid's next column is selected, and the key goes on.
    virtual void FormKeyPress(QWidget* sender, int& key);

    // The record commands of the framework do nothing; a descendant hands MainTable to its
    // detail editor.
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    // Takes the focus away from every control of the window.
    virtual void B_LocalizaClick();
    virtual void B_SairClick();
    // The filter command: a filter builder, owned by this window while it runs, starts from
    // the saved criteria, filters MainTable and, when it applied a filter, leaves its
    // criteria as the saved ones.
    virtual void B_FiltroClick();
    // Writes what the grid shows now (its rows, in their order, its visible columns and
    // titles) to a CSV file the user chooses; a progress dialog lets the user stop it.
    virtual void Exportar1Click();
    // The print command: the listing of the first grid set among Grid, cxGridTV and
    // cxGridBandTV, in the engine's preview; nothing when none is set.
    virtual void B_PrintClick();
    // The listing the print command shows, titled "Listagem " and the window's caption in
    // the active language; null when no grid is set.
    std::unique_ptr<TF_Listagem5> CriaListagem();

    // Orders the query behind a data grid by a column (ascending): the ORDER BY part of its
    // text is replaced and the query opened again. The wait cursor shows meanwhile, and the
    // grid's sort indicator shows the order.
    virtual void CliqueTitulo(ui::DbGrid& grid, int column);
    // The same with the direction toggled on each click of a column: descending when the
    // query is in ascending order by it, otherwise ascending. The grid's sort indicator shows
    // the new order.
    virtual void CliqueTituloCxGrid(ui::DbGrid& grid, int column);

    // MainTable's events: each enables the commands.
    virtual void MainTableAfterOpen(db::DataSet& dataSet);
    virtual void MainTableAfterPost(db::DataSet& dataSet);
    virtual void MainTableAfterDelete(db::DataSet& dataSet);
    // B_Novo follows NO_Insert; B_Altera, B_Exclui (and NO_Delete) and B_Print follow
    // whether MainTable holds a row. A hidden button keeps its state; the menu items
    // follow their buttons.
    virtual void Ativa_Desativa_Botoes();

    // Replaces the rows of a criteria table with copies of the source's rows, field by
    // position.
    static void CopiaCriterios(db::DataSet& destination, db::DataSet& source);

    QToolButton* B_Novo() const { return B_Novo_; }
    QToolButton* B_Altera() const { return B_Altera_; }
    QToolButton* B_Exclui() const { return B_Exclui_; }
    QToolButton* B_Localiza() const { return B_Localiza_; }
    QToolButton* B_Pesquisa_Principal() const { return B_Pesquisa_Principal_; }
    QToolButton* B_Filtro() const { return B_Filtro_; }
    QToolButton* B_Print() const { return B_Print_; }
    QToolButton* B_Sair() const { return B_Sair_; }
    QMenu* PopupMenu1() const { return PopupMenu1_; }
    QAction* Novo1() const { return Novo1_; }
    QAction* Altera1() const { return Altera1_; }
    QAction* Exclui1() const { return Exclui1_; }
    QAction* Filtro1() const { return Filtro1_; }
    QAction* Imprime1() const { return Imprime1_; }
    QAction* Exportar1() const { return Exportar1_; }
    QAction* Sair1() const { return Sair1_; }

    // MainTable writes its cached changes through UPD_MainTable.
    db::UpdateSql UPD_MainTable;
    db::Query MainTable{QStringLiteral("Data_Base")};
    ui::DataSource* DS_MainTable;
    // The saved filter criteria: an empty table (conector, campo, operador, valor1,
    // valor2) whose rows stay in memory; its update statements are comments only.
    db::UpdateSql Upd_Criterio;
    db::Query Q_Criterio_Filtro2{QStringLiteral("Data_base")};

    // The session's permission flags, read on every show.
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // The filter builder while the filter command runs.
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    // The grid the print command lists, set by the descendant: a data grid, or a grid listed
    // with the rules of the suite's table view or banded table view.
    ui::DbGrid* Grid = nullptr;
    ui::DbGrid* cxGridTV = nullptr;
    ui::DbGrid* cxGridBandTV = nullptr;

protected:
    // formName is the window's objectName; the toolbar's texts are the framework's.
    TF_EntryGrid5(const char* formName, QWidget* parent);

    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildToolbar();
    void buildPopupMenu();
    void bindHandlers();
    void readPermissions();
    void focusGrid();

    QToolButton* B_Novo_ = nullptr;
    QToolButton* B_Altera_ = nullptr;
    QToolButton* B_Exclui_ = nullptr;
    QToolButton* B_Localiza_ = nullptr;
    QToolButton* B_Pesquisa_Principal_ = nullptr;
    QToolButton* B_Filtro_ = nullptr;
    QToolButton* B_Print_ = nullptr;
    QToolButton* B_Sair_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    QAction* Novo1_ = nullptr;
    QAction* Altera1_ = nullptr;
    QAction* Exclui1_ = nullptr;
    QAction* Filtro1_ = nullptr;
    QAction* Imprime1_ = nullptr;
    QAction* Exportar1_ = nullptr;
    QAction* Sair1_ = nullptr;
};
