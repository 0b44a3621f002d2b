/*
 * Reproduces a shown grid's visible columns in a plain QTableView and paints raw SQLite rows in
 * it. The constructor copies the grid's shape once. paint matches the statement's columns by name,
 * steps rows into a fresh model and grabs the view. clear detaches the model before freeing it.
 */
#include "BareTable.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QHeaderView>
#include <stdexcept>

#include "platform/ui/DbGrid.h"

namespace bench {

BareTable::BareTable(const ui::DbGrid& grid) {
    // Hidden grid columns are skipped, so the indexes of fieldNames_, titles_ and widths_ are view
    // columns, not grid columns.
    for (int column = 0; column < int(grid.columns().size()); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        fieldNames_ << grid.columns()[size_t(column)].fieldName;
        titles_ << grid.model()->headerData(column, Qt::Horizontal).toString();
        widths_.push_back(grid.columnWidth(column));
    }
    view_.setFont(grid.font());
    view_.verticalHeader()->setHidden(grid.verticalHeader()->isHidden());
    view_.verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
    view_.resize(grid.size());
    view_.show();
}

// The statement's column of each of the grid's, by name as SQLite names it.
std::vector<int> BareTable::statementColumns(sqlite3_stmt* statement) const {
    std::vector<int> found;
    for (const QString& name : fieldNames_) {
        int column = 0;
        // A linear, case-insensitive search by name; a grid field the statement lacks throws.
        while (column < sqlite3_column_count(statement) &&
               name.compare(QString::fromUtf8(sqlite3_column_name(statement, column)),
                            Qt::CaseInsensitive) != 0)
            ++column;
        if (column == sqlite3_column_count(statement))
            throw std::logic_error("the statement has no column " + name.toStdString());
        found.push_back(column);
    }
    return found;
}

void BareTable::paint(sqlite3_stmt* statement, int rows) {
    const std::vector<int> columns = statementColumns(statement);
    rows_ = std::make_unique<QStandardItemModel>(0, int(columns.size()));
    rows_->setHorizontalHeaderLabels(titles_);
    // Stops after rows rows or at any non-row step result. The statement is not reset, so a second
    // call continues where the first stopped.
    for (int row = 0; row < rows && sqlite3_step(statement) == SQLITE_ROW; ++row) {
        QList<QStandardItem*> items;
        for (const int column : columns)
            items << new QStandardItem(QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                sqlite3_column_bytes(statement, column)));
        rows_->appendRow(items);
    }
    view_.setModel(rows_.get());
    // Widths are set after setModel, because before it the header has no sections to size.
    for (int column = 0; column < int(widths_.size()); ++column)
        view_.setColumnWidth(column, widths_[size_t(column)]);
    benchmark::DoNotOptimize(view_.grab());
}

void BareTable::clear() {
    // The view lets go first, so it never holds a freed model.
    view_.setModel(nullptr);
    rows_.reset();
}

}  // namespace bench
