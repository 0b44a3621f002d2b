#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "C_Global_Form5.h"

class QAction;
class QCloseEvent;
class QMenu;
class QToolButton;

namespace db {
class Query;
class RowChanged;
}  // namespace db

namespace ui {
class DbGrid;
class StringTable;
}  // namespace ui

namespace Ui {
class F_DetailGrid5;
}

// One control recorded by the view-only mode, with the state it had before.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    // "TSpeedButton", "TMenuItem" or "TDBGrid".
    QString SavedClass;
    bool Enabled = false;
    bool ReadOnly = false;
    // Entry 0 only: the window's show handler, taken away while the view-only mode is on.
    std::function<void()> OnShow;
};

// The generic detail editor of a register: it edits the current row of the list window's
// MainTable (the very row buffer the list shows) in four modes, saves it in one
// transaction, asks before a close would lose a change, and opens view-only for a session
// that may not change records. A descendant fills the client area from its form, binds its
// controls to the list window's data source and replaces handlers by name, calling the
// framework's version where it wants its behaviour.
class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT

public:
    ~TF_DetailGrid5() override;

    // The mode operations, called by the list window with its MainTable.
    // A new record, modal; an unsaved row is cancelled once the window is closed.
    virtual void NovoRegistro(db::Query& MTable);
    // The current record, modal; view-only when the session may not change records.
    virtual void AlteraRegistro(db::Query& MTable);
    // Deletes the current record without showing the window, in one transaction with
    // OnCommit(true). Asks "IDS_0" first when Pergunta is set; otherwise Retorno (6 = Yes)
    // decides. A failure brings the row back and reaches the caller.
    virtual void ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno);
    // The current record, modal, with save and new disabled.
    virtual void ConsultaRegistro(db::Query& MTable);

    // The record steps.
    // Inserts a row into MainTable.
    virtual void Novo();
    // Puts MainTable's current row into edit (a row being inserted stays so).
    virtual void Altera();
    // The save: post, apply of the cached change, OnCommit(false) and commit, all in one
    // transaction that also commits one the caller left open. On failure everything is
    // rolled back, the row is back in edit or insert state with the user's values, the
    // change stays pending and the error reaches the caller; a later Grava saves it.
    virtual void Grava();
    // Drops every cached change of MainTable that is not applied.
    virtual void Cancela();
    // Writes the focused control's pending input into its field; a data-aware edit box's
    // exit handler runs exactly once, and its failure ends this with that error.
    virtual void ExecutaOnExit();

    // The window's handlers.
    void FormCreate() override;
    void FormShow() override;
    // Starts the view-only mode when SaveObjectsNow is set.
    virtual void FormActivate();
    // Asks "IDS_1" when the record holds a change; Cancel, or a failing save, keeps the
    // window open (the event is ignored).
    virtual void FormClose(QCloseEvent* event);
    // Enter outside grids and memos: swallowed (key set to 0), and the focus moves on. In a
    // data grid: the next column is selected.
    virtual void FormKeyPress(QWidget* sender, int& key);
    // Saves, inserts the next row and runs the show handler again.
    virtual void B_NovoClick();
    // Saves and closes.
    virtual void B_GravaClick();
    virtual void B_SairClick();
    // Orders the query behind a data grid by a column, as the list window does.
    virtual void CliqueTitulo(ui::DbGrid& grid, int column);

    QToolButton* B_Novo() const { return B_Novo_; }
    QToolButton* B_Grava() const { return B_Grava_; }
    QToolButton* B_Sair() const { return B_Sair_; }
    QMenu* PopupMenu1() const { return PopupMenu1_; }
    QAction* Novo1() const { return Novo1_; }
    QAction* Grava1() const { return Grava1_; }
    QAction* Sair1() const { return Sair1_; }
    // Adiciona1, Modifica1 and Exclui1, without handlers: for a descendant's grid of
    // sub-records.
    QMenu* PopupMenu2() const { return PopupMenu2_; }
    QAction* Adiciona1() const;
    QAction* Modifica1() const;
    QAction* Exclui1() const;

    // The window's texts by key ("IDS_0", "IDS_1") in the active language.
    QString text(const char* key) const;

    // The view-only mode's record: entry 0 is the window's, the others its controls', as
    // many as the window has; empty when nothing is recorded.
    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount() const { return int(SavedObjects.size()); }
    // The next activation records and disables the controls.
    bool SaveObjectsNow = false;

    // The list window's query of the last mode operation; not owned.
    db::Query* MainTable = nullptr;
    // Takes the focus when the window shows.
    QPointer<QWidget> FirstTabField;
    // Runs inside the save's transaction, before the commit; true for a delete.
    std::function<void(bool)> OnCommit;
    // Never run by the framework.
    std::function<void()> OnCancel;
    // The window's show handler (FormShow); the view-only mode takes it away meanwhile.
    std::function<void()> OnShow;

    // The session's permission flags, read by the new and change operations.
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

protected:
    // formName is the window's objectName; the toolbar's texts are the framework's.
    TF_DetailGrid5(const char* formName, QWidget* parent);

    // FirstTabField: the focused control, else the first control of the window the Tab key
    // reaches; the creation handler runs it, a descendant that builds its form later again.
    void findFirstTabField();

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildToolbar();
    void buildPopupMenus();
    void bindHandlers();
    void readPermissions();
    void restoreSavedObjects();
    void recordSavedObject(QObject* object, const QString& savedClass);
    // Shows the window modally; afterwards an unsaved row is cancelled.
    void showModally();
    void cancelUnsavedRow();
    void applyInOneTransaction(const std::function<void()>& step, bool deleting);
    void offerReload(const db::RowChanged& changed);
    bool recordChanged() const;

    std::unique_ptr<Ui::F_DetailGrid5> ui_;
    std::unique_ptr<ui::StringTable> texts_;
    QToolButton* B_Novo_ = nullptr;
    QToolButton* B_Grava_ = nullptr;
    QToolButton* B_Sair_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    QAction* Novo1_ = nullptr;
    QAction* Grava1_ = nullptr;
    QAction* Sair1_ = nullptr;
    QMenu* PopupMenu2_ = nullptr;
};
