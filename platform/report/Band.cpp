/*
 * Holds a band's items, works out its height for a row and paints it. Items enter through add and
 * adopt, which give them the report's font. heightFor takes the largest of the band's own height
 * and each enabled item's top plus its needed height. paint fills the background and draws the top
 * line. It then places each enabled item in report units, maps it to the device and clips it to
 * the band.
 */
#include "Band.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "Report.h"

namespace report {

Band::Band(Report& report, BandKind kind, const QString& name)
    : report_(report), kind_(kind), name_(name) {}

void Band::adopt(std::unique_ptr<Item> item) {
    item->setFont(report_.font());
    items_.push_back(std::move(item));
}

void Band::remove(const Item& item) {
    // Matching is by address, so only that very item is destroyed. An item from another band
    // leaves this one unchanged.
    std::erase_if(items_, [&](const auto& owned) { return owned.get() == &item; });
}

Item* Band::findItem(const QString& name) const {
    // Names are compared ignoring case, and the first match wins when names repeat.
    for (const auto& item : items_)
        if (item->name().compare(name, Qt::CaseInsensitive) == 0)
            return item.get();
    return nullptr;
}

double Band::itemsRight() const {
    double right = 0;
    for (const auto& item : items_)
        right = std::max(right, item->left() + item->width());
    return right;
}

double Band::heightFor(const PrintContext& context, double unitsPerInch) const {
    double height = height_;
    for (const auto& item : items_)
        if (item->enabled())
            height = std::max(height,
                              item->geometry().top() + item->neededHeight(context, unitsPerInch));
    return height;
}

namespace {

// Where an item lands in a band of the given width: against the band's edge when it is
// aligned to the band, its own width or its text's when auto-sized.
QRectF placed(const Item& item, double bandWidth, double bandHeight, QPainter& painter,
              double scale, const PrintContext& context) {
    QRectF rect = item.geometry();
    auto text = dynamic_cast<const TextItem*>(&item);
    if (text && text->stretch())
        rect.setHeight(std::max(rect.height(), bandHeight - rect.top()));
    if (item.autoSize()) {
        if (text) {
            const QFontMetricsF metrics(item.font(), painter.device());
            // Measured in device units, then divided by scale to get back to report units.
            rect.setWidth(metrics.horizontalAdvance(text->text(context)) / scale);
        }
    }
    if (item.alignToBand()) {
        // The item keeps its width, but its own left is replaced by the band's right edge, the
        // centre or 0.
        if (item.alignment() & Qt::AlignRight)
            rect.moveRight(bandWidth);
        else if (item.alignment() & Qt::AlignHCenter)
            rect.moveLeft((bandWidth - rect.width()) / 2);
        else
            rect.moveLeft(0);
    }
    return rect;
}

}  // namespace

void Band::paint(Canvas& canvas, const QPointF& origin, double width, double height,
                 const PrintContext& context) const {
    QPainter& painter = canvas.painter();
    // Width and height are in report units; scale turns them into device units.
    const QRectF area(origin, QSizeF(width * canvas.scale(), height * canvas.scale()));
    if (background_.isValid())
        painter.fillRect(area, background_);
    if (topLine_) {
        painter.setPen(QPen(Qt::black, canvas.scale()));
        painter.drawLine(QLineF(area.topLeft(), area.topRight()));
    }
    for (const auto& item : items_) {
        if (!item->enabled())
            continue;
        QRectF rect = canvas.map(placed(*item, width, height, painter, canvas.scale(), context));
        rect.translate(origin);
        painter.save();
        // The clip keeps each item within the band. save and restore undo the clip and whatever
        // pen or font the item sets.
        painter.setClipRect(rect.intersected(area));
        item->paint(canvas, rect, context);
        painter.restore();
    }
}

}  // namespace report
