#include "Items.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>
#include <algorithm>

#include "RowSource.h"

namespace report {

namespace {

// Text is measured at this resolution whatever the device, so that a stretching band is
// laid out the same for the screen, the printer and a PDF.
constexpr int measureDpi = 1200;

QPaintDevice& measuringDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = qRound(measureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

// A wrapping text breaks between words, and inside a word that is wider than a whole line,
// so that no part of it is cut at the item's edge.
QTextOption wrappingOption(Qt::Alignment alignment) {
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

void drawText(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, bool wordWrap,
              const QString& text) {
    if (wordWrap)
        painter.drawText(rect, text, wrappingOption(alignment));
    else
        painter.drawText(rect, int(alignment), text);
}

// A Latin-1 text no longer than its width in the font's widest character fits without being
// measured, which would shape it once more than drawing does. Other scripts may be drawn from
// another font, wider than this one.
bool surelyFits(const QString& text, const QFontMetrics& metrics, qreal width) {
    if (text.size() * qreal(metrics.maxWidth()) > width)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
}

}  // namespace

double Item::neededHeight(const PrintContext&, double) const {
    return geometry_.height();
}

double TextItem::neededHeight(const PrintContext& context, double unitsPerInch) const {
    if (!stretch_)
        return Item::neededHeight(context, unitsPerInch);
    const double dotsPerUnit = measureDpi / unitsPerInch;
    const QRectF bounds(0, 0, width() * dotsPerUnit, 1e9);
    QRectF needed;
    if (wordWrap()) {
        QPainter measuring(&measuringDevice());
        measuring.setFont(font());
        needed = measuring.boundingRect(bounds, text(context), wrappingOption(alignment()));
    } else {
        needed = QFontMetricsF(font(), &measuringDevice())
                     .boundingRect(bounds, int(alignment()), text(context));
    }
    return std::max(geometry().height(), needed.height() / dotsPerUnit);
}

void TextItem::paint(Canvas& canvas, const QRectF& rect, const PrintContext& context) const {
    QPainter& painter = canvas.painter();
    if (!transparent())
        painter.fillRect(rect, background());
    const QString shown = text(context);
    painter.setFont(font());
    painter.setPen(color());
    // Clipping costs a PDF its drawing state per text: only a text that would pass its
    // item's edges is clipped.
    bool overflows = wordWrap_;
    const QFontMetrics metrics = painter.fontMetrics();
    if (!wordWrap_ && !surelyFits(shown, metrics, rect.width())) {
        const double needed = metrics.horizontalAdvance(shown);
        if (needed > rect.width() && shrinkToFit_) {
            constexpr double smallest = 6;
            QFont smaller = font();
            smaller.setPointSizeF(std::max(smallest, font().pointSizeF() * rect.width() / needed));
            painter.setFont(smaller);
            overflows = painter.fontMetrics().horizontalAdvance(shown) > rect.width();
        } else {
            overflows = needed > rect.width();
        }
    }
    if (!overflows) {
        drawText(painter, rect, alignment(), wordWrap_, shown);
        return;
    }
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    drawText(painter, rect, alignment(), wordWrap_, shown);
    painter.restore();
}

void DataField::bind(const RowSource* rows) const {
    resolvedFor_ = rows;
    fieldIndex_ = rows ? rows->fieldIndex(fieldName_) : -1;
}

QString DataField::text(const PrintContext& context) const {
    if (!context.rows || context.row < 0)
        return QString();
    if (resolvedFor_ != context.rows)
        bind(context.rows);
    const int field = fieldIndex_;
    if (field < 0)
        return QString();
    const QString value = context.rows->text(context.row, field);
    return maxLength_ > 0 ? value.left(maxLength_) : value;
}

QString SystemData::text(const PrintContext& context) const {
    switch (kind_) {
        case Kind::DateTime:
            return prefix_ + context.printedAt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        case Kind::Date:
            return prefix_ + context.printedAt.toString(QStringLiteral("dd/MM/yyyy"));
        case Kind::Time:
            return prefix_ + context.printedAt.toString(QStringLiteral("HH:mm:ss"));
        case Kind::PageNumber:
            return prefix_ + QString::number(context.pageNumber);
        case Kind::PageCount:
            return prefix_ + QString::number(context.pageCount);
        case Kind::PageNumberOfCount:
            return prefix_ + QStringLiteral("%1/%2").arg(context.pageNumber).arg(context.pageCount);
    }
    return prefix_;
}

void Image::paint(Canvas& canvas, const QRectF& rect, const PrintContext&) const {
    QPainter& painter = canvas.painter();
    if (!transparent())
        painter.fillRect(rect, background());
    if (picture_.isNull())
        return;
    if (stretch_) {
        painter.drawImage(rect, picture_);
        return;
    }
    // At its own size: the picture's dots are taken as 1/96 inch.
    QRectF target(QPointF(), QSizeF(picture_.size()) * (painter.device()->logicalDpiX() / 96.0));
    if (alignment() & Qt::AlignRight)
        target.moveRight(rect.right());
    else if (alignment() & Qt::AlignHCenter)
        target.moveLeft(rect.center().x() - target.width() / 2);
    else
        target.moveLeft(rect.left());
    target.moveTop(rect.top());
    painter.save();
    painter.setClipRect(rect);
    painter.drawImage(target, picture_);
    painter.restore();
}

void Shape::paint(Canvas& canvas, const QRectF& rect, const PrintContext&) const {
    QPainter& painter = canvas.painter();
    painter.setPen(QPen(color(), penWidth_ * canvas.scale()));
    switch (kind_) {
        case Kind::HorizontalLine:
            painter.drawLine(
                QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
            break;
        case Kind::VerticalLine:
            painter.drawLine(
                QLineF(rect.center().x(), rect.top(), rect.center().x(), rect.bottom()));
            break;
        case Kind::Rectangle:
            painter.setBrush(transparent() ? QBrush(Qt::NoBrush) : QBrush(background()));
            painter.drawRect(rect);
            break;
    }
}

}  // namespace report
