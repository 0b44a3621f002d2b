// The list window base: its commands and their states under the session's permissions, the
// ordering by a title click with the SQL markers, Enter, the saved filter criteria.
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "framework/C_EntryGrid5.h"
#include "framework/SqlText.h"
#include "platform/db/MemTable.h"
#include "platform/db/Statement.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "support/RecordedErrors.h"
#include "support/Rows.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using SqlText::kClausulaOrderBy;
using SqlText::kClausulaWhere;
using SqlText::orderedBy;
using test::execute;
using test::forbid;
using test::RecordedErrors;
using test::TestDatabase;

namespace {

ui::GridColumn gridColumn(const char* field) {
    ui::GridColumn column;
    column.fieldName = field;
    return column;
}

// A list window over the sample table, with RESTO running against ID, and two edit boxes
// before the grid.
class SampleList : public TF_EntryGrid5 {
public:
    // Builds the layout in tab order: the two edits first, then the grid, so Tab from "second" and
    // Shift+Tab from "first" both land on the grid. The grid columns sit at indices 0 (ID), 1
    // (NOME) and 2 (RESTO), which the title-click tests address by number. Only the SQL text is
    // set here; the tests expect MainTable to be active once the window is shown.
    explicit SampleList(QStringList sql = sampleSql()) : TF_EntryGrid5("F_SampleList", nullptr) {
        auto* column = new QVBoxLayout(clientArea());
        for (const char* name : {"first", "second"}) {
            auto* edit = new QLineEdit(clientArea());
            edit->setObjectName(name);
            column->addWidget(edit);
        }
        grid = new ui::DbGrid(clientArea());
        grid->setObjectName("DBGrid1");
        grid->setReadOnly(true);
        grid->setColumns({gridColumn("ID"), gridColumn("NOME"), gridColumn("RESTO")});
        grid->setDataSource(DS_MainTable);
        column->addWidget(grid);
        MainTable.setSql(sql);
    }

    // RESTO is 100 - ID, so it runs opposite to ID: with IDs 1 to 12 it goes from 99 down to 88,
    // and ordering by RESTO ascending puts ID 12 first. The trailing empty line stays in place
    // when orderedBy appends its markers after it.
    static QStringList sampleSql() {
        return {"SELECT *", "  FROM (SELECT ID, NOME, 100 - ID RESTO FROM VELTA.AMOSTRA)", ""};
    }

    // The values of a column over every row, in order.
    QStringList column(const QString& field) {
        // Walks MainTable from the first record to eof, so the cursor is left past the last row;
        // callers must not rely on the current record afterwards.
        QStringList values;
        for (MainTable.first(); !MainTable.eof(); MainTable.next())
            values << MainTable.fieldByName(field).asString();
        return values;
    }

    // Looks the edit up by object name among the window's descendants; it returns null for a name
    // not given in the constructor.
    QLineEdit* edit(const char* name) { return findChild<QLineEdit*>(name); }

    // Clicks the middle of the section in viewport coordinates, so the horizontal point already
    // accounts for header scrolling. For example, a section at 120 with width 80 is clicked at x =
    // 160, half the header height down. The section must be visible for the click to reach it.
    void clickTitle(int column) {
        QHeaderView* header = grid->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                   header->height() / 2));
    }

    // Created with the client area as its parent, so Qt's parent ownership deletes it with the
    // window.
    ui::DbGrid* grid;
};

// A list window whose grid titles order through CliqueTitulo, or CliqueTituloCxGrid.
class OrderingList : public SampleList {
public:
    // With toggles set, CliqueTituloCxGrid is used; the tests expect it to write an explicit ASC
    // or DESC and to flip the direction on repeated clicks of one column. CliqueTitulo writes the
    // clause with no direction word. The lambda captures this, so the window serves as the
    // connection's context.
    explicit OrderingList(bool toggles) {
        ui::connectGuarded(grid, &ui::DbGrid::titleClicked, this, [this, toggles](int column) {
            toggles ? CliqueTituloCxGrid(*grid, column) : CliqueTitulo(*grid, column);
        });
    }
};

// A list window that counts the runs of its change command.
class CountingList : public SampleList {
public:
    // Replaces the base command, so a key press that reaches it only bumps the counter, and the
    // test can check it ran exactly once.
    void B_AlteraClick() override { ++alteraClicks; }
    int alteraClicks = 0;
};

// Keyboard and focus tests need an active window, so a window that never becomes active aborts the
// whole run through qFatal rather than failing later with a confusing focus result. Ownership goes
// back to the caller.
template <typename Window>
std::unique_ptr<Window> shown(std::unique_ptr<Window> window) {
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the window did not become active");
    return window;
}

// Counts lines equal to the whole text. A marker embedded in a longer line, as in the "marker
// inside a line" case, is not counted.
int count(const QStringList& sql, const QString& line) {
    return int(std::count(sql.begin(), sql.end(), line));
}

}  // namespace

// Each private slot is a test; a slot ending in _data supplies the named rows that the slot of the
// same base name reads with QFETCH.
class TestEntryGrid5 : public QObject {
    Q_OBJECT

private slots:
    void commandsAndPopupMenu() {
        auto window = TF_Global_Form5::create<SampleList>();
        QCOMPARE(window->objectName(), QString("F_SampleList"));
        QVERIFY(window->findChild<QWidget*>("Template_Panel1"));
        QVERIFY(window->findChild<QWidget*>("Template_Separator1"));
        // Nine entries: the six items checked below, Exportar at index 6 and separators at 3 and
        // 7.
        QCOMPARE(window->PopupMenu1()->actions().size(), 9);
        const QList<QAction*> items = {window->Novo1(),   window->Altera1(),  window->Exclui1(),
                                       window->Filtro1(), window->Imprime1(), window->Sair1()};
        // Listed in the same order as the items, because the loop pairs them by index.
        const QList<QKeySequence> shortcuts = {QKeySequence(Qt::Key_Insert),
                                               QKeySequence(Qt::ALT | Qt::Key_Return),
                                               QKeySequence(Qt::CTRL | Qt::Key_Delete),
                                               QKeySequence(Qt::CTRL | Qt::Key_F),
                                               QKeySequence(Qt::CTRL | Qt::Key_P),
                                               QKeySequence(Qt::ALT | Qt::Key_F4)};
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->shortcut(), shortcuts[i]);
        QVERIFY(window->PopupMenu1()->actions()[3]->isSeparator());
        QCOMPARE(window->PopupMenu1()->actions()[6], window->Exportar1());
        QVERIFY(window->PopupMenu1()->actions()[7]->isSeparator());
        QVERIFY(window->B_Pesquisa_Principal()->isHidden());
        QCOMPARE(window->B_Exclui()->toolTip(), QString("Exclui o registro corrente"));
    }

    void captionsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("captions");
        // The language goes in as an int so it matches the QFETCH type. Captions follow the button
        // order used below, and & marks the mnemonic letter.
        QTest::newRow("pt") << int(ui::Language::Portuguese)
                            << QStringList{"&Novo",   "&Altera",  "&Exclui", "&Localiza",
                                           "&Filtro", "&Imprime", "&Sair"};
        QTest::newRow("es") << int(ui::Language::Spanish)
                            << QStringList{"&Nuevo",  "&Edita",   "&Borra", "En&contra",
                                           "&Filtro", "&Imprime", "&Salir"};
        QTest::newRow("en") << int(ui::Language::English)
                            << QStringList{"&New",    "&Edit",  "&Delete", "&Find",
                                           "&Filter", "&Print", "E&xit"};
    }
    void captionsFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, captions);
        auto window = TF_Global_Form5::create<SampleList>();
        // The window already exists when the language is set, so this checks that captions follow
        // a change made after creation, not just the language at build time.
        ui::Language dispatcher;
        dispatcher.setLanguage(language);
        const QList<QToolButton*> buttons = {
            window->B_Novo(),   window->B_Altera(), window->B_Exclui(), window->B_Localiza(),
            window->B_Filtro(), window->B_Print(),  window->B_Sair()};
        for (int i = 0; i < buttons.size(); ++i)
            QCOMPARE(buttons[i]->text(), captions[i]);
        // The menu's exit item shares its caption with the B_Sair button, the last one in each
        // row.
        QCOMPARE(window->Sair1()->text(), captions.last());
    }

    // Rows in the list, and the permission row of the session (-1: none).
    void commandStates_data() {
        // noInsert and noDelete feed forbid only when noInsert is 0 or more. Only the value 1
        // forbids: the "only 1 forbids" row passes 2 and 2 and still gets all three commands.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("noInsert");
        QTest::addColumn<int>("noDelete");
        QTest::addColumn<bool>("novo");
        QTest::addColumn<bool>("altera");
        QTest::addColumn<bool>("exclui");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "empty register"))
                << backend << 0 << -1 << -1 << true << false << false;
            QTest::newRow(qPrintable(prefix + "empty, inserts forbidden"))
                << backend << 0 << 1 << 0 << false << false << false;
            QTest::newRow(qPrintable(prefix + "rows"))
                << backend << 3 << -1 << -1 << true << true << true;
            QTest::newRow(qPrintable(prefix + "rows, deletes forbidden"))
                << backend << 3 << 0 << 1 << true << true << false;
            QTest::newRow(qPrintable(prefix + "rows, only 1 forbids"))
                << backend << 3 << 2 << 2 << true << true << true;
        });
    }
    // The permission row always passes 1 as its middle argument, so NO_Update is expected true
    // whenever a row exists. Altera is still enabled whenever there are rows. Print follows the
    // same rule as Altera, since both need a record; Filtro and Sair stay enabled even on an empty
    // list.
    void commandStates() {
        QFETCH(Backend, backend);
        QFETCH(int, rows);
        QFETCH(int, noInsert);
        QFETCH(int, noDelete);
        QFETCH(bool, novo);
        QFETCH(bool, altera);
        QFETCH(bool, exclui);
        TestDatabase database(backend);
        database.createSampleTable(rows);
        if (noInsert >= 0)
            forbid(noInsert, 1, noDelete);
        auto window = TF_Global_Form5::create<SampleList>();
        window->show();
        QVERIFY(window->MainTable.active());
        QCOMPARE(window->NO_Insert, noInsert == 1);
        QCOMPARE(window->NO_Update, noInsert >= 0);
        QCOMPARE(window->B_Novo()->isEnabled(), novo);
        QCOMPARE(window->B_Altera()->isEnabled(), altera);
        QCOMPARE(window->B_Exclui()->isEnabled(), exclui);
        QCOMPARE(window->B_Print()->isEnabled(), altera);
        QCOMPARE(window->Novo1()->isEnabled(), novo);
        QCOMPARE(window->Altera1()->isEnabled(), altera);
        QCOMPARE(window->Exclui1()->isEnabled(), exclui);
        QCOMPARE(window->Imprime1()->isEnabled(), altera);
        QVERIFY(window->Filtro1()->isEnabled());
        QVERIFY(window->Sair1()->isEnabled());
    }

    void statesFollowPostsAndDeletes() {
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable(1);
        auto window = TF_Global_Form5::create<SampleList>();
        window->show();
        // States are recomputed on data changes: removing the only row disables Exclui, and
        // appending and posting a row enables it again.
        QVERIFY(window->B_Exclui()->isEnabled());
        window->MainTable.remove();
        QVERIFY(!window->B_Exclui()->isEnabled());
        window->MainTable.append();
        window->MainTable.fieldByName("ID").setAsInteger(5);
        window->MainTable.post();
        QVERIFY(window->B_Exclui()->isEnabled());
    }

    void hiddenButtonKeepsItsState_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("enabled");
        // The two rows go in opposite directions: a hidden button keeps a disabled state even when
        // rows exist, and keeps an enabled state on an empty list.
        QTest::newRow("rows, disabled before") << 3 << false;
        QTest::newRow("no rows, enabled before") << 0 << true;
    }
    void hiddenButtonKeepsItsState() {
        QFETCH(int, rows);
        QFETCH(bool, enabled);
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable(rows);
        auto window = TF_Global_Form5::create<SampleList>();
        // Hidden and set before show, so the state computed at show must leave it untouched.
        window->B_Exclui()->hide();
        window->B_Exclui()->setEnabled(enabled);
        window->show();
        QCOMPARE(window->B_Exclui()->isEnabled(), enabled);
        // The menu item mirrors the hidden button's state, while the visible Altera button still
        // follows the row count.
        QCOMPARE(window->Exclui1()->isEnabled(), enabled);
        QCOMPARE(window->B_Altera()->isEnabled(), rows > 0);
    }

    void failingPermissionQueryEndsTheShow() {
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable(1);
        // Without the permission table the permission query fails during show.
        database.connection().exec("DROP TABLE \"VELTA.PERMISSAO_USUARIO\"");
        // Created before show, so the failure raised while showing is captured.
        RecordedErrors errors;
        auto window = TF_Global_Form5::create<SampleList>();
        window->show();
        QCOMPARE(errors.messages.size(), 1);
        // Exactly one error, and the main query is never opened after the permission query fails.
        QVERIFY(!window->MainTable.active());
    }

    void orderedByBuildsTheLines_data() {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QStringList>("expected");
        // Copied into QString so the "marker inside a line" row can build its line with +.
        const QString where = kClausulaWhere;
        const QString orderBy = kClausulaOrderBy;
        // Rules shown by these rows: without a WHERE marker, orderedBy appends the WHERE marker,
        // the ORDER BY marker and the clause. With a WHERE marker, even one embedded in a line, it
        // adds only the ORDER BY marker and the clause. Everything from the last ORDER BY marker
        // onward is dropped first. A marker on the first line is left alone and does not count.
        // The field is double-quoted, and a non-empty direction follows after a space.
        QTest::newRow("no markers")
            << QStringList{"SELECT *", "FROM T", ""} << ""
            << QStringList{"SELECT *", "FROM T", "", where, orderBy, "ORDER BY \"NOME\""};
        QTest::newRow("WHERE marker and a filter")
            << QStringList{"SELECT *", where, "WHERE A = 1"} << "DESC"
            << QStringList{"SELECT *", where, "WHERE A = 1", orderBy, "ORDER BY \"NOME\" DESC"};
        QTest::newRow("ORDER BY part replaced")
            << QStringList{"SELECT *", where, orderBy, "ORDER BY \"ID\"", "  , X"} << ""
            << QStringList{"SELECT *", where, orderBy, "ORDER BY \"NOME\""};
        // The last marker and its clause are cut, the earlier marker and "X" are kept, and the
        // WHERE marker is then added before a fresh ORDER BY marker.
        QTest::newRow("the last ORDER BY marker counts")
            << QStringList{"SELECT *", orderBy, "X", orderBy, "ORDER BY \"ID\""} << "ASC"
            << QStringList{"SELECT *", orderBy, "X", where, orderBy, "ORDER BY \"NOME\" ASC"};
        QTest::newRow("marker on the first line stays")
            << QStringList{orderBy, "SELECT *"} << ""
            << QStringList{orderBy, "SELECT *", where, orderBy, "ORDER BY \"NOME\""};
        QTest::newRow("marker inside a line")
            << QStringList{"SELECT *", "  " + where + " -- x"} << ""
            << QStringList{"SELECT *", "  " + where + " -- x", orderBy, "ORDER BY \"NOME\""};
    }
    void orderedByBuildsTheLines() {
        QFETCH(QStringList, sql);
        QFETCH(QString, direction);
        QFETCH(QStringList, expected);
        // Without a direction argument the clause has no ASC or DESC, as the rows passing "" show.
        QCOMPARE(orderedBy(sql, "NOME", direction), expected);
    }

    void quotesInTheFieldNameAreDoubled() {
        // An embedded double quote is doubled inside the quoted identifier, so A"B becomes "A""B".
        QCOMPARE(orderedBy({kClausulaWhere}, "A\"B").last(), QString("ORDER BY \"A\"\"B\""));
    }

    // Adds one row per backend in the Backend column.
    void titleClicksOrderTheList_data() { test::addBackendRows(); }
    void titleClicksOrderTheList() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(12);
        auto window = shown(TF_Global_Form5::create<OrderingList>(false));
        // NOME is ordered as text, so the first IDs are 1, 10, 11 and 12 rather than the numeric
        // 1, 2, 3, 4.
        window->clickTitle(1);
        QCOMPARE(window->column("ID").mid(0, 4), QStringList({"1", "10", "11", "12"}));
        QHeaderView* header = window->grid->horizontalHeader();
        QVERIFY(header->isSortIndicatorShown());
        QCOMPARE(header->sortIndicatorSection(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        // Two more clicks must replace the clause rather than pile up: one marker of each kind,
        // and only two lines holding ORDER BY text.
        window->clickTitle(0);
        window->clickTitle(2);
        const QStringList sql = window->MainTable.sql();
        QCOMPARE(count(sql, kClausulaWhere), 1);
        QCOMPARE(count(sql, kClausulaOrderBy), 1);
        QCOMPARE(sql.filter("ORDER BY").size(), 2);
        QCOMPARE(sql.last(), QString("ORDER BY \"RESTO\""));
        // RESTO ascending starts at 100 - 12 = 88, so ID 12 comes first.
        QCOMPARE(window->column("ID").first(), QString("12"));
        QCOMPARE(header->sortIndicatorSection(), 2);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        // No override cursor may be left behind once the ordering has run.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void queryWithAWhereMarkerGetsNoSecond() {
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable(3);
        auto window = shown(TF_Global_Form5::create<OrderingList>(false));
        // Appends the WHERE marker and a filter to the returned list. The query is then reopened
        // with that text, so the click sees an existing marker.
        window->MainTable.setSql(SampleList::sampleSql() << kClausulaWhere << "WHERE ID <> 2");
        window->MainTable.open();
        window->clickTitle(2);
        QCOMPARE(count(window->MainTable.sql(), kClausulaWhere), 1);
        // ID 2 is filtered out; RESTO ascending gives 97 for ID 3 and 99 for ID 1, so ID 3 comes
        // first.
        QCOMPARE(window->column("ID"), QStringList({"3", "1"}));
    }

    void toggledTitleClicksChangeTheDirection_data() { test::addBackendRows(); }
    void toggledTitleClicksChangeTheDirection() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(3);
        auto window = shown(TF_Global_Form5::create<OrderingList>(true));
        QStringList lastLines;
        QStringList firstIds;
        // Three clicks on ID give ASC, DESC, ASC; clicking another column restarts at ASC. With
        // three rows the first IDs are 1, 3, 1, and then 3 for RESTO ascending.
        for (int column : {0, 0, 0, 2}) {
            window->clickTitle(column);
            lastLines << window->MainTable.sql().last();
            firstIds << window->column("ID").first();
        }
        QCOMPARE(lastLines, QStringList({"ORDER BY \"ID\" ASC", "ORDER BY \"ID\" DESC",
                                         "ORDER BY \"ID\" ASC", "ORDER BY \"RESTO\" ASC"}));
        QCOMPARE(firstIds, QStringList({"1", "3", "1", "3"}));
        QCOMPARE(window->grid->horizontalHeader()->sortIndicatorSection(), 2);
        QCOMPARE(window->grid->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    }

    // The statement fails: the error is shown, the query stays closed with the new text and
    // the cursor is the default one again.
    void failingTitleClick() {
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable(3);
        auto window = shown(TF_Global_Form5::create<OrderingList>(false));
        // NADA is not a field of the query, so ordering by it builds a clause the database
        // rejects.
        window->grid->setColumns(
            {gridColumn("ID"), gridColumn("NOME"), gridColumn("RESTO"), gridColumn("NADA")});
        RecordedErrors errors;
        window->clickTitle(3);
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(!window->MainTable.active());
        // The new text is kept even though opening failed.
        QCOMPARE(window->MainTable.sql().last(), QString("ORDER BY \"NADA\""));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // The window opens with the focus in its grid; Tab and Shift+Tab go round the edits and
    // the grid and never stop on a toolbar button.
    void focusOnOpenAndTabStops() {
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable(2);
        auto window = shown(TF_Global_Form5::create<SampleList>());
        // Right after show the focus is already in the grid, before any key is pressed.
        QCOMPARE(QApplication::focusWidget(), window->grid);
        window->edit("first")->setFocus();
        // Shift+Tab from the first edit wraps round to the grid.
        QTest::keyClick(window->edit("first"), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), window->grid);
        window->edit("second")->setFocus();
        QTest::keyClick(window->edit("second"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), window->grid);
    }

    // Alt with either Enter key changes the current record, as "Altera" does.
    void altEnterChangesTheRecord_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Return with Alt, and the keypad Enter, which Qt reports as Key_Enter with
        // KeypadModifier.
        QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier);
        QTest::newRow("Alt+keypad Enter")
            << int(Qt::Key_Enter) << int(Qt::AltModifier | Qt::KeypadModifier);
    }
    void altEnterChangesTheRecord() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable(2);
        auto window = shown(TF_Global_Form5::create<CountingList>());
        QTest::keyClick(window->grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // One key press must run the command exactly once.
        QCOMPARE(window->alteraClicks, 1);
    }

    // Enter in an edit acts as Tab, moving to the next control in tab order.
    void enterMovesToTheNextControl() {
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable();
        auto window = shown(TF_Global_Form5::create<SampleList>());
        window->edit("first")->setFocus();
        QTest::keyClick(window->edit("first"), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window->edit("second"));
    }

    void enterInTheGridSelectsTheNextColumn() {
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable(2);
        auto window = shown(TF_Global_Form5::create<SampleList>());
        window->grid->setFocus();
        QList<int> columns;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(window->grid, Qt::Key_Return);
            columns << window->grid->selectedColumn();
        }
        // Starting from column 0, each Enter selects the next column and wraps after the third,
        // and the focus stays in the grid instead of moving on as it does from an edit.
        QCOMPARE(columns, QList<int>({1, 2, 0}));
        QCOMPARE(QApplication::focusWidget(), window->grid);
    }

    void escapeLeavesTheWindowOpen() {
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable();
        auto window = shown(TF_Global_Form5::create<SampleList>());
        window->edit("first")->setFocus();
        // Escape in an edit must not close the window.
        QTest::keyClick(window->edit("first"), Qt::Key_Escape);
        QVERIFY(window->isVisible());
    }

    void localizaTakesTheFocusAway() {
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable();
        auto window = shown(TF_Global_Form5::create<SampleList>());
        window->edit("second")->setFocus();
        // After Localiza the window has no focus widget.
        window->B_Localiza()->click();
        QCOMPARE(window->focusWidget(), nullptr);
        // Sair closes the window, which the test sees as no longer visible.
        window->Sair1()->trigger();
        QVERIFY(!window->isVisible());
    }

    // The criteria table is empty on show, keeps its rows in memory (its update statements
    // write nothing) and drops them when the window closes.
    void savedCriteria_data() { test::addBackendRows(); }
    // The criteria query is open and empty right after show, with five fields, the second named
    // CAMPO.
    void savedCriteria() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable();
        auto window = TF_Global_Form5::create<SampleList>();
        window->show();
        db::Query& criteria = window->Q_Criterio_Filtro2;
        QVERIFY(criteria.active());
        QVERIFY(criteria.isEmpty());
        QCOMPARE(criteria.fieldCount(), 5);
        QCOMPARE(criteria.field(1).fieldName(), QString("CAMPO"));

        // An in-memory table with the same five string fields, used both as a source and as a
        // target of the copy.
        db::MemTable builder;
        for (const char* name : {"conector", "campo", "operador", "valor1", "valor2"})
            builder.addFieldDef(name, db::FieldType::String, 40);
        builder.open();
        for (const QStringList& row : {QStringList{"", "NOME", "=", "nome 1", ""},
                                       QStringList{"OU", "ID", "ENTRE", "2", "3"}}) {
            builder.append();
            for (int field = 0; field < 5; ++field)
                builder.field(field).setAsString(row[field]);
            builder.post();
        }
        // The first argument is the target and the second the source; the target's rows are
        // replaced, so two copies still leave two rows.
        TF_EntryGrid5::CopiaCriterios(criteria, builder);
        TF_EntryGrid5::CopiaCriterios(criteria, builder);  // replaces, does not add
        // Applying and committing must keep the copied rows in memory.
        criteria.applyUpdates();
        criteria.commitUpdates();
        // An extra row in the builder; the copy back must drop it.
        builder.append();
        builder.field(1).setAsString("DESCARTADO");
        builder.post();
        // Copies the criteria back into the builder, replacing its three rows with the two saved
        // ones.
        TF_EntryGrid5::CopiaCriterios(builder, criteria);
        QStringList copied;
        for (builder.first(); !builder.eof(); builder.next())
            copied << builder.field(0).asString() + "|" + builder.field(1).asString() + "|" +
                          builder.field(4).asString();
        QCOMPARE(copied, QStringList({"|NOME|", "OU|ID|3"}));

        window->close();
        // Closing the window closes the criteria query.
        QVERIFY(!criteria.active());
        window->show();
        // Showing the window again starts with empty criteria, so nothing copied before the close
        // survives.
        QVERIFY(criteria.isEmpty());
    }
};

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestEntryGrid5)
#include "tst_entry_grid5.moc"
