/*
 * Runs the destination list window. The constructor builds the form, turns the type and state
 * radio groups into numbered button groups, sets the list query and its update SQL, and hooks the
 * data set events and the grid's signals. Each filter change closes the list, binds TIPO and ATIVO
 * from the checked ids, reopens it and shows the inactivation columns only when inactive rows are
 * listed. The record commands hand MainTable to the destination editor, which FormCreate creates
 * and FormDestroy releases. A language change rebuilds the grid columns but keeps the description
 * width the filter chose.
 */
#include "U_DestinoAbate.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>
#include <QToolButton>

#include "DestinoAbateModel.h"
#include "U_DestinoAbateDetalhe.h"
#include "host/U_Rotinas.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Guard.h"
#include "ui_F_DestinoAbate.h"

QPointer<TF_DestinoAbate> F_DestinoAbate;

namespace {

// Column positions follow the order showColumns passes to setColumns: 1 is DESCRICAO, 3 and 4 are
// the inactivation user and date, so reordering the columns there means changing these.
constexpr int kDescricaoColumn = 1;
constexpr int kUsuarioDesativacaoColumn = 3;
constexpr int kDataDesativacaoColumn = 4;
// 261 is the description width before any filter has sized it. With SIGLA 78 and Tipo 86, an
// active list totals 628 with 464, and an inactive one totals 635 with 259 plus the 101 and 111 of
// the inactivation columns.
constexpr int kDescricaoWidth = 261;
constexpr int kDescricaoWidthAtivos = 464;
constexpr int kDescricaoWidthInativos = 259;

// The items of a radio group, numbered from 0 in their order.
QButtonGroup* itemsOf(QWidget* radioGroup) {
    // Ids follow findChildren's order of the direct radio children. checkedId gives -1 while none
    // is checked; bindFilter binds that -1 as TIPO and reads it as the inactive state.
    auto* items = new QButtonGroup(radioGroup);
    int index = 0;
    for (auto* item : radioGroup->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        items->addButton(item, index++);
    return items;
}

}  // namespace

TF_DestinoAbate::TF_DestinoAbate(QWidget* parent)
    : TF_EntryGrid5("F_DestinoAbate", parent), ui_(std::make_unique<Ui::F_DestinoAbate>()) {
    setupForm(*ui_);
    resize(701, 531);
    B_Localiza()->hide();
    grbTipoItems_ = itemsOf(ui_->grbTipo);
    rdgSituacaoItems_ = itemsOf(ui_->rdgSituacao);

    MainTable.setSql(destinations::listQuery());
    UPD_MainTable = destinations::updateSql();
    showColumns();
    ui_->DBGrid1->setDataSource(DS_MainTable);
    MainTable.afterInsert = [this](db::DataSet& dataSet) { MainTableAfterInsert(dataSet); };
    MainTable.beforePost = [this](db::DataSet& dataSet) { MainTableBeforePost(dataSet); };
    MainTable.beforeDelete = [this](db::DataSet& dataSet) { MainTableBeforeDelete(dataSet); };

    // idToggled fires for the button turned off as well as for the one turned on, so only the "on"
    // signal runs the handler, once per selection.
    const auto clicked = [this](QButtonGroup* items, void (TF_DestinoAbate::*handler)()) {
        ui::connectGuarded(items, &QButtonGroup::idToggled, this, [this, handler](int, bool on) {
            if (on)
                (this->*handler)();
        });
    };
    clicked(grbTipoItems_, &TF_DestinoAbate::grbTipoClick);
    clicked(rdgSituacaoItems_, &TF_DestinoAbate::rdgSituacaoClick);
    ui::connectGuarded(ui_->DBGrid1, &ui::DbGrid::titleClicked, this,
                       [this](int column) { CliqueTitulo(*ui_->DBGrid1, column); });
    ui::connectGuarded(ui_->DBGrid1, &ui::DbGrid::gridDoubleClicked, this,
                       [this] { DBGrid1DblClick(); });
}

TF_DestinoAbate::~TF_DestinoAbate() {
    // The qualified call runs this class's FormDestroy, so the editor is released when the window
    // goes.
    TF_DestinoAbate::FormDestroy();
}

void TF_DestinoAbate::FormCreate() {
    TF_EntryGrid5::FormCreate();
    // The editor edits DS_MainTable's current row and is also published through
    // F_DestinoAbateDetalhe.
    detalhe_ = TF_Global_Form5::create<TF_DestinoAbateDetalhe>(DS_MainTable, this);
    F_DestinoAbateDetalhe = detalhe_.get();
}

void TF_DestinoAbate::FormDestroy() {
    TF_EntryGrid5::FormDestroy();
    detalhe_.reset();
}

ui::DbGrid* TF_DestinoAbate::DBGrid1() const {
    return ui_->DBGrid1;
}

// The filter is bound before the base opens the list, so that the list is read once.
void TF_DestinoAbate::FormShow() {
    bindFilter();
    TF_EntryGrid5::FormShow();
    showInactivationColumns();
}

void TF_DestinoAbate::rdgSituacaoClick() {
    applyFilter();
}

void TF_DestinoAbate::grbTipoClick() {
    applyFilter();
}

void TF_DestinoAbate::applyFilter() {
    MainTable.close();
    bindFilter();
    MainTable.open();
    showInactivationColumns();
}

void TF_DestinoAbate::bindFilter() {
    // The type item's id goes straight into TIPO. The state's first item (id 0) means active: it
    // binds ATIVO 1 and a 464 description width; any other id binds ATIVO 0 and 259.
    MainTable.param(QStringLiteral("TIPO")).setAsInteger(grbTipoItems_->checkedId());
    const bool ativos = rdgSituacaoItems_->checkedId() == 0;
    MainTable.param(QStringLiteral("ATIVO")).setAsInteger(ativos ? 1 : 0);
    ui_->DBGrid1->setColumnWidth(kDescricaoColumn,
                                 ativos ? kDescricaoWidthAtivos : kDescricaoWidthInativos);
}

void TF_DestinoAbate::showInactivationColumns() {
    const db::Param& ativo = MainTable.param(QStringLiteral("ATIVO"));
    // ATIVO is null before the first bind, so both columns stay hidden. ATIVO 0 (state item 1, or
    // none checked) shows them.
    const bool inativos = !ativo.isNull() && ativo.value().toDouble() == 0;
    ui_->DBGrid1->setColumnHidden(kUsuarioDesativacaoColumn, !inativos);
    ui_->DBGrid1->setColumnHidden(kDataDesativacaoColumn, !inativos);
}

void TF_DestinoAbate::MainTableAfterInsert(db::DataSet& dataSet) {
    dataSet.fieldByName(QStringLiteral("ID_DESTINO_ABATE"))
        .setAsFloat(ProximoValorSequencia(destinations::kKeySequence));
    for (const destinations::ColumnDefault& each : destinations::newRecordDefaults())
        dataSet.fieldByName(QLatin1String(each.column)).setValue(each.value);
}

void TF_DestinoAbate::MainTableAfterOpen(db::DataSet& dataSet) {
    TF_EntryGrid5::MainTableAfterOpen(dataSet);
    for (const char* name : {"LIMITE_PH", "MINIMO_PH", "LIMITE_PH_MATURADO", "MINIMO_PH_MATURADO"})
        dataSet.fieldByName(QLatin1String(name)).setDisplayFormat(QStringLiteral("0.00"));
    for (const char* name : {"QTDE_MAXIMA_KG_LOTE", "PESO_MAXIMO_CONTRA_MARCA"})
        dataSet.fieldByName(QLatin1String(name)).setDisplayFormat(QStringLiteral("0.000"));
}

void TF_DestinoAbate::DBGrid1DblClick() {
    if (B_Altera()->isEnabled())
        B_Altera()->click();
}

void TF_DestinoAbate::B_NovoClick() {
    detalhe_->NovoRegistro(MainTable);
}

void TF_DestinoAbate::B_AlteraClick() {
    TF_EntryGrid5::B_AlteraClick();
    detalhe_->AlteraRegistro(MainTable);
    // Reading the list again drops a record whose type or state no longer matches the filter.
    applyFilter();
}

void TF_DestinoAbate::B_ExcluiClick() {
    TF_EntryGrid5::B_ExcluiClick();
    detalhe_->ExcluiRegistro(MainTable, true, 0);
}

void TF_DestinoAbate::B_PrintClick() {
    // The framework's print lists Grid, so Grid is pointed at this list first.
    Grid = ui_->DBGrid1;
    TF_EntryGrid5::B_PrintClick();
}

void TF_DestinoAbate::changeEvent(QEvent* event) {
    TF_EntryGrid5::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        showColumns();
}

// The grid's columns in the active language; the description keeps the width the filter
// gave it.
void TF_DestinoAbate::showColumns() {
    const auto column = [](const char* field, const char* title, int width) {
        ui::GridColumn column;
        column.fieldName = QLatin1String(field);
        column.title = QCoreApplication::translate("F_DestinoAbate", title);
        column.width = width;
        column.centredTitle = true;
        return column;
    };
    ui::DbGrid* grid = ui_->DBGrid1;
    // Before the first setColumns there is no width to keep, so 261 is used. After that, a width
    // such as 464 from an active filter survives a language change.
    const int descricaoWidth =
        grid->columns().empty() ? kDescricaoWidth : grid->columnWidth(kDescricaoColumn);
    grid->setColumns({column("SIGLA", "Sigla", 78),
                      column("DESCRICAO", "Descrição", descricaoWidth),
                      column("DESCRICAO_TIPO", "Tipo", 86),
                      column("USUARIO_DESATIVACAO", "Usuário Inativação", 101),
                      column("DATA_DESATIVACAO", "Data Inativação", 111)});
    // Reapplies the hidden state of the inactivation columns to the rebuilt columns.
    showInactivationColumns();
}
