/*
 * Runs a lookup dialog driven by parametrosPesquisa, which the caller fills, instead of by
 * arguments. Open prepares the grid, runs the dialog modally and returns the chosen row's texts or
 * the marked rows' values. The grid has a fixed shape: a check-box column, nine data columns and a
 * hidden status-flag column. When the SQL has an active flag, two check boxes filter rows by it
 * and inactive rows are painted red. With multiple selection, the SEL column is marked row by row
 * or in bulk. The parameters are cleared after every Open and on any close but OK.
 */
#include "C_PesquisaGlobal5Report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QToolButton>

#include "SqlText.h"
#include "platform/db/Error.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/WaitCursor.h"
#include "ui_F_PesquisaGlobal5Report.h"

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// The check-box column, nine data columns and the hidden flag column.
constexpr int dataColumns = 9;
// The flag column is index 10, the last one, so the column vector holds eleven entries.
constexpr int flagColumn = dataColumns + 1;
// The name of the marks column: the check boxes and the bulk buttons write it, result reads it,
// and it is left out of the search choices.
const QString selectionColumn = QStringLiteral("SEL");
const QColor focusedText = Qt::white;
const QColor focusedBackground(0x0A, 0x24, 0x6A);

// The style's check box, checked, unchecked or partly checked: the picture of a selection
// button.
QIcon markPicture(const QToolButton& button, QStyle::State state) {
    // The picture is drawn at the button's icon size on a transparent pixmap, so only the
    // check-box mark shows on the button.
    QStyleOptionButton option;
    option.initFrom(&button);
    option.state = QStyle::State_Enabled | state;
    option.rect = QRect(QPoint(), button.iconSize());
    QPixmap picture(option.rect.size());
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    button.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, &button);
    return QIcon(picture);
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : TF_PesquisaBase("F_PesquisaGlobal5Report", parent, true, "&Localizar"),
      ui_(std::make_unique<Ui::F_PesquisaGlobal5Report>()) {
    resize(526, 380);
    // Edits to the query's rows, such as setting SEL, are posted through UPD_Query.
    Query.setUpdateObject(&UPD_Query);
    // Each dialog starts with default parameters, which the caller fills before Open.
    LimpaParametros();
}

TF_PesquisaGlobal5Report::~TF_PesquisaGlobal5Report() = default;

void TF_PesquisaGlobal5Report::buildForm() {
    setupForm(*ui_);
    bindForm(ui_->cxGrid1, ui_->Word_Search);
    // The grid takes edits so its check boxes work; bindColumns keeps the data columns read-only.
    ui_->cxGrid1->setReadOnly(false);
    // The painter returns false for the check-box column, so the grid draws that column itself.
    ui_->cxGrid1->setCellPainter(
        [this](QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
               db::Field&) { return cxGrid1DBTableView1CustomDrawCell(painter, option, index); });
    ui::connectGuarded(B_Localiza(), &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    ui::connectGuarded(ui_->chkAtivos, &QCheckBox::clicked, this, [this] { chkAtivosClick(); });
    ui::connectGuarded(ui_->chkInativos, &QCheckBox::clicked, this, [this] { chkInativosClick(); });
    ui_->b_SelecionarTodos->setIcon(markPicture(*ui_->b_SelecionarTodos, QStyle::State_On));
    ui_->b_DesmarcarTodos->setIcon(markPicture(*ui_->b_DesmarcarTodos, QStyle::State_Off));
    ui_->b_InverterSelecao->setIcon(markPicture(*ui_->b_InverterSelecao, QStyle::State_NoChange));
    ui::connectGuarded(ui_->b_SelecionarTodos, &QToolButton::clicked, this,
                       [this] { b_SelecionarTodosClick(); });
    ui::connectGuarded(ui_->b_DesmarcarTodos, &QToolButton::clicked, this,
                       [this] { b_DesmarcarTodosClick(); });
    ui::connectGuarded(ui_->b_InverterSelecao, &QToolButton::clicked, this,
                       [this] { b_InverterSelecaoClick(); });
}

void TF_PesquisaGlobal5Report::LimpaParametros() {
    parametrosPesquisa = TParametrosPesquisa();
}

void TF_PesquisaGlobal5Report::MontaConsulta() {
    // The outer query is always rebuilt from parametrosPesquisa.Sql, so any earlier search
    // condition is gone once this runs.
    Query.close();
    Query.setSql({QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql,
                  QStringLiteral(") T "), SqlText::kClausulaWhere, SqlText::kClausulaOrderBy});
    Query.open();
}

// Failures while the dialog is prepared are not reported: no list comes back.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    // The guard runs after result() has built the return value, so clearing the parameters cannot
    // change what is returned; it also runs when prepare or exec throws.
    const auto reset = qScopeGuard([this] {
        LimpaParametros();
        Query.close();
    });
    try {
        prepare();
        if (exec() != Accepted)
            return std::nullopt;
        return result();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void TF_PesquisaGlobal5Report::prepare() {
    buildOnce();
    TParametrosPesquisa& parametros = parametrosPesquisa;
    ui_->pnlMultiplasSelecao->setVisible(parametros.utilizaMultiplasSelecao);
    // When no flag name is given, the name ATIVO is guessed if the upper-cased SQL text contains
    // it anywhere, for example in "SELECT CODIGO, ATIVO FROM ...".
    if (parametros.nomeCampoAtivo.isEmpty() &&
        parametros.Sql.toUpper().contains(QLatin1String("ATIVO")))
        parametros.nomeCampoAtivo = QStringLiteral("ATIVO");
    ui_->pnlAtivo->setVisible(!parametros.nomeCampoAtivo.isEmpty());
    ui_->chkAtivos->setVisible(!parametros.EscondeCheckAtivoInativo);
    ui_->chkInativos->setVisible(!parametros.EscondeCheckAtivoInativo);
    MontaConsulta();
    B_Localiza()->show();
    Panel1_->show();
    Pesquisar1()->setEnabled(true);
    bindColumns();
    Tag = 1;
}

void TF_PesquisaGlobal5Report::bindColumns() {
    const TParametrosPesquisa& parametros = parametrosPesquisa;
    const bool multiple = parametros.utilizaMultiplasSelecao;
    const QStringList names = columnNames();
    // Every column except the flag can be searched; the comparison is against nomeCampoAtivo as
    // stored, so only an upper-case flag name is left out here.
    QStringList searchable;
    for (const QString& name : names)
        if (name.toUpper() != parametros.nomeCampoAtivo)
            searchable << name;
    // With multiple selection one searchable column is SEL, so it is not counted: SEL, CODIGO,
    // NOME and ATIVO give three searchable columns and two shown.
    const int shownData = int(searchable.size()) - (multiple ? 1 : 0);
    std::vector<ui::GridColumn> columns(flagColumn + 1);
    for (int column = 0; column < names.size(); ++column) {
        // With multiple selection, query column 0 goes to the check-box column; without it, every
        // query column moves one place right. Query columns that would reach the flag column or
        // beyond get no grid column.
        const int gridColumn = multiple ? column : column + 1;
        if (gridColumn < flagColumn)
            columns[size_t(gridColumn)].fieldName = names[column];
    }
    columns[0].checkBox = true;
    columns[0].width = 41;
    columns[0].visible = multiple;
    columns[0].title = multiple ? QStringLiteral(" ") : QString();
    for (int column = 1; column <= dataColumns; ++column) {
        columns[size_t(column)].readOnly = true;
        columns[size_t(column)].centredTitle = true;
        // Only the first shownData data columns are visible; with shownData 2, grid columns 1 and
        // 2 show.
        columns[size_t(column)].visible = column <= shownData;
    }
    columns[flagColumn].fieldName = parametros.nomeCampoAtivo;
    columns[flagColumn].visible = false;
    grid_->setColumns(columns);
    // More than three columns size to their contents and fewer share the width; the check-box
    // column stays fixed at 41 pixels.
    grid_->horizontalHeader()->setSectionResizeMode(shownData > 3 ? QHeaderView::ResizeToContents
                                                                  : QHeaderView::Stretch);
    grid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
    if (multiple)
        searchable.removeIf([](const QString& name) { return name.toUpper() == selectionColumn; });
    ComboBox1_->clear();
    ComboBox1_->addItems(searchable);
    // DefaultField and DefaultOperator are 1-based; passing 0 gives index -1, which leaves the
    // combo with nothing selected.
    ComboBox1_->setCurrentIndex(parametros.DefaultField - 1);
    ComboBox2_->setCurrentIndex(parametros.DefaultOperator - 1);
}

// The search runs once the dialog is up, so that a single row can close it.
void TF_PesquisaGlobal5Report::FormShow() {
    Word_Search_->setFocus();
    Word_Search_->selectAll();
    // Each showing starts with only active rows ticked, before the deferred search reads the
    // boxes.
    ui_->chkInativos->setChecked(false);
    ui_->chkAtivos->setChecked(true);
    // The timer is tied to this dialog, so the search is dropped if the dialog is destroyed before
    // the event loop reaches it.
    QTimer::singleShot(0, this, [this] { ui::Guard::run(this, [this] { B_LocalizaClick(); }); });
}

void TF_PesquisaGlobal5Report::done(int result) {
    // Open calls result() only after OK, so clearing the parameters on any other close cannot lose
    // a selection.
    if (result != Accepted)
        LimpaParametros();
    TF_PesquisaBase::done(result);
}

bool TF_PesquisaGlobal5Report::statusFilterOn() const {
    // isVisibleTo tests against this dialog, so the answer is already right in prepare, before the
    // dialog itself is shown.
    return ui_->pnlAtivo->isVisibleTo(this);
}

void TF_PesquisaGlobal5Report::B_LocalizaClick() {
    const bool ativos = ui_->chkAtivos->isChecked();
    const bool inativos = ui_->chkInativos->isChecked();
    // When the status panel is shown with both boxes unticked, the user gets a message and no
    // search runs.
    if (statusFilterOn() && !ativos && !inativos) {
        ui::dialogs().messageDlg(
            QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
            ui::DialogType::Information, ui::Button::Ok);
        return;
    }
    // Rebuilding first makes the new condition replace the earlier one instead of adding to it.
    MontaConsulta();
    ui::WaitCursor wait;
    QStringList sql = withSearchCondition(Query.sql());
    if (statusFilterOn()) {
        const QString flag = parametrosPesquisa.nomeCampoAtivo;
        // Both boxes ticked add only an empty line; one box adds, for example, " AND ATIVO = 1 "
        // for active rows only.
        if (ativos && inativos)
            sql << QString();
        else
            sql << QStringLiteral(" AND %1 = %2 ").arg(flag, ativos ? u"1" : u"0");
    }
    Query.close();
    Query.setSql(sql);
    Query.open();
    endSearch(true);
}

void TF_PesquisaGlobal5Report::chkAtivosClick() {
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::chkInativosClick() {
    B_LocalizaClick();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick() {
    if (Query.isEmpty())
        return;
    // With multiple selection, a double click marks the row before OK, so result includes it.
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        Query.edit();
        Query.fieldByName(selectionColumn).setAsInteger(1);
        Query.post();
    }
    B_OK()->click();
}

void TF_PesquisaGlobal5Report::markRows(const std::function<int(int)>& mark) {
    if (Query.isEmpty())
        return;
    // The bookmark brings the grid back to the row it stood on after the loop has walked every
    // row.
    const db::Bookmark current = Query.bookmark();
    for (Query.first(); !Query.eof(); Query.next()) {
        db::Field& selection = Query.fieldByName(selectionColumn);
        Query.edit();
        // mark receives the row's current value; the inverting mark maps any non-zero value to 0
        // and 0 to 1, so 2 becomes 0.
        selection.setAsInteger(mark(int(selection.asInteger())));
        Query.post();
    }
    Query.gotoBookmark(current);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick() {
    markRows([](int) { return 1; });
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick() {
    markRows([](int) { return 0; });
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick() {
    markRows([](int mark) { return mark != 0 ? 0 : 1; });
}

QStringList TF_PesquisaGlobal5Report::rowTexts() {
    QStringList texts;
    for (int field = 0; field < Query.fieldCount(); ++field)
        texts << Query.field(field).asString();
    return texts;
}

QStringList TF_PesquisaGlobal5Report::result() {
    const TParametrosPesquisa& parametros = parametrosPesquisa;
    // Without multiple selection, with no rows, or when rowsUpToTwo reports one row, the result is
    // every column of a single row as text, or an empty list for an empty query.
    if (!parametros.utilizaMultiplasSelecao || Query.isEmpty() || rowsUpToTwo() == 1) {
        Query.first();
        return Query.isEmpty() ? QStringList() : rowTexts();
    }
    QStringList marked;
    // Only rows whose SEL is exactly 1 are collected, and ResultField is used directly as a field
    // index here: 1 takes the second column.
    for (Query.first(); !Query.eof(); Query.next())
        if (Query.fieldByName(selectionColumn).asInteger() == 1)
            marked << Query.field(parametros.ResultField).asString();
    return marked;
}

bool TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(QPainter& painter,
                                                                 const QStyleOptionViewItem& option,
                                                                 const QModelIndex& index) {
    if (grid_->columns().at(size_t(index.column())).checkBox)
        return false;
    // The row painted as focused is the one whose index equals Query.recNo().
    const bool focused = index.row() == Query.recNo();
    QColor text = Qt::black;
    if (focused) {
        painter.fillRect(option.rect, focusedBackground);
        text = focusedText;
    } else {
        painter.fillRect(option.rect, option.palette.base());
        const db::Field* flag = Query.findField(parametrosPesquisa.nomeCampoAtivo);
        // Only while the status filter is shown, and only if the flag column exists, a row whose
        // flag text is anything but "1", a null flag included, is drawn in red.
        if (statusFilterOn() && flag &&
            Query.valueAt(index.row(), flag->index()).toString() != QLatin1String("1"))
            text = Qt::red;
    }
    painter.save();
    painter.setPen(text);
    // The text is inset two pixels on each side and keeps the alignment of the cell's style
    // option.
    painter.drawText(option.rect.adjusted(2, 0, -2, 0), int(option.displayAlignment), option.text);
    painter.restore();
    // True tells the grid the cell has been drawn, so it adds nothing of its own.
    return true;
}
