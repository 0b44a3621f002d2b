#pragma once

#include <QWidget>

#include "DataSource.h"

class QScrollBar;

namespace ui {

// A grid of panels, one per record, a fixed number of them visible. The one live panel, with
// its data-aware controls, stands at the current record; the other records show the texts
// those controls would show, painted in their places. A click on a record's panel makes it
// the current one (posting pending input first); the wheel and the scroll bar move the view.
class DbCtrlGrid : public QWidget, public DataLink {
    Q_OBJECT
    Q_PROPERTY(int rowCount READ rowCount WRITE setRowCount)
    Q_PROPERTY(int panelHeight READ panelHeight WRITE setPanelHeight)

public:
    explicit DbCtrlGrid(QWidget* parent = nullptr);

    // The panel that holds the controls of one record; the grid places it.
    void setPanel(QWidget* panel);
    QWidget* panel() const { return panel_; }

    int rowCount() const { return rowCount_; }
    void setRowCount(int rows);
    int panelHeight() const { return panelHeight_; }
    void setPanelHeight(int height);
    // The record shown in the first visible panel.
    int topRow() const { return topRow_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void dataEvent(db::DataEvent event, int detail) override;
    void dataSetChanged() override;
    int records() const;
    int currentRow() const;
    // Keeps the current record in view and puts the live panel at it.
    void place();
    void scrollTo(int topRow);
    void paintRecord(QPainter& painter, int row, int slot) const;

    QWidget* panel_ = nullptr;
    QScrollBar* scrollBar_;
    int rowCount_ = 8;
    int panelHeight_ = 29;
    int topRow_ = 0;
};

}  // namespace ui
