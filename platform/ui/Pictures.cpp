/*
 * Every button picture is drawn with vector calls on a 12-unit grid onto a transparent pixmap
 * sized for the screen's pixel density. draw sends each Picture to its own routine. picture caches
 * each icon as a dynamic property of the application object, keyed by the enumerator's number, so
 * each picture is drawn only on the first request.
 */
#include "Pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QVariant>
#include <cmath>

namespace ui {

namespace {

// Drawn on a grid of 12 x 12 units, one unit a pixel on a normal screen. A line of one unit
// runs along the middle of its pixels (x.5), so that it stays sharp.
constexpr int side = 12;

const QColor outline(0x40, 0x40, 0x40);
const QColor paper(Qt::white);
const QColor navy(0x00, 0x00, 0x80);
const QColor blue(0x30, 0x70, 0xC0);
const QColor lightBlue(0xC8, 0xE0, 0xF8);
const QColor grey(0xB0, 0xB0, 0xB0);
const QColor red(0xC0, 0x20, 0x20);
const QColor green(0x20, 0x90, 0x30);
const QColor orange(0xE8, 0x90, 0x20);

// Round caps and joins keep line ends and corners from looking square at these small sizes.
QPen pen(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A sheet of paper with its top right corner folded.
void page(QPainter& painter) {
    // The top right corner is cut along a diagonal from (7.5, 0.5) to (9.5, 2.5). The polyline
    // after it draws the fold inside that corner.
    const QPolygonF sheet({{2.5, 0.5}, {7.5, 0.5}, {9.5, 2.5}, {9.5, 11.5}, {2.5, 11.5}});
    painter.setPen(pen(outline, 1));
    painter.setBrush(paper);
    painter.drawPolygon(sheet);
    painter.drawPolyline(QPolygonF({{7.5, 0.5}, {7.5, 2.5}, {9.5, 2.5}}));
}

// A solid triangle pointing left or right, with its point at x.
void arrowHead(QPainter& painter, qreal x, bool right) {
    // The triangle is 5 units deep and spans y 1.5 to 10.5 around the middle line y 6. For
    // example, x 8.5 pointing right gives the corners (8.5, 6), (3.5, 1.5) and (3.5, 10.5).
    const qreal back = right ? x - 5 : x + 5;
    // With no pen, only the fill shows, so the triangle is not widened by an outline.
    painter.setPen(Qt::NoPen);
    painter.setBrush(navy);
    painter.drawPolygon(QPolygonF({{x, 6}, {back, 1.5}, {back, 10.5}}));
}

void drawNew(QPainter& painter) {
    page(painter);
}

void drawEdit(QPainter& painter) {
    page(painter);
    // A thick orange stroke with flat ends runs across the page from lower left to upper right.
    // The short dark line below it forms the tip.
    painter.setPen(QPen(orange, 2.4, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(4.5, 8.5), QPointF(10.5, 2.5));
    painter.setPen(pen(outline, 1.2));
    painter.drawLine(QPointF(2.5, 10.5), QPointF(4, 9));
}

void drawDelete(QPainter& painter) {
    // A bin: its body narrows from 7 units at the top to 5 at the bottom. A lid line crosses the
    // full width, a handle rises above it, and two slats run down the body.
    painter.setPen(pen(outline, 1));
    painter.setBrush(grey);
    painter.drawPolygon(QPolygonF({{2.5, 3.5}, {9.5, 3.5}, {8.5, 11.5}, {3.5, 11.5}}));
    painter.drawLine(QPointF(0.5, 2.5), QPointF(11.5, 2.5));
    painter.drawPolyline(QPolygonF({{4.5, 2.5}, {4.5, 0.5}, {7.5, 0.5}, {7.5, 2.5}}));
    painter.drawLine(QPointF(5, 5.5), QPointF(5, 9.5));
    painter.drawLine(QPointF(7, 5.5), QPointF(7, 9.5));
}

void drawFind(QPainter& painter) {
    painter.setPen(pen(navy, 1.5));
    painter.setBrush(lightBlue);
    // The lens circle reaches about 8.25 on each axis. The thicker handle starts near its rim and
    // runs along the diagonal to the lower right corner.
    painter.drawEllipse(QPointF(4.75, 4.75), 3.5, 3.5);
    painter.setPen(pen(navy, 2.6));
    painter.drawLine(QPointF(7.6, 7.6), QPointF(10.5, 10.5));
}

void drawFilter(QPainter& painter) {
    painter.setPen(pen(navy, 1));
    painter.setBrush(blue);
    // A funnel: wide at the top, narrowing to a stem that ends slanted at the bottom.
    painter.drawPolygon(
        QPolygonF({{0.5, 0.5}, {11.5, 0.5}, {7.5, 5.5}, {7.5, 10.5}, {4.5, 11.5}, {4.5, 5.5}}));
}

void drawTable(QPainter& painter) {
    painter.setPen(pen(outline, 1));
    painter.setBrush(paper);
    painter.drawRect(QRectF(0.5, 1.5, 11, 9));
    // The title band fills inside the frame's outline, from y 2 to 4. The row line and the two
    // column lines start below it.
    painter.fillRect(QRectF(1, 2, 10, 2), navy);
    painter.drawLine(QPointF(0.5, 7), QPointF(11.5, 7));
    painter.drawLine(QPointF(4.5, 4), QPointF(4.5, 10.5));
    painter.drawLine(QPointF(8.5, 4), QPointF(8.5, 10.5));
}

void drawPrint(QPainter& painter) {
    painter.setPen(pen(outline, 1));
    painter.setBrush(paper);
    // The paper is drawn first, then the grey body over its lower part, then the sheet coming out
    // of the body. The small green mark is a light on the body.
    painter.drawRect(QRectF(2.5, 0.5, 7, 4));
    painter.setBrush(grey);
    painter.drawRect(QRectF(0.5, 4.5, 11, 5));
    painter.setBrush(paper);
    painter.drawRect(QRectF(2.5, 7.5, 7, 4));
    painter.fillRect(QRectF(9, 5.5, 1.5, 1), green);
}

void drawSave(QPainter& painter) {
    painter.setPen(pen(navy, 1));
    painter.setBrush(navy);
    // The body's top right corner is cut. The white label at the top and the grey shutter at the
    // bottom are filled over the navy.
    painter.drawPolygon(QPolygonF({{0.5, 0.5}, {10, 0.5}, {11.5, 2}, {11.5, 11.5}, {0.5, 11.5}}));
    painter.fillRect(QRectF(3, 1, 6, 4), paper);
    painter.fillRect(QRectF(3, 7, 6, 4), grey);
}

void drawLog(QPainter& painter) {
    page(painter);
    painter.setPen(pen(navy, 1));
    // Three short lines of text on the page.
    for (const qreal y : {4.5, 6.5, 8.5})
        painter.drawLine(QPointF(4.5, y), QPointF(7.5, y));
}

void drawOk(QPainter& painter) {
    // A green tick: a short stroke down to (4.5, 9.5), then a long one up to the right.
    painter.setPen(pen(green, 2.2));
    painter.drawPolyline(QPolygonF({{1.5, 6.5}, {4.5, 9.5}, {10.5, 2.5}}));
}

void drawCancel(QPainter& painter) {
    // Two red diagonals crossing at the centre.
    painter.setPen(pen(red, 2.2));
    painter.drawLine(QPointF(2.5, 2.5), QPointF(9.5, 9.5));
    painter.drawLine(QPointF(9.5, 2.5), QPointF(2.5, 9.5));
}

// A door frame with an arrow leaving it.
void drawExit(QPainter& painter) {
    painter.setPen(pen(outline, 1));
    // The frame's right side stays open between y 2.5 and 9.5, where the arrow leaves.
    painter.drawPolyline(
        QPolygonF({{5.5, 2.5}, {5.5, 0.5}, {0.5, 0.5}, {0.5, 11.5}, {5.5, 11.5}, {5.5, 9.5}}));
    // The shaft has flat ends, so it meets the head at x 7.5 without a rounded overhang.
    painter.setPen(QPen(red, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(3, 6), QPointF(8, 6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    painter.drawPolygon(QPolygonF({{11.5, 6}, {7.5, 2.5}, {7.5, 9.5}}));
}

void drawFirst(QPainter& painter) {
    // The bar covers x 1.5 to 3.5. The left-pointing head has its tip at 4.5, one unit away, and
    // its back at 9.5.
    painter.fillRect(QRectF(1.5, 1.5, 2, 9), navy);
    arrowHead(painter, 4.5, false);
}

void drawPrevious(QPainter& painter) {
    // Tip at 3.5 and back at 8.5. Next mirrors it around the centre x 6, with its tip at 8.5 and
    // back at 3.5.
    arrowHead(painter, 3.5, false);
}

void drawNext(QPainter& painter) {
    arrowHead(painter, 8.5, true);
}

void drawLast(QPainter& painter) {
    // Mirror of First: the tip is at 7.5, and the bar covers 8.5 to 10.5.
    arrowHead(painter, 7.5, true);
    painter.fillRect(QRectF(8.5, 1.5, 2, 9), navy);
}

// A value not listed draws nothing, which leaves the pixmap transparent.
void draw(Picture picture, QPainter& painter) {
    switch (picture) {
        case Picture::New:
            return drawNew(painter);
        case Picture::Edit:
            return drawEdit(painter);
        case Picture::Delete:
            return drawDelete(painter);
        case Picture::Find:
            return drawFind(painter);
        case Picture::Filter:
            return drawFilter(painter);
        case Picture::Table:
            return drawTable(painter);
        case Picture::Print:
            return drawPrint(painter);
        case Picture::Save:
            return drawSave(painter);
        case Picture::Log:
            return drawLog(painter);
        case Picture::Ok:
            return drawOk(painter);
        case Picture::Cancel:
            return drawCancel(painter);
        case Picture::Exit:
            return drawExit(painter);
        case Picture::First:
            return drawFirst(painter);
        case Picture::Previous:
            return drawPrevious(painter);
        case Picture::Next:
            return drawNext(painter);
        case Picture::Last:
            return drawLast(painter);
    }
}

QIcon drawn(Picture picture) {
    // The density is read once, when the picture is first drawn. A density of 1.5, for example,
    // gives an 18 x 18 pixmap, and 1.25 rounds up to 15.
    const qreal density = qApp->devicePixelRatio();
    QPixmap pixels(int(std::ceil(side * density)), int(std::ceil(side * density)));
    // With the ratio set, the painter works in the 12-unit grid, and the icon reports a 12 x 12
    // logical size.
    pixels.setDevicePixelRatio(density);
    // A new pixmap's contents are undefined, so it is cleared before drawing.
    pixels.fill(Qt::transparent);
    QPainter painter(&pixels);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(picture, painter);
    // The painter is ended before the pixmap goes into the icon, so the drawing is finished first.
    painter.end();
    return QIcon(pixels);
}

}  // namespace

// Kept on the application object, so that no picture outlives the application, even when the
// library that drew it is unloaded before the application ends.
QIcon picture(Picture picture) {
    // Picture::Find, for example, gives the key "velta_picture_3".
    const QByteArray key = "velta_picture_" + QByteArray::number(int(picture));
    const QVariant kept = qApp->property(key.constData());
    // A property that was never set gives an invalid QVariant, so the first call for each picture
    // falls through and draws it.
    if (kept.isValid())
        return kept.value<QIcon>();
    const QIcon icon = drawn(picture);
    qApp->setProperty(key.constData(), icon);
    return icon;
}

}  // namespace ui
