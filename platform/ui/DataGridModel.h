#pragma once

#include <QAbstractTableModel>
#include <limits>
#include <vector>

#include "DataSource.h"

namespace ui {

// One column of a data grid.
struct GridColumn {
    QString fieldName;
    QString title;        // the field's display label when empty
    int width = -1;       // initial width in pixels; the grid's default when negative
    bool visible = true;  // initial visibility
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool centredTitle = false;
    bool readOnly = false;
    bool checkBox = false;  // shows "1" as checked; ticking writes "1", clearing "0"
};

// The rows of a data source's dataset as a table: the rows fetched so far, and more as the
// view scrolls to the end (one packet at a time). Its columns are the ones given, or every
// field of the dataset when none is given.
class DataGridModel : public QAbstractTableModel, public DataLink {
    Q_OBJECT

public:
    explicit DataGridModel(QObject* parent = nullptr);

    void setColumns(std::vector<GridColumn> columns);
    // The columns shown: the ones given, or one per field of the open dataset.
    const std::vector<GridColumn>& columns() const { return shown_; }
    // The field a column shows, null when the dataset is closed or has no such field.
    db::Field* field(int column) const;

    // True while the model passes a change of the dataset on to its views. Views react to
    // the change, not the user: they neither move the dataset nor fetch from it meanwhile.
    bool following() const { return following_; }

    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    // Writes a cell of a row, first making that row current; throws what the dataset
    // throws. False when the cell cannot be edited or the record cannot take the change.
    bool writeCell(const QModelIndex& index, const QVariant& value, int role);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // writeCell through the guard: a refused write shows its error and returns false.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void dataEvent(db::DataEvent event, int detail) override;
    void dataSetChanged() override;
    void reset();
    void resolveColumns();
    void rowsFetched();
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowChanged(int row);
    void fieldChanged(int field);
    // The dataset's row shown in a row of the model.
    int dataSetRow(int row) const;

    std::vector<GridColumn> given_;
    std::vector<GridColumn> shown_;
    std::vector<int> fieldIndexes_;  // per shown column, -1 when its field is missing
    // Rows the views know of; follows the dataset through begin/end calls.
    int rows_ = 0;
    struct Shift {
        int from = std::numeric_limits<int>::max();
        int by = 0;
    } shift_;
    bool readOnly_ = false;
    bool following_ = false;
};

}  // namespace ui
