// The lookup dialogs: what Open returns, the search panel's condition, sorting by a title,
// the single-row pick, the hidden ROWID column, and typed searches that reach SQL only as
// the text they say, on both databases.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "ModalWindows.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/SqlText.h"
#include "platform/db/Error.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Language.h"
#include "support/RecordedErrors.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using SqlText::kClausulaOrderBy;
using SqlText::kClausulaWhere;
using test::ModalWindows;
using test::TestDatabase;

namespace {

// The query most tests open: two aliased columns whose quoted, accented names are what the column
// list shows and what a search condition quotes, as in WHERE Upper("Descrição").
const QString sampleSql =
    QStringLiteral("SELECT ID \"Código\", NOME \"Descrição\" FROM VELTA.AMOSTRA");

// The sample rows: accented words in several mixes of capitals, a quote, SQL-looking texts,
// LIKE's wildcards and a null name.
void insertSampleRows() {
    // Entry n, counted from zero, becomes ID n + 1, so the null name is ID 5 and the SQL-looking
    // texts are IDs 10 and 11; every expected code list in the tests rests on this numbering.
    const QStringList names{"Água Benta",
                            "ÁGUA fria",
                            "agua",
                            "d'água",
                            QString(),
                            "Pão",
                            "50% off",
                            "a_b",
                            "axb",
                            "/* Clausula WHERE */",
                            "x; DELETE FROM VELTA.AMOSTRA; --"};
    // The values go in as the named parameters :ID and :NOME, not as part of the statement text.
    for (int id = 1; id <= names.size(); ++id)
        test::execute("INSERT INTO VELTA.AMOSTRA (ID, NOME) VALUES (:ID, :NOME)",
                      {{"ID", id}, {"NOME", names[id - 1]}});
}

// Each test builds its own, on the backend of its data row; the member is constructed before the
// body runs, so the table exists before the rows go in.
struct SampleDatabase {
    explicit SampleDatabase(Backend backend) : database(backend) {
        database.createSampleTable();
        insertSampleRows();
    }
    TestDatabase database;
};

// Read after the hostile searches: eleven rows still there shows that none of the typed texts
// deleted anything.
int sampleRows() {
    return test::scalar("SELECT COUNT(*) FROM VELTA.AMOSTRA").toInt();
}

template <typename Widget>
Widget* control(QWidget* dialog, const char* name) {
    // qFatal ends the run at once and names the control, instead of a null dereference later
    // inside a callback.
    auto* widget = dialog->findChild<Widget*>(name);
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

QLineEdit* wordSearch(QWidget* dialog) {
    return control<QLineEdit>(dialog, "Word_Search");
}

// Types the text into the search text and presses Enter there, as a user would.
void search(QWidget* dialog, const QString& text) {
    // Focus first, so the Return key reaches the search text as it would from the user; keyClick
    // sends both the press and the release to that widget.
    wordSearch(dialog)->setFocus();
    wordSearch(dialog)->setText(text);
    QTest::keyClick(wordSearch(dialog), Qt::Key_Return);
}

void chooseCase(QWidget* dialog, const char* option) {
    control<QRadioButton>(dialog, option)->click();
}

void chooseOperator(QWidget* dialog, const QString& operador) {
    auto* operators = control<QComboBox>(dialog, "ComboBox2");
    // findText gives -1 for a text not in the list, and setCurrentIndex(-1) leaves the combo with
    // no current item.
    operators->setCurrentIndex(operators->findText(operador));
}

// The first column of every row the dialog shows, as integers.
QList<int> shownCodes(db::Query& query) {
    QList<int> codes;
    // Walks the dialog's own query from its first row to eof.
    for (query.first(); !query.eof(); query.next())
        codes << query.field(0).asInteger();
    // The query is put back on its first row because the tests that read the codes and then close
    // with OK or Enter expect the first row's code, as variant2Differences does with 6.
    query.first();
    return codes;
}

// The width a cell asks of its column to show its text on one line, as the grid's delegate
// measures it, with the grid line.
int cellWidth(ui::DbGrid* grid, const QModelIndex& index) {
    // initFrom takes the viewport's state, palette and direction, and the grid's font is set on
    // top, so the measure matches the text as the grid draws it.
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.font = grid->font();
    option.widget = grid;
    // The extra pixel counts only when grid lines are drawn: a size hint of 120 asks for 121 with
    // lines shown, 120 without.
    return grid->itemDelegate()->sizeHint(option, index).width() + (grid->showGrid() ? 1 : 0);
}

void clickTitle(ui::DbGrid* grid, int column) {
    QHeaderView* header = grid->horizontalHeader();
    // The click lands in the middle of the section, in the header viewport's coordinates;
    // sectionViewportPosition allows for horizontal scrolling, so a scrolled header still gets the
    // right title.
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
               header->height() / 2));
}

// Opens the lookup as every caller of the module does; user acts in the shown dialog and
// leaves it open for Cancel, or closes it.
template <typename Dialog, typename... Args>
QVariant openLookup(Dialog& dialog, const std::function<void(Dialog&)>& user, Args... args) {
    // The callback runs for each window ModalWindows sees shown; any window other than this
    // dialog, such as an error window, is left alone.
    ModalWindows windows([&](QWidget* window) {
        if (window == &dialog)
            user(dialog);
    });
    // Args are taken by value and passed to Open in order; Open's return value is what the test
    // checks.
    return dialog.Open(args...);
}

QVariant openSample(TF_PesquisaGlobal5& dialog,
                    const std::function<void(TF_PesquisaGlobal5&)>& user,
                    const QString& sql = sampleSql) {
    // Every test using this helper opens with 1, 2, 3, the word-search style and an empty order
    // field; only the statement and the user's actions change.
    return openLookup(dialog, user, sql, 1, 2, 3, pgWordSearch, QString());
}

}  // namespace

// Each slot with a _data twin runs once per data row; most rows run on both backends, each on a
// fresh SampleDatabase.
class TestPesquisaGlobal5 : public QObject {
    Q_OBJECT

private slots:
    void predicado_data() {
        // Each row gives the operator as ComboBox2 shows it, the typed value, and the exact
        // condition expected, trailing blank included.
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("condition");
        QTest::newRow("contendo") << "Contendo"
                                  << "boi"
                                  << "LIKE '%boi%' ";
        QTest::newRow("iniciado") << "Iniciado"
                                  << "boi"
                                  << "LIKE 'boi%' ";
        QTest::newRow("finalizado") << "Finalizado"
                                    << "boi"
                                    << "LIKE '%boi' ";
        QTest::newRow("equal") << "="
                               << "boi"
                               << "= 'boi' ";
        QTest::newRow("not equal") << "<>"
                                   << "1"
                                   << "<> '1' ";
        // Worked case: the blanks, tab, CR and LF at both ends are dropped while the inner space
        // stays, so the literal is 'boi vivo'.
        QTest::newRow("blanks and controls around") << "="
                                                    << " \t boi vivo\r\n"
                                                    << "= 'boi vivo' ";
        QTest::newRow("quote doubled") << "Contendo"
                                       << "d'água"
                                       << "LIKE '%d''água%' ";
        // Worked case: the typed % and _ pass through untouched and Iniciado adds its own %, hence
        // '5_%%'.
        QTest::newRow("wildcards kept") << "Iniciado"
                                        << "5_%"
                                        << "LIKE '5_%%' ";
        // An empty value is still wrapped by Contendo, giving LIKE '%%', which matches any
        // non-null text.
        QTest::newRow("empty") << "Contendo"
                               << ""
                               << "LIKE '%%' ";
    }
    void predicado() {
        QFETCH(QString, operador);
        QFETCH(QString, valor);
        QFETCH(QString, condition);
        // Predicado is called on the class with no dialog or database, so these rows check the
        // produced text alone.
        QCOMPARE(TF_PesquisaBase::Predicado(operador, valor), condition);
    }

    // addBackendRows gives a backend column with one row per database.
    void openingShowsThePanelAndItsChoices_data() { test::addBackendRows(); }
    void openingShowsThePanelAndItsChoices() {
        QFETCH(Backend, backend);
        SampleDatabase sample(backend);
        TF_PesquisaGlobal5 dialog;
        QStringList columns;
        QString column, operador;
        QStringList sql;
        bool panelShown = false;
        bool searchFocused = false;
        // The callback only reads and never closes the dialog, so Open comes back with no pick and
        // the result is null.
        const QVariant result = openSample(dialog, [&](TF_PesquisaGlobal5& shown) {
            auto* columnList = control<QComboBox>(&shown, "ComboBox1");
            for (int item = 0; item < columnList->count(); ++item)
                columns << columnList->itemText(item);
            column = columnList->currentText();
            operador = control<QComboBox>(&shown, "ComboBox2")->currentText();
            sql = shown.Query.sql();
            panelShown = control<QWidget>(&shown, "Panel1")->isVisible();
            searchFocused = wordSearch(&shown)->hasFocus();
        });
        QVERIFY(result.isNull());
        QCOMPARE(columns, QStringList({"Código", "Descrição"}));
        QCOMPARE(column, "Descrição");
        QCOMPARE(operador, "Contendo");
        QVERIFY(panelShown);
        QVERIFY(searchFocused);
        // Tag ends at 1 after this opening with no pick, against 0 after the OK in
        // singleStyleHidesThePanelAndSortsByTheOrderField.
        QCOMPARE(dialog.Tag, 1);
        // The caller's statement is wrapped as a subquery and no condition or order has been added
        // yet, so the list ends at the ORDER BY marker; a search adds its condition after the
        // WHERE marker (six items) and a sort its ORDER BY after the last marker (seven).
        QCOMPARE(sql, QStringList(
                          {"SELECT * FROM (", sampleSql, ")", kClausulaWhere, kClausulaOrderBy}));
        // Once Open has returned, the query is no longer active.
        QVERIFY(!dialog.Query.active());
    }

    void singleStyleHidesThePanelAndSortsByTheOrderField_data() { test::addBackendRows(); }
    void singleStyleHidesThePanelAndSortsByTheOrderField() {
        QFETCH(Backend, backend);
        SampleDatabase sample(backend);
        TF_PesquisaGlobal5 dialog;
        bool panelShown = true;
        bool searchEnabled = true;
        // The template argument is written out because a lambda is not a std::function and cannot
        // deduce Dialog; openSample avoids this by naming the type in its parameter.
        const QVariant result = openLookup<TF_PesquisaGlobal5>(
            dialog,
            [&](TF_PesquisaGlobal5& shown) {
                panelShown = control<QWidget>(&shown, "Panel1")->isVisible();
                // In the pgSingle style the search action is expected disabled along with the
                // hidden panel, and the order field " NOME " is given with blanks around it.
                searchEnabled = shown.Pesquisar1()->isEnabled();
                shown.B_OK()->click();
            },
            QStringLiteral("SELECT ID, NOME FROM VELTA.AMOSTRA WHERE ID IN (2, 6, 9)"), 1, 2, 3,
            pgSingle, QStringLiteral(" NOME "));
        QVERIFY(!panelShown);
        QVERIFY(!searchEnabled);
        QCOMPARE(dialog.Tag, 0);
        // Sorted by NOME, "Pão" < "axb" < "ÁGUA fria" in code-point order, with the first row
        // current.
        QCOMPARE(result.toInt(), 6);
    }

    // What each way of closing gives, and a search with no rows.
    void result_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QVariant>("result");
        // forEachBackend calls the lambda once per backend with a name prefix, so each row name
        // appears once per database and QTest's row names stay distinct.
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(prefix + name));
            };
            *row("one row is picked at once") << backend << "pão"
                                              << "" << QVariant(6);
            *row("two rows, OK takes the first") << backend << "água"
                                                 << "B_OK" << QVariant(1);
            *row("two rows, Enter in the grid") << backend << "água"
                                                << "enter" << QVariant(1);
            *row("two rows, a double click") << backend << "água"
                                             << "double" << QVariant(1);
            *row("no rows, OK gives null") << backend << "nada disso"
                                           << "B_OK" << QVariant();
            *row("Cancel gives null") << backend << "água"
                                      << "B_Cancela" << QVariant();
            *row("Esc gives null") << backend << "água"
                                   << "escape" << QVariant();
        });
    }
    void result() {
        QFETCH(Backend, backend);
        QFETCH(QString, searched);
        QFETCH(QString, closing);
        QFETCH(QVariant, result);
        SampleDatabase sample(backend);
        TF_PesquisaGlobal5 dialog;
        const QVariant picked = openSample(dialog, [&](TF_PesquisaGlobal5& shown) {
            search(&shown, searched);
            // An empty closing does nothing after the search: "pão" finds only ID 6, and the
            // dialog is expected to close by itself and return 6.
            if (closing == "enter") {
                // Focus goes to the grid first so that Return is handled there and not by the
                // search text, where it would run the search again.
                shown.DBGrid1()->setFocus();
                QTest::keyClick(shown.DBGrid1(), Qt::Key_Return);
            } else if (closing == "escape") {
                // Escape is sent to the grid without focusing it first.
                QTest::keyClick(shown.DBGrid1(), Qt::Key_Escape);
            } else if (closing == "double") {
                // The centre of the first row's second cell, in the viewport's coordinates, which
                // is where mouseDClick takes its point.
                const QRect cell =
                    shown.DBGrid1()->visualRect(shown.DBGrid1()->model()->index(0, 1));
                QTest::mouseDClick(shown.DBGrid1()->viewport(), Qt::LeftButton, {}, cell.center());
            } else if (!closing.isEmpty()) {
                // Any other closing names a tool button of the dialog, B_OK or B_Cancela.
                control<QToolButton>(&shown, qPrintable(closing))->click();
            }
        });
        // Nullness is compared first because toInt of a null QVariant is 0, which alone would not
        // tell a null result from a row with code 0.
        QCOMPARE(picked.isNull(), result.isNull());
        if (!result.isNull())
            QCOMPARE(picked.toInt(), result.toInt());
    }

    void emptySearchWithContendoFindsEveryNamedRow_data() { test::addBackendRows(); }
    void emptySearchWithContendoFindsEveryNamedRow() {
        QFETCH(Backend, backend);
        SampleDatabase sample(backend);
        TF_PesquisaGlobal5 dialog;
        QList<int> codes;
        bool localizaEnabled = true;
        openSample(dialog, [&](TF_PesquisaGlobal5& shown) {
            // The search text left empty is expected to disable B_Localiza.
            wordSearch(&shown)->clear();
            localizaEnabled = shown.B_Localiza()->isEnabled();
            // F3 goes to the dialog as a whole and is expected to search even with B_Localiza
            // disabled; with an empty text and Contendo the condition is LIKE '%%', which matches
            // every name but the null of ID 5, hence ten codes.
            QTest::keyClick(&shown, Qt::Key_F3);
            codes = shownCodes(shown.Query);
        });
        QVERIFY(!localizaEnabled);
        QCOMPARE(codes, QList<int>({1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
    }

    // Typed texts that look like SQL find the rows that hold them and change nothing else.
    void hostileSearches_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("caseOption");
        QTest::addColumn<QList<int>>("codes");
        // Worked case: "a_b" with = matches only ID 8, since = takes _ as itself, while with
        // Contendo it becomes LIKE '%a_b%', where _ stands for any one character and "axb", ID 9,
        // matches too.
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(prefix + name));
            };
            *row("single quote") << backend << "d'água"
                                 << "Contendo"
                                 << "RadioIdentico" << QList<int>{4};
            *row("quote closing the literal") << backend << "' OR '1'='1"
                                              << "="
                                              << "RadioIdentico" << QList<int>{};
            *row("line comment") << backend << "--"
                                 << "Contendo"
                                 << "RadioIdentico" << QList<int>{11};
            *row("block comment") << backend << "/*"
                                  << "Iniciado"
                                  << "RadioIdentico" << QList<int>{10};
            *row("semicolon and a statement") << backend << "; DELETE FROM VELTA.AMOSTRA"
                                              << "Contendo"
                                              << "RadioMaiuscula" << QList<int>{11};
            *row("the WHERE marker") << backend << "/* Clausula WHERE */"
                                     << "="
                                     << "RadioIdentico" << QList<int>{10};
            *row("percent is a wildcard") << backend << "50%"
                                          << "Iniciado"
                                          << "RadioIdentico" << QList<int>{7};
            *row("underscore is a wildcard") << backend << "a_b"
                                             << "="
                                             << "RadioIdentico" << QList<int>{8};
            *row("underscore in LIKE") << backend << "a_b"
                                       << "Contendo"
                                       << "RadioIdentico" << QList<int>{8, 9};
            *row("10,000 characters") << backend << QString(10000, u'x') << "Contendo"
                                      << "RadioMaiuscula" << QList<int>{};
            *row("accented capitals typed small") << backend << "água"
                                                  << "Contendo"
                                                  << "RadioMaiuscula" << QList<int>{1, 2, 4};
            *row("accented capitals, mixed") << backend << "pÃO"
                                             << "Iniciado"
                                             << "RadioMaiuscula" << QList<int>{6};
            *row("accented small letters") << backend << "ÁGUA F"
                                           << "Iniciado"
                                           << "RadioMinuscula" << QList<int>{2};
            *row("identical keeps the case") << backend << "Água"
                                             << "Contendo"
                                             << "RadioIdentico" << QList<int>{1};
        });
    }
    void hostileSearches() {
        QFETCH(Backend, backend);
        QFETCH(QString, typed);
        QFETCH(QString, operador);
        QFETCH(QString, caseOption);
        QFETCH(QList<int>, codes);
        SampleDatabase sample(backend);
        // RecordedErrors collects the messages that reach the error window during this test; every
        // text here must run without one.
        test::RecordedErrors errors;
        TF_PesquisaGlobal5 dialog;
        QList<int> shown;
        QStringList sql;
        const QVariant picked = openSample(dialog, [&](TF_PesquisaGlobal5& dialogShown) {
            // Case option, then operator, then the search, so the search runs with both already
            // set.
            chooseCase(&dialogShown, qPrintable(caseOption));
            chooseOperator(&dialogShown, operador);
            search(&dialogShown, typed);
            // The SQL is read straight after the search, before a one-row result ends the dialog
            // and its query.
            sql = dialogShown.Query.sql();
            // A single match closes the dialog at once, so the shown codes are read only while it
            // is still visible.
            if (dialogShown.isVisible())
                shown = shownCodes(dialogShown.Query);
        });
        // One expected code means that row was picked and returned; any other count, zero
        // included, is checked on the rows left shown.
        if (codes.size() == 1)
            QCOMPARE(picked.toInt(), codes.front());
        else
            QCOMPARE(shown, codes);
        QCOMPARE(errors.messages, QStringList());
        // Six items: the five of the opening plus the condition at index 4; the markers still at 3
        // and 5 show that no typed text took a marker's place.
        QCOMPARE(sql.size(), 6);
        QCOMPARE(sql[3], kClausulaWhere);
        QCOMPARE(sql[5], kClausulaOrderBy);
        QCOMPARE(sampleRows(), 11);
    }

    void searchSortSearch_data() { test::addBackendRows(); }
    void searchSortSearch() {
        QFETCH(Backend, backend);
        SampleDatabase sample(backend);
        TF_PesquisaGlobal5 dialog;
        QList<int> searched, sorted, searchedAgain, markerThenName;
        QStringList sql;
        openSample(dialog, [&](TF_PesquisaGlobal5& shown) {
            // With identical case, a small "a" is in IDs 1, 2, 3, 4, 8, 9 and 10; "Pão" holds ã,
            // not a, and ID 11 has only capital A's, so both drop out.
            chooseCase(&shown, "RadioIdentico");
            search(&shown, "a");
            searched = shownCodes(shown.Query);
            // Title 1 is Descrição, so the shown rows are sorted by name.
            clickTitle(shown.DBGrid1(), 1);
            sorted = shownCodes(shown.Query);
            // The new search keeps the sort: ORDER BY "Descrição" stays, so the three names
            // holding B come as "a_b", "axb", "Água Benta".
            chooseCase(&shown, "RadioMaiuscula");
            search(&shown, "B");
            searchedAgain = shownCodes(shown.Query);
            sql = shown.Query.sql();
            // The marker typed as a value is no marker: the next search still replaces it.
            chooseCase(&shown, "RadioIdentico");
            // This text finds no row, since ID 10's name lacks the trailing " x".
            search(&shown, "/* Clausula WHERE */ x");
            search(&shown, "x");
            // "x" is in "axb" and in ID 11's text; still sorted by Descrição, "axb" comes before
            // "x; ...", so 9 before 11.
            markerThenName = shownCodes(shown.Query);
        });
        QCOMPARE(searched, QList<int>({1, 2, 3, 4, 8, 9, 10}));
        // In code-point order: "/* ..." < "a_b" < "agua" < "axb" < "d'água" < "ÁGUA fria"
        // < "Água Benta".
        QCOMPARE(sorted, QList<int>({10, 8, 3, 9, 4, 2, 1}));
        QCOMPARE(searchedAgain, QList<int>({8, 9, 1}));
        QCOMPARE(sql, QStringList({"SELECT * FROM (", sampleSql, ")", kClausulaWhere,
                                   "WHERE Upper(\"Descrição\") LIKE '%B%' ", kClausulaOrderBy,
                                   "ORDER BY \"Descrição\""}));
        QCOMPARE(markerThenName, QList<int>({9, 11}));
    }

    void rowIdIsHiddenYetCounted_data() { test::addBackendRows(); }
    void rowIdIsHiddenYetCounted() {
        QFETCH(Backend, backend);
        SampleDatabase sample(backend);
        TF_PesquisaGlobal5 dialog;
        QStringList columns;
        QString column;
        bool rowIdHidden = false, nameShown = false;
        const QVariant result = openLookup<TF_PesquisaGlobal5>(
            dialog,
            [&](TF_PesquisaGlobal5& shown) {
                auto* columnList = control<QComboBox>(&shown, "ComboBox1");
                for (int item = 0; item < columnList->count(); ++item)
                    columns << columnList->itemText(item);
                column = columnList->currentText();
                // Title 2 is RESTO: the hidden rowid keeps its place as grid column 0, so titles
                // are counted with it.
                clickTitle(shown.DBGrid1(), 2);
                rowIdHidden = shown.DBGrid1()->isColumnHidden(0);
                nameShown = !shown.DBGrid1()->isColumnHidden(1);
                shown.B_OK()->click();
            },
            QStringLiteral("SELECT ID \"rowid\", NOME, 100 - ID RESTO FROM VELTA.AMOSTRA "
                           "WHERE ID < 4"),
            1, 3, 3, pgWordSearch, QString());
        // The column list leaves out rowid although the grid keeps it as a column.
        QCOMPARE(columns, QStringList({"NOME", "RESTO"}));
        QCOMPARE(column, "RESTO");
        QVERIFY(rowIdHidden);
        QVERIFY(nameShown);
        // RESTO is 100 - ID, so 99, 98 and 97 for IDs 1 to 3; sorted by RESTO the first row is ID
        // 3, which OK returns.
        QCOMPARE(result.toInt(), 3);
    }

    void refusedStatementFailsBeforeShowing_data() { test::addBackendRows(); }
    void refusedStatementFailsBeforeShowing() {
        QFETCH(Backend, backend);
        SampleDatabase sample(backend);
        TF_PesquisaGlobal5 dialog;
        // With no callback ModalWindows only notes the windows shown, so its empty list proves
        // that Open threw before the dialog came up.
        ModalWindows windows;
        QVERIFY_THROWS_EXCEPTION(
            db::Error, dialog.Open("SELECT NADA FROM VELTA.AMOSTRA", 1, 2, 3, pgWordSearch, {}));
        QCOMPARE(windows.shown(), QStringList());
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.Query.active());
    }

    // A value that cannot be written as SQL text: the error reaches the error window, the
    // dialog stays open and the cursor is the normal one again.
    void failedSearchRestoresTheCursor() {
        SampleDatabase sample(Backend::Sqlite);
        test::RecordedErrors errors;
        TF_PesquisaGlobal5 dialog;
        bool stayedOpen = false;
        bool cursorBack = false;
        openSample(dialog, [&](TF_PesquisaGlobal5& shown) {
            // QChar(0) sits inside the text, between "a" and "b".
            search(&shown, QString("a") + QChar(0) + "b");
            stayedOpen = shown.isVisible();
            // overrideCursor is null once no override cursor is left set.
            cursorBack = QApplication::overrideCursor() == nullptr;
        });
        QVERIFY(stayedOpen);
        QVERIFY(cursorBack);
        QCOMPARE(errors.messages.size(), 1);
    }

    // The search text, the case option and B_Localiza's state stay for the next opening; the
    // condition and the order do not.
    void nextOpeningKeepsTextAndCase() {
        SampleDatabase sample(Backend::Sqlite);
        TF_PesquisaGlobal5 dialog;
        openSample(dialog, [&](TF_PesquisaGlobal5& shown) {
            // Minuscula, a search and a sort by title 0 are all set here; the callback then ends
            // with the dialog left open, so this opening returns with no pick.
            chooseCase(&shown, "RadioMinuscula");
            search(&shown, "água");
            clickTitle(shown.DBGrid1(), 0);
        });
        QString text;
        bool minuscula = false, localizaEnabled = false;
        QList<int> codes;
        openSample(dialog, [&](TF_PesquisaGlobal5& shown) {
            text = wordSearch(&shown)->text();
            minuscula = control<QRadioButton>(&shown, "RadioMinuscula")->isChecked();
            // The text kept from the earlier opening is not empty, so B_Localiza is expected
            // enabled.
            localizaEnabled = shown.B_Localiza()->isEnabled();
            codes = shownCodes(shown.Query);
        });
        QCOMPARE(text, "água");
        QVERIFY(minuscula);
        QVERIFY(localizaEnabled);
        // Eleven codes, ID 5's null name included, show that the second opening runs with no
        // condition, though the text "água" is still in the search box.
        QCOMPARE(codes.size(), 11);
    }

    // The module makes its lookups at start-up; one not opened yet still hands out its
    // controls, and opens in the language chosen in the meantime, its menus included.
    void controlsAreThereBeforeTheFirstOpening() {
        SampleDatabase sample(Backend::Sqlite);
        TF_PesquisaGlobal5 dialog;
        // These controls are read before any Open has run.
        QCOMPARE(dialog.B_OK()->objectName(), "B_OK");
        QCOMPARE(dialog.DBGrid1()->objectName(), "DBGrid1");
        TF_PesquisaGlobal2 variant2;
        ui::Language language;
        // The language is chosen after both dialogs are built and before variant2 opens.
        language.setLanguage(ui::Language::English);
        QStringList texts;
        openLookup<TF_PesquisaGlobal2>(
            variant2,
            [&](TF_PesquisaGlobal2& shown) {
                texts << shown.windowTitle() << shown.B_Cancela()->text()
                      << control<QRadioButton>(&shown, "RadioMaiuscula")->text()
                      << shown.Localizar1()->text();
            },
            sampleSql, 1, 2, 3, pgWordSearch);
        // The expected texts keep their & accelerator markers and the title's trailing space.
        QCOMPARE(texts, QStringList({"Search ", "&Cancel", "&Upper case", "Find"}));
    }

    // Every code and description of the rows read shows whole, in both dialogs: no column is
    // narrower than its longest text, and the columns fill the grid's width. The longest
    // text is plain, full of pairs that kerning moves, or written with combining accents.
    void columnsShowWholeTexts_data() {
        QTest::addColumn<bool>("variant2");
        QTest::addColumn<QString>("longest");
        const QString plain = QStringLiteral("Temperatura fora do padrão de resfriamento");
        QTest::newRow("TF_PesquisaGlobal5") << false << plain;
        QTest::newRow("TF_PesquisaGlobal2") << true << plain;
        QTest::newRow("kerning") << false << QStringLiteral("AVATAR WAVY TYPE LTDA, AV. TOYOTA Yo");
        QTest::newRow("combining accents")
            << true
            << QStringLiteral("Exporta\u00E7a\u0303o para Sa\u0303o Tome\u0301 e Pri\u0301ncipe");
    }
    void columnsShowWholeTexts() {
        QFETCH(bool, variant2);
        QFETCH(QString, longest);
        SampleDatabase sample(Backend::Sqlite);
        // A nine-digit code and the long name put the widest text of each column in this one row.
        test::execute("INSERT INTO VELTA.AMOSTRA (ID, NOME) VALUES (123456789, :NOME)",
                      {{"NOME", longest}});
        QList<int> shortBy;
        bool filled = false;
        const auto measure = [&](ui::DbGrid* grid) {
            for (int column = 0; column < grid->model()->columnCount(); ++column) {
                int widest = 0;
                for (int row = 0; row < grid->model()->rowCount(); ++row)
                    widest = std::max(widest, cellWidth(grid, grid->model()->index(row, column)));
                // How many pixels the column falls short of its widest cell, zero when it is wide
                // enough.
                shortBy << std::max(0, widest - grid->columnWidth(column));
            }
            // The header's length is the sum of its section sizes, so at least the viewport's
            // width means the columns leave no blank band at the right.
            filled = grid->horizontalHeader()->length() >= grid->viewport()->width();
        };
        if (variant2) {
            TF_PesquisaGlobal2 dialog;
            openLookup<TF_PesquisaGlobal2>(
                dialog, [&](TF_PesquisaGlobal2& shown) { measure(shown.DBGrid1()); }, sampleSql, 1,
                2, 3, pgWordSearch);
        } else {
            TF_PesquisaGlobal5 dialog;
            openSample(dialog, [&](TF_PesquisaGlobal5& shown) { measure(shown.DBGrid1()); });
        }
        QCOMPARE(shortBy, QList<int>({0, 0}));
        QVERIFY(filled);
    }

    // The older dialog: "Contendo" first, the ROWID column listed, a single row left for the
    // user, the search button on the panel and always enabled.
    void variant2Differences_data() { test::addBackendRows(); }
    void variant2Differences() {
        QFETCH(Backend, backend);
        SampleDatabase sample(backend);
        TF_PesquisaGlobal2 dialog;
        QStringList columns, sql;
        QString operador;
        bool stayedOpen = false, pesquisaEnabled = false;
        QList<int> codes;
        const QVariant result = openLookup<TF_PesquisaGlobal2>(
            dialog,
            [&](TF_PesquisaGlobal2& shown) {
                auto* columnList = control<QComboBox>(&shown, "ComboBox1");
                for (int item = 0; item < columnList->count(); ++item)
                    columns << columnList->itemText(item);
                operador = control<QComboBox>(&shown, "ComboBox2")->currentText();
                // In this dialog the search button is expected enabled from the start.
                pesquisaEnabled = shown.B_Pesquisa()->isEnabled();
                wordSearch(&shown)->setText("pão");
                // One row found, yet unlike TF_PesquisaGlobal5 this dialog stays open and leaves
                // the pick to the user.
                shown.B_Pesquisa()->click();
                stayedOpen = shown.isVisible();
                codes = shownCodes(shown.Query);
                sql = shown.Query.sql();
                shown.DBGrid1()->setFocus();
                // Return in the grid picks the current row, which shownCodes left on the first, ID
                // 6.
                QTest::keyClick(shown.DBGrid1(), Qt::Key_Return);
            },
            QStringLiteral("SELECT ID \"ROWID\", NOME FROM VELTA.AMOSTRA"), 1, 2, 1, pgWordSearch);
        QCOMPARE(columns, QStringList({"ROWID", "NOME"}));
        QCOMPARE(operador, "Contendo");
        QVERIFY(pesquisaEnabled);
        QVERIFY(stayedOpen);
        QCOMPARE(codes, QList<int>{6});
        QCOMPARE(sql.size(), 6);
        QCOMPARE(result.toInt(), 6);
        // This dialog has no B_Localiza at all.
        QVERIFY(dialog.findChild<QToolButton*>("B_Localiza") == nullptr);
    }
};

// QTEST_MAIN builds the QApplication and runs each private slot; the .moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestPesquisaGlobal5)
#include "tst_pesquisa_global5.moc"
