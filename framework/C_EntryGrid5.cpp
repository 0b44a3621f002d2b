/*
 * Builds the generic list window: a toolbar and a context menu of record commands over the rows of
 * MainTable, plus the filter, export, print and title-click ordering commands. The constructor
 * lays out the toolbar first, then the menu whose items hang on its buttons, then wires each
 * button and MainTable's events to virtual handlers so a descendant's overrides run. FormShow
 * reads the session's permission flags before MainTable opens. Each open, post and delete of
 * MainTable then re-runs Ativa_Desativa_Botoes from those flags and the row count. The filter
 * command passes the saved criteria in Q_Criterio_Filtro2 to a TF_FiltroGlobal2 that lives only
 * during the click, and takes them back from it.
 */
#include "C_EntryGrid5.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "C_FiltroGlobal2.h"
#include "ExportaCsv.h"
#include "SessionPermissions.h"
#include "SqlText.h"
#include "U_Listagem5.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/WaitCursor.h"

namespace {

// Fixed height of Template_Panel1 in pixels; the toolbar sits at its top, and any height beyond
// the toolbar's own stays as the gap.
constexpr int templatePanelHeight = 41;

// The data grid that is the control or holds it (as it holds its cell editor).
ui::DbGrid* dataGridOf(QWidget* control) {
    // Walks up the parent chain but stops at the window, so a grid in another top-level window is
    // never returned; an editor placed inside the grid reaches it a few parents up, and a null
    // control gives null.
    for (QWidget* widget = control; widget && !widget->isWindow(); widget = widget->parentWidget())
        if (auto* grid = qobject_cast<ui::DbGrid*>(widget))
            return grid;
    return nullptr;
}

db::Query& queryOf(ui::DbGrid& grid) {
    // Only a db::Query has SQL text to reorder; any other data set behind the grid ends the click
    // with a logic_error.
    auto* query = dynamic_cast<db::Query*>(grid.dataSet());
    if (!query)
        throw std::logic_error("The grid shows no query");
    return *query;
}

QString fieldNameOf(const ui::DbGrid& grid, int column) {
    return grid.columns().at(size_t(column)).fieldName;
}

// The header's sort indicator on the column that orders the grid's query. The header, which
// turns its indicator round on a click of its own, is set after that.
void showOrder(ui::DbGrid& grid, int column, Qt::SortOrder order) {
    QHeaderView* header = grid.horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSortIndicator(column, order);
}

const char* const kExportar = QT_TRANSLATE_NOOP("F_EntryGrid5", "Exportar...");

// The export's progress dialog, which lets the user stop it; it shows only when the export
// takes a while.
class ExportProgressDialog : public ExportaCsv::Progress {
public:
    // A range of 0 to 0 makes QProgressDialog show a busy indicator with no percentage;
    // WindowModal blocks only the list window, and the dialog appears only after 500 ms.
    explicit ExportProgressDialog(QWidget* parent)
        : dialog_(QCoreApplication::translate("F_EntryGrid5", "Exportando..."),
                  QCoreApplication::translate("F_EntryGrid5", "Cancela"), 0, 0, parent) {
        dialog_.setObjectName(QStringLiteral("ProgressoExportacao"));
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(500);
    }

    // The label counts the rows written so far, for example "1200 linhas exportadas". On a modal
    // dialog, setValue processes pending events, which is what lets a Cancela click register and
    // what shows the dialog once 500 ms have passed. The method returns false once the user has
    // canceled.
    bool rowsWritten(qint64 rows) override {
        dialog_.setLabelText(
            QCoreApplication::translate("F_EntryGrid5", "%1 linhas exportadas").arg(rows));
        dialog_.setValue(0);
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

// isVisibleTo the window asks whether the button would show if the window did, so this works
// before the window is first shown; a button a descendant hid keeps whatever enabled state it has.
void setEnabledUnlessHidden(QToolButton* button, bool enabled) {
    if (button->isVisibleTo(button->window()))
        button->setEnabled(enabled);
}

}  // namespace

TF_EntryGrid5::TF_EntryGrid5(const char* formName, QWidget* parent)
    : TF_Global_Form5("F_EntryGrid5", parent), DS_MainTable(new ui::DataSource(&MainTable, this)) {
    setObjectName(QLatin1String(formName));
    setWindowTitle(QStringLiteral("EntryGrid5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    // Order matters: the menu items are attached to toolbar buttons, so the buttons must exist
    // first, and bindHandlers connects Exportar1_, which only the menu creates.
    buildToolbar();
    buildPopupMenu();
    bindHandlers();

    MainTable.setUpdateObject(&UPD_MainTable);
    Upd_Criterio.modifySql = {QStringLiteral("/* inserido para permitir alterar */")};
    Upd_Criterio.insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    Upd_Criterio.deleteSql = {QStringLiteral("/* inserido para permitir excluir */")};
    Q_Criterio_Filtro2.setUpdateObject(&Upd_Criterio);
    // The select returns no rows (where 1 = 0) and only gives the columns their shape: blank texts
    // of 2, 30, 15, 40 and 40 characters. TF_FiltroGlobal2 declares Q_Criterio with the same text,
    // and CopiaCriterios relies on that to copy field by position.
    Q_Criterio_Filtro2.setSql({QStringLiteral("select  rpad(' ',2) conector, "),
                               QStringLiteral("           rpad(' ',30) campo,"),
                               QStringLiteral("           rpad(' ',15) operador,"),
                               QStringLiteral("           rpad(' ',40) valor1,"),
                               QStringLiteral("           rpad(' ',40) valor2"),
                               QStringLiteral("    from dual"), QStringLiteral("where 1 = 0")});
}

TF_EntryGrid5::~TF_EntryGrid5() {
    TF_EntryGrid5::FormDestroy();
}

// The toolbar of the framework's windows, inside Template_Panel1, which leaves a gap below it.
void TF_EntryGrid5::buildToolbar() {
    ui::Toolbar* toolbar = Panel_ToolBar();
    auto* templatePanel = new QWidget(this);
    templatePanel->setObjectName(QStringLiteral("Template_Panel1"));
    templatePanel->setFixedHeight(templatePanelHeight);
    // replaceWidget puts the panel where the toolbar was in the form's layout and hands back the
    // old layout item, which is deleted; the toolbar widget itself lives on and moves into the
    // panel below.
    delete layout()->replaceWidget(toolbar, templatePanel);
    auto* panelLayout = new QVBoxLayout(templatePanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(toolbar, 0, Qt::AlignTop);
    // The framework's toolbar must already hold a child with this name; it is renamed to fit the
    // template's naming.
    toolbar->findChild<QWidget*>(QStringLiteral("Panel_Separator_1"))
        ->setObjectName(QStringLiteral("Template_Separator1"));

    B_Novo_ = toolbar->addButton(QStringLiteral("B_Novo"), ui::picture(ui::Picture::New), "&Novo",
                                 "Cria um novo registro");
    B_Altera_ = toolbar->addButton(QStringLiteral("B_Altera"), ui::picture(ui::Picture::Edit),
                                   "&Altera", "Altera o registro corrente");
    B_Exclui_ = toolbar->addButton(QStringLiteral("B_Exclui"), ui::picture(ui::Picture::Delete),
                                   "&Exclui", "Exclui o registro corrente");
    toolbar->addDivider(QStringLiteral("Template_Separator2"));
    B_Localiza_ = toolbar->addButton(QStringLiteral("B_Localiza"), ui::picture(ui::Picture::Find),
                                     "&Localiza", "Localiza um registro");
    B_Pesquisa_Principal_ =
        toolbar->addButton(QStringLiteral("B_Pesquisa_Principal"), ui::picture(ui::Picture::Find),
                           "&Pesquisa", "Localiza um registro");
    // Created hidden; a descendant may show it, and Ativa_Desativa_Botoes never touches it.
    B_Pesquisa_Principal_->hide();
    B_Filtro_ = toolbar->addButton(QStringLiteral("B_Filtro"), ui::picture(ui::Picture::Filter),
                                   "&Filtro", "Filtra os dados");
    B_Print_ = toolbar->addButton(QStringLiteral("B_Print"), ui::picture(ui::Picture::Print),
                                  "&Imprime", "Imprime relatório de conferência");
    toolbar->addDivider(QStringLiteral("Template_Separator3"));
    B_Sair_ = toolbar->addButton(QStringLiteral("B_Sair"), ui::picture(ui::Picture::Exit), "&Sair",
                                 "Fechar a janela");
}

void TF_EntryGrid5::buildPopupMenu() {
    ui::Toolbar* toolbar = Panel_ToolBar();
    // Each addMenuItem ties the item to its toolbar button with the given shortcut. Exportar1
    // alone is a plain action with no button, so Ativa_Desativa_Botoes never disables it, and
    // Exportar1Click checks for a grid and an open MainTable itself.
    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1_ = toolbar->addMenuItem(PopupMenu1_, B_Novo_, QStringLiteral("Novo1"), Qt::Key_Insert);
    Altera1_ = toolbar->addMenuItem(PopupMenu1_, B_Altera_, QStringLiteral("Altera1"),
                                    QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1_ = toolbar->addMenuItem(PopupMenu1_, B_Exclui_, QStringLiteral("Exclui1"),
                                    QKeySequence(Qt::CTRL | Qt::Key_Delete));
    PopupMenu1_->addSeparator();
    Filtro1_ = toolbar->addMenuItem(PopupMenu1_, B_Filtro_, QStringLiteral("Filtro1"),
                                    QKeySequence(Qt::CTRL | Qt::Key_F));
    Imprime1_ = toolbar->addMenuItem(PopupMenu1_, B_Print_, QStringLiteral("Imprime1"),
                                     QKeySequence(Qt::CTRL | Qt::Key_P));
    // kExportar is only marked by QT_TRANSLATE_NOOP, so the text is translated here and again in
    // changeEvent when the language changes.
    Exportar1_ = PopupMenu1_->addAction(QCoreApplication::translate("F_EntryGrid5", kExportar));
    Exportar1_->setObjectName(QStringLiteral("Exportar1"));
    PopupMenu1_->addSeparator();
    Sair1_ = toolbar->addMenuItem(PopupMenu1_, B_Sair_, QStringLiteral("Sair1"),
                                  QKeySequence(Qt::ALT | Qt::Key_F4));
    // Serves the right-clicks that reach the window itself; the point comes in window coordinates
    // and is mapped to the screen for popup.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1_->popup(mapToGlobal(at)); });
}

void TF_EntryGrid5::bindHandlers() {
    // Each lambda calls through this, so the virtual call lands on a descendant's override.
    ui::connectGuarded(B_Novo_, &QToolButton::clicked, this, [this] { B_NovoClick(); });
    ui::connectGuarded(B_Altera_, &QToolButton::clicked, this, [this] { B_AlteraClick(); });
    ui::connectGuarded(B_Exclui_, &QToolButton::clicked, this, [this] { B_ExcluiClick(); });
    ui::connectGuarded(B_Localiza_, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    ui::connectGuarded(B_Sair_, &QToolButton::clicked, this, [this] { B_SairClick(); });
    ui::connectGuarded(B_Filtro_, &QToolButton::clicked, this, [this] { B_FiltroClick(); });
    ui::connectGuarded(Exportar1_, &QAction::triggered, this, [this] { Exportar1Click(); });
    ui::connectGuarded(B_Print_, &QToolButton::clicked, this, [this] { B_PrintClick(); });
    // MainTable's events also go through virtual handlers, so a descendant can extend what happens
    // after an open, post or delete.
    MainTable.afterOpen = [this](db::DataSet& dataSet) { MainTableAfterOpen(dataSet); };
    MainTable.afterPost = [this](db::DataSet& dataSet) { MainTableAfterPost(dataSet); };
    MainTable.afterDelete = [this](db::DataSet& dataSet) { MainTableAfterDelete(dataSet); };
}

void TF_EntryGrid5::FormShow() {
    focusGrid();
    Q_Criterio_Filtro2.open();
    // Handles pending events, such as painting the window, before MainTable opens, while user
    // input stays queued, so no command can run before the permissions are read and the buttons
    // set.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The flags must be set before MainTable.open, whose afterOpen handler enables the buttons
    // from them.
    readPermissions();
    MainTable.open();
    Ativa_Desativa_Botoes();
}

// The window opens with the keyboard in its data grid, ready to move through the rows.
void TF_EntryGrid5::focusGrid() {
    // findChild searches recursively and takes the first DbGrid it meets; with no grid, nothing
    // gets the focus.
    if (auto* grid = clientArea()->findChild<ui::DbGrid*>())
        grid->setFocus();
}

void TF_EntryGrid5::readPermissions() {
    const SessionPermissions permissions = readSessionPermissions();
    NO_Insert = permissions.NO_Insert;
    NO_Update = permissions.NO_Update;
    NO_Delete = permissions.NO_Delete;
}

void TF_EntryGrid5::FormClose(QCloseEvent*) {
    Q_Criterio_Filtro2.close();
}

void TF_EntryGrid5::FormDestroy() {
    MainTable.close();
}

void TF_EntryGrid5::closeEvent(QCloseEvent* event) {
    // FormClose runs under ui::Guard before the base class handles the close.
    ui::Guard::run(this, [&] { FormClose(event); });
    TF_Global_Form5::closeEvent(event);
}

// Keys that reach the window itself: the ones its controls leave. Esc does not close a
// list window.
void TF_EntryGrid5::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    // The key is copied so that FormKeyPress can zero it; a zero means it was consumed, and the
    // base class never sees it.
    ui::Guard::run(this, [&] { FormKeyPress(this, key); });
    if (key == 0)
        return;
    if (key == Qt::Key_Escape) {
        // Ignored, the key travels to the parent widget instead of reaching the base class
        // handler.
        event->ignore();
        return;
    }
    TF_Global_Form5::keyPressEvent(event);
}

void TF_EntryGrid5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Exportar1_->setText(QCoreApplication::translate("F_EntryGrid5", kExportar));
    TF_Global_Form5::changeEvent(event);
}

void TF_EntryGrid5::FormKeyPress(QWidget*, int& key) {
    // Example: Enter in a DbGrid's cell editor finds the grid through dataGridOf and moves to the
    // next column; Enter in an edit box moves the focus on, as Tab would.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    QWidget* active = focusWidget();
    if (ui::DbGrid* grid = dataGridOf(active)) {
        grid->selectNextColumn();
        return;
    }
    // Zero tells keyPressEvent that the key was consumed.
    key = 0;
    focusNextChild();
}

void TF_EntryGrid5::B_LocalizaClick() {
    if (QWidget* active = focusWidget())
        active->clearFocus();
}

void TF_EntryGrid5::B_SairClick() {
    close();
}

void TF_EntryGrid5::B_FiltroClick() {
    // builder owns the dialog for the length of the click, and F_FiltroGlobal2 only borrows it.
    // The guard, declared after builder, is destroyed before it, so the pointer is nulled before
    // the dialog goes away, on a return and on an exception alike.
    auto builder = std::make_unique<TF_FiltroGlobal2>(this);
    F_FiltroGlobal2 = builder.get();
    const auto release = qScopeGuard([this] { F_FiltroGlobal2 = nullptr; });
    // The dialog starts from the saved criteria; they are copied back only when Filtro set OK, so
    // a canceled or refused filter leaves the saved ones as they were.
    CopiaCriterios(F_FiltroGlobal2->Q_Criterio, Q_Criterio_Filtro2);
    F_FiltroGlobal2->Filtro(MainTable);
    if (F_FiltroGlobal2->OK)
        CopiaCriterios(Q_Criterio_Filtro2, F_FiltroGlobal2->Q_Criterio);
}

// The file is written under a temporary name and takes its own only when complete.
void TF_EntryGrid5::Exportar1Click() {
    auto* grid = clientArea()->findChild<ui::DbGrid*>();
    // With no grid or a closed MainTable there is nothing to export, and no file dialog opens.
    if (!grid || !MainTable.active())
        return;
    const QString fileName = ui::dialogs().saveFileName(
        QCoreApplication::translate("F_EntryGrid5", kExportar).remove(QStringLiteral("...")),
        windowTitle() + QStringLiteral(".csv"),
        QCoreApplication::translate("F_EntryGrid5", "Arquivos CSV (*.csv)"));
    // An empty name means the user canceled the file dialog.
    if (fileName.isEmpty())
        return;
    // A file name ends at a NUL for the system: the file would take another name.
    if (fileName.contains(QChar(0)))
        throw std::runtime_error(std::strerror(EINVAL));
    // When exporta returns false or throws, commit is never called, and QSaveFile's destructor
    // discards the temporary file, so an existing file of that name stays as it was. Open and
    // commit failures surface as runtime_error with the file's error text.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(file.errorString().toStdString());
    // The progress dialog lives on the stack and is destroyed when the method ends, after the
    // export is over.
    ExportProgressDialog progress(this);
    if (ExportaCsv::exporta(MainTable, ExportaCsv::colunasVisiveis(*grid), file, &progress) &&
        !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

void TF_EntryGrid5::CliqueTitulo(ui::DbGrid& grid, int column) {
    // The wait cursor stays for the whole method, the reopen of the query included.
    ui::WaitCursor wait;
    db::Query& query = queryOf(grid);
    showOrder(grid, column, Qt::AscendingOrder);
    // Example: a click on the column bound to PRECO replaces the text's ORDER BY part with one on
    // PRECO with no direction given, and the query runs again.
    query.setSql(SqlText::orderedBy(query.sql(), fieldNameOf(grid, column)));
    query.open();
}

// The query itself tells the order in force.
void TF_EntryGrid5::CliqueTituloCxGrid(ui::DbGrid& grid, int column) {
    ui::WaitCursor wait;
    db::Query& query = queryOf(grid);
    const QString fieldName = fieldNameOf(grid, column);
    const QString asc = QStringLiteral("ASC");
    // The direction is read from the text: if rewriting it to order ascending by this field
    // changes nothing, it already is. Example: a first click on a column gives false and ASC; the
    // next gives true and DESC; a third gives ASC again, since the DESC text differs from its ASC
    // rewrite.
    const bool ascending = query.sql() == SqlText::orderedBy(query.sql(), fieldName, asc);
    showOrder(grid, column, ascending ? Qt::DescendingOrder : Qt::AscendingOrder);
    query.setSql(
        SqlText::orderedBy(query.sql(), fieldName, ascending ? QStringLiteral("DESC") : asc));
    query.open();
}

void TF_EntryGrid5::MainTableAfterOpen(db::DataSet&) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost(db::DataSet&) {
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete(db::DataSet&) {
    Ativa_Desativa_Botoes();
}

std::unique_ptr<TF_Listagem5> TF_EntryGrid5::CriaListagem() {
    // Built on the first call and kept.
    static const ui::StringTable strings("F_EntryGrid5", {{"IDS_0", QStringLiteral("Listagem ")}});
    // With no grid there is nothing to list, and the print command does nothing.
    if (!Grid && !cxGridTV && !cxGridBandTV)
        return nullptr;
    auto listagem = std::make_unique<TF_Listagem5>();
    // Grid wins over cxGridTV, which wins over cxGridBandTV; the wrapper types pick the
    // CriaRelatorio overload with the matching listing rules.
    if (Grid)
        listagem->CriaRelatorio(*Grid);
    else if (cxGridTV)
        listagem->CriaRelatorio(cxGridTableView{*cxGridTV});
    else
        listagem->CriaRelatorio(cxGridBandedTableView{*cxGridBandTV});
    listagem->QRLabel1.setCaption(strings.text("IDS_0") + windowTitle());
    return listagem;
}

void TF_EntryGrid5::B_PrintClick() {
    // The listing is destroyed when the if ends, after Preview returns.
    if (std::unique_ptr<TF_Listagem5> listagem = CriaListagem())
        listagem->Preview(this);
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    // B_Novo is set directly, hidden or not.
    B_Novo_->setEnabled(!NO_Insert);
    // hasRows is false both when MainTable is closed and when it is open with no rows, as when a
    // filter matches nothing.
    const bool hasRows = MainTable.active() && !MainTable.isEmpty();
    setEnabledUnlessHidden(B_Altera_, hasRows);
    setEnabledUnlessHidden(B_Exclui_, hasRows && !NO_Delete);
    setEnabledUnlessHidden(B_Print_, hasRows);
}

void TF_EntryGrid5::CopiaCriterios(db::DataSet& destination, db::DataSet& source) {
    // Reopening the criteria query empties it, since its text selects no rows (where 1 = 0 in both
    // windows' criteria queries).
    destination.close();
    destination.open();
    // Fields are matched by position, so both tables need the same columns in the same order. An
    // empty source leaves the destination empty, and the loop leaves the source past its last row.
    for (source.first(); !source.eof(); source.next()) {
        destination.append();
        for (int field = 0; field < source.fieldCount(); ++field)
            destination.field(field).setValue(source.field(field).value());
        destination.post();
    }
}
