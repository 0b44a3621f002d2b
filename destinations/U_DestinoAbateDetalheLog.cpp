/*
 * Lists and prints the change history of the control point 1 codes of the record that is current
 * in the destination list window (F_DestinoAbate->MainTable). The constructor builds the form, the
 * grid columns and the report layout once, and sets the query's SQL. FormShow reopens the query
 * each time the window is shown, keyed by that record's ID_DESTINO_ABATE. Printing goes through a
 * preview, and the report's before-print hook fills in the logo, the user and the origin code from
 * the same list record. A language change rebuilds the grid titles and the report captions.
 */
#include "U_DestinoAbateDetalheLog.h"

#include <QEvent>
#include <QHeaderView>
#include <QStyle>
#include <QToolButton>

#include "U_DestinoAbate.h"
#include "framework/ReportLayout.h"
#include "framework/U_Preview.h"
#include "host/U_Rotinas.h"
#include "platform/report/Items.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Toolbar.h"
#include "ui_F_DestinoAbateDetalheLog.h"

// QPointer becomes null by itself once the window is destroyed, so callers can test it before use.
QPointer<TF_DestinoAbateDetalheLog> F_DestinoAbateDetalheLog;

namespace {

using namespace report_layout;

// Must equal the context string of every QT_TRANSLATE_NOOP in this file, or the grid titles and
// report captions would not find their translations.
const char* const kContext = "F_DestinoAbateDetalheLog";

// The report's fixed texts, by label.
const Captions kCaptions = {
    {"ppLblTitulo", QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog",
                                      "Log de Alteração das Siglas do Ponto de Controle 1")},
    {"ppLblProcedenciaTitulo", QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog", "Procedência:")},
    {"ppLblDataAlteracao", QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog", "Data Alteração")},
    {"ppLblUsuario", QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog", "Usuário")},
    {"ppLblValores", QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog", "Valores")},
    {"ppLblOperacao", QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog", "Operação")},
    {"ppLblEmissao", QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog", "Emissão:")},
    {"ppLblPagina", QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog", "Pag.:")},
};

// Reads the parameter log rows of the identification code table whose key, from its 24th character
// on, equals :CHAVE, newest first. VALORES joins the column name with the previous and current
// values into one text, and OPERACAO is always empty.
QStringList logQuery() {
    return {
        QStringLiteral("SELECT LOG.*"),
        QStringLiteral("  FROM (SELECT P.DATA_ALTERACAO,"),
        QStringLiteral("               P.USUARIO,"),
        QStringLiteral("               'CAMPO: ' || P.NOME_CAMPO || ' VALOR ANTERIOR: ' ||"),
        QStringLiteral("               TO_CHAR(P.VALOR_ANTERIOR) || ' VALOR ATUAL: ' ||"),
        QStringLiteral("               TO_CHAR(P.VALOR_ATUAL) VALORES,"),
        QStringLiteral("               '' OPERACAO,"),
        QStringLiteral("               P.NOME_CAMPO,"),
        QStringLiteral("               SUBSTR(P.VALOR_ANTERIOR, 1, 20) VALOR_ANTERIOR,"),
        QStringLiteral("               SUBSTR(P.VALOR_ATUAL, 1, 20) VALOR_ATUAL"),
        QStringLiteral("          FROM VELTA.PARAMETRO_LOG P"),
        QStringLiteral("         WHERE P.NOME_TABELA = 'VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE'"),
        QStringLiteral("           AND SUBSTR(P.CHAVE_TABELA, 24) = :CHAVE) LOG"),
        QStringLiteral(" ORDER BY LOG.DATA_ALTERACAO DESC"),
    };
}

}  // namespace

TF_DestinoAbateDetalheLog::TF_DestinoAbateDetalheLog(QWidget* parent)
    : TF_Single_Form5("F_DestinoAbateDetalheLog", parent),
      dsLogs(new ui::DataSource(&qryLogs, this)),
      ui_(std::make_unique<Ui::F_DestinoAbateDetalheLog>()),
      SpeedButton1_(Panel_ToolBar()->addButton(
          QStringLiteral("SpeedButton1"), ui::picture(ui::Picture::Print),
          QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog", "&Imprimir"), "")) {
    dsLogs->setObjectName(QStringLiteral("dsLogs"));
    // Must run before the grid lines below, which use the form's widgets.
    setupForm(*ui_);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1008, 601);
    Panel_ToolBar()->setCaption(B_Sair(), QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog", "&Ok"));

    // The SQL is set only once here; each FormShow only changes the :CHAVE parameter and reopens
    // the query.
    qryLogs.setSql(logQuery());
    showColumns();
    ui_->cxGrdPontoControle->setDataSource(dsLogs);
    ui_->cxGrdPontoControle->horizontalHeader()->setStretchLastSection(true);
    designReport();
    ppReport1.setDataSet(&qryLogs);
    // The header and footer texts are filled at print time, so they reflect the list's current
    // record and user at that moment.
    ppReport1.beforePrint = [this](report::Report&) { ppReport1BeforePrint(); };
    ui::connectGuarded(SpeedButton1_, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

// The grid and the report let go of the query before it goes.
TF_DestinoAbateDetalheLog::~TF_DestinoAbateDetalheLog() {
    ppReport1.setDataSet(nullptr);
    dsLogs->setDataSet(nullptr);
}

void TF_DestinoAbateDetalheLog::FormShow() {
    TF_Single_Form5::FormShow();
    // Closing first makes the reopen run again with the new key, even when the query is already
    // open from an earlier show.
    qryLogs.close();
    qryLogs.param("CHAVE").setAsString(
        F_DestinoAbate->MainTable.fieldByName("ID_DESTINO_ABATE").asString());
    qryLogs.open();
}

void TF_DestinoAbateDetalheLog::ppReport1BeforePrint() {
    // These casts rely on designReport having added items with exactly these names and types.
    static_cast<report::Image*>(ppReport1.findItem("ppImage1"))->setPicture(LogotipoEmpresa());
    static_cast<report::Label*>(ppReport1.findItem("ppNomeUsuario"))
        ->setCaption(QCoreApplication::translate(kContext, "Usuário: ") + UsuarioBanco());
    // The origin is read from the list's current row at print time, not from the row whose log was
    // loaded. The two differ if the list moved after the window was shown.
    db::DataSet& record = F_DestinoAbate->MainTable;
    static_cast<report::Label*>(ppReport1.findItem("ppLblProcedencia"))
        ->setCaption(record.fieldByName("SIGLA").asString() + QStringLiteral(" - ") +
                     record.fieldByName("DESCRICAO").asString());
}

void TF_DestinoAbateDetalheLog::SpeedButton1Click() {
    // The preview lives only while Execute runs and is deleted when this method returns. F_Preview
    // points at it during that time.
    const std::unique_ptr<TF_Preview> preview(new TF_Preview(this));
    F_Preview = preview.get();
    preview->Execute(ppReport1);
}

void TF_DestinoAbateDetalheLog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Grid titles are translated when the columns are built, so the columns are rebuilt rather
        // than relabelled.
        showColumns();
        translateCaptions(ppReport1, kContext, kCaptions);
    }
    TF_Single_Form5::changeEvent(event);
}

void TF_DestinoAbateDetalheLog::showColumns() {
    const auto column = [](const char* field, const char* title, int width) {
        ui::GridColumn column;
        column.fieldName = QLatin1String(field);
        column.title = QCoreApplication::translate(kContext, title);
        column.width = width;
        // The log is shown only, never edited; every column is read-only.
        column.readOnly = true;
        return column;
    };
    ui::GridColumn operacao =
        column("OPERACAO", QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog", "Operação"), 190);
    // OPERACAO stays in the column set but hidden, since the query always returns it empty.
    operacao.visible = false;
    ui_->cxGrdPontoControle->setColumns(
        {column("DATA_ALTERACAO", QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog", "Data Alteração"),
                152),
         column("USUARIO", QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog", "Usuário"), 208),
         column("VALORES", QT_TRANSLATE_NOOP("F_DestinoAbateDetalheLog", "Valores"), 456),
         operacao});
}

// A4 portrait, 6.35 mm margins; places in millimetres from the left margin.
void TF_DestinoAbateDetalheLog::designReport() {
    report::Report& report = ppReport1;
    report.setUnit(report::Unit::Millimetres);
    report.page().setPaper(QPageSize::A4);
    report.page().setOrientation(QPageLayout::Portrait);
    report.page().setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    // The right-hand items take their width from the band width, so they end exactly at the right
    // margin. For example, the page number starts at 189.4 mm and takes whatever width remains.
    const double width = report.bandWidth();

    report::Band& header = report.pageHeader();
    header.setHeight(32.5);
    auto& logo = header.add<report::Image>(QStringLiteral("ppImage1"));
    logo.setGeometry(QRectF(0.8, 0.3, 40.2, 15.9));
    logo.setStretch(true);
    // A title longer in another language prints smaller rather than past the margin.
    addLabel(header, "ppLblTitulo", {}, QRectF(57.2, 9.3, width - 57.2, 7.4),
             reportFont("Arial", 16, true))
        .setShrinkToFit(true);
    addLine(report, header, "ppLine1", 17.2);
    addLabel(header, "ppLblProcedenciaTitulo", {}, QRectF(4.8, 20.1, 23, 4.8),
             reportFont("Arial", 10, true));
    // Left blank here; ppReport1BeforePrint fills it with the origin's code and description.
    addLabel(header, "ppLblProcedencia", {}, QRectF(27.8, 20.1, 108.2, 4.8),
             reportFont("Arial", 10, true));
    const QFont titles = reportFont("Arial", 10);
    addLabel(header, "ppLblDataAlteracao", {}, QRectF(2.1, 27.8, 31, 4.4), titles);
    addLabel(header, "ppLblUsuario", {}, QRectF(34.4, 27.8, 30, 4.4), titles);
    addLabel(header, "ppLblValores", {}, QRectF(65.4, 27.8, 104, 4.4), titles);
    addLabel(header, "ppLblOperacao", {}, QRectF(170.9, 27.8, width - 170.9, 4.4), titles);
    addLine(report, header, "ppLine2", 32.3);

    report::Band& detail = report.detail();
    detail.setHeight(3.7);
    const QFont values = reportFont("Arial", 9);
    addField(detail, "DATA_ALTERACAO", QRectF(2.1, 0, 30.7, 3.7), values);
    addField(detail, "USUARIO", QRectF(34.4, 0, 29.4, 3.7), values);
    // Wrapping plus stretch let a long VALORES text make the 3.7 mm row taller instead of being
    // cut off.
    auto& valores = addField(detail, "VALORES", QRectF(65.6, 0, 104.0, 3.7), values);
    valores.setWordWrap(true);
    valores.setStretch(true);
    addField(detail, "OPERACAO", QRectF(170.9, 0, 26.5, 3.7), values);

    report::Band& footer = report.pageFooter();
    footer.setHeight(6.1);
    addLine(report, footer, "ppLine3", 0);
    // This caption is fixed text and is absent from kCaptions, so it is never translated.
    addLabel(footer, "ppLblSistema", QStringLiteral("Velta - Sistemas Corporativos"),
             QRectF(0, 0.5, 60, 4), reportFont("Verdana", 9));
    // Blank until ppReport1BeforePrint writes the database user into it.
    addLabel(footer, "ppNomeUsuario", {}, QRectF(87.3, 0.5, 52, 4), values);
    addLabel(footer, "ppLblEmissao", {}, QRectF(140.2, 0.5, 15, 4.4), titles);
    addSystemData(footer, "ppSystemVariable1", report::SystemData::Kind::Date,
                  QRectF(155.6, 0.5, 24, 4.4), titles);
    addLabel(footer, "ppLblPagina", {}, QRectF(179.9, 0.5, 9.5, 4.4), titles);
    addSystemData(footer, "ppSystemVariable2", report::SystemData::Kind::PageNumber,
                  QRectF(189.4, 0.5, width - 189.4, 4.4), titles, Qt::AlignRight);
    // Applied only after every label above exists. changeEvent repeats this step when the language
    // changes.
    translateCaptions(report, kContext, kCaptions);
}
