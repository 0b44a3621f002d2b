#pragma once

#include <QString>

namespace db {
class DataSet;
}

namespace report {

// The rows a report prints, read forward by index. Reading never moves a current row that
// a window shows.
class RowSource {
public:
    virtual ~RowSource() = default;
    // Column by name without regard to letter case; -1 when there is none.
    virtual int fieldIndex(const QString& name) const = 0;
    // Whether the row exists, reading further rows as needed.
    virtual bool hasRow(int row) = 0;
    // The value of a read row as the dataset shows it.
    virtual QString text(int row, int field) const = 0;
};

// The rows of a dataset, fetched in packets through its row access; the dataset's current
// row and state stay as they are. An inactive dataset has no rows.
class DataSetRows : public RowSource {
public:
    explicit DataSetRows(db::DataSet& dataSet) : dataSet_(dataSet) {}

    int fieldIndex(const QString& name) const override;
    bool hasRow(int row) override;
    QString text(int row, int field) const override;

private:
    db::DataSet& dataSet_;
};

}  // namespace report
