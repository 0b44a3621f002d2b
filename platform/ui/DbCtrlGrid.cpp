/*
 * Shows a dataset as a column of equal-height slots: one live panel of controls sits in the
 * current record's slot, and the other rows are painted from the panel's control layout. topRow_
 * is the first visible record; place() brings the current record into view, syncs the scroll bar
 * and moves the panel, while scrollTo only shifts the view. A mouse press makes the clicked row
 * current.
 */
#include "DbCtrlGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "DataControl.h"
#include "Guard.h"
#include "platform/db/DataSet.h"

namespace ui {

DbCtrlGrid::DbCtrlGrid(QWidget* parent)
    : QWidget(parent), scrollBar_(new QScrollBar(Qt::Vertical, this)) {
    scrollBar_->setObjectName(QStringLiteral("ScrollBar"));
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int value) { scrollTo(value); });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DbCtrlGrid::setPanel(QWidget* panel) {
    panel_ = panel;
    panel_->setParent(this);
    panel_->setAutoFillBackground(true);
    place();
}

void DbCtrlGrid::setRowCount(int rows) {
    rowCount_ = qMax(1, rows);
    updateGeometry();
    place();
}

void DbCtrlGrid::setPanelHeight(int height) {
    // Kept at least 1, since mousePressEvent divides by it.
    panelHeight_ = qMax(1, height);
    updateGeometry();
    place();
}

QSize DbCtrlGrid::sizeHint() const {
    const int panelWidth = panel_ ? panel_->sizeHint().width() : 0;
    // Exactly rowCount_ slots high; for example, 5 rows of 40 pixels ask for 200.
    return {panelWidth + scrollBar_->sizeHint().width(), rowCount_ * panelHeight_};
}

int DbCtrlGrid::records() const {
    const db::DataSet* data = dataSet();
    return data && data->active() ? data->fetchedRows() : 0;
}

int DbCtrlGrid::currentRow() const {
    const db::DataSet* data = dataSet();
    // With no current record (recNo below zero) row 0 counts as current.
    return data && data->active() ? qMax(0, data->recNo()) : 0;
}

void DbCtrlGrid::dataEvent(db::DataEvent, int) {
    // Any event may move the current record or change the row count, so each one re-places.
    place();
}

void DbCtrlGrid::dataSetChanged() {
    place();
}

void DbCtrlGrid::place() {
    const int current = currentRow();
    // Scrolls just enough to show the current record; for example, 4 slots, top 0 and current 6
    // give top 3.
    if (current < topRow_)
        topRow_ = current;
    else if (current >= topRow_ + rowCount_)
        topRow_ = current - rowCount_ + 1;
    // Then bounded so the last page stays full: 10 records and 4 slots allow tops 0 to 6.
    topRow_ = qBound(0, topRow_, qMax(0, records() - rowCount_));
    // Blocks valueChanged so setting the bar does not call scrollTo back.
    const QSignalBlocker quiet(scrollBar_);
    scrollBar_->setRange(0, qMax(0, records() - rowCount_));
    scrollBar_->setPageStep(rowCount_);
    scrollBar_->setValue(topRow_);
    const int barWidth = scrollBar_->sizeHint().width();
    scrollBar_->setGeometry(width() - barWidth, 0, barWidth, height());
    if (panel_) {
        const int slot = current - topRow_;
        panel_->setGeometry(0, slot * panelHeight_, width() - barWidth, panelHeight_);
        panel_->setVisible(slot >= 0 && slot < rowCount_);
    }
    update();
}

// Moving the view leaves the current record where it is; its panel goes out of sight.
void DbCtrlGrid::scrollTo(int topRow) {
    topRow_ = qBound(0, topRow, qMax(0, records() - rowCount_));
    if (panel_) {
        const int slot = currentRow() - topRow_;
        panel_->move(0, slot * panelHeight_);
        panel_->setVisible(slot >= 0 && slot < rowCount_);
    }
    update();
}

void DbCtrlGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

void DbCtrlGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int slot = 0; slot < rowCount_; ++slot) {
        const int row = topRow_ + slot;
        const QRect frame(0, slot * panelHeight_, width() - scrollBar_->width() - 1,
                          panelHeight_ - 1);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(frame);
        // The visible panel's slot is left unpainted; the live controls cover it.
        if (row < records() && !(panel_ && panel_->isVisible() && row == currentRow()))
            paintRecord(painter, row, slot);
    }
}

// Each control's text for the record, where the control stands in the live panel.
void DbCtrlGrid::paintRecord(QPainter& painter, int row, int slot) const {
    if (!panel_)
        return;
    for (QWidget* control : panel_->findChildren<QWidget*>()) {
        const auto* dataControl = dynamic_cast<const DataControl*>(control);
        const db::Field* field = dataControl ? dataControl->field() : nullptr;
        if (!field)
            continue;
        // Text is inset 4 pixels on each side of the control's spot, moved down to the slot.
        const QRect place(control->mapTo(panel_, QPoint(0, 0)) + QPoint(4, slot * panelHeight_),
                          control->size() - QSize(8, 0));
        painter.setFont(control->font());
        painter.setPen(control->palette().color(QPalette::Text));
        painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter,
                         field->displayText(dataSet()->valueAt(row, field->index())));
    }
}

void DbCtrlGrid::mousePressEvent(QMouseEvent* event) {
    // For example, 40-pixel panels, top row 10 and a click at y 85 select row 12.
    const int row = topRow_ + int(event->position().y()) / panelHeight_;
    db::DataSet* data = dataSet();
    // Clicks below the last record move nothing.
    if (data && data->active() && row < records())
        Guard::run(this, [&] { data->moveTo(row); });
    QWidget::mousePressEvent(event);
}

void DbCtrlGrid::wheelEvent(QWheelEvent* event) {
    // One wheel notch is 120 units and one record; turning away from the user lowers the top row,
    // and partial notches do nothing.
    const int steps = event->angleDelta().y() / 120;
    scrollBar_->setValue(scrollBar_->value() - steps);
    event->accept();
}

}  // namespace ui
