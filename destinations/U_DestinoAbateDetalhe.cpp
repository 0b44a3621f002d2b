/*
 * Runs the destination editor over the list's current record. The form is built on first need
 * (form, setVisible, classificacaoChile): widgets, the log button, the identification grid, the
 * handlers, then the data binding. FormShow then aligns every dependent control with the record's
 * options and type, opens the control-point identifications and the Chile categories, and reads
 * the company parameters. Option handlers show, enable or empty the inputs that depend on them,
 * and the type radio rewrites TIPO_DESTINO and the tabs. Origins, countries and blocked-production
 * inputs are handed to their own units. A save posts the identification grid and the Chile
 * categories before the record.
 */
#include "U_DestinoAbateDetalhe.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include "ClassificacaoChile.h"
#include "EntradaCodigo.h"
#include "EntradasRastreabilidade.h"
#include "U_DestinoAbateDetalheLog.h"
#include "framework/C_PesquisaGlobal5.h"
#include "host/U_Rotinas.h"
#include "platform/ui/BindControls.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Toolbar.h"
#include "ui_F_DestinoAbateDetalhe.h"

QPointer<TF_DestinoAbateDetalhe> F_DestinoAbateDetalhe;

namespace {

// Index of the origin item in rgTipoDestino; habilitarValidarSexo treats every other index as a
// destination.
constexpr int kTipoProcedencia = 1;

// An input usable with the window colour, or locked with the button-face colour.
void paintInput(QWidget* input, bool enabled) {
    // A locked input takes the button colour as its background, so locked and usable inputs look
    // different.
    input->setEnabled(enabled);
    QPalette palette = input->palette();
    const QPalette& standard = QApplication::palette(input);
    palette.setColor(QPalette::Base, standard.color(enabled ? QPalette::Base : QPalette::Button));
    input->setPalette(palette);
}

// A speed button wide enough for its longest caption (the Portuguese one) in its bold font.
void widenForCaption(QToolButton* button) {
    constexpr int kMargin = 12;
    // The widest caption is measured and 12 pixels of margin are added; a button that is already
    // wider keeps its width.
    const int width = button->fontMetrics().horizontalAdvance(QStringLiteral("Log Ponto Controle"));
    button->setFixedWidth(std::max(button->width(), width + kMargin));
}

// The editor's own command sits with the record commands, before the divider that sets
// "&Sair" apart.
void placeBeforeDivider(QToolButton* button) {
    // The toolbar row is taken to be a box layout. Removing the button first makes indexOf give
    // the separator's position without it, so the insert lands just before the separator.
    auto* row = static_cast<QBoxLayout*>(button->parentWidget()->layout());
    row->removeWidget(button);
    row->insertWidget(row->indexOf(button->parentWidget()->findChild<QWidget*>(
                          QStringLiteral("Template_Separator2"))),
                      button);
}

// An export layout picked with the lookup dialog, among the active ones or all; null when
// none is picked.
QVariant pickLayout(bool activeOnly) {
    QString sql = QStringLiteral(
        "SELECT id_layout_exp \"Código\", descricao \"Descrição\" FROM VELTA_VEN.LAYOUT_EXP");
    if (activeOnly)
        sql += QStringLiteral(" WHERE ATIVO = 1");
    // The chosen code is returned. A cancelled pick gives a null value, which both callers take as
    // no change.
    return F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, QString());
}

int asInteger(const QString& text) {
    // Reads a parameter as a rounded whole number: " 2.6" gives 3, and text that is not a number
    // gives 0.
    return qRound(text.trimmed().toDouble());
}

}  // namespace

TF_DestinoAbateDetalhe::TF_DestinoAbateDetalhe(ui::DataSource* recordSource, QWidget* parent)
    : TF_DetailGrid5("F_DestinoAbateDetalhe", parent),
      DS_PontoControle(new ui::DataSource(&qryPontoControle, this)),
      recordSource_(recordSource),
      procedencias_(recordSource) {
    // Selects only the control-point identifications whose ID_DESTINO_PROCEDENCIA is this record's
    // id; openIdentifications binds that parameter.
    qryPontoControle.setSql(
        {QStringLiteral("SELECT * FROM VELTA_PEC.V_SIGLA_IDENT_RASTREABILIDADE"),
         QStringLiteral(" WHERE ID_DESTINO_PROCEDENCIA = :ID_DESTINO_ABATE")});
    // Only IDENTIFICACAO_SIGLA is written back, located by the row's old key. Only modifySql is
    // given here.
    UpdPontoControle.modifySql = {
        QStringLiteral("UPDATE VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE"),
        QStringLiteral("   SET IDENTIFICACAO_SIGLA = :IDENTIFICACAO_SIGLA"),
        QStringLiteral(
            " WHERE ID_SIGLA_IDENT_RASTREABILIDADE = :OLD_ID_SIGLA_IDENT_RASTREABILIDADE")};
    qryPontoControle.setUpdateObject(&UpdPontoControle);
}

// The handlers are bound before the controls, so that the option rules follow the record
// the controls first show, as they follow every record the list moves to.
void TF_DestinoAbateDetalhe::buildForm() {
    // The widgets are built only here, on first need; the constructor leaves ui_ empty.
    ui_ = std::make_unique<Ui::F_DestinoAbateDetalhe>();
    setupForm(*ui_);
    procedencias_.bindTo(*ui_, this);
    b_log_ = Panel_ToolBar()->addButton(QStringLiteral("b_log"), ui::picture(ui::Picture::Log),
                                        "&Log Ponto Controle", "Log Ponto Controle 1");
    widenForCaption(b_log_);
    placeBeforeDivider(b_log_);
    ui_->grdPontoControle->setEnterMovesToNextCell(true);
    ui_->grdPontoControle->setDataSource(DS_PontoControle);
    showIdentificationColumns();
    bindHandlers();
    ui::bindControls(clientArea(), recordSource_);
    findFirstTabField();
}

Ui::F_DestinoAbateDetalhe& TF_DestinoAbateDetalhe::form() {
    // Builds the form on first use, so callers can rely on ui_ and on the units made in
    // bindHandlers.
    if (!ui_)
        buildForm();
    return *ui_;
}

TClassificacaoChile& TF_DestinoAbateDetalhe::classificacaoChile() {
    // classificacaoChile_ is created in bindHandlers, so the form must exist before it is
    // returned.
    form();
    return *classificacaoChile_;
}

void TF_DestinoAbateDetalhe::setVisible(bool visible) {
    // Showing builds the form first, so the base's show steps find the widgets.
    if (visible)
        form();
    TF_DetailGrid5::setVisible(visible);
}

TF_DestinoAbateDetalhe::~TF_DestinoAbateDetalhe() = default;

void TF_DestinoAbateDetalhe::bindHandlers() {
    const auto onClick = [this](ui::DbCheckBox* box, void (TF_DestinoAbateDetalhe::*handler)()) {
        ui::connectGuarded(box, &ui::DbCheckBox::valueClicked, this,
                           [this, handler] { (this->*handler)(); });
    };
    onClick(ui_->DBCheckBox2, &TF_DestinoAbateDetalhe::DBCheckBox2Click);
    onClick(ui_->DBCheckBox6, &TF_DestinoAbateDetalhe::DBCheckBox6Click);
    onClick(ui_->DBCheckBox7, &TF_DestinoAbateDetalhe::DBCheckBox7Click);
    onClick(ui_->DBCheckBox8, &TF_DestinoAbateDetalhe::DBCheckBox8Click);
    onClick(ui_->DBCheckBox11, &TF_DestinoAbateDetalhe::DBCheckBox11Click);
    onClick(ui_->ckCronologia, &TF_DestinoAbateDetalhe::ckCronologiaClick);
    onClick(ui_->chkControleSeparacao, &TF_DestinoAbateDetalhe::chkControleSeparacaoClick);
    // chkConformeProgramadoOP also runs the separation rule, and it is also one of the inputs that
    // rule enables.
    onClick(ui_->chkConformeProgramadoOP, &TF_DestinoAbateDetalhe::chkControleSeparacaoClick);
    onClick(ui_->chkUtilizaColetaLote, &TF_DestinoAbateDetalhe::chkUtilizaColetaLoteClick);
    onClick(ui_->chkColetaAleatoria, &TF_DestinoAbateDetalhe::chkColetaAleatoriaClick);
    onClick(ui_->chkContraMarca, &TF_DestinoAbateDetalhe::chkContraMarcaClick);
    onClick(ui_->DBCheckBoxEtiqueta, &TF_DestinoAbateDetalhe::DBCheckBoxEtiquetaClick);
    ui::connectGuarded(ui_->rgTipoDestino, &ui::DbRadioGroup::itemIndexChanged, this,
                       [this](int index) {
                           // An index of -1 (no item) is ignored, and so is a change raised while
                           // a language change is handled, so a retranslation does not rewrite
                           // TIPO_DESTINO.
                           if (index >= 0 && !retranslating_)
                               rgTipoDestinoChange();
                       });
    ui::connectGuarded(ui_->PageControl1, &QTabWidget::currentChanged, this,
                       [this] { PageControl1Change(); });
    ui::connectGuarded(b_log_, &QToolButton::clicked, this, [this] { b_logClick(); });
    // The layout code input: its button runs the lookup of active layouts, and leaving the input
    // warns when the layout is inactive.
    new TEntradaCodigo(
        ui_->DBEdit4, ui_->b_Layout, [this] { b_LayoutClick(); },
        [this] { DBEdit4Exit(ui_->DBEdit4); });
    ui_->DBEditLayoutEtq->onExit = [this](QWidget* sender) { DBEditLayoutEtqExit(sender); };
    ui::connectGuarded(ui_->BEtqCouro, &QToolButton::clicked, this, [this] { BEtqCouroClick(); });
    entradas_ = new TEntradasRastreabilidade(this, recordSource_);
    classificacaoChile_ = new TClassificacaoChile(*this, recordSource_);
    // Each posted identification row is written at once by qryPontoControleAfterPost.
    qryPontoControle.afterPost = [this](db::DataSet& dataSet) {
        qryPontoControleAfterPost(dataSet);
    };
}

void TF_DestinoAbateDetalhe::showIdentificationColumns() {
    const auto title = [](const char* text) {
        return QCoreApplication::translate("F_DestinoAbateDetalhe", text);
    };
    // Sigla and its description are read-only; the identification is the column the update SQL
    // writes.
    ui_->grdPontoControle->setColumns(
        {{.fieldName = QStringLiteral("SIGLA"), .title = title("Sigla"), .width = 80,
          .readOnly = true},
         {.fieldName = QStringLiteral("DESCRICAO_SIGLA"), .title = title("Descrição Sigla"),
          .width = 200, .readOnly = true},
         {.fieldName = QStringLiteral("IDENTIFICACAO_SIGLA"), .title = title("Identificação"),
          .width = 300}});
}

void TF_DestinoAbateDetalhe::changeEvent(QEvent* event) {
    // retranslating_ is true only while the base handles a language change, and it returns to its
    // former value on leaving; rgTipoDestino's handler reads it.
    QScopedValueRollback retranslating(retranslating_, event->type() == QEvent::LanguageChange);
    TF_DetailGrid5::changeEvent(event);
    // ui_ is still empty when the form has never been needed, and then there is no grid to
    // retitle.
    if (event->type() == QEvent::LanguageChange && ui_)
        showIdentificationColumns();
}

db::DataSet* TF_DestinoAbateDetalhe::record() const {
    // Null when there is no source, no data set, or a closed data set; callers check before
    // reading fields.
    db::DataSet* dataSet = recordSource_ ? recordSource_->dataSet() : nullptr;
    return dataSet && dataSet->active() ? dataSet : nullptr;
}

bool TF_DestinoAbateDetalhe::inserting() const {
    const db::DataSet* dataSet = record();
    return dataSet && dataSet->state() == db::DataSetState::Insert;
}

bool TF_DestinoAbateDetalhe::editingRecord() const {
    return recordSource_ && recordSource_->editing();
}

void TF_DestinoAbateDetalhe::editRecord() {
    // Calls edit only when the record is not already being edited.
    if (!editingRecord())
        record()->edit();
}

void TF_DestinoAbateDetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    // The base shows the record first; the option rules below then read its check boxes.
    DBCheckBox2Click();
    ui_->DBEdit3->setVisible(ui_->DBCheckBox7->isChecked());
    ui_->lbHoras->setVisible(ui_->DBCheckBox7->isChecked());
    for (QWidget* layout :
         {static_cast<QWidget*>(ui_->DBEdit4), static_cast<QWidget*>(ui_->lbLayout),
          static_cast<QWidget*>(ui_->b_Layout)})
        layout->setVisible(ui_->DBCheckBox6->isChecked());
    HabilitarCronologia();
    HabilitarFaixasPH();
    {
        // Signals are blocked so that moving to the first tab and hiding tabs do not run
        // PageControl1Change, which saves a record being inserted.
        const QSignalBlocker quiet(ui_->PageControl1);
        ui_->PageControl1->setCurrentWidget(ui_->TabSheet1);
        AjustarAbasTipoDestino();
    }
    db::DataSet* dataSet = record();
    const double id =
        dataSet ? dataSet->fieldByName(QStringLiteral("ID_DESTINO_ABATE")).asFloat() : 0;
    CarregarProcedencias(id);
    if (ui_->DBEdit1->isEnabled() && ui_->DBEdit1->isVisible())
        ui_->DBEdit1->setFocus();
    habilitarValidarSexo();
    openIdentifications();
    classificacaoChile_->Abrir(id);
    HabilitarRebaixaProcedencia();
    // The type can be chosen only while the record is being inserted.
    ui_->rgTipoDestino->setEnabled(inserting());
    chkUtilizaColetaLoteClick();
    chkControleSeparacaoClick();
    chkColetaAleatoriaClick();
    const bool origem =
        dataSet && dataSet->fieldByName(QStringLiteral("TIPO_DESTINO")).asString() == "P";
    // Blocked again because hiding tabs can move the current tab, which would run
    // PageControl1Change.
    const QSignalBlocker quiet(ui_->PageControl1);
    ui_->PageControl2->setTabVisible(ui_->PageControl2->indexOf(ui_->tabChile), origem);
    showTab(ui_->tbContraMarca, !origem);
    ui_->PageControl1->setCurrentIndex(0);
    readCompanyParameters();
    // A GERAR_PRODUCAO_BLOQUEADA of 1 makes the blocked-production inputs usable; any other value,
    // or no record, makes them read-only and empty.
    HabilitarProducaoBloqueada(
        dataSet &&
        dataSet->fieldByName(QStringLiteral("GERAR_PRODUCAO_BLOQUEADA")).asInteger() == 1);
    DBCheckBoxEtiquetaClick();
    ui_->DBCheckBoxEtiqueta->setEnabled(true);
}

void TF_DestinoAbateDetalhe::FormActivate() {
    TF_DetailGrid5::FormActivate();
    // Activation applies the type rule of FormShow again.
    if (record())
        ui_->rgTipoDestino->setEnabled(inserting());
}

// The identification list of the record (an origin's; none for a destination).
void TF_DestinoAbateDetalhe::openIdentifications() {
    qryPontoControle.close();
    db::DataSet* dataSet = record();
    // Id 0 is bound when there is no record.
    qryPontoControle.param(QStringLiteral("ID_DESTINO_ABATE"))
        .setAsFloat(dataSet ? dataSet->fieldByName(QStringLiteral("ID_DESTINO_ABATE")).asFloat()
                            : 0);
    qryPontoControle.open();
}

void TF_DestinoAbateDetalhe::readCompanyParameters() {
    // Reads the current company's PARAMETROS row; values come back in the order the columns are
    // named, 0 the print place and 1 the final classification mode.
    const std::unique_ptr<ParamList> parametros =
        BuscaRegistro(QStringLiteral("VELTA_PEC.PARAMETROS"),
                      QStringLiteral("LOCAL_IMP_ETQ_RASTREABILIDADE, MODO_CLASSIFICACAO_FINAL"),
                      QStringLiteral("CODIGO_EMPRESA"), QString(), EmpresaCorrente());
    // With no row, both stay 0.
    LOCAL_IMP_ETQ_RASTREABILIDADE = parametros ? asInteger((*parametros)[0].value().toString()) : 0;
    MODO_CLASSIFICACAO_FINAL = parametros ? asInteger((*parametros)[1].value().toString()) : 0;
}

void TF_DestinoAbateDetalhe::showTab(QWidget* tab, bool visible) {
    ui_->PageControl1->setTabVisible(ui_->PageControl1->indexOf(tab), visible);
}

void TF_DestinoAbateDetalhe::AjustarAbasTipoDestino() {
    db::DataSet* dataSet = record();
    if (!dataSet)
        return;
    const QSignalBlocker quiet(ui_->PageControl1);
    // Only "D" counts as a destination; any other type is handled as an origin.
    const bool destino = dataSet->fieldByName(QStringLiteral("TIPO_DESTINO")).asString() == "D";
    showTab(ui_->tbProcedencia, destino);
    showTab(ui_->tbPontoControle, !destino);
    if (destino)
        CarregarProcedencias(dataSet->fieldByName(QStringLiteral("ID_DESTINO_ABATE")).asFloat());
    else
        FecharProcedencias();
    // The countries tab, like the origins tab, shows only for a destination.
    showTab(ui_->TabPaises, destino);
}

// A destination's sex check is cleared; one that reads unchecked already (0 or null) is left
// as it is, so that opening an untouched record changes nothing in it.
void TF_DestinoAbateDetalhe::habilitarValidarSexo() {
    const bool origem = ui_->rgTipoDestino->itemIndex() == kTipoProcedencia;
    // The sex check is usable only for an origin.
    ui_->DBCheckBox9->setEnabled(origem);
    // Nothing is written unless the record is already being edited.
    if (origem || !editingRecord())
        return;
    db::Field& validar = record()->fieldByName(QStringLiteral("VALIDAR_SEXO_CARCACA_QUARTEIO"));
    if (validar.asInteger() != 0)
        validar.setAsInteger(0);
}

void TF_DestinoAbateDetalhe::rgTipoDestinoChange() {
    db::DataSet* dataSet = record();
    // Ignored while the window is hidden or there is no record.
    if (!dataSet || !isVisible())
        return;
    editRecord();
    db::Field& tipo = dataSet->fieldByName(QStringLiteral("TIPO_DESTINO"));
    tipo.setAsString(ui_->rgTipoDestino->itemValue(ui_->rgTipoDestino->itemIndex()));
    // When the origin relations are not removed, the type falls back to "D" and the record stays a
    // destination.
    if (!RemoverRelacionamentosProcedencia())
        tipo.setAsString(QStringLiteral("D"));
    AjustarAbasTipoDestino();
    habilitarValidarSexo();
}

void TF_DestinoAbateDetalhe::PageControl1Change() {
    QWidget* tab = ui_->PageControl1->currentWidget();
    // A record being inserted is saved before the control-point tab shows it, since the post
    // stores it and creates a new origin's codes. The query is reopened to read them.
    if (tab == ui_->tbPontoControle && inserting()) {
        Grava();
        qryPontoControle.close();
        qryPontoControle.open();
    } else if (tab == ui_->TabPaises && record()) {
        // The countries are read each time their tab is entered.
        CarregarPaises(record()->fieldByName(QStringLiteral("ID_DESTINO_ABATE")).asFloat());
    }
}

void TF_DestinoAbateDetalhe::b_logClick() {
    const auto log = TF_Global_Form5::create<TF_DestinoAbateDetalheLog>(this);
    // Published through F_DestinoAbateDetalheLog while the modal log runs.
    F_DestinoAbateDetalheLog = log.get();
    log->exec();
}

void TF_DestinoAbateDetalhe::B_GravaClick() {
    // A pending grid row is posted first, which writes it at once. Then the Chile categories'
    // pending change is posted, and only then is the record saved.
    if (qryPontoControle.state() == db::DataSetState::Edit ||
        qryPontoControle.state() == db::DataSetState::Insert)
        qryPontoControle.post();
    classificacaoChile_->PostarPendente();
    TF_DetailGrid5::B_GravaClick();
}

void TF_DestinoAbateDetalhe::DBEdit4Exit(QWidget*) {
    const QString layout = ui_->DBEdit4->text();
    db::DataSet* dataSet = record();
    // Only an entered layout whose LAYOUT_ETIQUETA is inactive (LayoutExportacaoAtivo gives 0)
    // brings the message; the value is kept.
    if (layout.isEmpty() || !dataSet ||
        LayoutExportacaoAtivo(dataSet->fieldByName(QStringLiteral("LAYOUT_ETIQUETA")).asFloat()) !=
            0)
        return;
    ui::dialogs().messageDlg(
        QCoreApplication::translate("F_DestinoAbateDetalhe",
                                    "O Layout (%1) encontra-se inativo! Por favor, verifique! ")
            .arg(layout),
        ui::DialogType::Error, ui::Button::Ok);
}

void TF_DestinoAbateDetalhe::b_LayoutClick() {
    ui_->DBEdit4->setFocus();
    // Only active layouts are offered for LAYOUT_ETIQUETA.
    const QVariant layout = pickLayout(true);
    if (layout.isNull())
        return;
    editRecord();
    record()->fieldByName(QStringLiteral("LAYOUT_ETIQUETA")).setValue(layout);
}

void TF_DestinoAbateDetalhe::BEtqCouroClick() {
    ui_->DBEditLayoutEtq->setFocus();
    // The leather label offers every layout, active or not.
    const QVariant layout = pickLayout(false);
    if (layout.isNull())
        return;
    editRecord();
    record()->fieldByName(QStringLiteral("ID_LAYOUT_ETIQUETA")).setValue(layout);
    // The description is filled at once, as leaving the input would fill it.
    DBEditLayoutEtqExit(ui_->DBEditLayoutEtq);
}

void TF_DestinoAbateDetalhe::DBEditLayoutEtqExit(QWidget*) {
    db::DataSet* dataSet = record();
    if (!dataSet)
        return;
    // Looks up the description of the layout whose id is in ID_LAYOUT_ETIQUETA.
    const QVariant descricao =
        BuscaCampo(QStringLiteral("VELTA_VEN.LAYOUT_EXP"), QStringLiteral("DESCRICAO"),
                   QStringLiteral("ID_LAYOUT_EXP"), QString(),
                   dataSet->fieldByName(QStringLiteral("ID_LAYOUT_ETIQUETA")).asFloat());
    // The record enters edit even when the description is unchanged.
    editRecord();
    dataSet->fieldByName(QStringLiteral("DESCRICAO_LAYOUT")).setValue(descricao);
}

void TF_DestinoAbateDetalhe::qryPontoControleAfterPost(db::DataSet&) {
    // Each posted row is written and its cache committed at once, so the grid's changes do not
    // wait for the record's save.
    qryPontoControle.applyUpdates();
    qryPontoControle.commitUpdates();
}

void TF_DestinoAbateDetalhe::emptyInput(QWidget* input) {
    // Called only with the data-aware edits DBEdit4 and DBEdit3.
    auto* edit = dynamic_cast<ui::DbEdit*>(input);
    edit->clear();
    // The field is emptied only while the record is being edited; otherwise only the shown text is
    // cleared.
    if (editingRecord())
        edit->commit();
}

void TF_DestinoAbateDetalhe::DBCheckBox2Click() {
    ui_->cxDBRadioGroup1->setEnabled(ui_->DBCheckBox2->isChecked());
}

void TF_DestinoAbateDetalhe::DBCheckBox6Click() {
    const bool imprime = ui_->DBCheckBox6->isChecked();
    ui_->DBEdit4->setVisible(imprime);
    ui_->lbLayout->setVisible(imprime);
    ui_->b_Layout->setVisible(imprime);
    // Emptied only while the window is shown: then turning label printing off also empties the
    // layout code.
    if (!imprime && isVisible())
        emptyInput(ui_->DBEdit4);
}

void TF_DestinoAbateDetalhe::DBCheckBox7Click() {
    const bool maturacao = ui_->DBCheckBox7->isChecked();
    ui_->DBEdit3->setVisible(maturacao);
    ui_->lbHoras->setVisible(maturacao);
    // In the same way, turning maturation off while the window is shown empties its hours.
    if (!maturacao && isVisible())
        emptyInput(ui_->DBEdit3);
}

void TF_DestinoAbateDetalhe::DBCheckBox8Click() {
    HabilitarFaixasPH();
}

void TF_DestinoAbateDetalhe::HabilitarFaixasPH() {
    const bool desclassifica = ui_->DBCheckBox8->isChecked();
    // The four pH limits are usable only while pH disqualification is on.
    for (QWidget* limite : {ui_->DBEdit5, ui_->DBEdit7, ui_->DBEdit9, ui_->DBEdit8})
        paintInput(limite, desclassifica);
}

void TF_DestinoAbateDetalhe::DBCheckBox11Click() {
    HabilitarRebaixaProcedencia();
}

void TF_DestinoAbateDetalhe::HabilitarRebaixaProcedencia() {
    const bool confere = ui_->DBCheckBox11->isChecked();
    if (!confere)
        ui_->ckbRebaixarProcedenciaLoteAutomaticamente->setChecked(false);
    ui_->ckbRebaixarProcedenciaLoteAutomaticamente->setEnabled(confere);
}

void TF_DestinoAbateDetalhe::ckCronologiaClick() {
    db::DataSet* dataSet = record();
    // Ignored while the window is hidden, or when there is no record or the list is empty.
    if (!isVisible() || !dataSet || dataSet->isEmpty())
        return;
    editRecord();
    dataSet->fieldByName(QStringLiteral("EXIGENCIA_CRONOLOGIA"))
        .setAsInteger(ui_->ckCronologia->isChecked() ? 1 : 0);
    // The group follows the field just written, not the box.
    HabilitarCronologia();
}

void TF_DestinoAbateDetalhe::HabilitarCronologia() {
    db::DataSet* dataSet = record();
    if (!isVisible() || !dataSet || dataSet->isEmpty())
        return;
    // The group is enabled only when EXIGENCIA_CRONOLOGIA is 1.
    ui_->gbExigeCronologia->setEnabled(
        dataSet->fieldByName(QStringLiteral("EXIGENCIA_CRONOLOGIA")).asInteger() == 1);
}

void TF_DestinoAbateDetalhe::chkControleSeparacaoClick() {
    const bool separa = ui_->chkControleSeparacao->isChecked();
    for (QWidget* input :
         {static_cast<QWidget*>(ui_->edtQtdeMaximaLote), static_cast<QWidget*>(ui_->edtFormatacao),
          static_cast<QWidget*>(ui_->edtTempoParada),
          static_cast<QWidget*>(ui_->chkConformeProgramadoOP)})
        input->setEnabled(separa);
}

void TF_DestinoAbateDetalhe::chkUtilizaColetaLoteClick() {
    const bool coleta = ui_->chkUtilizaColetaLote->isChecked();
    for (QWidget* caixa : {ui_->chkColeta1Lote, ui_->chkColetaAleatoria, ui_->chkColetaUltima})
        caixa->setEnabled(coleta);
    // The random box count depends on both boxes, so it is recomputed: with lot collection off it
    // is locked even when random collection is checked.
    chkColetaAleatoriaClick();
}

void TF_DestinoAbateDetalhe::chkColetaAleatoriaClick() {
    ui_->edtCaixasAleatorias->setEnabled(ui_->chkColetaAleatoria->isChecked() &&
                                         ui_->chkUtilizaColetaLote->isChecked());
}

void TF_DestinoAbateDetalhe::chkContraMarcaClick() {
    const bool exige = ui_->chkContraMarca->isChecked();
    paintInput(ui_->edtVolumeMaximoContraMarca, exige);
    paintInput(ui_->edtPesoMaximoContraMarca, exige);
}

void TF_DestinoAbateDetalhe::DBCheckBoxEtiquetaClick() {
    // Every control of the traceability group follows the label check.
    HabilitaControles(ui_->GbRastreabilidade, ui_->DBCheckBoxEtiqueta->isChecked());
}

// The origin and country lists and the blocked-production inputs have their own units; the
// editor reaches them through these operations.
void TF_DestinoAbateDetalhe::CarregarProcedencias(double idDestinoAbate) {
    procedencias_.CarregarProcedencias(idDestinoAbate);
}
void TF_DestinoAbateDetalhe::FecharProcedencias() {
    procedencias_.FecharProcedencias();
}
void TF_DestinoAbateDetalhe::CarregarPaises(double idDestinoAbate) {
    procedencias_.CarregarPaises(idDestinoAbate);
}
bool TF_DestinoAbateDetalhe::RemoverRelacionamentosProcedencia() {
    return procedencias_.RemoverRelacionamentosProcedencia();
}
void TF_DestinoAbateDetalhe::ExcluirProcedenciasDestinoAbate(double pDestinoAbate) {
    procedencias_.ExcluirProcedenciasDestinoAbate(pDestinoAbate);
}
void TF_DestinoAbateDetalhe::HabilitarProducaoBloqueada(bool habilitar) {
    // The traceability inputs apply it only while the window is shown and the record edited.
    entradas_->HabilitarProducaoBloqueada(habilitar);
}
