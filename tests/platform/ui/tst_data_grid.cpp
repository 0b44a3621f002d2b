// The data grid and its model: rows read in packets as the view scrolls, every dataset
// event seen by the views, cells as the fields show them, the current row shared with the
// dataset, and the grid's columns, signals, keys and cell editor.
#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

#include "GeneratedDataSet.h"
#include "platform/db/Error.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/GridBands.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TextCell.h"

using test::GeneratedDataSet;
using ui::DataGridModel;
using ui::DataSource;
using ui::DbGrid;
using ui::GridColumn;

using Operation = std::function<void(db::DataSet&)>;
// Registered so a dataset operation can be a column of the test table.
Q_DECLARE_METATYPE(Operation)

namespace {

// NAME is field 1 in the dataset and column 1 in `listColumns`, so the same index serves both the
// model and `valueAt`.
constexpr int kName = 1;  // the NAME field's index

// Only the field name is set. Width, title, alignment and the flags keep their defaults.
GridColumn column(const QString& fieldName) {
    GridColumn column;
    column.fieldName = fieldName;
    return column;
}

// KIND comes before FLAG here, while the dataset holds FLAG at field index 2 and KIND at 3. Grid
// column numbers and field indexes differ from column 2 onwards.
std::vector<GridColumn> listColumns() {
    return {column("ID"), column("NAME"), column("KIND"), column("FLAG")};
}

// A fixed size fixes how many rows fit. Waiting for exposure gives the view a real viewport before
// the rows are opened and fetched.
void showGrid(DbGrid& grid) {
    grid.resize(400, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
}

}  // namespace

class TestDataGrid : public QObject {
    Q_OBJECT

    QStringList errors_;

private slots:
    // The data layer shows numbers in the locale the module gives it: Brazilian, from the
    // module's regional settings.
    void initTestCase() { db::setDisplayLocale(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    // Collects errors that the Guard reports from event handlers, such as a refused cell, so a
    // test can count them.
    void init() {
        errors_.clear();
        ui::Guard::setExceptionHandler([this](QObject*, const std::exception& error) {
            errors_ << QString::fromUtf8(error.what());
        });
    }
    // Removed after each test so the handler, which captures `this`, is not called outside it.
    void cleanup() { ui::Guard::clearExceptionHandler(); }

    // Of a million rows, opening must fetch only one packet. Scrolling to the bottom must fetch
    // exactly one more, and the model always exposes just the fetched rows.
    void readsOnePacketAtOpenAndMoreWhenScrolledToTheBottom() {
        GeneratedDataSet rows(1'000'000);
        DbGrid grid;
        DataSource source(&rows);
        grid.setDataSource(&source);
        showGrid(grid);

        rows.open();
        // Lets the shown grid finish its layout and painting. The fetch count must still be 1
        // afterwards, so showing the rows triggers no extra fetch.
        QCoreApplication::processEvents();
        QCOMPARE(rows.fetchCalls(), 1);
        QCOMPARE(grid.model()->rowCount(), rows.fetchedRows());

        // Moving the scroll bar to its maximum is what makes the view ask the model for more rows.
        grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
        QCOMPARE(rows.fetchCalls(), 2);
        QCOMPARE(grid.model()->rowCount(), rows.fetchedRows());
        // Row 150 is readable only because the second packet has been fetched.
        QCOMPARE(grid.model()->data(grid.model()->index(150, kName)).toString(),
                 GeneratedDataSet::name(150));
    }

    // Each operation changes the rows in one way. The model tester checks that every change
    // arrives as consistent model signals.
    void modelFollowsEveryChangeOfTheRows_data() {
        QTest::addColumn<Operation>("operation");
        const auto edit = [](db::DataSet& rows, const QString& name) {
            rows.fieldByName("NAME").setValue(name);
        };
        QTest::newRow("open") << Operation([](db::DataSet&) {});
        QTest::newRow("fetch more") << Operation([](db::DataSet& rows) { rows.fetchMore(); });
        QTest::newRow("move past the rows fetched")
            << Operation([](db::DataSet& rows) { rows.moveTo(150); });
        QTest::newRow("last") << Operation([](db::DataSet& rows) { rows.last(); });
        // The helper lambda is captured by copy so the operation can still use it after this
        // function returns.
        QTest::newRow("insert") << Operation([=](db::DataSet& rows) {
            rows.moveTo(5);
            rows.insert();
            edit(rows, "Inserida");
        });
        QTest::newRow("append and post") << Operation([=](db::DataSet& rows) {
            rows.append();
            edit(rows, "Anexada");
            rows.post();
        });
        QTest::newRow("cancelled insert") << Operation([](db::DataSet& rows) {
            rows.moveTo(7);
            rows.insert();
            rows.cancel();
        });
        QTest::newRow("posted edit") << Operation([=](db::DataSet& rows) {
            rows.moveTo(2);
            rows.edit();
            edit(rows, "Alterada");
            rows.post();
        });
        QTest::newRow("cancelled edit") << Operation([=](db::DataSet& rows) {
            rows.edit();
            edit(rows, "Descartada");
            rows.cancel();
        });
        QTest::newRow("remove") << Operation([](db::DataSet& rows) {
            rows.moveTo(3);
            rows.remove();
        });
        QTest::newRow("remove the last row fetched") << Operation([](db::DataSet& rows) {
            rows.moveTo(99);
            rows.remove();
        });
        QTest::newRow("close") << Operation([](db::DataSet& rows) { rows.close(); });
        QTest::newRow("close and open") << Operation([](db::DataSet& rows) {
            rows.close();
            rows.open();
        });
        // Changes made while controls are disabled send no per-change events. After
        // `enableControls` the model must still match the rows.
        QTest::newRow("changes while controls are disabled") << Operation([](db::DataSet& rows) {
            rows.disableControls();
            rows.moveTo(150);
            rows.remove();
            rows.moveTo(1);
            rows.remove();
            rows.enableControls();
        });
    }
    // Uses the model alone, without a view. The tester reports any inconsistent signal as a QtTest
    // failure during the operation.
    void modelFollowsEveryChangeOfTheRows() {
        QFETCH(Operation, operation);
        GeneratedDataSet rows(250);
        DataSource source(&rows);
        DataGridModel model;
        model.setDataSource(&source);
        model.setColumns(listColumns());
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        rows.open();

        operation(rows);

        // Both the row count and every NAME cell must match the dataset's fetched rows, whatever
        // the operation did.
        QCOMPARE(model.rowCount(), rows.fetchedRows());
        for (int row = 0; row < rows.fetchedRows(); ++row)
            QCOMPARE(model.data(model.index(row, kName)).toString(),
                     rows.valueAt(row, kName).toString());
    }

    // Row 3's PRICE is 3 * 1000 + 0.5 = 3000.5. It shows as "3.000,50" through the field's format
    // and locale, while the edit role gives the raw number.
    void cellsShowTheirFieldsInEveryRow() {
        GeneratedDataSet rows(10);
        DataSource source(&rows);
        DataGridModel model;
        model.setDataSource(&source);
        GridColumn price = column("PRICE");
        price.title = "Preço";
        price.alignment = Qt::AlignRight | Qt::AlignVCenter;
        price.centredTitle = true;
        GridColumn flag = column("FLAG");
        flag.checkBox = true;
        model.setColumns({price, flag, column("TEMPO")});
        rows.open();
        rows.fieldByName("PRICE").setDisplayFormat("#,##0.00");

        // Row 3 is not the current row: it is formatted all the same.
        QCOMPARE(model.data(model.index(3, 0)).toString(), QString("3.000,50"));
        QCOMPARE(model.data(model.index(3, 0), Qt::EditRole).toString(), QString("3000.5"));
        QCOMPARE(model.data(model.index(3, 0), Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        // A check-box column shows no text, only a check state from "0" or "1": row 1 holds "0",
        // row 2 holds "1".
        QCOMPARE(model.data(model.index(1, 1), Qt::CheckStateRole), QVariant(Qt::Unchecked));
        QCOMPARE(model.data(model.index(2, 1), Qt::CheckStateRole), QVariant(Qt::Checked));
        QCOMPARE(model.data(model.index(2, 1)), QVariant());
        // Row 1 is odd, so its TEMPO is null and shows as empty text.
        QCOMPARE(model.data(model.index(1, 2)).toString(), QString());

        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Preço");
        // `centredTitle` centres the title whatever the cell alignment is.
        QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignCenter));
        // A column without a title shows the field's display label, and the header follows a label
        // changed later.
        rows.fieldByName("FLAG").setDisplayLabel("Sinal");
        QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Sinal");
    }

    // With no columns set, the model has none until the dataset opens, then one per field, titled
    // with the field names.
    void withoutColumnsEveryFieldIsShown() {
        GeneratedDataSet rows(3);
        DataSource source(&rows);
        DataGridModel model;
        model.setDataSource(&source);
        QCOMPARE(model.columnCount(), 0);
        rows.open();
        QCOMPARE(model.columnCount(), rows.fieldCount());
        QCOMPARE(model.headerData(kName, Qt::Horizontal, Qt::DisplayRole).toString(), "NAME");
        QCOMPARE(model.data(model.index(2, kName)).toString(), GeneratedDataSet::name(2));
    }

    void checkBoxCellWritesOneOrZero_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("readOnlyColumn");
        QTest::addColumn<bool>("readOnlyGrid");
        QTest::addColumn<QString>("stored");
        QTest::newRow("tick") << 1 << int(Qt::Checked) << false << false << "1";
        QTest::newRow("clear") << 2 << int(Qt::Unchecked) << false << false << "0";
        QTest::newRow("read-only column") << 1 << int(Qt::Checked) << true << false << "0";
        QTest::newRow("read-only grid") << 1 << int(Qt::Checked) << false << true << "0";
    }
    // A check-box cell is user-checkable only when neither the column nor the grid is read-only.
    // Checking it moves the dataset to that row, starts an edit and writes "1" or "0".
    void checkBoxCellWritesOneOrZero() {
        QFETCH(int, row);
        QFETCH(int, state);
        QFETCH(bool, readOnlyColumn);
        QFETCH(bool, readOnlyGrid);
        QFETCH(QString, stored);
        GeneratedDataSet rows(10);
        DataSource source(&rows);
        DataGridModel model;
        model.setDataSource(&source);
        GridColumn flag = column("FLAG");
        flag.checkBox = true;
        flag.readOnly = readOnlyColumn;
        model.setColumns({flag});
        model.setReadOnly(readOnlyGrid);
        rows.open();

        const bool editable = !readOnlyColumn && !readOnlyGrid;
        const QModelIndex cell = model.index(row, 0);
        QCOMPARE(bool(model.flags(cell) & Qt::ItemIsUserCheckable), editable);
        QCOMPARE(model.setData(cell, state, Qt::CheckStateRole), editable);
        if (editable) {
            QCOMPARE(rows.recNo(), row);
            QCOMPARE(rows.state(), db::DataSetState::Edit);
        }
        // Field index 2 is FLAG. A refused write must leave the generated value.
        QCOMPARE(rows.valueAt(row, 2).toString(), editable ? stored : GeneratedDataSet::flag(row));
    }

    // ID is an integer field, so "quatro" is refused. `setData` returns false, the error is
    // reported once through the Guard, and row 4 keeps 4 + 1 = 5.
    void refusedCellIsReportedAndNotWritten() {
        GeneratedDataSet rows(10);
        DataSource source(&rows);
        DataGridModel model;
        model.setDataSource(&source);
        model.setColumns({column("ID")});
        rows.open();

        QVERIFY(!model.setData(model.index(4, 0), "quatro", Qt::EditRole));
        QCOMPARE(errors_.size(), 1);
        QCOMPARE(rows.valueAt(4, 0).toLongLong(), 5);
    }

    // The grid's current row and the dataset's record follow each other both ways, and a move by
    // the dataset keeps the grid's column.
    void currentRowIsTheDataSetsCurrentRow() {
        GeneratedDataSet rows(250);
        DbGrid grid;
        DataSource source(&rows);
        grid.setDataSource(&source);
        grid.setColumns(listColumns());
        showGrid(grid);
        rows.open();
        QCOMPARE(grid.currentIndex().row(), 0);

        grid.setCurrentIndex(grid.model()->index(7, 2));
        QCOMPARE(rows.recNo(), 7);

        rows.moveTo(150);
        QCOMPARE(grid.currentIndex().row(), 150);
        QCOMPARE(grid.selectedColumn(), 2);

        // The inserted record takes position 150, so the current row stays there. After cancel, it
        // must again match `recNo`.
        rows.insert();
        QCOMPARE(grid.currentIndex().row(), 150);
        rows.cancel();
        QCOMPARE(grid.currentIndex().row(), rows.recNo());

        // A `db::Abort` thrown before a move refuses the move quietly: both stay on row 150 and
        // nothing is reported.
        rows.beforeScroll = [](db::DataSet&) { throw db::Abort(); };
        grid.setCurrentIndex(grid.model()->index(3, 2));
        QCOMPARE(rows.recNo(), 150);
        QCOMPARE(grid.currentIndex().row(), 150);
        QVERIFY(errors_.isEmpty());
    }

    // Widths and visibility come from the columns before open. Changes made by the user, before
    // open or while the dataset is closed, must survive the next open.
    void columnsKeepTheirLayoutWhenTheRowsAreReadAgain() {
        GeneratedDataSet rows(10);
        DbGrid grid;
        DataSource source(&rows);
        grid.setDataSource(&source);
        std::vector<GridColumn> columns = listColumns();
        columns[0].width = 78;
        columns[3].visible = false;
        grid.setColumns(columns);
        QCOMPARE(grid.columnWidth(0), 78);

        grid.setColumnWidth(1, 464);
        rows.open();
        QCOMPARE(grid.columnWidth(0), 78);
        QCOMPARE(grid.columnWidth(1), 464);
        QVERIFY(grid.isColumnHidden(3));

        rows.close();
        grid.setColumnHidden(3, false);
        grid.setColumnWidth(1, 259);
        rows.open();
        QCOMPARE(grid.columnWidth(1), 259);
        QVERIFY(!grid.isColumnHidden(3));
    }

    // Band captions stand in the grid's place, right above it, each over the columns it
    // groups on screen, as the columns are resized and the grid scrolls sideways.
    void bandsStandOverTheirColumns() {
        // Four columns of 120 pixels (480 in all) do not fit a 300-pixel window, so the grid can
        // scroll sideways.
        GeneratedDataSet rows(10);
        DataSource source(&rows);
        QWidget window;
        auto* grid = new DbGrid;
        (new QVBoxLayout(&window))->addWidget(grid);
        grid->setDataSource(&source);
        std::vector<GridColumn> columns = listColumns();
        for (GridColumn& each : columns)
            each.width = 120;
        grid->setColumns(columns);
        rows.open();
        // Each band is given as first column, last column and caption.
        ui::GridBands* bands =
            ui::GridBands::above(grid, "TestDataGrid", {{0, 1, "Primeira"}, {2, 3, "Segunda"}});
        window.resize(300, 200);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(bands->parentWidget(), grid->parentWidget());
        // `QRect::bottom()` is inclusive, so the bands end one pixel above the grid's top.
        QCOMPARE(bands->geometry().bottom() + 1, grid->geometry().top());
        QCOMPARE(bands->caption(1), QString("Segunda"));
        const QHeaderView* header = grid->horizontalHeader();
        // Compares a band's left and right edges with the left edge of its first column and the
        // right edge of its last, all mapped into the window. `topRight().x()` is inclusive, hence
        // the + 1.
        const auto overItsColumns = [&](int band, int first, int last) {
            const QRect rect = bands->bandRect(band);
            const int left =
                header->mapTo(&window, QPoint(header->sectionViewportPosition(first), 0)).x();
            const int right = header
                                  ->mapTo(&window, QPoint(header->sectionViewportPosition(last) +
                                                              header->sectionSize(last),
                                                          0))
                                  .x();
            return bands->mapTo(&window, rect.topLeft()).x() == left &&
                   bands->mapTo(&window, rect.topRight()).x() + 1 == right;
        };
        QVERIFY(overItsColumns(0, 0, 1));
        QVERIFY(overItsColumns(1, 2, 3));
        // Widening a column must move the second band and widen the first.
        grid->setColumnWidth(1, 200);
        QVERIFY(overItsColumns(0, 0, 1));
        QVERIFY(overItsColumns(1, 2, 3));
        // After scrolling to the far right, the header's offset is positive, and the band must
        // still sit over its columns.
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        QVERIFY(header->offset() > 0);
        QVERIFY(overItsColumns(1, 2, 3));
    }

    // A click on a title emits `titleClicked` with its column. A double click on a cell of the
    // read-only grid emits `gridDoubleClicked` and moves the dataset to that row.
    void titleClickAndDoubleClickAreSignalled() {
        GeneratedDataSet rows(10);
        DbGrid grid;
        DataSource source(&rows);
        grid.setDataSource(&source);
        grid.setColumns(listColumns());
        grid.setReadOnly(true);
        showGrid(grid);
        rows.open();
        QSignalSpy titles(&grid, &DbGrid::titleClicked);
        QSignalSpy doubleClicks(&grid, &DbGrid::gridDoubleClicked);

        QHeaderView* header = grid.horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        QCOMPARE(titles.size(), 1);
        QCOMPARE(titles[0][0].toInt(), 2);

        const QPoint cell = grid.visualRect(grid.model()->index(4, 1)).center();
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(doubleClicks.size(), 1);
        QCOMPARE(rows.recNo(), 4);
    }

    // The title's sort arrow points up for an ascending order and down for a descending one.
    void sortArrowPointsTheOrdersWay_data() {
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<bool>("pointsUp");
        QTest::newRow("ascending") << Qt::AscendingOrder << true;
        QTest::newRow("descending") << Qt::DescendingOrder << false;
    }
    // A blank title (" ") leaves the sort arrow as the only dark shape, so its rows of dark pixels
    // describe the arrow alone.
    void sortArrowPointsTheOrdersWay() {
        QFETCH(Qt::SortOrder, order);
        QFETCH(bool, pointsUp);
        GeneratedDataSet rows(3);
        DbGrid grid;
        DataSource source(&rows);
        grid.setDataSource(&source);
        GridColumn untitled = column("NAME");
        untitled.title = " ";
        untitled.width = 120;
        grid.setColumns({untitled});
        showGrid(grid);
        rows.open();
        QHeaderView* header = grid.horizontalHeader();
        header->setSortIndicatorShown(true);
        header->setSortIndicator(0, order);

        // The rows of dark pixels inside the title: the arrow, and nothing else.
        const QImage title =
            header->grab(QRect(2, 2, header->sectionSize(0) - 4, header->height() - 4)).toImage();
        QList<int> widths;
        for (int y = 0; y < title.height(); ++y) {
            int dark = 0;
            for (int x = 0; x < title.width(); ++x)
                dark += title.pixelColor(x, y).lightness() < 128 ? 1 : 0;
            if (dark > 0)
                widths << dark;
        }
        // At least two rows are needed to tell the wide end from the narrow one. An upward arrow
        // is narrow at the top: first width < last width.
        QVERIFY(widths.size() >= 2);
        QCOMPARE(widths.first() < widths.last(), pointsUp);
    }

    // Typing in the cell editor starts an edit but leaves row 2's stored NAME unchanged. The post
    // collects the editor's text and writes it.
    void typingInACellEditsTheRecordAndAPostWritesIt() {
        GeneratedDataSet rows(10);
        DbGrid grid;
        DataSource source(&rows);
        grid.setDataSource(&source);
        grid.setColumns(listColumns());
        showGrid(grid);
        rows.open();
        const QModelIndex cell = grid.model()->index(2, kName);
        grid.setCurrentIndex(cell);
        grid.edit(cell);
        // The editor is a `QLineEdit` created inside the viewport. Selecting all first makes the
        // typed text replace the name.
        auto* editor = grid.viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "Digitada");
        QCOMPARE(rows.state(), db::DataSetState::Edit);
        QCOMPARE(rows.valueAt(2, kName).toString(), GeneratedDataSet::name(2));

        rows.post();
        QCOMPARE(rows.valueAt(2, kName).toString(), QString("Digitada"));
    }

    void enterAndNextColumnMoveBetweenCells_data() {
        QTest::addColumn<bool>("enter");
        QTest::addColumn<int>("fromColumn");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("toColumn");
        // Column 1 is hidden.
        QTest::newRow("enter skips a hidden column") << true << 0 << 3 << 2;
        QTest::newRow("enter from the last column") << true << 3 << 4 << 0;
        QTest::newRow("next column skips a hidden one") << false << 0 << 3 << 2;
        QTest::newRow("next column from the last one") << false << 3 << 3 << 0;
    }
    // Column 1 is hidden. Enter moves to the next visible cell and wraps from the last column to
    // column 0 of the next row, while `selectNextColumn` wraps within the same row. Either way the
    // dataset's record follows the grid's row.
    void enterAndNextColumnMoveBetweenCells() {
        QFETCH(bool, enter);
        QFETCH(int, fromColumn);
        QFETCH(int, toRow);
        QFETCH(int, toColumn);
        GeneratedDataSet rows(10);
        DbGrid grid;
        DataSource source(&rows);
        grid.setDataSource(&source);
        std::vector<GridColumn> columns = listColumns();
        columns[1].visible = false;
        grid.setColumns(columns);
        grid.setEnterMovesToNextCell(true);
        showGrid(grid);
        rows.open();
        grid.setCurrentIndex(grid.model()->index(3, fromColumn));

        if (enter)
            QTest::keyClick(&grid, Qt::Key_Return);
        else
            grid.selectNextColumn();
        QCOMPARE(grid.currentIndex(), grid.model()->index(toRow, toColumn));
        QCOMPARE(rows.recNo(), toRow);
    }

    void cellPainterGetsTheColumnsField() {
        GeneratedDataSet rows(5);
        DbGrid grid;
        DataSource source(&rows);
        grid.setDataSource(&source);
        grid.setColumns(listColumns());
        QSet<QString> painted;
        bool consistent = true;
        // The painter must get, for each cell, the field of that cell's column and an option whose
        // text is the cell's display text.
        grid.setCellPainter([&](QPainter&, const QStyleOptionViewItem& option,
                                const QModelIndex& index, db::Field& field) {
            painted << field.fieldName();
            consistent = consistent &&
                         field.fieldName() == grid.columns()[index.column()].fieldName &&
                         option.text == index.data().toString();
            return field.fieldName() == "NAME";
        });
        showGrid(grid);
        rows.open();
        // `grab()` paints synchronously, so every visible column has reached the painter by the
        // next line.
        grid.grab();
        QCOMPARE(painted, QSet<QString>({"ID", "NAME", "KIND", "FLAG"}));
        QVERIFY(consistent);
    }

    // The grid paints its cells of one line of text and its lines itself: the rows look as a
    // table view with the same model, columns and font paints them, also scrolled, with hidden
    // columns, a current cell and fewer rows than fit.
    void rowsLookAsATableViewPaintsThem_data() {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("scrolledTo");
        QTest::newRow("more rows than fit, scrolled") << 60 << 37;
        QTest::newRow("fewer rows than fit") << 4 << 0;
    }
    // The comparison is pixel for pixel, so the table view is given everything that affects the
    // picture: model, font, row height, column widths and hidden columns, header height, size,
    // current cell and scroll positions.
    void rowsLookAsATableViewPaintsThem() {
        QFETCH(int, rowCount);
        QFETCH(int, scrolledTo);
        GeneratedDataSet rows(rowCount);
        DbGrid grid;
        DataSource source(&rows);
        grid.setDataSource(&source);
        GridColumn price = column("PRICE");
        price.alignment = Qt::AlignRight | Qt::AlignVCenter;
        GridColumn name = column("NAME");
        name.width = 40;  // too narrow for most names: the style elides them
        GridColumn id = column("ID");
        id.width = 250;  // the columns are wider than the grid: it scrolls sideways
        grid.setColumns({id, name, column("KIND"), price, column("TEMPO")});
        grid.setColumnHidden(2, true);
        showGrid(grid);
        rows.open();
        rows.moveTo(scrolledTo);

        QTableView table;
        table.setModel(grid.model());
        table.setFont(grid.font());
        table.verticalHeader()->hide();
        table.verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
        for (int column = 0; column < grid.model()->columnCount(); ++column) {
            table.setColumnWidth(column, grid.columnWidth(column));
            table.setColumnHidden(column, grid.isColumnHidden(column));
        }
        table.horizontalHeader()->setFixedHeight(grid.horizontalHeader()->height());
        table.resize(grid.size());
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Makes the table's current cell the grid's, so the current-cell highlight is compared
        // too.
        table.selectionModel()->setCurrentIndex(grid.currentIndex(),
                                                QItemSelectionModel::ClearAndSelect);
        // The scroll bars get their ranges only once the pending layout runs. Until then, setting
        // their values could be clamped.
        QCoreApplication::processEvents();  // the scroll bars' ranges
        // Copies the grid's vertical position, which `moveTo(scrolledTo)` gave it, so both views
        // start at the same row.
        table.verticalScrollBar()->setValue(grid.verticalScrollBar()->value());
        for (QTableView* view : {static_cast<QTableView*>(&grid), &table})
            view->horizontalScrollBar()->setValue(1);  // the first column out of sight
        QCOMPARE(grid.viewport()->grab().toImage(), table.viewport()->grab().toImage());
    }

    // The grid paints a cell of one line of text that fits itself, with fewer text layouts
    // than the style: it must look the same as the style's painting, pixel for pixel. Any
    // other cell is left to the style.
    void cellLooksAsTheStylePaintsIt_data() {
        // Cases marked false must make the grid's painter decline and leave the cell to the style:
        // text wider or lower than the cell, a line break, a check box, focus, or an open editor.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("features");
        QTest::addColumn<bool>("paintedByTheGrid");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        const int normal = QStyle::State_Enabled | QStyle::State_Active;
        const int selected = normal | QStyle::State_Selected;
        const int text = QStyleOptionViewItem::HasDisplay;
        const int wrapped = text | QStyleOptionViewItem::WrapText;  // as a table view asks
        const QString description = QStringLiteral("Frigorífico Pantanal – Câmara 3");
        const QSize row(300, 17);
        QTest::newRow("left") << description << left << row << normal << wrapped << true;
        QTest::newRow("right") << QStringLiteral("1.234.567,89") << right << QSize(120, 17)
                               << normal << wrapped << true;
        QTest::newRow("centred") << QStringLiteral("S") << int(Qt::AlignCenter) << QSize(40, 17)
                                 << normal << wrapped << true;
        QTest::newRow("not wrapped") << description << left << row << normal << text << true;
        QTest::newRow("a tall cell")
            << description << left << QSize(300, 60) << normal << wrapped << true;
        QTest::newRow("selected") << description << left << row << selected << wrapped << true;
        QTest::newRow("selected, window inactive")
            << description << left << row << int(selected & ~QStyle::State_Active) << wrapped
            << true;
        QTest::newRow("disabled") << description << left << row << int(QStyle::State_None)
                                  << wrapped << true;
        QTest::newRow("empty, selected")
            << QString() << left << QSize(80, 17) << selected << wrapped << true;
        QTest::newRow("right-to-left text") << QStringLiteral("שלום עולם 123") << left
                                            << QSize(200, 17) << normal << wrapped << true;
        QTest::newRow("combining marks and emoji") << QStringLiteral("Ca\u0301mara 🐄 №5") << right
                                                   << QSize(150, 17) << normal << wrapped << true;
        QTest::newRow("wider than the cell")
            << description << left << QSize(90, 17) << normal << wrapped << false;
        QTest::newRow("one long word, not wrapped")
            << QString(80, u'W') << left << QSize(70, 17) << normal << text << false;
        QTest::newRow("narrower than the margins")
            << description << left << QSize(3, 17) << normal << wrapped << false;
        QTest::newRow("lower than its text")
            << description << left << QSize(300, 8) << normal << wrapped << false;
        QTest::newRow("a line break")
            << QStringLiteral("a\nb") << left << row << normal << text << false;
        QTest::newRow("a check box") << QString() << left << row << normal
                                     << int(QStyleOptionViewItem::HasCheckIndicator) << false;
        QTest::newRow("the focus frame")
            << description << left << row << int(normal | QStyle::State_HasFocus) << wrapped
            << false;
        QTest::newRow("being edited") << description << left << row
                                      << int(normal | QStyle::State_Editing) << wrapped << false;
    }
    // Paints the same item option twice on white images, once through the style and once through
    // `paintOneLineTextCell`. If the function paints, the images must match exactly; if it
    // declines, it must not have drawn anything.
    void cellLooksAsTheStylePaintsIt() {
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(QSize, size);
        QFETCH(int, state);
        QFETCH(int, features);
        QFETCH(bool, paintedByTheGrid);
        DbGrid grid;
        showGrid(grid);
        QStyleOptionViewItem cell;
        // `initFrom` copies the grid's palette, direction and state. The state is then overridden
        // by the test row.
        cell.initFrom(&grid);
        cell.widget = &grid;
        cell.font = grid.font();
        cell.rect = QRect(QPoint(0, 0), size);
        cell.state = QStyle::State(state);
        cell.features = QStyleOptionViewItem::ViewItemFeatures(features);
        cell.text = text;
        cell.displayAlignment = Qt::Alignment(alignment);
        cell.textElideMode = Qt::ElideRight;

        // Each call paints on a fresh white image of the cell's size, so the two paintings and the
        // blank reference compare on equal terms.
        const auto painted = [&](const std::function<void(QPainter&)>& paint) {
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            paint(painter);
            return image;
        };
        const QImage byStyle = painted([&](QPainter& painter) {
            grid.style()->drawControl(QStyle::CE_ItemViewItem, &cell, &painter, &grid);
        });
        bool paintedByUs = false;
        const QImage ours = painted(
            [&](QPainter& painter) { paintedByUs = ui::paintOneLineTextCell(painter, cell); });
        QCOMPARE(paintedByUs, paintedByTheGrid);
        if (paintedByUs)
            QCOMPARE(ours, byStyle);
        else
            QCOMPARE(ours, painted([](QPainter&) {}));
    }
};

QTEST_MAIN(TestDataGrid)
#include "tst_data_grid.moc"
