/*
 * Converts lengths between millimetres and pixels of 1/96 inch, and derives the sheet and
 * printable sizes that reports and output devices use, computing in millimetres and converting
 * only on request.
 */
#include "PageSetup.h"

namespace report {

namespace {
constexpr double millimetresPerInch = 25.4;
constexpr double pixelsPerInch = 96;
}  // namespace

double toMillimetres(double length, Unit unit) {
    // Millimetres pass through unchanged; 96 pixels become 25.4 mm.
    return unit == Unit::Pixels ? length * millimetresPerInch / pixelsPerInch : length;
}

double fromMillimetres(double millimetres, Unit unit) {
    return unit == Unit::Pixels ? millimetres * pixelsPerInch / millimetresPerInch : millimetres;
}

QSizeF PageSetup::paperSize() const {
    const QSizeF size = QPageSize::size(paper_, QPageSize::Millimeter);
    // Landscape swaps the sides, so A4's 210 by 297 mm becomes 297 by 210.
    return orientation_ == QPageLayout::Portrait ? size : size.transposed();
}

QSizeF PageSetup::printableSize() const {
    const QSizeF paper = paperSize();
    return {paper.width() - margins_.left() - margins_.right(),
            paper.height() - margins_.top() - margins_.bottom()};
}

QSizeF PageSetup::printableSize(Unit unit) const {
    const QSizeF size = printableSize();
    return {fromMillimetres(size.width(), unit), fromMillimetres(size.height(), unit)};
}

QPageLayout PageSetup::pageLayout() const {
    return QPageLayout(QPageSize(paper_), orientation_, QMarginsF(), QPageLayout::Millimeter);
}

}  // namespace report
