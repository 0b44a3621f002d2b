#pragma once

#include <QDateTime>
#include <QImage>
#include <QSizeF>
#include <vector>

#include "Report.h"

class QPainter;

namespace report {

// A report laid out into pages. Only where each page starts is kept; a page is painted
// anew whenever it is asked for, so any page can be drawn directly and memory stays the
// same however many pages there are. Pages are laid out only as far as they are asked for,
// unless an item prints the page count.
class Document {
public:
    // Runs the report's beforePrint. The report must outlive the document.
    explicit Document(Report& report);

    Report& report() const { return report_; }
    // Lays out every page.
    int pageCount();
    // Whether page index (from 0) exists, laying out only as far as needed.
    bool hasPage(int index);
    // Pages laid out so far, and whether they are all.
    int pagesKnown() const { return int(pages_.size()); }
    bool complete() const { return complete_; }

    // Size of the sheet in millimetres.
    QSizeF pageSize() const { return report_.page().paperSize(); }
    // Paints page index (from 0) with the sheet's top-left corner at the painter's origin,
    // at the device's own resolution.
    void paintPage(int index, QPainter& painter);
    // The page as a picture of dpi dots per inch, white background.
    QImage pageImage(int index, double dpi);

private:
    // The detail rows [firstRow, endRow) and whether the summary closes the page.
    struct Page {
        int firstRow;
        int endRow;
        bool summary;
    };

    void layoutNextPage();
    bool needsPageCount() const;
    double unitsPerInch() const;
    PrintContext context(int page, int row) const;
    double pageBandHeight(Band& band, int page);
    bool pageBandPrints(Band& band, int page);
    double detailHeight(int page, int row);
    double bandHeight(Band& band) const;

    Report& report_;
    QDateTime printedAt_;
    std::vector<Page> pages_;
    bool complete_ = false;
};

}  // namespace report
