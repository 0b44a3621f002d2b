/*
 * Builds a listing's printed columns from a grid's columns. The three CriaRelatorio overloads
 * choose the alignment rules and whether hidden columns are skipped. addColumns binds the report
 * to the grid's dataset and passes each column to addColumn. addColumn places each heading and
 * data field to the right of the last one, turns a portrait page to landscape when a column
 * overflows, and removes any column that still overflows after that.
 */
#include "U_Listagem5.h"

#include <QHeaderView>

#include "platform/db/DataSet.h"
#include "platform/ui/DbGrid.h"

namespace {

// Room between two printed columns, and where the first one starts.
constexpr double columnGap = 10;
constexpr double firstColumnLeft = 1;

// Numbers are always right-aligned; strings and dates only under the table-view rules. A column
// without a field is left-aligned.
bool printsRightAligned(const db::Field* field, bool tableView) {
    if (!field)
        return false;
    switch (field->dataType()) {
        case db::FieldType::Integer:
        case db::FieldType::Float:
            return true;
        case db::FieldType::String:
        case db::FieldType::DateTime:
            return tableView;
        default:
            return false;
    }
}

// A hidden column keeps the width it was given; the header shows it as 0.
double columnWidth(const ui::DbGrid& grid, int column) {
    if (!grid.isColumnHidden(column))
        return grid.columnWidth(column);
    const int given = grid.columns()[column].width;
    // A negative given width means none was set, and the header's default section size is used.
    return given >= 0 ? given : grid.horizontalHeader()->defaultSectionSize();
}

}  // namespace

TF_Listagem5::TF_Listagem5(QObject* parent) : TF_Relatorio_Default5(parent) {
    setObjectName(QStringLiteral("F_Listagem5"));
    QRShape2.setEnabled(false);
    ShapeRodape.setEnabled(false);
}

void TF_Listagem5::CriaRelatorio(ui::DbGrid& Grid) {
    // Under data-grid rules, hidden columns are still listed, at the width they were given.
    addColumns(Grid, Rules::DataGrid, false);
}

void TF_Listagem5::CriaRelatorio(const cxGridTableView& cxGridTV) {
    addColumns(cxGridTV.grid, Rules::TableView, false);
}

void TF_Listagem5::CriaRelatorio(const cxGridBandedTableView& cxGridBDTV) {
    addColumns(cxGridBDTV.grid, Rules::TableView, true);
}

void TF_Listagem5::addColumns(ui::DbGrid& grid, Rules rules, bool visibleOnly) {
    db::DataSet* dataSet = grid.dataSet();
    if (!dataSet)
        return;
    QuickRep.setDataSet(dataSet);
    const int columns = int(grid.columns().size());
    for (int column = 0; column < columns; ++column) {
        if (visibleOnly && grid.isColumnHidden(column))
            continue;
        const QString title =
            grid.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        addColumn(grid.columnField(column), grid.columns()[column].fieldName, title,
                  columnWidth(grid, column), rules);
    }
}

void TF_Listagem5::addColumn(const db::Field* field, const QString& fieldName, const QString& title,
                             double width, Rules rules) {
    const Qt::Alignment alignment =
        (printsRightAligned(field, rules == Rules::TableView) ? Qt::AlignRight : Qt::AlignLeft) |
        Qt::AlignVCenter;
    // The first column starts at 1. A column 80 wide then ends at 81, so the next one starts at 81
    // + 10 = 91.
    const double left = ColumnHeaderBand1.items().empty()
                            ? firstColumnLeft
                            : ColumnHeaderBand1.itemsRight() + columnGap;
    auto& heading = ColumnHeaderBand1.add<report::Label>();
    heading.setGeometry(QRectF(left, 1, width, 18));
    heading.setCaption(title);
    QFont bold = heading.font();
    bold.setBold(true);
    heading.setFont(bold);
    heading.setAlignment(alignment);
    heading.setShrinkToFit(true);
    auto& data = DetailBand1.add<report::DataField>();
    data.setGeometry(QRectF(left, 0, width, 17));
    data.setFieldName(fieldName);
    data.setAlignment(alignment);
    data.setShrinkToFit(true);

    // After the page turns, the page is no longer portrait, so later columns cannot turn it again.
    // The second test, made after the turn, drops a column that still does not fit.
    const double right = left + width;
    if (right > QuickRep.bandWidth() && QuickRep.page().orientation() == QPageLayout::Portrait)
        turnToLandscape();
    if (right > QuickRep.bandWidth()) {
        ColumnHeaderBand1.remove(heading);
        DetailBand1.remove(data);
    }
}

void TF_Listagem5::turnToLandscape() {
    QuickRep.page().setOrientation(QPageLayout::Landscape);
    // The footer's date and page items move right by landscapeShift to follow the wider page.
    for (report::Item* item :
         std::initializer_list<report::Item*>{&QRLabel5, &QRSysData1, &QRLabel6, &QRSysData2})
        item->moveLeft(item->left() + landscapeShift);
}
