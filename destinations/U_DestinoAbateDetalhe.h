#pragma once

#include <QPointer>
#include <memory>

#include "DestinoAbateProcedencias.h"
#include "framework/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

class QCheckBox;
class TClassificacaoChile;
class TEntradasRastreabilidade;
class QWidget;

namespace Ui {
class F_DestinoAbateDetalhe;
}

namespace ui {
class DataSource;
}

// The editor of one destination or origin: the settings of a row of the destination list
// window, laid out on tabs. Its form is built when the editor is first shown or its form
// first reached, so that a list window pays for its editor only once it is used. From then
// its controls are bound to the list window's record source, so they show and edit the
// list's current row also while the editor is hidden; the handlers that write to the record
// therefore do nothing unless the editor is on screen.
//
// The type decides the tabs: a destination ('D') shows the accepted origins and the
// countries, an origin ('P') its control point identifications.
class TF_DestinoAbateDetalhe : public TF_DetailGrid5 {
    Q_OBJECT

public:
    // recordSource is the list window's DS_MainTable.
    explicit TF_DestinoAbateDetalhe(ui::DataSource* recordSource, QWidget* parent = nullptr);
    ~TF_DestinoAbateDetalhe() override;

    // The framework's show, then every option rule, the tabs of the record's type, its
    // identification list and the company parameters.
    void FormShow() override;
    // The framework's activation; "Tipo" can change only while the record is being inserted.
    void FormActivate() override;
    // Posts the identification being typed, then the framework's save, which first runs the
    // leave step of the focused input.
    void B_GravaClick() override;

    // The type chosen in "Tipo" becomes the record's; the tabs follow it.
    virtual void rgTipoDestinoChange();
    // Entering "Ponto de Controle 1" while inserting stores the record first, so that the
    // origin's identification rows exist; entering "Países" reads the country list.
    virtual void PageControl1Change();
    // Shows the change log of the list window's current record, modally.
    virtual void b_logClick();

    // Option rules: each follows its check box, by a click or because the list's current
    // row changed.
    virtual void DBCheckBox2Click();
    virtual void DBCheckBox6Click();
    virtual void DBCheckBox7Click();
    virtual void DBCheckBox8Click();
    virtual void DBCheckBox11Click();
    virtual void ckCronologiaClick();
    virtual void chkControleSeparacaoClick();
    virtual void chkUtilizaColetaLoteClick();
    virtual void chkColetaAleatoriaClick();
    virtual void chkContraMarcaClick();
    virtual void DBCheckBoxEtiquetaClick();

    // Leaving the deboning label layout warns when that layout is inactive or unknown; the
    // value stays for the save to refuse.
    virtual void DBEdit4Exit(QWidget* sender);
    // Leaving the auxiliary label layout shows its description, active or not.
    virtual void DBEditLayoutEtqExit(QWidget* sender);
    // The label layout searches: active layouts for deboning (also F3 in its edit), every
    // layout for the auxiliary label.
    virtual void b_LayoutClick();
    virtual void BEtqCouroClick();

    // Applies an edited identification at once.
    virtual void qryPontoControleAfterPost(db::DataSet& dataSet);

    // The tabs of the record's type.
    void AjustarAbasTipoDestino();
    // The chronology range and reason usable exactly when the record requires a chronology.
    void HabilitarCronologia();
    // The four pH limits usable exactly when pH disqualifies.
    void HabilitarFaixasPH();
    // Downgrading the lot's origin is possible only where signatures are checked.
    void HabilitarRebaixaProcedencia();

    // The origin list of a destination and its countries.
    virtual void CarregarProcedencias(double idDestinoAbate);
    virtual void FecharProcedencias();
    virtual void CarregarPaises(double idDestinoAbate);
    // True to keep the new type of a record switched to origin.
    virtual bool RemoverRelacionamentosProcedencia();
    virtual void ExcluirProcedenciasDestinoAbate(double pDestinoAbate);
    // The blocked-production inputs usable, or emptied and locked.
    virtual void HabilitarProducaoBloqueada(bool habilitar);

    // The editor's form, built on first use.
    Ui::F_DestinoAbateDetalhe& form();
    // The origin and country lists of a destination.
    DestinoAbateProcedencias& procedencias() { return procedencias_; }
    // The Chile classification rules of an origin.
    TClassificacaoChile& classificacaoChile();
    ui::DataSource* recordSource() const { return recordSource_; }

    // The control point identifications of an origin (control point 1); only
    // IDENTIFICACAO_SIGLA is written.
    db::Query qryPontoControle{QStringLiteral("Data_Base")};
    db::UpdateSql UpdPontoControle;
    ui::DataSource* DS_PontoControle;

    // The company parameters, read on each show; 0 where the company has none.
    int LOCAL_IMP_ETQ_RASTREABILIDADE = 0;
    int MODO_CLASSIFICACAO_FINAL = 0;

    // Builds the form before the editor first shows.
    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void bindHandlers();
    void showIdentificationColumns();
    void showTab(QWidget* tab, bool visible);
    // The record of the list window, null when there is none or it is closed.
    db::DataSet* record() const;
    bool inserting() const;
    bool editingRecord() const;
    // Puts the record into edit state unless it is already being edited or inserted.
    void editRecord();
    // Empties an input and its column; the record must be on screen.
    void emptyInput(QWidget* input);
    // "Validar Sexo das Carcaças na Entrada do Quarteio" only for an origin.
    void habilitarValidarSexo();
    void readCompanyParameters();
    void openIdentifications();

    std::unique_ptr<Ui::F_DestinoAbateDetalhe> ui_;
    // The traceability tab's code inputs and stop time.
    TEntradasRastreabilidade* entradas_ = nullptr;
    TClassificacaoChile* classificacaoChile_ = nullptr;
    ui::DataSource* recordSource_;
    QToolButton* b_log_ = nullptr;
    bool retranslating_ = false;
    DestinoAbateProcedencias procedencias_;
};

// The register's one destination editor, by which the list window and the register's other
// windows reach it; null while there is none.
extern QPointer<TF_DestinoAbateDetalhe> F_DestinoAbateDetalhe;
