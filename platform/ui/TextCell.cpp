#include "TextCell.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTextLayout>

namespace ui {

namespace {

bool hasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(QChar::LineSeparator) ||
           text.contains(QChar::ParagraphSeparator);
}

bool showsTextOnly(const QStyleOptionViewItem& cell) {
    const auto moreThanText =
        QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration;
    const auto framed = QStyle::State_HasFocus | QStyle::State_Editing;
    return !(cell.features & moreThanText) && !(cell.state & framed) &&
           cell.backgroundBrush.style() == Qt::NoBrush && cell.direction == Qt::LeftToRight &&
           !hasLineBreak(cell.text);
}

QPalette::ColorGroup colorGroup(const QStyleOptionViewItem& cell) {
    if (!(cell.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return cell.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

// The text laid out on one line as the style lays it out; false when it does not fit the area.
bool layOutOneLine(QTextLayout& layout, const QStyleOptionViewItem& cell, const QRect& area) {
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(cell.direction);
    option.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(area.width());
    layout.endLayout();
    return line.naturalTextWidth() <= area.width() && line.height() <= area.height();
}

}  // namespace

// The style's steps for such a cell: its background, then its text inside the focus frame's
// margin, placed by the cell's alignment.
bool paintOneLineTextCell(QPainter& painter, const QStyleOptionViewItem& cell) {
    if (!showsTextOnly(cell))
        return false;
    const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
    QTextLayout layout(cell.text, cell.font);
    if (!cell.text.isEmpty() && !layOutOneLine(layout, cell, area))
        return false;
    // Nothing goes outside the cell, so unlike the style it needs no clip of its own.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, &painter, cell.widget);
    if (!cell.text.isEmpty()) {
        const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment,
                                                 layout.boundingRect().size().toSize(), area);
        const bool selected = cell.state & QStyle::State_Selected;
        const QPen pen = painter.pen();
        painter.setPen(cell.palette.color(colorGroup(cell),
                                          selected ? QPalette::HighlightedText : QPalette::Text));
        layout.draw(&painter, QPointF(area.x(), placed.top()));
        painter.setPen(pen);
    }
    return true;
}

}  // namespace ui
