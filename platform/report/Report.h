#pragma once

#include <QFont>
#include <QString>
#include <functional>
#include <memory>

#include "Band.h"
#include "PageSetup.h"
#include "RowSource.h"

namespace db {
class DataSet;
}

namespace report {

// A banded report: a page setup, five bands and the rows its detail band prints.
class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    PageSetup& page() { return page_; }
    const PageSetup& page() const { return page_; }
    Unit unit() const { return unit_; }
    void setUnit(Unit unit) { unit_ = unit; }
    // The font new items take.
    const QFont& font() const { return font_; }
    void setFont(const QFont& font) { font_ = font; }
    // The document's title (PDF metadata, print job name).
    const QString& title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }
    // Whether a report without rows still prints its page (headers, footer, summary).
    bool printIfEmpty() const { return printIfEmpty_; }
    void setPrintIfEmpty(bool on) { printIfEmpty_ = on; }

    Band& pageHeader() { return *bands_[0]; }
    Band& columnHeader() { return *bands_[1]; }
    Band& detail() { return *bands_[2]; }
    Band& summary() { return *bands_[3]; }
    Band& pageFooter() { return *bands_[4]; }
    Band& band(BandKind kind) { return *bands_[int(kind)]; }
    const Band& band(BandKind kind) const { return *bands_[int(kind)]; }
    // An item of any band by name; nullptr when there is none.
    Item* findItem(const QString& name) const;

    // The rows of the detail band; none means the detail band never prints.
    void setRows(std::unique_ptr<RowSource> rows);
    // The rows of a dataset (not owned; it must outlive the report's use).
    void setDataSet(db::DataSet* dataSet);
    RowSource* rows() const { return rows_.get(); }

    // Runs each time a document is generated from the report, before the first page.
    std::function<void(Report&)> beforePrint;

    // Width of a band: the sheet less the margins, in the report's unit.
    double bandWidth() const;

private:
    PageSetup page_;
    Unit unit_ = Unit::Millimetres;
    QFont font_{QStringLiteral("Arial"), 10};
    QString title_;
    bool printIfEmpty_ = true;
    std::unique_ptr<Band> bands_[5];
    std::unique_ptr<RowSource> rows_;
};

}  // namespace report
