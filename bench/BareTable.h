#pragma once

#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>
#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace ui {
class DbGrid;
}

namespace bench {

// A yardstick that paints: a packet of raw rows put into a bare Qt table view and painted,
// without the database layer and the register's grid. The view takes the shape of a shown
// grid (its size, font, row height and row numbers, its visible columns with their titles
// and widths), so that both paint the same cells; it is shown, since a hidden view's grab
// paints nothing.
class BareTable {
public:
    explicit BareTable(const ui::DbGrid& grid);

    // Reads up to `rows` rows of the statement, the grid's columns found by name as text,
    // into a new model, and paints them.
    void paint(sqlite3_stmt* statement, int rows);
    // Lets the painted rows go; a benchmark leaves it out of its timing.
    void clear();

private:
    std::vector<int> statementColumns(sqlite3_stmt* statement) const;

    QStringList fieldNames_;
    QStringList titles_;
    std::vector<int> widths_;
    QTableView view_;
    std::unique_ptr<QStandardItemModel> rows_;
};

}  // namespace bench
