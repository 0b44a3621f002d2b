#include "DbGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>

#include "Guard.h"
#include "TextCell.h"

namespace ui {

// Paints through the grid's cell painter and remembers the cell editor it opened, so that
// a post can write what is being typed.
class DbGridDelegate : public QStyledItemDelegate {
public:
    explicit DbGridDelegate(DbGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    DbGrid::CellPainter painter;

    QWidget* openEditor() const { return editor_; }
    QModelIndex editorIndex() const { return editorIndex_; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            connect(line, &QLineEdit::textEdited, grid_, [this, line] { grid_->cellEdited(line); });
        editor_ = editor;
        editorIndex_ = index;
        return editor;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        if (paintedByHook(*painter, cell, index))
            return;
        if (!paintOneLineTextCell(*painter, cell))
            grid_->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, grid_);
    }

private:
    bool paintedByHook(QPainter& target, const QStyleOptionViewItem& cell,
                       const QModelIndex& index) const {
        db::Field* field = this->painter ? grid_->columnField(index.column()) : nullptr;
        if (!field)
            return false;
        bool painted = false;
        Guard::run(grid_, [&] { painted = this->painter(target, cell, index, *field); });
        return painted;
    }

    DbGrid* grid_;
    mutable QPointer<QWidget> editor_;
    mutable QPersistentModelIndex editorIndex_;
};

namespace {

// The titles, with the sort arrow pointing up for an ascending order, as the register's users
// know it from their grids (Qt's own styles point it down).
class Titles : public QHeaderView {
public:
    explicit Titles(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        if (option->sortIndicator == QStyleOptionHeader::SortDown)
            option->sortIndicator = QStyleOptionHeader::SortUp;
        else if (option->sortIndicator == QStyleOptionHeader::SortUp)
            option->sortIndicator = QStyleOptionHeader::SortDown;
    }
};

}  // namespace

DbGrid::DbGrid(QWidget* parent)
    : QTableView(parent), model_(new DataGridModel(this)), delegate_(new DbGridDelegate(this)) {
    setHorizontalHeader(new Titles(this));
    setModel(model_);
    setItemDelegate(delegate_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    verticalHeader()->hide();
    QFont font(QStringLiteral("Arial"), 8);
    font.setStyleStrategy(QFont::PreferNoShaping);
    setFont(font);
    // The table view leaves its one-pixel gaps between the cells, and paintEvent() fills them.
    setGridStyle(Qt::NoPen);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &DbGrid::titleClicked);
}

// Rows as high as the grid's text and a small margin.
void DbGrid::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QTableView::changeEvent(event);
}

// The cells, then the lines between them where the table view would draw them: below each
// row and right of each column, as far as the cells go. The lines are filled rectangles: the
// table view's pen drew them a pixel at a time, which cost as much as the cells' text.
void DbGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    if (showGrid())
        paintGridLines(event->region());
}

void DbGrid::paintGridLines(const QRegion& region) {
    const int lastRow = model_->rowCount() - 1;
    const QHeaderView& titles = *horizontalHeader();
    const QRect cells(QPoint(0, 0),
                      QPoint(titles.length() - titles.offset() - 1,
                             verticalHeader()->length() - verticalHeader()->offset() - 1));
    if (lastRow < 0 || cells.isEmpty())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor color =
        QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    QPainter painter(viewport());
    for (const QRect& dirty : region) {
        const QRect area = dirty & cells;
        if (area.isEmpty())
            continue;
        for (int row = qMax(0, rowAt(area.top())); row <= lastRow; ++row) {
            const int top = rowViewportPosition(row);
            if (top > area.bottom())
                break;
            painter.fillRect(area.left(), top + rowHeight(row) - 1, area.width(), 1, color);
        }
        for (int column = 0; column < model_->columnCount(); ++column) {
            const int left = columnViewportPosition(column);
            if (isColumnHidden(column) || left > area.right() ||
                left + columnWidth(column) <= area.left())
                continue;
            painter.fillRect(left + columnWidth(column) - 1, area.top(), 1, area.height(), color);
        }
    }
}

void DbGrid::setDataSource(DataSource* source) {
    // The model hears each event before the grid follows the current row.
    model_->setDataSource(source);
    DataLink::setDataSource(source);
}

void DbGrid::setColumns(std::vector<GridColumn> columns) {
    model_->setColumns(std::move(columns));
    for (int column = 0; column < int(this->columns().size()); ++column) {
        const GridColumn& definition = this->columns()[column];
        if (definition.width >= 0)
            setColumnWidth(column, definition.width);
        setColumnHidden(column, !definition.visible);
    }
    followCurrentRow();
}

void DbGrid::setSelectedColumn(int column) {
    selectedColumn_ = column;
    const QModelIndex current = currentIndex();
    if (current.isValid())
        setCurrentIndex(current.sibling(current.row(), column));
}

void DbGrid::selectNextColumn() {
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    int column = nextVisibleColumn(current.column());
    if (column < 0)
        column = nextVisibleColumn(-1);
    if (column >= 0)
        setCurrentIndex(current.sibling(current.row(), column));
}

void DbGrid::setCellPainter(CellPainter painter) {
    delegate_->painter = std::move(painter);
    viewport()->update();
}

void DbGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    selectedColumn_ = current.column();
    db::DataSet* dataSet = this->dataSet();
    if (following_ || model_->following() || !dataSet || current.row() == dataSet->recNo())
        return;
    Guard::run(this, [&] { dataSet->moveTo(current.row()); });
    // A refused move (a failed post, an aborted scroll) leaves the dataset where it was.
    followCurrentRow();
}

void DbGrid::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && enterMovesToNextCell_) {
        moveToNextCell();
        return;
    }
    QTableView::keyPressEvent(event);
}

void DbGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit gridDoubleClicked();
}

void DbGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // A cell editor closes with SubmitModelCache when Enter is pressed in it.
    const bool next = enterMovesToNextCell_ && hint == QAbstractItemDelegate::SubmitModelCache;
    QTableView::closeEditor(editor, hint);
    if (next)
        moveToNextCell();
}

void DbGrid::dataEvent(db::DataEvent event, int) {
    switch (event) {
        case db::DataEvent::Opened:
        case db::DataEvent::Scrolled:
        case db::DataEvent::RowInserted:
        case db::DataEvent::RowRemoved:
        case db::DataEvent::Refresh:
            followCurrentRow();
            break;
        case db::DataEvent::UpdateData:
            writeOpenEditor();
            break;
        default:
            break;
    }
}

void DbGrid::dataSetChanged() {
    followCurrentRow();
}

void DbGrid::followCurrentRow() {
    const db::DataSet* dataSet = this->dataSet();
    if (!dataSet || !dataSet->active())
        return;
    const int row = dataSet->recNo();
    if (row < 0 || row >= model_->rowCount() || model_->columnCount() == 0)
        return;
    if (currentIndex().row() == row)
        return;
    const int column = std::clamp(selectedColumn_, 0, model_->columnCount() - 1);
    const QModelIndex target = model_->index(row, column);
    QScopedValueRollback following(following_, true);
    setCurrentIndex(target);
    scrollTo(target);
}

// Typing in a cell puts the record into Edit, as typing in a data-aware control does; a
// record that cannot take the change gives the cell its value back.
void DbGrid::cellEdited(QWidget* editor) {
    bool accepted = false;
    Guard::run(this, [&] { accepted = dataSource()->edit(); });
    if (!accepted)
        delegate_->setEditorData(editor, delegate_->editorIndex());
}

// A post asks for pending input: the text of an open cell editor of the current row is
// written into its field; what the field refuses reaches the code that posts.
void DbGrid::writeOpenEditor() {
    QWidget* editor = delegate_->openEditor();
    const QModelIndex index = delegate_->editorIndex();
    if (state() != QAbstractItemView::EditingState || !editor || !index.isValid() ||
        index.row() != dataSet()->recNo())
        return;
    const QMetaProperty value = editor->metaObject()->userProperty();
    model_->writeCell(index, value.read(editor), Qt::EditRole);
}

void DbGrid::moveToNextCell() {
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    int row = current.row();
    int column = nextVisibleColumn(current.column());
    if (column < 0) {
        if (row + 1 >= model_->rowCount())
            return;
        ++row;
        column = nextVisibleColumn(-1);
    }
    setCurrentIndex(model_->index(row, column));
}

int DbGrid::nextVisibleColumn(int column) const {
    for (int next = column + 1; next < model_->columnCount(); ++next)
        if (!isColumnHidden(next))
            return next;
    return -1;
}

}  // namespace ui
