#pragma once

#include "U_Relatorio_Default5.h"

namespace db {
class Field;
}
namespace ui {
class DbGrid;
}

// A grid listed with the rules of the grid suite's table view: texts and dates print
// right-aligned as well as numbers.
struct cxGridTableView {
    ui::DbGrid& grid;
};

// A grid listed with the rules of the grid suite's banded table view: as the table view,
// and its hidden columns are left out.
struct cxGridBandedTableView {
    ui::DbGrid& grid;
};

// The listing of a list window: one printed column per grid column, heading and data, on a
// page that turns to landscape when the columns need it. Columns that do not fit even then
// are left out. A heading or value wider than its column prints in a smaller font rather
// than cut.
class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT

public:
    explicit TF_Listagem5(QObject* parent = nullptr);

    // Fills the column header and detail bands from the grid's columns; a grid without a
    // dataset leaves the report without columns.
    void CriaRelatorio(ui::DbGrid& Grid);
    void CriaRelatorio(const cxGridTableView& cxGridTV);
    void CriaRelatorio(const cxGridBandedTableView& cxGridBDTV);

    // How far the footer's date and page items move when the page turns to landscape.
    static constexpr double landscapeShift = 328;

private:
    enum class Rules { DataGrid, TableView };
    void addColumns(ui::DbGrid& grid, Rules rules, bool visibleOnly);
    void addColumn(const db::Field* field, const QString& fieldName, const QString& title,
                   double width, Rules rules);
    void turnToLandscape();
};
