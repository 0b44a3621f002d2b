/*
 * Lists the recorded accounting inconsistencies in a grid and prints them as an A4 report laid out
 * in code. The constructor sets the grid's columns, designs the report, binds both to
 * Q_Inconsistencia and opens the query last, so the query's Opened event sets the row count shown
 * under the grid. FormCreate fills in the company name and period, and RelatorioBeforePrint copies
 * them into the report's header labels. A language change re-titles the grid and re-captions the
 * report, and the footer label follows the first column as the header resizes or moves.
 */
#include "U_ProcessarContabilizacaoInconsistencia.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QStyle>
#include <QToolButton>

#include "ReportLayout.h"
#include "host/RegionalSettings.h"
#include "host/U_Rotinas.h"
#include "platform/report/Document.h"
#include "platform/report/Output.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Toolbar.h"
#include "ui_F_ProcessarContabilizacaoInconsistencia.h"

namespace {

using namespace report_layout;

// Translation context for the report captions; it is the same context written literally in each
// QT_TRANSLATE_NOOP entry below.
const char* const kContext = "F_ProcessarContabilizacaoInconsistencia";

// The report's fixed texts, by label.
const Captions kCaptions = {
    {"pplbTitulo", QT_TRANSLATE_NOOP("F_ProcessarContabilizacaoInconsistencia",
                                     "Relação Inconsistências Contabilização")},
    {"pplbEmpresaTitulo", QT_TRANSLATE_NOOP("F_ProcessarContabilizacaoInconsistencia", "Empresa:")},
    {"pplbPeriodoTitulo", QT_TRANSLATE_NOOP("F_ProcessarContabilizacaoInconsistencia", "Período:")},
    {"pplbColunaEmpresa", QT_TRANSLATE_NOOP("F_ProcessarContabilizacaoInconsistencia", "Empresa")},
    {"pplbColunaData", QT_TRANSLATE_NOOP("F_ProcessarContabilizacaoInconsistencia", "Data")},
    {"pplbColunaChave", QT_TRANSLATE_NOOP("F_ProcessarContabilizacaoInconsistencia", "Chave")},
    {"pplbColunaEspecie", QT_TRANSLATE_NOOP("F_ProcessarContabilizacaoInconsistencia", "Espécie")},
    {"pplbColunaDocumento",
     QT_TRANSLATE_NOOP("F_ProcessarContabilizacaoInconsistencia", "Documento")},
    {"pplbColunaDescricao",
     QT_TRANSLATE_NOOP("F_ProcessarContabilizacaoInconsistencia", "Descrição")},
    {"pplbEmissao", QT_TRANSLATE_NOOP("F_ProcessarContabilizacaoInconsistencia", "Emissão:")},
    {"pplbPagina", QT_TRANSLATE_NOOP("F_ProcessarContabilizacaoInconsistencia", "Pag.:")},
};

// The columns of the report: the label's name, the field, the left edge and the width in
// millimetres, and the alignment of heading and value.
struct ReportColumn {
    const char* heading;
    const char* field;
    double left;
    double width;
    Qt::Alignment alignment;
};
// Each heading is a key of kCaptions and each field a column of the query. Left edges leave a gap
// of 1 to 3 mm after the previous column: Empresa ends at 18 and Data starts at 21. A width of 0,
// used only by the description, means the column runs to the band's right edge.
constexpr ReportColumn kColumns[] = {
    {"pplbColunaEmpresa", "CODIGO_EMPRESA", 0, 18, Qt::AlignRight},
    {"pplbColunaData", "DATA", 21, 20, Qt::AlignLeft},
    {"pplbColunaChave", "CHAVE", 43, 14, Qt::AlignRight},
    {"pplbColunaEspecie", "ESPECIE", 60, 29, Qt::AlignLeft},
    {"pplbColunaDocumento", "DOCUMENTO", 90, 32, Qt::AlignLeft},
    {"pplbColunaDescricao", "DESCRICAO_ERRO", 124, 0, Qt::AlignLeft},
};

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5("F_ProcessarContabilizacaoInconsistencia", parent),
      DS_Inconsistencia(new ui::DataSource(&Q_Inconsistencia, this)),
      ui_(std::make_unique<Ui::F_ProcessarContabilizacaoInconsistencia>()) {
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    // The print button goes into the toolbar after a divider, before setupForm lays out the form.
    Panel_ToolBar()->addDivider(QStringLiteral("ToolButton1"));
    B_Imprime_ = Panel_ToolBar()->addButton(
        QStringLiteral("B_Imprime"), ui::picture(ui::Picture::Print),
        QT_TRANSLATE_NOOP("F_ProcessarContabilizacaoInconsistencia", "&Imprime"),
        QT_TRANSLATE_NOOP("F_ProcessarContabilizacaoInconsistencia", "Imprimir o relatório"));
    ui::connectGuarded(B_Imprime_, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
    setupForm(*ui_);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(885, 560);

    // The header's last section stretches, so the description column, the last one set, fills what
    // the other columns leave.
    showColumns();
    QHeaderView* header = ui_->cxGrid1->horizontalHeader();
    header->setStretchLastSection(true);
    // Both header signals move the footer: sectionResized when a column is dragged,
    // geometriesChanged when the header itself changes its geometry.
    connect(header, &QHeaderView::sectionResized, this, [this] { placeFooter(); });
    connect(header, &QHeaderView::geometriesChanged, this, [this] { placeFooter(); });
    ui_->cxGrid1->setDataSource(DS_Inconsistencia);
    // Only opening and closing change the count; the connection is made before open() at the end
    // of the constructor, so the first count is shown.
    connect(DS_Inconsistencia, &ui::DataSource::dataEvent, this, [this](db::DataEvent event) {
        if (event == db::DataEvent::Opened || event == db::DataEvent::Closed)
            showRowCount();
    });

    // The grid shows descricao, the first 250 characters of the error text, while the report
    // prints the whole descricao_erro; rows come in order of date, then species.
    Q_Inconsistencia.setSql({QStringLiteral("select i.*,"),
                             QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                             QStringLiteral("  from velta_fis.inconsistencia_contabilizacao i"),
                             QStringLiteral("order by i.data,"),
                             QStringLiteral("         i.especie"), QStringLiteral(" ")});
    // The report is designed before it is bound to the query, and the query opens only once both
    // grid and report are ready.
    designReport();
    Relatorio.setDataSet(&Q_Inconsistencia);
    Relatorio.beforePrint = [this](report::Report&) { RelatorioBeforePrint(); };
    Q_Inconsistencia.open();
}

// The query goes before the window's form; its data source lets go of it first, and the
// grid's header stops placing the footer, so that no footer update reaches a window half
// taken apart.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    Relatorio.setDataSet(nullptr);
    DS_Inconsistencia->setDataSet(nullptr);
    ui_->cxGrid1->horizontalHeader()->disconnect(this);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    // The period's start and end are both the server's current date, each written by dateToText
    // and joined with " a ".
    sEmpresaContabil_ = NomeRazaoEmpresa(EmpresaCorrente().toDouble());
    const QString from = RegionalSettings::dateToText(DataHoraServidor().date());
    const QString to = RegionalSettings::dateToText(DataHoraServidor().date());
    sPeriodoContabil_ = from + QStringLiteral(" a ") + to;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    // Cancelling the printer choice prints nothing; otherwise a new document is laid out from
    // Relatorio and sent straight to the chosen printer.
    QPrinter printer(QPrinter::HighResolution);
    if (!ui::dialogs().choosePrinter(printer, this))
        return;
    report::Document document(Relatorio);
    report::print(document, printer);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint() {
    // designReport created these labels with "-" as their text; the casts hold because it adds
    // pplbEmpresa and pplbPeriodo as labels.
    static_cast<report::Label*>(Relatorio.findItem("pplbEmpresa"))->setCaption(sEmpresaContabil_);
    static_cast<report::Label*>(Relatorio.findItem("pplbPeriodo"))->setCaption(sPeriodoContabil_);
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent* event) {
    // Both the grid titles and the report's fixed captions are read again from the translations,
    // and the base class still gets the event.
    if (event->type() == QEvent::LanguageChange) {
        showColumns();
        translateCaptions(Relatorio, kContext, kCaptions);
    }
    TF_Single_Form5::changeEvent(event);
}

void TF_ProcessarContabilizacaoInconsistencia::showColumns() {
    // Each grid column gets its field, a title translated at run time, a fixed pixel width and a
    // centred title, so calling this again retranslates the titles.
    const auto column = [](const char* field, const char* title, int width) {
        ui::GridColumn column;
        column.fieldName = QLatin1String(field);
        column.title =
            QCoreApplication::translate("F_ProcessarContabilizacaoInconsistencia", title);
        column.width = width;
        column.centredTitle = true;
        return column;
    };
    ui_->cxGrid1->setColumns({column("CODIGO_EMPRESA", "Empresa", 76), column("DATA", "Data", 74),
                              column("CHAVE", "Chave", 69), column("ESPECIE", "Espécie", 126),
                              column("DOCUMENTO", "Documento", 146),
                              column("DESCRICAO", "Descrição", -1)});
}

// "Total:" stands under the company column, wherever the grid shows it.
void TF_ProcessarContabilizacaoInconsistencia::placeFooter() {
    QLabel* footer = ui_->cxGrid1DBTableView1Footer;
    const int column = ui_->cxGrid1->viewport()->x() +
                       ui_->cxGrid1->horizontalHeader()->sectionViewportPosition(0);
    // The indent is measured inside the label, so the label's frame and margin are taken off. With
    // the viewport at x 2 and column 0 at position 0, a frame of 1 and no margin give an indent of
    // 1. When the grid scrolls right and column 0's position goes negative, the indent stays at 0.
    footer->setIndent(qMax(0, column - footer->frameWidth() - footer->margin()));
}

// The footer counts the rows, so they are all read.
void TF_ProcessarContabilizacaoInconsistencia::showRowCount() {
    // A closed query shows 0; the count is written in the Brazilian format, so 1234 rows show as
    // "Total:1.234", with no space after the colon.
    int rows = 0;
    if (Q_Inconsistencia.active()) {
        Q_Inconsistencia.fetchAll();
        rows = Q_Inconsistencia.fetchedRows();
    }
    ui_->cxGrid1DBTableView1Footer->setText(QStringLiteral("Total:") +
                                            RegionalSettings::locale().toString(rows));
}

// A4; margins 6.35 mm at the top and the sides, 19.05 mm at the bottom; places in
// millimetres from the left margin.
void TF_ProcessarContabilizacaoInconsistencia::designReport() {
    report::Report& report = Relatorio;
    report.setUnit(report::Unit::Millimetres);
    report.page().setPaper(QPageSize::A4);
    report.page().setOrientation(QPageLayout::Portrait);
    report.page().setMargins(QMarginsF(6.35, 6.35, 6.35, 19.05));
    // Full-width items, the last column and the page number take their widths from this band
    // width.
    const double width = report.bandWidth();

    report::Band& header = report.pageHeader();
    // The 27 mm header stacks the title at 0–7, the company at 9–13.5, the period at 14.5–19, a
    // rule at 20.5, the column headings at 21.6–26.1 and a rule at 26.5.
    header.setHeight(27);
    addLabel(header, "pplbTitulo", {}, QRectF(0, 0, width, 7), reportFont("Arial", 14, true),
             Qt::AlignRight);
    const QFont bold = reportFont("Arial", 10, true);
    addLabel(header, "pplbEmpresaTitulo", {}, QRectF(0, 9, 22, 4.5), bold);
    addLabel(header, "pplbEmpresa", QStringLiteral("-"), QRectF(24, 9, 150, 4.5), bold);
    addLabel(header, "pplbPeriodoTitulo", {}, QRectF(0, 14.5, 22, 4.5), bold);
    addLabel(header, "pplbPeriodo", QStringLiteral("-"), QRectF(24, 14.5, 150, 4.5), bold);
    addLine(report, header, "ppLine1", 20.5);
    report::Band& detail = report.detail();
    // Detail rows are 4.5 mm high; each value sits 0.5 mm down and is 4 mm high.
    detail.setHeight(4.5);
    const QFont values = reportFont("Arial", 9);
    for (const ReportColumn& column : kColumns) {
        // The description gets the band width less 124 mm.
        const double columnWidth = column.width > 0 ? column.width : width - column.left;
        // A column's heading and value share left edge, width and alignment, so they line up.
        addLabel(header, column.heading, {}, QRectF(column.left, 21.6, columnWidth, 4.5), bold,
                 column.alignment);
        addField(detail, column.field, QRectF(column.left, 0.5, columnWidth, 4), values,
                 column.alignment);
    }
    addLine(report, header, "ppLine2", 26.5);
    // The description field is found by the field name it was added under; it is the only field
    // given word wrap and stretch, for the long error text.
    auto& descricao = static_cast<report::DataField&>(*report.findItem("DESCRICAO_ERRO"));
    descricao.setWordWrap(true);
    descricao.setStretch(true);

    report::Band& footer = report.pageFooter();
    // The 6 mm footer holds a rule at its top, then the system name, "Emissão:" with the date and
    // "Pag.:" with the page number, each 4 mm high and 1 mm down.
    footer.setHeight(6);
    addLine(report, footer, "ppLine3", 0);
    const QFont small = reportFont("Arial", 9);
    addLabel(footer, "pplbSistema", QStringLiteral("Velta - Sistemas Corporativos - RB"),
             QRectF(0, 1, 80, 4), small);
    addLabel(footer, "pplbEmissao", {}, QRectF(120, 1, 16, 4), small);
    addSystemData(footer, "ppSystemVariable1", report::SystemData::Kind::Date,
                  QRectF(136, 1, 26, 4), small);
    addLabel(footer, "pplbPagina", {}, QRectF(168, 1, 12, 4), small);
    // The page number runs from 180 mm to the band's right edge and is right-aligned there.
    addSystemData(footer, "ppSystemVariable2", report::SystemData::Kind::PageNumber,
                  QRectF(180, 1, width - 180, 4), small, Qt::AlignRight);
    // This runs last, once every captioned label exists, and fills the labels added with no text
    // from kCaptions.
    translateCaptions(report, kContext, kCaptions);
}
