/*
 * Sends a document's pages to a PDF file or a printer through one shared loop that paints a range
 * of pages and turns the sheet between them. Both paths take the page layout from the report's
 * page setup before a painter begins, and both throw report::Error when the painter cannot begin
 * or end. The dialog path lets the user choose a printer and a range, then prints the same way.
 */
#include "Output.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <functional>

#include "Document.h"

namespace report {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("report::Output", text);
}

// Paints the pages [first, last] (from 0; last -1 for all that exist) onto a device whose
// painter starts at the sheet's corner; newPage turns to the next sheet.
void paintPages(Document& document, QPainter& painter, int first, int last,
                const std::function<void()>& newPage) {
    // Stops after last, or at the first index the document has no page for; with first 2 and last
    // -1 on a five-page document, indices 2, 3 and 4 are painted.
    for (int page = first; (last < 0 || page <= last) && document.hasPage(page); ++page) {
        // There is no turn before the first page, because the device already starts on a fresh
        // sheet and a turn there would leave a blank one.
        if (page > first)
            newPage();
        document.paintPage(page, painter);
    }
}

}  // namespace

void writePdf(Document& document, const QString& fileName) {
    QPdfWriter writer(fileName);
    writer.setPageLayout(document.report().page().pageLayout());
    writer.setTitle(document.report().title());
    writer.setCreator(QStringLiteral("VELTA"));
    QPainter painter;
    if (!painter.begin(&writer))
        throw Error(tr("Não foi possível gravar o arquivo %1").arg(fileName));
    paintPages(document, painter, 0, -1, [&] { writer.newPage(); });
    if (!painter.end())
        throw Error(tr("Não foi possível gravar o arquivo %1").arg(fileName));
}

void writePdf(Report& report, const QString& fileName) {
    Document document(report);
    writePdf(document, fileName);
}

void print(Document& document, QPrinter& printer) {
    // Full page puts the painter's origin at the sheet's corner, which paintPages expects, since
    // the report draws its own margins.
    printer.setFullPage(true);
    printer.setPageLayout(document.report().page().pageLayout());
    if (printer.docName().isEmpty())
        printer.setDocName(document.report().title());
    // The printer counts pages from 1 and uses fromPage 0 for no range, so a chosen range of 3 to
    // 5 paints indices 2 to 4.
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error(tr("Não foi possível iniciar a impressão"));
    paintPages(document, painter, range ? printer.fromPage() - 1 : 0,
               range ? printer.toPage() - 1 : -1, [&] { printer.newPage(); });
    if (!painter.end())
        throw Error(tr("Não foi possível concluir a impressão"));
}

bool printWithDialog(Document& document, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    print(document, printer);
    return true;
}

}  // namespace report
