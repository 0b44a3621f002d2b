/*
 * Puts a caption strip over a grid and keeps it lined up with the grid's columns. above swaps the
 * grid out of its parent's layout for a container that stacks the strip on top of the grid. The
 * constructor ties repaints to the header's resizes and geometry changes and to horizontal
 * scrolling. paintEvent draws each band as one header section, placed by bandRect from the widths
 * of the columns it spans.
 */
#include "GridBands.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLayout>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QVBoxLayout>

#include "DbGrid.h"

namespace ui {

GridBands* GridBands::above(DbGrid* grid, const char* context, std::vector<Band> bands) {
    QWidget* parent = grid->parentWidget();
    auto* bandedGrid = new QWidget(parent);
    // replaceWidget hands back the layout item that held the grid, and only that item is deleted
    // here, not the grid. The grid is then re-parented when it is added to the container's layout
    // below.
    delete parent->layout()->replaceWidget(grid, bandedGrid);
    auto* layout = new QVBoxLayout(bandedGrid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The strip is added before the grid, so the vertical layout places it above.
    auto* strip = new GridBands(grid, context, std::move(bands), bandedGrid);
    layout->addWidget(strip);
    layout->addWidget(grid);
    return strip;
}

GridBands::GridBands(DbGrid* grid, const char* context, std::vector<Band> bands, QWidget* parent)
    : QWidget(parent), grid_(grid), context_(context), bands_(std::move(bands)) {
    setFont(grid->font());
    const auto repaint = [this] { update(); };
    QHeaderView* header = grid->horizontalHeader();
    // Any change to a column's width or position, or a horizontal scroll, moves the bands, so each
    // one triggers a repaint.
    connect(header, &QHeaderView::sectionResized, this, repaint);
    connect(header, &QHeaderView::geometriesChanged, this, repaint);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

QRect GridBands::bandRect(int index) const {
    const Band& band = bands_.at(size_t(index));
    const QHeaderView* header = grid_->horizontalHeader();
    int width = 0;
    // For example, columns 2 to 4 with widths 80, 60 and 50 give a band 190 wide.
    for (int column = band.first; column <= band.last; ++column)
        width += header->sectionSize(column);
    // sectionViewportPosition already takes the scroll into account, and header->x() adds the
    // header's offset inside the grid. Both layouts have zero margins, so that x holds in the
    // strip too.
    return {header->x() + header->sectionViewportPosition(band.first), 0, width, height()};
}

QString GridBands::caption(int index) const {
    return QCoreApplication::translate(context_, bands_.at(size_t(index)).caption);
}

QSize GridBands::sizeHint() const {
    // The width is 0 so the layout decides it; the height matches the column titles.
    return {0, grid_->horizontalHeader()->sizeHint().height()};
}

void GridBands::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int index = 0; index < int(bands_.size()); ++index) {
        QStyleOptionHeader option;
        option.initFrom(this);
        option.rect = bandRect(index);
        option.text = caption(index);
        option.textAlignment = Qt::AlignCenter;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
}

}  // namespace ui
