#include "GroupBox.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace ui {

namespace {

// The gap between the title line and the top of the frame.
constexpr int frameBelowTitle = 3;
// A faint line over a fainter shade, as the style's own frame: both darken whatever the box
// stands on.
const QColor frameLine(0, 0, 0, 25);
const QColor frameShade(0, 0, 0, 3);
constexpr qreal frameRadius = 2;

}  // namespace

// The frame below the title line, where the contents begin; a box without a title has no such
// line. Then the title and the check box, by the style.
void GroupBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const bool titled = isCheckable() || !title().isEmpty();
    const int titleLine =
        titled ? qMax(style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this),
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
    option.subControls &= ~QStyle::SC_GroupBoxFrame;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace ui
