#include "U_ProcessarContabilizacaoInconsistencia.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>

#include "host/RegionalSettings.h"
#include "host/U_Rotinas.h"
#include "platform/ui/DataSource.h"
#include "ui_F_ProcessarContabilizacaoInconsistencia.h"

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5("F_ProcessarContabilizacaoInconsistencia", parent),
      DS_Inconsistencia(new ui::DataSource(&Q_Inconsistencia, this)),
      ui_(std::make_unique<Ui::F_ProcessarContabilizacaoInconsistencia>()) {
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    setupForm(*ui_);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(885, 560);

    showColumns();
    QHeaderView* header = ui_->cxGrid1->horizontalHeader();
    header->setStretchLastSection(true);
    connect(header, &QHeaderView::sectionResized, this, [this] { placeFooter(); });
    connect(header, &QHeaderView::geometriesChanged, this, [this] { placeFooter(); });
    ui_->cxGrid1->setDataSource(DS_Inconsistencia);
    connect(DS_Inconsistencia, &ui::DataSource::dataEvent, this, [this](db::DataEvent event) {
        if (event == db::DataEvent::Opened || event == db::DataEvent::Closed)
            showRowCount();
    });

    Q_Inconsistencia.setSql({QStringLiteral("select i.*,"),
                             QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
                             QStringLiteral("  from velta_fis.inconsistencia_contabilizacao i"),
                             QStringLiteral("order by i.data,"),
                             QStringLiteral("         i.especie"), QStringLiteral(" ")});
    Q_Inconsistencia.open();
}

// The query goes before the window's form; its data source lets go of it first, and the
// grid's header stops placing the footer, so that no footer update reaches a window half
// taken apart.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    DS_Inconsistencia->setDataSet(nullptr);
    ui_->cxGrid1->horizontalHeader()->disconnect(this);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate() {
    TF_Single_Form5::FormCreate();
    sEmpresaContabil_ = NomeRazaoEmpresa(EmpresaCorrente().toDouble());
    const QString from = RegionalSettings::dateToText(DataHoraServidor().date());
    const QString to = RegionalSettings::dateToText(DataHoraServidor().date());
    sPeriodoContabil_ = from + QStringLiteral(" a ") + to;
}

void TF_ProcessarContabilizacaoInconsistencia::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        showColumns();
    TF_Single_Form5::changeEvent(event);
}

void TF_ProcessarContabilizacaoInconsistencia::showColumns() {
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
    footer->setIndent(qMax(0, column - footer->frameWidth() - footer->margin()));
}

// The footer counts the rows, so they are all read.
void TF_ProcessarContabilizacaoInconsistencia::showRowCount() {
    int rows = 0;
    if (Q_Inconsistencia.active()) {
        Q_Inconsistencia.fetchAll();
        rows = Q_Inconsistencia.fetchedRows();
    }
    ui_->cxGrid1DBTableView1Footer->setText(QStringLiteral("Total:") +
                                            RegionalSettings::locale().toString(rows));
}
