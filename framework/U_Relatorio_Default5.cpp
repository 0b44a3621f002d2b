/*
 * Builds the standard report frame in code: a page header with the logo, the title and a rule,
 * grey column headers, white detail rows, and a page footer with the system name, the issue date
 * and time and the page number. The constructor places each item into its band, sizes everything
 * in pixels and translates the captions. The two beforePrint hooks load the logo once, and Preview
 * or ExportToPdf turn QuickRep into output.
 */
#include "U_Relatorio_Default5.h"

#include <QCoreApplication>

#include "host/U_Rotinas.h"
#include "platform/report/Document.h"
#include "platform/report/Output.h"
#include "platform/report/PreviewWindow.h"

namespace {

template <class T>
T& place(report::Band& band, const char* name, const QRectF& geometry) {
    T& item = band.add<T>(QLatin1String(name));
    item.setGeometry(geometry);
    return item;
}

// A footer text: the pixel left given, its width following the text.
template <class T>
T& footerItem(report::Band& band, const char* name, double left) {
    // Each footer text sits 9 px down and starts 60 px wide and 17 px high; autosize then fits the
    // width to the text.
    T& item = place<T>(band, name, QRectF(left, 9, 60, 17));
    item.setAutoSize(true);
    return item;
}

}  // namespace

// The band references are declared before the item references, so they are already bound when
// these initialisers call place on them. Footer texts start at 0, 393, 451, 624 and 672 px and
// widen with their text.
TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* parent)
    : QObject(parent),
      QRImage1(place<report::Image>(QRBand2, "QRImage1", QRectF(4, 2, 145, 61))),
      QRLabel1(place<report::Label>(QRBand2, "QRLabel1", QRectF(160, 20, 558, 24))),
      QRShape2(place<report::Shape>(QRBand2, "QRShape2", QRectF(0, 63, 718, 3))),
      QRLabel4(footerItem<report::Label>(QRBand4, "QRLabel4", 0)),
      QRLabel5(footerItem<report::Label>(QRBand4, "QRLabel5", 393)),
      QRSysData1(footerItem<report::SystemData>(QRBand4, "QRSysData1", 451)),
      QRLabel6(footerItem<report::Label>(QRBand4, "QRLabel6", 624)),
      QRSysData2(footerItem<report::SystemData>(QRBand4, "QRSysData2", 672)),
      ShapeRodape(place<report::Shape>(QRBand4, "ShapeRodape", QRectF(0, 29, 718, 3))) {
    setObjectName(QStringLiteral("F_Relatorio_Default5"));
    QuickRep.setUnit(report::Unit::Pixels);
    QuickRep.setFont(QFont(QStringLiteral("Arial"), 10));
    QuickRep.setPrintIfEmpty(true);
    QRBand2.setHeight(66);
    QRBand2.setPrintOnFirstPage(true);
    ColumnHeaderBand1.setHeight(20);
    ColumnHeaderBand1.setBackground(QColor(0xc0, 0xc0, 0xc0));
    DetailBand1.setHeight(17);
    DetailBand1.setBackground(Qt::white);
    QRBand4.setHeight(33);
    QRBand4.setTopLine(true);
    QRBand4.setPrintOnLastPage(true);

    QRImage1.setStretch(true);
    QRLabel1.setFont(QFont(QStringLiteral("Arial"), 14));
    QRLabel1.setAlignment(Qt::AlignRight | Qt::AlignTop);
    QRLabel1.setAlignToBand(true);
    QRSysData1.setKind(report::SystemData::Kind::DateTime);
    QRSysData2.setKind(report::SystemData::Kind::PageNumber);
    QRSysData2.setAlignment(Qt::AlignRight | Qt::AlignTop);
    QRSysData2.setAlignToBand(true);
    retranslate();

    QuickRep.beforePrint = [this](report::Report&) { QuickRepBeforePrint(); };
    QRBand2.beforePrint = [this](report::Band&) { QRBand2BeforePrint(); };
}

void TF_Relatorio_Default5::retranslate() {
    QuickRep.setTitle(tr("Visualização"));
    QRLabel1.setCaption(tr("Título do Relatório"));
    QRLabel4.setCaption(tr(" VELTA - Sistemas Corporativos"));
    QRLabel5.setCaption(tr("Emissão:"));
    QRLabel6.setCaption(tr("Página:"));
}

void TF_Relatorio_Default5::QuickRepBeforePrint() {
    CarregaLogotipo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint() {
    CarregaLogotipo();
}

void TF_Relatorio_Default5::CarregaLogotipo() {
    // A disabled image is never loaded, and a tag other than 0 means it already was, so whichever
    // of the two hooks runs second returns at once.
    if (!QRImage1.enabled() || QRImage1.tag() != 0)
        return;
    QRImage1.setTag(1);
    QRImage1.setPicture(LogotipoEmpresa());
}

void TF_Relatorio_Default5::Preview(QWidget* parent) {
    // The document and the preview live only for this call; exec blocks until the preview closes.
    report::Document document(QuickRep);
    report::PreviewWindow preview(document, parent);
    preview.setObjectName(QStringLiteral("QRPreview"));
    preview.exec();
}

void TF_Relatorio_Default5::ExportToPdf(const QString& fileName) {
    report::writePdf(QuickRep, fileName);
}
