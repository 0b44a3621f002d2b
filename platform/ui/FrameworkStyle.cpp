#include "FrameworkStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionHeader>

namespace ui {

namespace {

// The gap between a group box's title line and the top of its frame.
constexpr int frameBelowTitle = 3;
// A faint line over a fainter shade, as the style's own frame is drawn: both darken whatever
// the box stands on.
const QColor frameLine(0, 0, 0, 25);
const QColor frameShade(0, 0, 0, 3);
constexpr qreal frameRadius = 2;

class FrameworkStyle : public QProxyStyle {
public:
    FrameworkStyle() : QProxyStyle(QApplication::style()->name()) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameGroupBox)
            return drawGroupBoxFrame(*option, *painter, widget);
        const auto* title = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (element != PE_IndicatorHeaderArrow || !title)
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        QStyleOptionHeader turned = *title;
        if (title->sortIndicator == QStyleOptionHeader::SortDown)
            turned.sortIndicator = QStyleOptionHeader::SortUp;
        else if (title->sortIndicator == QStyleOptionHeader::SortUp)
            turned.sortIndicator = QStyleOptionHeader::SortDown;
        QProxyStyle::drawPrimitive(element, &turned, painter, widget);
    }

private:
    // Below the title line, where the contents begin; a box without a title has no such line.
    void drawGroupBoxFrame(const QStyleOption& option, QPainter& painter,
                           const QWidget* widget) const {
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const bool titled = !box || box->isCheckable() || !box->title().isEmpty();
        const int titleLine = titled
                                  ? qMax(pixelMetric(PM_ExclusiveIndicatorHeight, &option, widget),
                                         option.fontMetrics.height())
                                  : 0;
        const QRectF frame = QRectF(option.rect.adjusted(0, titleLine + frameBelowTitle, 0, 0))
                                 .adjusted(1.5, 1.5, -1.5, -1.5);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(frameLine);
        painter.setBrush(frameShade);
        painter.drawRoundedRect(frame, frameRadius, frameRadius);
        painter.restore();
    }
};

}  // namespace

std::shared_ptr<QStyle> frameworkStyle() {
    static std::weak_ptr<QStyle> kept;
    std::shared_ptr<QStyle> style = kept.lock();
    if (!style) {
        style = std::make_shared<FrameworkStyle>();
        kept = style;
    }
    return style;
}

}  // namespace ui
