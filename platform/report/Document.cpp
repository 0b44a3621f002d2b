/*
 * Lays out a report into pages, each holding only a range of detail rows, and paints any page on
 * request. layoutNextPage appends one page per call until complete_ is set; hasPage and pageCount
 * drive it. Because the page count stays 0 until layout completes, paintPage first lays out every
 * page when an item prints the count. Painting measures each detail row again, running the detail
 * band's beforePrint once more for that row.
 */
#include "Document.h"

#include <QPainter>

namespace report {

namespace {

// Also serves as the report's units per inch when the report is in millimetres.
constexpr double millimetresPerInch = 25.4;

bool printsPageCount(const Item& item) {
    auto data = dynamic_cast<const SystemData*>(&item);
    return data && item.enabled() &&
           (data->kind() == SystemData::Kind::PageCount ||
            data->kind() == SystemData::Kind::PageNumberOfCount);
}

}  // namespace

Document::Document(Report& report) : report_(report), printedAt_(QDateTime::currentDateTime()) {
    // The report's beforePrint runs once per document, before any layout.
    if (report_.beforePrint)
        report_.beforePrint(report_);
}

double Document::unitsPerInch() const {
    // Pixels are taken as 96 per inch. Every other unit is treated as millimetres.
    return report_.unit() == Unit::Pixels ? 96.0 : millimetresPerInch;
}

PrintContext Document::context(int page, int row) const {
    PrintContext context;
    context.rows = report_.rows();
    context.row = row;
    context.pageNumber = page + 1;
    // Stays 0 until the last page is known.
    context.pageCount = complete_ ? int(pages_.size()) : 0;
    context.printedAt = printedAt_;
    return context;
}

bool Document::needsPageCount() const {
    for (BandKind kind : {BandKind::PageHeader, BandKind::ColumnHeader, BandKind::Detail,
                          BandKind::Summary, BandKind::PageFooter})
        for (const auto& item : report_.band(kind).items())
            if (printsPageCount(*item))
                return true;
    return false;
}

double Document::bandHeight(Band& band) const {
    // Ignores the first- and last-page flags; see the note in layoutNextPage.
    return band.enabled() ? band.height() : 0;
}

bool Document::pageBandPrints(Band& band, int page) {
    if (!band.enabled())
        return false;
    if (page == 0 && !band.printOnFirstPage())
        return false;
    if (!band.printOnLastPage()) {
        // A page is known to be last only once layout has gone one page further. With 3 pages laid
        // out and complete, page 2 gets false.
        hasPage(page + 1);
        return !(complete_ && page + 1 == int(pages_.size()));
    }
    return true;
}

double Document::pageBandHeight(Band& band, int page) {
    return pageBandPrints(band, page) ? band.height() : 0;
}

double Document::detailHeight(int page, int row) {
    Band& detail = report_.detail();
    // Runs on every measurement, during layout and again while painting.
    if (detail.beforePrint)
        detail.beforePrint(detail);
    return detail.heightFor(context(page, row), unitsPerInch());
}

void Document::layoutNextPage() {
    const int page = int(pages_.size());
    RowSource* rows = report_.rows();
    const int firstRow = page == 0 ? 0 : pages_.back().endRow;
    const bool anyRow = rows && rows->hasRow(0);
    // With no rows and printIfEmpty off, the document has no pages and is complete.
    if (page == 0 && !anyRow && !report_.printIfEmpty()) {
        complete_ = true;
        return;
    }
    // Page bands that skip the last page still keep their space: a page does not know it
    // is the last one until it is laid out.
    const double space =
        report_.page().printableSize(report_.unit()).height() -
        (page == 0 && !report_.pageHeader().printOnFirstPage() ? 0
                                                               : bandHeight(report_.pageHeader())) -
        bandHeight(report_.columnHeader()) - bandHeight(report_.pageFooter());
    double used = 0;
    int row = firstRow;
    const bool detailPrints = report_.detail().enabled();
    while (detailPrints && rows && rows->hasRow(row)) {
        const double height = detailHeight(page, row);
        // row > firstRow puts at least one row on each page, even a row taller than the space, so
        // layout always moves on. With a space of 100 and rows of 30, three rows fit and the
        // fourth (120) breaks.
        if (used + height > space && row > firstRow)
            break;
        used += height;
        ++row;
    }
    const bool rowsLeft = detailPrints && rows && rows->hasRow(row);
    bool summary = false;
    if (!rowsLeft) {
        const double summaryHeight = bandHeight(report_.summary());
        // The summary closes this page when it has no height, fits in what is left, or the page
        // has no rows. Otherwise complete_ stays false, and the next page holds no rows and takes
        // the summary.
        summary = summaryHeight <= 0 || used + summaryHeight <= space || row == firstRow;
        complete_ = summary;
    }
    pages_.push_back(Page{firstRow, row, summary});
}

bool Document::hasPage(int index) {
    // Lays out until the page exists or no more pages can follow.
    while (index >= int(pages_.size()) && !complete_)
        layoutNextPage();
    return index >= 0 && index < int(pages_.size());
}

int Document::pageCount() {
    while (!complete_)
        layoutNextPage();
    return int(pages_.size());
}

void Document::paintPage(int index, QPainter& painter) {
    if (needsPageCount())
        pageCount();
    if (!hasPage(index))
        return;
    const Page page = pages_[index];
    // The horizontal logical resolution is used for both axes.
    const double dpi = painter.device()->logicalDpiX();
    Canvas canvas(painter, dpi / unitsPerInch());
    const QMarginsF& margins = report_.page().margins();
    const double deviceMm = dpi / millimetresPerInch;
    const double width = report_.bandWidth();
    QPointF origin(margins.left() * deviceMm, margins.top() * deviceMm);
    auto paintBand = [&](Band& band, double height, int row) {
        band.paint(canvas, origin, width, height, context(index, row));
        // Each band starts where the previous one ended, in device units.
        origin.ry() += height * canvas.scale();
    };
    Band& header = report_.pageHeader();
    if (pageBandPrints(header, index)) {
        if (header.beforePrint)
            header.beforePrint(header);
        paintBand(header, header.height(), -1);
    }
    Band& columnHeader = report_.columnHeader();
    if (columnHeader.enabled())
        paintBand(columnHeader, columnHeader.height(), -1);
    if (report_.detail().enabled()) {
        for (int row = page.firstRow; row < page.endRow; ++row)
            paintBand(report_.detail(), detailHeight(index, row), row);
    }
    Band& summary = report_.summary();
    if (page.summary && summary.enabled()) {
        if (summary.beforePrint)
            summary.beforePrint(summary);
        paintBand(summary, summary.height(), -1);
    }
    Band& footer = report_.pageFooter();
    if (pageBandPrints(footer, index)) {
        if (footer.beforePrint)
            footer.beforePrint(footer);
        // The footer sits against the bottom margin wherever the rows end. It starts at the
        // paper's height less the bottom margin less the footer's own height.
        origin.setY((report_.page().paperSize().height() - margins.bottom()) * deviceMm -
                    footer.height() * canvas.scale());
        paintBand(footer, footer.height(), -1);
    }
}

QImage Document::pageImage(int index, double dpi) {
    // Millimetres become dots, so 210 mm at 150 dpi gives 1240.2, rounded by toSize to 1240.
    const QSizeF size = pageSize() / millimetresPerInch * dpi;
    QImage image(size.toSize(), QImage::Format_RGB32);
    // Stores the requested dpi on the image, so the painter reads it back as its logical
    // resolution; 150 dpi gives 5906 dots per metre.
    const int dotsPerMetre = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(index, painter);
    return image;
}

}  // namespace report
