#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "Items.h"

namespace report {

class Report;

enum class BandKind { PageHeader, ColumnHeader, Detail, Summary, PageFooter };

// A horizontal strip of a page: printed once per page (headers, footer), once per row
// (detail) or once after the last row (summary). Height in the report's unit.
class Band {
public:
    Band(Report& report, BandKind kind, const QString& name);
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    BandKind kind() const { return kind_; }
    const QString& name() const { return name_; }
    double height() const { return height_; }
    void setHeight(double height) { height_ = height; }
    // Filled behind the items; an invalid colour leaves the band transparent.
    const QColor& background() const { return background_; }
    void setBackground(const QColor& color) { background_ = color; }
    // A line along the band's top edge.
    bool topLine() const { return topLine_; }
    void setTopLine(bool on) { topLine_ = on; }
    // A disabled band is not printed.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    // For page bands: whether the first and the last page carry them.
    bool printOnFirstPage() const { return printOnFirstPage_; }
    void setPrintOnFirstPage(bool on) { printOnFirstPage_ = on; }
    bool printOnLastPage() const { return printOnLastPage_; }
    void setPrintOnLastPage(bool on) { printOnLastPage_ = on; }

    // Adds an item named name, in the report's font; the band owns it.
    template <class T>
    T& add(const QString& name = QString()) {
        auto item = std::make_unique<T>(name);
        T& added = *item;
        adopt(std::move(item));
        return added;
    }
    void remove(const Item& item);
    const std::vector<std::unique_ptr<Item>>& items() const { return items_; }
    Item* findItem(const QString& name) const;
    // The right edge of the rightmost item; 0 when the band is empty.
    double itemsRight() const;

    // Runs before the band prints, each time it prints; may change its items.
    std::function<void(Band&)> beforePrint;

    // Height of the band for this row: its own, or more when stretching items need it.
    double heightFor(const PrintContext& context, double unitsPerInch) const;
    // Paints the band with its top-left corner at origin (device coordinates).
    void paint(Canvas& canvas, const QPointF& origin, double width, double height,
               const PrintContext& context) const;

private:
    void adopt(std::unique_ptr<Item> item);

    Report& report_;
    BandKind kind_;
    QString name_;
    double height_ = 0;
    QColor background_;
    bool topLine_ = false;
    bool enabled_ = true;
    bool printOnFirstPage_ = true;
    bool printOnLastPage_ = true;
    std::vector<std::unique_ptr<Item>> items_;
};

}  // namespace report
