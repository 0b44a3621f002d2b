/*
 * Edits one row of a query handed over by a list window, in a modal dialog. The list window calls
 * a mode operation: new, change, view or delete. It stores the query in MainTable, reads the
 * session's permission flags, puts the row into insert or edit state and shows the window. Saving
 * runs the post, the apply of the cached change and OnCommit in one transaction. Closing goes
 * through FormClose, which can save, drop the change or refuse the close. A change call for a
 * session without update rights sets SaveObjectsNow, and the next window activation records and
 * disables the controls; the next new-record call gives their states back.
 */
#include "C_DetailGrid5.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

#include "SessionPermissions.h"
#include "SqlText.h"
#include "host/U_Rotinas.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Language.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Toolbar.h"
#include "ui_F_DetailGrid5.h"

namespace {

// The tags written into TSavedObject::SavedClass for each kind of control the view-only mode
// handles.
const QString kSpeedButton = QStringLiteral("TSpeedButton");
const QString kMenuItem = QStringLiteral("TMenuItem");
const QString kDataGrid = QStringLiteral("TDBGrid");

// True while MainTable holds an open row: one that still has to be posted or cancelled.
bool editing(const db::DataSet& dataSet) {
    return dataSet.state() == db::DataSetState::Edit || dataSet.state() == db::DataSetState::Insert;
}

// The class a control counts as in the view-only mode, by its exact class (a descendant
// class does not count); empty for anything else. Parts of Qt's own composite widgets (a
// tab bar's scroll arrows) and unnamed items (menu lines) are not the window's controls.
QString savedClassOf(const QObject* object) {
    if (object->objectName().isEmpty() || qobject_cast<const QTabBar*>(object->parent()))
        return {};
    const QLatin1String className(object->metaObject()->className());
    if (className == QLatin1String("QToolButton"))
        return kSpeedButton;
    if (className == QLatin1String("QAction"))
        return kMenuItem;
    if (className == QLatin1String("ui::DbGrid"))
        return kDataGrid;
    return {};
}

// The data grid that is the control or holds it (as it holds its cell editor).
ui::DbGrid* dataGridOf(QWidget* control) {
    // The walk stops at the window, so a grid in another window is never returned; a cell editor
    // reaches its grid through its parents.
    for (QWidget* widget = control; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (auto* grid = qobject_cast<ui::DbGrid*>(widget))
            return grid;
    return nullptr;
}

// Enter keeps its newline role in these editors: FormKeyPress leaves the key alone for them.
bool isMemo(const QWidget* control) {
    return qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control);
}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(const char* formName, QWidget* parent)
    : TF_Global_Form5("F_DetailGrid5", parent),
      ui_(std::make_unique<Ui::F_DetailGrid5>()),
      texts_(std::make_unique<ui::StringTable>(
          "F_DetailGrid5",
          std::initializer_list<std::pair<const char*, QString>>{
              {"IDS_0", QStringLiteral("Deseja excluir registro?")},
              {"IDS_1", QStringLiteral("Dados alterados. Deseja gravar o registro?")},
              {"IDS_2", QStringLiteral("Deseja ler o registro novamente?")}})) {
    ui_->setupUi(this);
    setObjectName(QLatin1String(formName));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The order matters: the menu items are tied to the toolbar's buttons, and the handlers
    // connect to those buttons, so the buttons must exist first.
    buildToolbar();
    buildPopupMenus();
    bindHandlers();
    // The window's show handler starts as FormShow; the view-only mode removes it and
    // AlteraRegistro can put it back.
    OnShow = [this] { FormShow(); };
    // Each key press reaches FormKeyPress with the control that received it; FormKeyPress may
    // change the key, for example to 0.
    new ui::KeyPreview(this, [this](QWidget* sender, int& key) { FormKeyPress(sender, key); });
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::buildToolbar() {
    ui::Toolbar* toolbar = Panel_ToolBar();
    toolbar->findChild<QWidget*>(QStringLiteral("Panel_Separator_1"))
        ->setObjectName(QStringLiteral("Template_Separator1"));
    B_Novo_ = toolbar->addButton(QStringLiteral("B_Novo"), ui::picture(ui::Picture::New), "&Novo",
                                 "Gravar e inserir um registro");
    B_Grava_ = toolbar->addButton(QStringLiteral("B_Grava"), ui::picture(ui::Picture::Save),
                                  "&Grava", "Gravar e fechar a tela");
    toolbar->addDivider(QStringLiteral("Template_Separator2"));
    B_Sair_ = toolbar->addButton(QStringLiteral("B_Sair"), ui::picture(ui::Picture::Exit), "&Sair",
                                 "Fechar a janela");
}

void TF_DetailGrid5::buildPopupMenus() {
    ui::Toolbar* toolbar = Panel_ToolBar();
    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    // Each menu item follows its button, and its shortcut gives the button's command a key: Insert
    // for new, Ctrl+S for save, Escape for exit.
    Novo1_ = toolbar->addMenuItem(PopupMenu1_, B_Novo_, QStringLiteral("Novo1"), Qt::Key_Insert);
    Grava1_ = toolbar->addMenuItem(PopupMenu1_, B_Grava_, QStringLiteral("Grava1"),
                                   QKeySequence(Qt::CTRL | Qt::Key_S));
    PopupMenu1_->addSeparator();
    Sair1_ = toolbar->addMenuItem(PopupMenu1_, B_Sair_, QStringLiteral("Sair1"), Qt::Key_Escape);
    // A right click anywhere on the window opens PopupMenu1 at the cursor.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1_->popup(mapToGlobal(at)); });

    PopupMenu2_ = new QMenu(this);
    PopupMenu2_->setObjectName(QStringLiteral("PopupMenu2"));
    // The form's own actions; this code connects no handlers to them.
    PopupMenu2_->addActions({ui_->Adiciona1, ui_->Modifica1, ui_->Exclui1});
}

void TF_DetailGrid5::bindHandlers() {
    // The lambdas call the virtual handlers, so a descendant's override is what runs on a click.
    ui::connectGuarded(B_Novo_, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    ui::connectGuarded(B_Grava_, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    ui::connectGuarded(B_Sair_, &QToolButton::clicked, this, [this] { B_SairClick(); });
}

QAction* TF_DetailGrid5::Adiciona1() const {
    return ui_->Adiciona1;
}

QAction* TF_DetailGrid5::Modifica1() const {
    return ui_->Modifica1;
}

QAction* TF_DetailGrid5::Exclui1() const {
    return ui_->Exclui1;
}

QString TF_DetailGrid5::text(const char* key) const {
    return texts_->text(key);
}

void TF_DetailGrid5::FormCreate() {
    // No-op defaults, so that Grava can call OnCommit without a null check.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    findFirstTabField();
}

void TF_DetailGrid5::findFirstTabField() {
    // The loop walks the focus chain until it finds a control or comes back to the window. It
    // takes only controls inside this window that accept Tab focus.
    FirstTabField = focusWidget();
    for (QWidget* control = nextInFocusChain(); !FirstTabField && control != this;
         control = control->nextInFocusChain())
        if (isAncestorOf(control) && (control->focusPolicy() & Qt::TabFocus))
            FirstTabField = control;
}

void TF_DetailGrid5::FormShow() {
    // A hidden or disabled control is skipped, since setFocus would not give it the focus.
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisibleTo(this))
        FirstTabField->setFocus();
}

void TF_DetailGrid5::readPermissions() {
    const SessionPermissions permissions = readSessionPermissions();
    NO_Insert = permissions.NO_Insert;
    NO_Update = permissions.NO_Update;
    NO_Delete = permissions.NO_Delete;
}

void TF_DetailGrid5::NovoRegistro(db::Query& MTable) {
    MainTable = &MTable;
    readPermissions();
    // Undoes a view-only mode left over from an earlier change call, so the buttons, menu items
    // and grids are usable again. This call never sets SaveObjectsNow.
    restoreSavedObjects();
    B_Novo_->setEnabled(!NO_Insert);
    Novo();
    showModally();
}

void TF_DetailGrid5::AlteraRegistro(db::Query& MTable) {
    MainTable = &MTable;
    readPermissions();
    // If an earlier view-only mode took the show handler away, it comes back from entry 0 so the
    // handler runs for this showing. The record itself is kept, so FormActivate does not overwrite
    // the states from before the view-only mode.
    if (!OnShow && !SavedObjects.empty())
        OnShow = SavedObjects.front().OnShow;
    B_Novo_->setEnabled(!NO_Insert);
    // With NO_Update set, the first activation of this showing disables the controls again.
    SaveObjectsNow = NO_Update;
    Altera();
    showModally();
}

void TF_DetailGrid5::ConsultaRegistro(db::Query& MTable) {
    MainTable = &MTable;
    // The enabled states are kept and restored around exec. The row is not put into edit state and
    // is not cancelled afterwards.
    const bool gravaEnabled = B_Grava_->isEnabled();
    const bool novoEnabled = B_Novo_->isEnabled();
    B_Grava_->setEnabled(false);
    B_Novo_->setEnabled(false);
    exec();
    B_Grava_->setEnabled(gravaEnabled);
    B_Novo_->setEnabled(novoEnabled);
}

void TF_DetailGrid5::showModally() {
    exec();
    // Whichever way the window closed, a row still in edit or insert state is cancelled, so the
    // list's row buffer is not left open.
    cancelUnsavedRow();
}

void TF_DetailGrid5::cancelUnsavedRow() {
    if (MainTable && editing(*MainTable))
        MainTable->cancel();
}

// Gives back what the view-only mode recorded: the window's show handler, the buttons' and
// menu items' enabled states and the data grids' read-only states.
void TF_DetailGrid5::restoreSavedObjects() {
    for (const TSavedObject& saved : SavedObjects) {
        // An entry whose object is null gives its OnShow back as the window's show handler.
        if (!saved.SavedObject)
            OnShow = saved.OnShow;
        else if (auto* grid = qobject_cast<ui::DbGrid*>(saved.SavedObject))
            grid->setReadOnly(saved.ReadOnly);
        else if (auto* button = qobject_cast<QToolButton*>(saved.SavedObject))
            button->setEnabled(saved.Enabled);
        else if (auto* item = qobject_cast<QAction*>(saved.SavedObject))
            item->setEnabled(saved.Enabled);
    }
    // With the record empty, the next view-only mode records afresh.
    SavedObjects.clear();
    SaveObjectsNow = false;
}

// Records and disables every button and menu item but the close command, and makes every
// data grid read-only. Every state is recorded before anything is disabled, since a menu
// item follows its button. States recorded earlier and not yet restored are kept: they are
// the ones from before the view-only mode.
void TF_DetailGrid5::FormActivate() {
    if (!SaveObjectsNow)
        return;
    // The flag is cleared first, so later activations do nothing until a new change call sets it.
    // This holds even if the work below fails.
    SaveObjectsNow = false;
    QList<QObject*> controls;
    // The exit button and its menu item stay out of the list, so a view-only window can still be
    // closed.
    for (QObject* object : findChildren<QObject*>())
        if (!savedClassOf(object).isEmpty() && object != B_Sair_ && object != Sair1_)
            controls << object;
    if (SavedObjects.empty()) {
        SavedObjects.emplace_back().OnShow = OnShow;
        for (QObject* control : controls)
            recordSavedObject(control, savedClassOf(control));
    }
    // With no show handler, neither showEvent nor B_NovoClick runs one.
    OnShow = nullptr;
    for (QObject* control : controls) {
        if (auto* grid = qobject_cast<ui::DbGrid*>(control))
            grid->setReadOnly(true);
        else if (auto* button = qobject_cast<QToolButton*>(control))
            button->setEnabled(false);
        else if (auto* item = qobject_cast<QAction*>(control))
            item->setEnabled(false);
    }
}

void TF_DetailGrid5::recordSavedObject(QObject* object, const QString& savedClass) {
    TSavedObject& saved = SavedObjects.emplace_back();
    saved.SavedObject = object;
    saved.SavedClass = savedClass;
    // Only the field that matches the control's type is filled; the other keeps its default,
    // false.
    if (auto* grid = qobject_cast<ui::DbGrid*>(object))
        saved.ReadOnly = grid->isReadOnly();
    else if (auto* button = qobject_cast<QToolButton*>(object))
        saved.Enabled = button->isEnabled();
    else if (auto* item = qobject_cast<QAction*>(object))
        saved.Enabled = item->isEnabled();
}

void TF_DetailGrid5::Novo() {
    MainTable->append();
}

void TF_DetailGrid5::Altera() {
    // A row already in edit or insert state stays as it is; a row being inserted is not turned
    // into an edit.
    if (!editing(*MainTable))
        MainTable->edit();
}

void TF_DetailGrid5::Cancela() {
    MainTable->cancelUpdates();
}

// The record step (post or delete), the apply of the cached change and OnCommit, in one
// transaction that also ends one the caller left open.
void TF_DetailGrid5::applyInOneTransaction(const std::function<void()>& step, bool deleting) {
    db::Database& database = db::Database::byAlias(MainTable->databaseName());
    db::Transaction save(database);
    step();
    MainTable->applyUpdates();
    OnCommit(deleting);
    // Reached only when the step, applyUpdates and OnCommit all returned; an exception leaves
    // before the commit.
    save.commit();
    database.commit();
}

void TF_DetailGrid5::Grava() {
    try {
        applyInOneTransaction([this] { MainTable->post(); }, false);
    } catch (const db::RowChanged& changed) {
        // Another session changed the row: the row goes back into edit with the user's input, and
        // the user may reload it. The save then ends with db::Abort in place of the original
        // error.
        Altera();
        offerReload(changed);
        throw db::Abort();
    } catch (...) {
        // Any other failure also puts the row back into edit before the error goes on.
        Altera();
        throw;
    }
    // Only a save that got through the transaction reaches this.
    MainTable->commitUpdates();
}

// Another session changed or removed the row since it was read: the user's input stays in
// the row, unless the user chooses to read the row again (and lose it). A row that is gone
// leaves the list, and the window closes.
void TF_DetailGrid5::offerReload(const db::RowChanged& changed) {
    // The database's message comes first, then the question on its own line.
    const QString question = changed.message() + QLatin1Char('\n') + text("IDS_2");
    if (ui::dialogs().messageDlg(question, ui::DialogType::Confirmation,
                                 ui::Button::Yes | ui::Button::No) != ui::Answer::Yes)
        return;
    if (MainTable->refreshRecord())
        Altera();
    else
        close();
}

void TF_DetailGrid5::ExcluiRegistro(db::Query& MTable, bool Pergunta, int Retorno) {
    // Without Pergunta the caller's Retorno stands for the answer. Any value other than Yes
    // returns before MainTable is touched.
    if (Pergunta)
        Retorno = int(ui::dialogs().messageDlg(text("IDS_0"), ui::DialogType::Confirmation,
                                               ui::Button::Yes | ui::Button::No));
    if (Retorno != int(ui::Answer::Yes))
        return;
    MainTable = &MTable;
    try {
        applyInOneTransaction([this] { MainTable->remove(); }, true);
    } catch (...) {
        // The cached delete is dropped, so the row is back in the list, and the error goes on to
        // the caller.
        Cancela();
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* active = focusWidget();
    auto* edit = qobject_cast<ui::DbEdit*>(active);
    // The handler is taken out of the edit before commit and clearFocus, so leaving the control
    // cannot fire it. It runs only once, through the explicit call below.
    std::function<void(QWidget*)> onExit;
    if (edit)
        std::swap(onExit, edit->onExit);
    // Guards against the handler destroying the control: the handler and the focus are given back
    // only if the control still exists.
    const QPointer<QWidget> control = active;
    try {
        if (edit)
            edit->commit();
        if (active)
            active->clearFocus();
        if (onExit)
            onExit(edit);
    } catch (...) {
        // Error path: the same restoration as after success, then the error goes on.
        if (control && edit)
            edit->onExit = std::move(onExit);
        if (control && control->isEnabled() && control->isVisibleTo(this))
            control->setFocus();
        throw;
    }
    if (control && edit)
        edit->onExit = std::move(onExit);
    if (control && control->isEnabled() && control->isVisibleTo(this))
        control->setFocus();
}

void TF_DetailGrid5::B_NovoClick() {
    // Pending input is written into its field before the save. If Grava throws, no new row is
    // inserted.
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow)
        OnShow();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick() {
    close();
}

bool TF_DetailGrid5::recordChanged() const {
    // Either a cached change that is not applied, or a change RegistroAlterado reports in the
    // current row.
    return MainTable->updatesPending() || RegistroAlterado(MainTable);
}

void TF_DetailGrid5::FormClose(QCloseEvent* event) {
    // Without a query from a mode operation, or in view-only, the window closes without asking.
    if (!MainTable || NO_Update)
        return;
    // Pending input of the focused control is written into the row first, so a change still only
    // in the edit counts.
    if (editing(*MainTable))
        ExecutaOnExit();
    if (!recordChanged())
        return;
    switch (ui::dialogs().messageDlg(text("IDS_1"), ui::DialogType::Confirmation,
                                     ui::Button::Yes | ui::Button::No | ui::Button::Cancel)) {
        case ui::Answer::Cancel:
            event->ignore();
            return;
        case ui::Answer::Yes:
            // If the save throws, FormClose leaves by that exception and closeEvent refuses the
            // close.
            Grava();
            return;
        case ui::Answer::No:
            Cancela();
            return;
        // Any other answer lets the window close; the unsaved row is cancelled after exec returns.
        default:
            return;
    }
}

void TF_DetailGrid5::FormKeyPress(QWidget* sender, int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    // In a grid the key is not changed: the grid moves to its next column.
    if (ui::DbGrid* grid = dataGridOf(sender)) {
        grid->selectNextColumn();
        return;
    }
    if (isMemo(sender))
        return;
    // Setting the key to 0 swallows it, so Enter does not also act on the control; the focus then
    // moves on as with Tab.
    key = 0;
    focusNextChild();
}

// As the list window orders its grid, but without an ORDER BY part the WHERE marker is
// added even when the text holds one already.
void TF_DetailGrid5::CliqueTitulo(ui::DbGrid& grid, int column) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The cursor is restored on every exit, including the logic_error and any failure of the
    // query.
    const auto restoreCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    auto* query = dynamic_cast<db::Query*>(grid.dataSet());
    if (!query)
        throw std::logic_error("The grid shows no query");
    QStringList sql = query->sql();
    // The search starts at the second line; min keeps the start inside an empty list, where
    // nothing is found and the WHERE marker is added.
    const bool ordered = std::any_of(
        sql.begin() + std::min<qsizetype>(1, sql.size()), sql.end(),
        [](const QString& line) { return SqlText::holdsMarker(line, SqlText::kClausulaOrderBy); });
    if (!ordered)
        sql << SqlText::kClausulaWhere;
    grid.horizontalHeader()->setSortIndicatorShown(true);
    // Every header click shows ascending order; clicking the same column again does not reverse
    // it.
    grid.horizontalHeader()->setSortIndicator(column, Qt::AscendingOrder);
    query->setSql(SqlText::orderedBy(sql, grid.columns().at(size_t(column)).fieldName));
    query->open();
}

void TF_DetailGrid5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only a show caused by the program runs the handler, not one the system causes, such as
    // restoring a minimized window. A failure in the handler does not stop the show.
    if (!event->spontaneous() && OnShow)
        ui::Guard::run(this, [this] { OnShow(); });
}

void TF_DetailGrid5::closeEvent(QCloseEvent* event) {
    // Set only when FormClose returns normally; if it fails, the close is refused.
    bool closing = false;
    ui::Guard::run(this, [&] {
        FormClose(event);
        closing = true;
    });
    if (!closing)
        event->ignore();
    // The base class sees the close only when FormClose did not ignore it.
    if (event->isAccepted())
        TF_Global_Form5::closeEvent(event);
}

void TF_DetailGrid5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui_->retranslateUi(this);
    TF_Global_Form5::changeEvent(event);
}

bool TF_DetailGrid5::event(QEvent* event) {
    // Fires on every activation; FormActivate acts only when SaveObjectsNow is set.
    if (event->type() == QEvent::WindowActivate)
        ui::Guard::run(this, [this] { FormActivate(); });
    return TF_Global_Form5::event(event);
}
