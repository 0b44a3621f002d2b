#include "Items.h"

#include <QFontMetricsF>
#include <QPainter>

#include "RowSource.h"

namespace report {

namespace {

// Text is measured at this resolution whatever the device, so that a stretching band is
// laid out the same for the screen, the printer and a PDF.
constexpr int measureDpi = 1200;

const QPaintDevice& measuringDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMetre = qRound(measureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return device;
}

int textFlags(Qt::Alignment alignment, bool wordWrap) {
    return int(alignment) | (wordWrap ? Qt::TextWordWrap : 0);
}

}  // namespace

double Item::neededHeight(const PrintContext&, double) const {
    return geometry_.height();
}

double TextItem::neededHeight(const PrintContext& context, double unitsPerInch) const {
    if (!stretch_)
        return Item::neededHeight(context, unitsPerInch);
    const double dotsPerUnit = measureDpi / unitsPerInch;
    const QFontMetricsF metrics(font(), &measuringDevice());
    const QRectF bounds(0, 0, width() * dotsPerUnit, 1e9);
    const QRectF needed =
        metrics.boundingRect(bounds, textFlags(alignment(), wordWrap()), text(context));
    return std::max(geometry().height(), needed.height() / dotsPerUnit);
}

void TextItem::paint(Canvas& canvas, const QRectF& rect, const PrintContext& context) const {
    QPainter& painter = canvas.painter();
    if (!transparent())
        painter.fillRect(rect, background());
    painter.setFont(font());
    painter.setPen(color());
    painter.drawText(rect, textFlags(alignment(), wordWrap()), text(context));
}

QString DataField::text(const PrintContext& context) const {
    if (!context.rows || context.row < 0)
        return QString();
    const int field = context.rows->fieldIndex(fieldName_);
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
