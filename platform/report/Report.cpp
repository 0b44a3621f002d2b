/*
 * Builds a report's five bands, finds items by name across them and holds the detail rows, either
 * owned or wrapped around a dataset.
 */
#include "Report.h"

namespace report {

// band(kind) indexes this array by the kind's integer value, so this order must match BandKind's.
Report::Report()
    : bands_{std::make_unique<Band>(*this, BandKind::PageHeader, QStringLiteral("PageHeader")),
             std::make_unique<Band>(*this, BandKind::ColumnHeader, QStringLiteral("ColumnHeader")),
             std::make_unique<Band>(*this, BandKind::Detail, QStringLiteral("Detail")),
             std::make_unique<Band>(*this, BandKind::Summary, QStringLiteral("Summary")),
             std::make_unique<Band>(*this, BandKind::PageFooter, QStringLiteral("PageFooter"))} {}

Report::~Report() = default;

Item* Report::findItem(const QString& name) const {
    for (const auto& band : bands_)
        if (Item* item = band->findItem(name))
            return item;
    return nullptr;
}

void Report::setRows(std::unique_ptr<RowSource> rows) {
    rows_ = std::move(rows);
}

void Report::setDataSet(db::DataSet* dataSet) {
    // A null dataset clears the rows, so the detail band stops printing.
    rows_ = dataSet ? std::make_unique<DataSetRows>(*dataSet) : nullptr;
}

double Report::bandWidth() const {
    return page_.printableSize(unit_).width();
}

}  // namespace report
