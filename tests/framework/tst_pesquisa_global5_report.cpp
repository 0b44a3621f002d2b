// The multi-select lookup: marks and their buttons, the texts it returns, the status filter
// on the flag column, and its failures, on both databases.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "ModalWindows.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "platform/ui/DbGrid.h"
#include "support/FakeDialogs.h"
#include "support/RecordedErrors.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::ModalWindows;
using test::TestDatabase;

namespace {

// Rows 1 to 6 named "nome N"; rows 3 and 5 inactive.
struct SampleDatabase {
    // Every row gets an explicit QUANTIDADE of 0 or 1, so the status tests that read this column
    // under the alias ATIVO see exactly 1, 2, 4 and 6 as active.
    explicit SampleDatabase(Backend backend) : database(backend) {
        database.createSampleTable(6);
        test::execute(
            "UPDATE VELTA.AMOSTRA SET QUANTIDADE = CASE WHEN ID IN (3, 5) THEN 0 ELSE 1 END");
    }
    // The database lives as long as the SampleDatabase object, so each test keeps it for the whole
    // of its body.
    TestDatabase database;
};

// The leading constant SEL is grid column 0, the check column that mark() sets. ID is column 1 and
// is what the texts hold by default. NOME is column 2, which ResultField 2 picks. SEL is not
// offered in the column list, which holds only ID and NOME.
const QString markedSql = QStringLiteral("SELECT 0 SEL, ID, NOME FROM VELTA.AMOSTRA");
// Aliasing QUANTIDADE as ATIVO is what brings up the status panel and its filter. In a single-row
// result the flag comes back as the third text, "1" for an active row.
const QString statusSql = QStringLiteral("SELECT ID, NOME, QUANTIDADE ATIVO FROM VELTA.AMOSTRA");

// qFatal stops the whole run when a control is missing, so a renamed control shows up at once
// instead of as a null pointer dereference further on.
template <typename Widget>
Widget* control(QWidget* dialog, const char* name) {
    auto* widget = dialog->findChild<Widget*>(name);
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// Return on the word box is what the tests use to run a search. The "a new search" row relies on
// it to drop the marks.
void search(TF_PesquisaGlobal5Report& dialog, const QString& text) {
    auto* word = control<QLineEdit>(&dialog, "Word_Search");
    word->setFocus();
    word->setText(text);
    QTest::keyClick(word, Qt::Key_Return);
}

// Ticks the check box of a row, as a click on it does.
void mark(TF_PesquisaGlobal5Report& dialog, int row) {
    // The row is a model row counted from 0, so mark(dialog, 4) ticks the row whose ID is 5.
    QAbstractItemModel* model = dialog.cxGrid1()->model();
    model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

// Walking from first() to eof() moves the dialog's cursor. Going back to the saved bookmark leaves
// the current row as it was for whatever the test does next. The field defaults to ID.
QList<int> shownCodes(db::Query& query, const QString& field = QStringLiteral("ID")) {
    QList<int> codes;
    const db::Bookmark current = query.bookmark();
    for (query.first(); !query.eof(); query.next())
        codes << query.fieldByName(field).asInteger();
    query.gotoBookmark(current);
    return codes;
}

// The callback acts only when the dialog itself is the modal window shown, leaving other windows
// to ModalWindows. user runs while Open() is still waiting. The returned value is the texts Open()
// gives, or nothing when the dialog closes without a choice.
std::optional<QStringList> openReport(TF_PesquisaGlobal5Report& dialog,
                                      const std::function<void(TF_PesquisaGlobal5Report&)>& user) {
    ModalWindows windows([&](QWidget* window) {
        if (window == &dialog)
            user(dialog);
    });
    return dialog.Open();
}

// Finds the tool button by object name through control(), so a missing name is fatal, and clicks
// it.
void clickButton(TF_PesquisaGlobal5Report& dialog, const char* name) {
    control<QToolButton>(&dialog, name)->click();
}

}  // namespace

// Each test's _data function adds its rows once per backend, so every case runs against both
// databases.
class TestPesquisaGlobal5Report : public QObject {
    Q_OBJECT

private slots:
    void markedRowsGiveTheirColumnInQueryOrder_data() { test::addBackendRows(); }
    // Rows are marked in the order 4, 0, 2, yet the texts come out as "1", "3", "5": they follow
    // query order, not marking order, and take the ID column when no ResultField is set. Open()
    // clears Sql and turns multi-selection off when it returns.
    void markedRowsGiveTheirColumnInQueryOrder() {
        QFETCH(Backend, backend);
        SampleDatabase sample(backend);
        TF_PesquisaGlobal5Report dialog;
        dialog.parametrosPesquisa.Sql = markedSql;
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
        QStringList columns;
        bool checkColumnShown = false, buttonsShown = false;
        const auto result = openReport(dialog, [&](TF_PesquisaGlobal5Report& shown) {
            // The column list is read while the dialog is shown, since it is filled from the open
            // query.
            auto* columnList = control<QComboBox>(&shown, "ComboBox1");
            for (int item = 0; item < columnList->count(); ++item)
                columns << columnList->itemText(item);
            // In multi-selection mode column 0, the SEL column, must be visible so its check boxes
            // can be ticked.
            checkColumnShown = !shown.cxGrid1()->isColumnHidden(0);
            // Shown, each with its picture.
            buttonsShown = control<QWidget>(&shown, "pnlMultiplasSelecao")->isVisible();
            for (const char* button :
                 {"b_SelecionarTodos", "b_DesmarcarTodos", "b_InverterSelecao"})
                buttonsShown =
                    buttonsShown && !control<QToolButton>(&shown, button)->icon().isNull();
            // The rows are marked out of order on purpose, to prove the result is sorted by query
            // position.
            for (int row : {4, 0, 2})
                mark(shown, row);
            shown.B_OK()->click();
        });
        QCOMPARE(columns, QStringList({"ID", "NOME"}));
        QVERIFY(checkColumnShown);
        QVERIFY(buttonsShown);
        QVERIFY(result.has_value());
        QCOMPARE(*result, QStringList({"1", "3", "5"}));
        // Both parameters are reset by Open() itself, so a reused dialog does not keep the old
        // statement or mode.
        QVERIFY(dialog.parametrosPesquisa.Sql.isEmpty());
        QVERIFY(!dialog.parametrosPesquisa.utilizaMultiplasSelecao);
    }

    // The three mark buttons over every row, the current row kept; a new search drops marks.
    void markButtonsAndNewSearch_data() {
        // Each row gives the buttons clicked in turn, whether a search follows, and the NOME texts
        // expected back.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<bool>("searchAgain");
        QTest::addColumn<QStringList>("result");
        // forEachBackend prefixes each row name with the backend. The row lambda returns a pointer
        // to the new QTestData so the rows can be streamed with *row(...) <<.
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(prefix + name));
            };
            *row("select all") << backend << QStringList{"b_SelecionarTodos"} << false
                               << QStringList{"nome 1", "nome 2", "nome 3",
                                              "nome 4", "nome 5", "nome 6"};
            *row("select all, clear all")
                << backend << QStringList{"b_SelecionarTodos", "b_DesmarcarTodos"} << false
                << QStringList{};
            *row("invert the marks") << backend << QStringList{"b_InverterSelecao"} << false
                                     << QStringList{"nome 1", "nome 3", "nome 4", "nome 6"};
            *row("a new search") << backend << QStringList{} << true << QStringList{};
        });
    }
    // Before any button, rows 1 and 4 ("nome 2" and "nome 5") are marked and the cursor is put on
    // row 3. Inverting therefore gives nome 1, 3, 4 and 6. Select-all then clear-all leaves
    // nothing. With no button, a new search drops the two marks, so OK returns an empty list.
    // ResultField 2 makes the texts come from NOME.
    void markButtonsAndNewSearch() {
        QFETCH(Backend, backend);
        QFETCH(QStringList, buttons);
        QFETCH(bool, searchAgain);
        QFETCH(QStringList, result);
        SampleDatabase sample(backend);
        TF_PesquisaGlobal5Report dialog;
        dialog.parametrosPesquisa.Sql = markedSql;
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
        dialog.parametrosPesquisa.ResultField = 2;
        int currentRow = -1;
        const auto texts = openReport(dialog, [&](TF_PesquisaGlobal5Report& shown) {
            mark(shown, 1);
            mark(shown, 4);
            // The current row is set before the buttons so the check at the end can show that
            // marking every row does not move the cursor.
            shown.Query.moveTo(3);
            for (const QString& button : buttons)
                clickButton(shown, qPrintable(button));
            // The row is read before the optional search, which runs a new query and may
            // reposition it.
            currentRow = shown.Query.recNo();
            if (searchAgain)
                search(shown, "nome");
            shown.B_OK()->click();
        });
        QVERIFY(texts.has_value());
        QCOMPARE(*texts, result);
        QCOMPARE(currentRow, 3);
    }

    // A single row in multi-selection mode gives all its columns, marked or not; without
    // multi-selection the current row's columns, flag included. Cancel and Esc give nothing.
    void closing_data() {
        // searched is a text to search for exactly. closing names how the dialog is left: a
        // button, "double" for a double click, "escape" for Esc, or empty when the search alone
        // must close it. result "none" stands for no result at all.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QStringList>("result");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(prefix + name));
            };
            *row("single row, multiple selection") << backend << markedSql << true << "nome 4"
                                                   << "" << QStringList{"0", "4", "nome 4"};
            *row("single row by a search") << backend << statusSql << false << "nome 2"
                                           << "" << QStringList{"2", "nome 2", "1"};
            *row("current row with OK") << backend << statusSql << false << ""
                                        << "B_OK" << QStringList{"1", "nome 1", "1"};
            *row("double click") << backend << statusSql << false << ""
                                 << "double" << QStringList{"1", "nome 1", "1"};
            *row("Cancel") << backend << markedSql << true << ""
                           << "B_Cancela" << QStringList{"none"};
            *row("Esc") << backend << statusSql << false << ""
                        << "escape" << QStringList{"none"};
        });
    }
    // In the two rows with a search, nothing in the callback closes the dialog, so a search that
    // finds one row must close it by itself. In multi-selection mode that row gives every column,
    // SEL included ("0", "4", "nome 4"), although it was never marked.
    void closing() {
        QFETCH(Backend, backend);
        QFETCH(QString, sql);
        QFETCH(bool, multiple);
        QFETCH(QString, searched);
        QFETCH(QString, closing);
        QFETCH(QStringList, result);
        SampleDatabase sample(backend);
        TF_PesquisaGlobal5Report dialog;
        dialog.parametrosPesquisa.Sql = sql;
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = multiple;
        if (!searched.isEmpty())
            dialog.parametrosPesquisa.DefaultOperator = 4;  // "="
        const auto texts = openReport(dialog, [&](TF_PesquisaGlobal5Report& shown) {
            if (!searched.isEmpty())
                search(shown, searched);
            else if (closing == "escape")
                QTest::keyClick(shown.cxGrid1(), Qt::Key_Escape);
            else if (closing == "double")
                shown.DBGrid1DblClick();
            else if (!closing.isEmpty())
                clickButton(shown, qPrintable(closing));
        });
        // value_or prints "none" when nothing came back, so a failed comparison shows which case
        // happened.
        if (result == QStringList{"none"})
            QVERIFY(!texts.has_value());
        else
            QCOMPARE(texts.value_or(QStringList{"none"}), result);
        // The statement is cleared on every way out, Cancel and Esc included.
        QVERIFY(dialog.parametrosPesquisa.Sql.isEmpty());
        // Open() leaves DefaultOperator at 3 in every row, whether or not the test set it to 4.
        QCOMPARE(dialog.parametrosPesquisa.DefaultOperator, 3);
    }

    // The status filter: what each state of the boxes shows, and the message when neither is
    // checked.
    void statusFilter_data() {
        // ativos and inativos give the wanted state of the two boxes. codes gives the IDs shown
        // afterwards and messages the texts of any message boxes.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<bool>("ativos");
        QTest::addColumn<bool>("inativos");
        QTest::addColumn<QList<int>>("codes");
        QTest::addColumn<QStringList>("messages");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(prefix + name));
            };
            *row("active") << backend << true << false << QList<int>{1, 2, 4, 6} << QStringList{};
            *row("inactive") << backend << false << true << QList<int>{3, 5} << QStringList{};
            *row("both") << backend << true << true << QList<int>{1, 2, 3, 4, 5, 6}
                         << QStringList{};
            *row("neither") << backend << false << false << QList<int>{1, 2, 4, 6}
                            << QStringList{"Informe uma das situações, \"Ativo\" ou \"Inativo\" !"};
        });
    }
    // The dialog opens with only the active rows 1, 2, 4 and 6, which is read as Ativo checked and
    // Inativo not. The clicks rely on that start. For "neither", unchecking Ativo raises the
    // message and the rows stay as they were. Otherwise Inativo is checked before Ativo is
    // unchecked, so the boxes are never both empty in between and no message appears.
    void statusFilter() {
        QFETCH(Backend, backend);
        QFETCH(bool, ativos);
        QFETCH(bool, inativos);
        QFETCH(QList<int>, codes);
        QFETCH(QStringList, messages);
        SampleDatabase sample(backend);
        // FakeDialogs records the text of each message box instead of showing it, which
        // dialogs.texts() returns at the end.
        ui::FakeDialogs dialogs;
        TF_PesquisaGlobal5Report dialog;
        dialog.parametrosPesquisa.Sql = statusSql;
        QList<int> firstShown, shownRows;
        bool panelShown = false;
        openReport(dialog, [&](TF_PesquisaGlobal5Report& shown) {
            // The panel is checked while the dialog is shown, because the ATIVO column of
            // statusSql is what makes it appear.
            panelShown = control<QWidget>(&shown, "pnlAtivo")->isVisible();
            firstShown = shownCodes(shown.Query);
            auto* chkAtivos = control<QCheckBox>(&shown, "chkAtivos");
            auto* chkInativos = control<QCheckBox>(&shown, "chkInativos");
            if (!inativos && !ativos) {
                chkAtivos->click();
            } else {
                if (inativos)
                    chkInativos->click();
                if (!ativos)
                    chkAtivos->click();
            }
            shownRows = shownCodes(shown.Query);
        });
        QVERIFY(panelShown);
        QCOMPARE(firstShown, QList<int>({1, 2, 4, 6}));
        QCOMPARE(shownRows, codes);
        QCOMPARE(dialogs.texts(), messages);
    }

    // ATIVO anywhere in the statement turns the filter on with that column; hidden boxes leave
    // only the active rows.
    void statusFilterFromTheStatement_data() { test::addBackendRows(); }
    // Hiding the boxes does not remove the filter: the rows still stop at the active ones. The
    // same dialog is then opened again, since Open() cleared its statement. The new statement has
    // no ATIVO column, only the word in a literal, and it is refused by the database.
    void statusFilterFromTheStatement() {
        QFETCH(Backend, backend);
        SampleDatabase sample(backend);
        // RecordedErrors collects the database errors, so the single refusal can be counted at the
        // end.
        test::RecordedErrors errors;
        TF_PesquisaGlobal5Report dialog;
        dialog.parametrosPesquisa.Sql = statusSql;
        dialog.parametrosPesquisa.EscondeCheckAtivoInativo = true;
        QList<int> codes;
        bool boxesShown = true;
        openReport(dialog, [&](TF_PesquisaGlobal5Report& shown) {
            boxesShown = control<QCheckBox>(&shown, "chkAtivos")->isVisible() ||
                         control<QCheckBox>(&shown, "chkInativos")->isVisible();
            codes = shownCodes(shown.Query);
        });
        QVERIFY(!boxesShown);
        QCOMPARE(codes, QList<int>({1, 2, 4, 6}));
        // A statement that merely says "inativo" asks for a column ATIVO it does not have: the
        // database refuses the search, the dialog stays open.
        dialog.parametrosPesquisa.Sql =
            "SELECT ID, NOME FROM VELTA.AMOSTRA WHERE NOME <> 'inativo'";
        bool stayedOpen = false;
        const auto texts = openReport(
            dialog, [&](TF_PesquisaGlobal5Report& shown) { stayedOpen = shown.isVisible(); });
        QVERIFY(stayedOpen);
        QVERIFY(!texts.has_value());
        // Exactly one error is recorded for the refused search.
        QCOMPARE(errors.messages.size(), 1);
    }

    void refusedStatementGivesNoListAndNoMessage_data() { test::addBackendRows(); }
    // A statement naming a column that does not exist makes Open() give nothing without showing
    // any window, recording any error or showing any message. It still resets Sql and the
    // multi-selection flag.
    void refusedStatementGivesNoListAndNoMessage() {
        QFETCH(Backend, backend);
        SampleDatabase sample(backend);
        test::RecordedErrors errors;
        ui::FakeDialogs dialogs;
        TF_PesquisaGlobal5Report dialog;
        dialog.parametrosPesquisa.Sql = "SELECT NADA FROM VELTA.AMOSTRA";
        dialog.parametrosPesquisa.utilizaMultiplasSelecao = true;
        // ModalWindows with no callback only records the windows shown, and none may appear.
        ModalWindows windows;
        QVERIFY(!dialog.Open().has_value());
        QCOMPARE(windows.shown(), QStringList());
        QCOMPARE(errors.messages, QStringList());
        QCOMPARE(dialogs.texts(), QStringList());
        QVERIFY(dialog.parametrosPesquisa.Sql.isEmpty());
        QVERIFY(!dialog.parametrosPesquisa.utilizaMultiplasSelecao);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPesquisaGlobal5Report)
#include "tst_pesquisa_global5_report.moc"
