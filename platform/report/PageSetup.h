#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

namespace report {

// The unit in which a report places its bands and items: pixels of 1/96 inch, or millimetres.
enum class Unit { Pixels, Millimetres };

double toMillimetres(double length, Unit unit);
double fromMillimetres(double millimetres, Unit unit);

// Paper, orientation and margins; margins are always in millimetres.
class PageSetup {
public:
    QPageSize::PageSizeId paper() const { return paper_; }
    void setPaper(QPageSize::PageSizeId paper) { paper_ = paper; }
    QPageLayout::Orientation orientation() const { return orientation_; }
    void setOrientation(QPageLayout::Orientation orientation) { orientation_ = orientation; }
    const QMarginsF& margins() const { return margins_; }
    void setMargins(const QMarginsF& margins) { margins_ = margins; }

    // Size of the sheet as it lies (orientation applied), in millimetres.
    QSizeF paperSize() const;
    // The sheet less its margins, in millimetres.
    QSizeF printableSize() const;
    // The same, in a report unit.
    QSizeF printableSize(Unit unit) const;
    // For a printer or PDF writer: the sheet with no margins of its own (the report draws
    // its margins itself).
    QPageLayout pageLayout() const;

private:
    QPageSize::PageSizeId paper_ = QPageSize::A4;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    QMarginsF margins_{10, 10, 10, 10};
};

}  // namespace report
