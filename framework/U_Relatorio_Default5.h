#pragma once

#include <QObject>

#include "platform/report/Report.h"

class QWidget;

// The standard report of the system: A4 portrait with 10 mm margins, measured in pixels of
// 1/96 inch, Arial 10 pt; a page header with the company's logo and the title, and a page
// footer with the system's name, the issue date and time and the page number. Reports
// inherit it and fill its column header and detail bands.
class TF_Relatorio_Default5 : public QObject {
    Q_OBJECT

public:
    explicit TF_Relatorio_Default5(QObject* parent = nullptr);

    // Before the report prints, and before its page header band prints: the logo.
    virtual void QuickRepBeforePrint();
    virtual void QRBand2BeforePrint();
    // Puts the current company's logo into QRImage1, once per report: QRImage1's tag records
    // that it was loaded. A company without a logo, or a logo that cannot be read, leaves
    // the picture empty.
    void CarregaLogotipo();

    // The engine's preview, modal: maximised, the whole page in view, saving as PDF offered.
    void Preview(QWidget* parent = nullptr);
    // Writes every page to a PDF file, as the preview shows them.
    void ExportToPdf(const QString& fileName);

    report::Report QuickRep;
    report::Band& QRBand2 = QuickRep.pageHeader();
    report::Band& ColumnHeaderBand1 = QuickRep.columnHeader();
    report::Band& DetailBand1 = QuickRep.detail();
    report::Band& QRBand4 = QuickRep.pageFooter();
    report::Image& QRImage1;
    report::Label& QRLabel1;
    report::Shape& QRShape2;
    report::Label& QRLabel4;
    report::Label& QRLabel5;
    report::SystemData& QRSysData1;
    report::Label& QRLabel6;
    report::SystemData& QRSysData2;
    report::Shape& ShapeRodape;

private:
    void retranslate();
};
