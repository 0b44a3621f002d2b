#pragma once

#include <QTableView>
#include <functional>
#include <vector>

#include "DataGridModel.h"

namespace ui {

class DbGridDelegate;

// The data grid: the rows of a data source, one column per grid column. Its current row
// is the dataset's current row: moving in the grid moves the dataset and the other way
// round. Opening, closing and re-reading the dataset keep the columns' widths and
// visibility. Every grid of the module shows its text in 8 pt Arial, whatever the desktop's
// font, so that codes, titles and dates fit the column widths its windows give.
class DbGrid : public QTableView, private DataLink {
    Q_OBJECT
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(bool enterMovesToNextCell READ enterMovesToNextCell WRITE setEnterMovesToNextCell)

public:
    // Paints a cell itself and returns true, or returns false for the grid's painting.
    // The option is already filled for the cell; field is the column's field.
    using CellPainter = std::function<bool(QPainter& painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index, db::Field& field)>;

    explicit DbGrid(QWidget* parent = nullptr);

    DataSource* dataSource() const { return DataLink::dataSource(); }
    void setDataSource(DataSource* source);
    db::DataSet* dataSet() const { return DataLink::dataSet(); }
    DataGridModel* dataModel() const { return model_; }

    // Width and visibility are the initial ones; change them later with setColumnWidth()
    // and setColumnHidden().
    void setColumns(std::vector<GridColumn> columns);
    const std::vector<GridColumn>& columns() const { return model_->columns(); }
    db::Field* columnField(int column) const { return model_->field(column); }

    bool isReadOnly() const { return model_->isReadOnly(); }
    void setReadOnly(bool readOnly) { model_->setReadOnly(readOnly); }

    int selectedColumn() const { return selectedColumn_; }
    void setSelectedColumn(int column);
    // Moves the selected column one to the right, from the last visible one back to the
    // first.
    void selectNextColumn();

    // Enter moves to the next visible cell, from the last column to the first of the next
    // row; an open cell editor is written first.
    bool enterMovesToNextCell() const { return enterMovesToNextCell_; }
    void setEnterMovesToNextCell(bool moves) { enterMovesToNextCell_ = moves; }

    void setCellPainter(CellPainter painter);

signals:
    void titleClicked(int column);
    // A double click anywhere on the rows.
    void gridDoubleClicked();

protected:
    void changeEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void dataEvent(db::DataEvent event, int detail) override;
    void dataSetChanged() override;
    friend class DbGridDelegate;
    void cellEdited(QWidget* editor);
    void followCurrentRow();
    void writeOpenEditor();
    void moveToNextCell();
    void paintGridLines(const QRegion& region);
    // The first visible column after column (-1 for the first one), -1 when there is none.
    int nextVisibleColumn(int column) const;

    DataGridModel* model_;
    DbGridDelegate* delegate_;
    bool following_ = false;
    bool enterMovesToNextCell_ = false;
    int selectedColumn_ = 0;
};

}  // namespace ui
