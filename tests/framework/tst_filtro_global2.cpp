// The filter builder on a list window: each operator word on text, number and date columns,
// the marker lines, the proof, the messages, hostile values, the row editing guards and the
// saved filters.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "ModalWindows.h"
#include "framework/C_EntryGrid5.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/SqlText.h"
#include "platform/ui/DbComboBox.h"
#include "platform/ui/DbCtrlGrid.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "support/FakeDialogs.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using SqlText::kClausulaOrderBy;
using SqlText::kClausulaWhere;
using test::TestDatabase;

namespace {

// The exact text shown for a value that is not a valid DD/MM/AAAA date or for a text operator used
// on a date; note LF before CR.
const QString kDateMessage = "Data Inválida!\n\rFormato válido : DD/MM/AAAA";
// Shown when the builder refuses criteria at its proof: a text operator on a number, a value that
// is not a number, an unknown column, or a DENTRO list that is not plain.
const QString kProofMessage = "Erro no Critério de Seleção!";

// Rows of the sample table: ID, NOME, DATA, QUANTIDADE.
void fillSample(TestDatabase& database) {
    // Six rows: row 4 has a quote and a null date, row 5 has a backslash, a comment marker and the
    // WHERE marker text with a null quantity, and row 6 has a null name and shares row 1's date.
    database.createSampleTable();
    const auto date = [](int year, int month, int day) {
        return QVariant(QDateTime(QDate(year, month, day), QTime()));
    };
    const QVariantList rows[] = {
        {1, "alfa", date(2024, 1, 10), 10},
        {2, "beta", date(2024, 2, 20), 20},
        {3, "alfabeto", date(2024, 3, 30), 30},
        {4, "O'Brien", QVariant(), 40},
        {5, "a\\b;--/* Clausula WHERE */", date(2025, 2, 28), QVariant()},
        {6, QVariant(), date(2024, 1, 10), 5},
    };
    for (const QVariantList& row : rows)
        test::execute(
            "INSERT INTO VELTA.AMOSTRA (ID, NOME, DATA, QUANTIDADE) "
            "VALUES (:id, :nome, :data, :quantidade)",
            {{"id", row[0]}, {"nome", row[1]}, {"data", row[2]}, {"quantidade", row[3]}});
}

QStringList markedSql() {
    // The kClausulaWhere and kClausulaOrderBy marker lines show where the builder puts its WHERE
    // block; the sort by "ID" keeps ids() in order.
    return {"SELECT *", "  FROM (SELECT ID, NOME, DATA, QUANTIDADE FROM VELTA.AMOSTRA)",
            kClausulaWhere, kClausulaOrderBy, "ORDER BY \"ID\""};
}

QStringList unmarkedSql() {
    // No marker lines and an empty last line; lineFormAndMarkers expects the builder to add the
    // marker and its block after that empty line.
    return {"SELECT *", "  FROM (SELECT ID, NOME, DATA, QUANTIDADE FROM VELTA.AMOSTRA)", ""};
}

// A list window over the sample table with a grid of its columns.
class FilteredList : public TF_EntryGrid5 {
public:
    explicit FilteredList(const QStringList& sql) : TF_EntryGrid5("F_FilteredList", nullptr) {
        auto* column = new QVBoxLayout(clientArea());
        auto* grid = new ui::DbGrid(clientArea());
        grid->setObjectName("DBGrid1");
        grid->setReadOnly(true);
        grid->setDataSource(DS_MainTable);
        column->addWidget(grid);
        MainTable.setSql(sql);
    }

    // Walks MainTable from the first record, so it moves the cursor; tests read recNo before
    // calling it.
    QStringList ids() {
        QStringList values;
        for (MainTable.first(); !MainTable.eof(); MainTable.next())
            values << QString::number(MainTable.fieldByName("ID").asInteger());
        return values;
    }

    // Saved criteria, each "conector|campo|operador|valor1|valor2".
    void saveCriteria(const QStringList& criteria) {
        // Closes and reopens the saved-criteria set before appending the new rows.
        Q_Criterio_Filtro2.close();
        Q_Criterio_Filtro2.open();
        for (const QString& criterion : criteria) {
            // Missing parts read as empty: "|NOME|IGUAL|alfa|" gives connector "", column NOME,
            // operator IGUAL, value1 "alfa" and value2 "".
            const QStringList values = criterion.split('|');
            Q_Criterio_Filtro2.append();
            for (int field = 0; field < 5; ++field)
                Q_Criterio_Filtro2.field(field).setAsString(values.value(field));
            Q_Criterio_Filtro2.post();
        }
    }

    // The reverse of saveCriteria, so saved rows compare as the same pipe-joined strings; null
    // fields come back as empty, as in "E|NOME|NULO||".
    QStringList savedCriteria() {
        QStringList criteria;
        for (Q_Criterio_Filtro2.first(); !Q_Criterio_Filtro2.eof(); Q_Criterio_Filtro2.next()) {
            QStringList values;
            for (int field = 0; field < 5; ++field)
                values << Q_Criterio_Filtro2.field(field).asString();
            criteria << values.join('|');
        }
        return criteria;
    }
};

// Shown at once, so the list is on screen before B_Filtro is clicked.
std::unique_ptr<FilteredList> shownList(const QStringList& sql = markedSql()) {
    auto window = TF_Global_Form5::create<FilteredList>(sql);
    window->show();
    return window;
}

TF_FiltroGlobal2* builderOf(QWidget* window) {
    return qobject_cast<TF_FiltroGlobal2*>(window);
}

// Clicks B_Filtro; the builder, once shown, goes through `use` and is then closed with
// B_OK (or B_Cancela when `ok` is false).
void runFilter(TF_EntryGrid5& list, bool ok = true,
               const std::function<void(TF_FiltroGlobal2&)>& use = {}) {
    test::ModalWindows modal([&](QWidget* window) {
        // Any other modal window is left alone.
        TF_FiltroGlobal2* builder = builderOf(window);
        if (!builder)
            return;
        if (use)
            use(*builder);
        // The criteria are applied only on B_OK; B_Cancela closes without applying.
        QTest::mouseClick(ok ? builder->B_OK() : builder->B_Cancela(), Qt::LeftButton);
    });
    // Opens the builder modally; returns after the callback has closed it.
    QTest::mouseClick(list.B_Filtro(), Qt::LeftButton);
}

// Used to prove that no hostile value deleted rows.
int sampleRows() {
    return test::scalar("SELECT COUNT(*) FROM VELTA.AMOSTRA").toInt();
}

void addCriteriaColumns() {
    QTest::addColumn<Backend>("backend");
    QTest::addColumn<QStringList>("criteria");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("message");
}

}  // namespace

class TestFiltroGlobal2 : public QObject {
    Q_OBJECT

private slots:
    // Each case filters the marked list; a refused one leaves it as it was and says why.
    // Values that try to change the statement are written as literals and found as such, or
    // refused; the table stays whole.
    void filtro_data() {
        addCriteriaColumns();
        const QStringList all{"1", "2", "3", "4", "5", "6"};
        const QStringList none;
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name, const QStringList& criteria,
                                 const QStringList& ids, const QString& message = {}) {
                // A refused case always expects all six IDs, since the list must stay as it was.
                QTest::newRow(qPrintable(prefix + name))
                    << backend << criteria << (message.isEmpty() ? ids : all) << message;
            };
            // Joined with E to the text comparisons so rows 4 to 6 are left out, and ordering is
            // checked only on alfa, beta and alfabeto.
            const QString first4 = "E|ID|MENOR|4|";
            row("text IGUAL", {"|NOME|IGUAL|alfa|"}, {"1"});
            // Row 6 has a null name and is never matched by a comparison, only by NULO.
            row("text DIFERENTE", {"|NOME|DIFERENTE|alfa|"}, {"2", "3", "4", "5"});
            row("text MAIOR", {"|NOME|MAIOR|alfa|", first4}, {"2", "3"});
            row("text MAIOR IGUAL", {"|NOME|MAIOR IGUAL|alfabeto|", first4}, {"2", "3"});
            row("text MENOR", {"|NOME|MENOR|beta|", first4}, {"1", "3"});
            row("text MENOR IGUAL", {"|NOME|MENOR IGUAL|alfabeto|", first4}, {"1", "3"});
            row("text INICIADO", {"|NOME|INICIADO|alfa|"}, {"1", "3"});
            row("text FINALIZADO", {"|NOME|FINALIZADO|ta|"}, {"2"});
            row("text CONTENDO", {"|NOME|CONTENDO|fab|"}, {"3"});
            // "ALFA" matches nothing, so CONTENDO does not ignore case.
            row("text CONTENDO is case-sensitive", {"|NOME|CONTENDO|ALFA|"}, none);
            // Blanks and a tab around the value are trimmed before it is used.
            row("text value trimmed", {"|NOME|IGUAL| \talfa  |"}, {"1"});
            row("text ENTRE", {"|NOME|ENTRE|alfa|alfz", first4}, {"1", "3"});
            // DENTRO on text takes quoted items, with an inner quote doubled, and blanks around
            // them.
            row("text DENTRO quoted texts", {"|NOME|DENTRO| 'alfa' , 'O''Brien'|"}, {"1", "4"});
            // NULO matches only row 6 and ignores both values.
            row("text NULO ignores its values", {"|NOME|NULO|x|y"}, {"6"});
            row("number IGUAL", {"|QUANTIDADE|IGUAL|20|"}, {"2"});
            // "5.0" matches the 5 of row 6: a dot is a decimal point.
            row("number IGUAL with decimals", {"|QUANTIDADE|IGUAL|5.0|"}, {"6"});
            row("number DIFERENTE", {"|QUANTIDADE|DIFERENTE|20|"}, {"1", "3", "4", "6"});
            row("number MAIOR", {"|QUANTIDADE|MAIOR|20|"}, {"3", "4"});
            row("number MAIOR IGUAL", {"|QUANTIDADE|MAIOR IGUAL|20|"}, {"2", "3", "4"});
            row("number MENOR", {"|QUANTIDADE|MENOR|20|"}, {"1", "6"});
            // No quantity is at or below -10, so nothing matches.
            row("number MENOR IGUAL", {"|QUANTIDADE|MENOR IGUAL|-10|"}, none);
            row("number ENTRE", {"|QUANTIDADE|ENTRE|10|30"}, {"1", "2", "3"});
            // DENTRO on numbers takes a comma-separated list, while the comma inside "1,5" under
            // IGUAL is refused.
            row("number DENTRO", {"|QUANTIDADE|DENTRO|10,40|"}, {"1", "4"});
            // Only row 5 has a null quantity.
            row("number NULO", {"|QUANTIDADE|NULO||"}, {"5"});
            // Text operators on a number column are refused at the proof.
            row("number INICIADO fails the proof", {"|QUANTIDADE|INICIADO|1|"}, {}, kProofMessage);
            row("number CONTENDO fails the proof", {"|QUANTIDADE|CONTENDO|1|"}, {}, kProofMessage);
            row("number FINALIZADO fails the proof", {"|QUANTIDADE|FINALIZADO|0|"}, {},
                kProofMessage);
            row("number with a comma fails the proof", {"|QUANTIDADE|IGUAL|1,5|"}, {},
                kProofMessage);
            row("date IGUAL", {"|DATA|IGUAL|10/01/2024|"}, {"1", "6"});
            // Row 4's null date is left out, as with every comparison.
            row("date DIFERENTE", {"|DATA|DIFERENTE|10/01/2024|"}, {"2", "3", "5"});
            row("date MAIOR", {"|DATA|MAIOR|20/02/2024|"}, {"3", "5"});
            row("date MAIOR IGUAL", {"|DATA|MAIOR IGUAL|20/02/2024|"}, {"2", "3", "5"});
            row("date MENOR", {"|DATA|MENOR|20/02/2024|"}, {"1", "6"});
            row("date MENOR IGUAL", {"|DATA|MENOR IGUAL|20/02/2024|"}, {"1", "2", "6"});
            row("date ENTRE", {"|DATA|ENTRE|01/02/2024|31/03/2024"}, {"2", "3"});
            row("date NULO", {"|DATA|NULO||"}, {"4"});
            // Text operators on a date are refused with the date message even when the value is a
            // valid date.
            row("date INICIADO", {"|DATA|INICIADO|10/01/2024|"}, {}, kDateMessage);
            row("date FINALIZADO", {"|DATA|FINALIZADO|2024|"}, {}, kDateMessage);
            row("date CONTENDO", {"|DATA|CONTENDO|01|"}, {}, kDateMessage);
            row("date ENTRE, first no date", {"|DATA|ENTRE|00/02/2024|31/03/2024"}, {},
                kDateMessage);
            row("date ENTRE, second no date", {"|DATA|ENTRE|01/02/2024|32/03/2024"}, {},
                kDateMessage);
            // No 31 February exists, so the date is refused.
            row("date 31/02/2025", {"|DATA|IGUAL|31/02/2025|"}, {}, kDateMessage);
            // The first criterion would fail the proof, but only the date message is shown: dates
            // are checked first.
            row("date message before a failed proof",
                {"|QUANTIDADE|CONTENDO|1|", "E|DATA|IGUAL|ontem|"}, {}, kDateMessage);
            row("OU", {"|NOME|IGUAL|alfa|", "OU|NOME|IGUAL|beta|"}, {"1", "2"});
            // E binds tighter than OU: (alfa AND quantity 20) OR ID 3. Alfa has 10, so only row 3
            // is left.
            row("E before OU", {"|NOME|IGUAL|alfa|", "E|QUANTIDADE|IGUAL|20|", "OU|ID|IGUAL|3|"},
                {"3"});
            // A column name carrying a quote and OR is refused at the proof.
            row("unknown column fails the proof", {"|NOME\" = NOME OR \"ID|IGUAL|1|"}, {},
                kProofMessage);
            const auto hostile = [&](const char* name, const QString& criterion,
                                     const QStringList& ids, const QString& message = {}) {
                row(qPrintable("hostile " + QString(name)), {criterion}, ids, message);
            };
            hostile("quote", "|NOME|IGUAL|O'Brien|", {"4"});
            // The quote is kept inside the literal, so nothing matches and the table is untouched.
            hostile("quote closing the literal", "|NOME|IGUAL|x' OR '1' = '1|", {});
            hostile("comment marker", "|NOME|CONTENDO|;--|", {"5"});
            hostile("block comment", "|NOME|CONTENDO|/*|", {"5"});
            // Found as plain text in row 5; the second filter in filtro() then shows it is not
            // taken as a marker.
            hostile("marker comment", "|NOME|CONTENDO|/* Clausula WHERE */|", {"5"});
            // The backslash is an ordinary character in the prefix.
            hostile("backslash", "|NOME|INICIADO|a\\b|", {"5"});
            // Matches nothing, and sampleRows still finds six rows.
            hostile("statement after a quote", "|NOME|IGUAL|'; DELETE FROM VELTA.AMOSTRA; --|", {});
            // A DENTRO value that is not a plain list of items is refused.
            hostile("DENTRO with a statement",
                    "|NOME|DENTRO|'alfa'); DELETE FROM VELTA.AMOSTRA; --|", {}, kProofMessage);
            hostile("DENTRO with a query", "|QUANTIDADE|DENTRO|(SELECT 10)|", {}, kProofMessage);
            hostile("DENTRO unterminated text", "|NOME|DENTRO|'alfa', 'beta|", {}, kProofMessage);
            // A number value carrying anything besides the number is refused.
            hostile("number with a statement", "|QUANTIDADE|IGUAL|1; DELETE FROM VELTA.AMOSTRA|",
                    {}, kProofMessage);
            hostile("number with a condition", "|QUANTIDADE|IGUAL|1 OR 1 = 1|", {}, kProofMessage);
            // Text after the date makes it no date.
            hostile("date with a statement", "|DATA|IGUAL|01/01/2024'); DELETE|", {}, kDateMessage);
        });
    }
    void filtro() {
        QFETCH(Backend, backend);
        QFETCH(QStringList, criteria);
        QFETCH(QStringList, ids);
        QFETCH(QString, message);
        TestDatabase database(backend);
        fillSample(database);
        ui::FakeDialogs dialogs;
        auto list = shownList();
        list->saveCriteria(criteria);
        runFilter(*list);
        // Exactly the expected message, or none at all.
        QCOMPARE(dialogs.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(sampleRows(), 6);
        // The list stays open even after a refusal.
        QVERIFY(list->MainTable.active());
        QCOMPARE(list->ids(), ids);
        // Running the builder leaves the saved criteria as they were.
        QCOMPARE(list->savedCriteria(), criteria);
        if (!message.isEmpty()) {
            // After a refusal the statement is unchanged.
            QCOMPARE(list->MainTable.sql(), markedSql());
            return;
        }
        // A marker inside a literal is no marker: a second filter replaces the first.
        list->saveCriteria({"|ID|IGUAL|2|"});
        runFilter(*list);
        QCOMPARE(list->ids(), QStringList{"2"});
        // Exactly one marker line in the statement, even after a first filter whose literal held
        // the marker text.
        QCOMPARE(
            std::count(list->MainTable.sql().begin(), list->MainTable.sql().end(), kClausulaWhere),
            1);
    }

    void lineFormAndMarkers_data() { test::addBackendRows(); }
    void lineFormAndMarkers() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        fillSample(database);
        ui::FakeDialogs dialogs;
        auto list = shownList(unmarkedSql());
        list->saveCriteria({"|NOME|CONTENDO|abc|", "OU|NOME|NULO||"});
        runFilter(*list);
        // The form the builder writes: "WHERE (", each criterion on its own line, the first
        // indented two blanks and the rest after "OR " or "AND ", then ")"; CONTENDO becomes LIKE
        // '%abc%', and OU becomes OR.
        QCOMPARE(list->MainTable.sql(),
                 unmarkedSql() + QStringList({kClausulaWhere, "WHERE (", "  \"NOME\" LIKE '%abc%'",
                                              "OR  \"NOME\" IS NULL ", ")"}));
        // No name contains "abc", so only row 6, with its null name, is left.
        QCOMPARE(list->ids(), QStringList{"6"});

        // A second filter replaces the first.
        list->saveCriteria({"|ID|MAIOR|4|"});
        runFilter(*list);
        // The earlier block is replaced, not added to.
        QCOMPARE(list->MainTable.sql(),
                 unmarkedSql() + QStringList({kClausulaWhere, "WHERE (", "  \"ID\" > 4", ")"}));

        // A sort chosen in the list stays after the criteria.
        list->MainTable.setSql(SqlText::orderedBy(list->MainTable.sql(), "NOME", "DESC"));
        list->MainTable.open();
        list->saveCriteria({"|ID|MENOR|4|"});
        runFilter(*list);
        // The criteria block is placed before the sort block.
        QCOMPARE(list->MainTable.sql(),
                 unmarkedSql() + QStringList({kClausulaWhere, "WHERE (", "  \"ID\" < 4", ")",
                                              kClausulaOrderBy, "ORDER BY \"NOME\" DESC"}));
        // IDs below 4 by NOME descending: beta (2), alfabeto (3), alfa (1).
        QCOMPARE(list->ids(), QStringList({"2", "3", "1"}));

        // No criteria: the earlier filter goes, the sort stays.
        list->saveCriteria({});
        runFilter(*list);
        // Empty criteria remove the WHERE marker and its block, but the sort stays.
        QCOMPARE(list->MainTable.sql(),
                 unmarkedSql() + QStringList({kClausulaOrderBy, "ORDER BY \"NOME\" DESC"}));
        QCOMPARE(list->ids().size(), 6);
        QVERIFY(dialogs.texts().isEmpty());
    }

    void okWithoutCriteriaReopensUnchanged() {
        TestDatabase database(Backend::Sqlite);
        fillSample(database);
        auto list = shownList(unmarkedSql());
        // Moved away from the first record to show that OK reopens the list.
        list->MainTable.moveTo(3);
        runFilter(*list);
        QCOMPARE(list->MainTable.sql(), unmarkedSql());
        QCOMPARE(list->MainTable.recNo(), 0);  // reopened
        QCOMPARE(list->ids().size(), 6);
    }

    // A builder that applies nothing leaves the list and the saved criteria as they were, and
    // is released.
    void notAppliedKeepsTheSavedCriteria_data() {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("messages");
        // Cancel after editing the value, or OK on a criterion turned into IGUAL "alfa" on
        // QUANTIDADE, which the proof refuses.
        QTest::newRow("cancelled") << false << "VALOR1"
                                   << "beta" << QStringList();
        QTest::newRow("failed proof") << true << "CAMPO"
                                      << "QUANTIDADE" << QStringList{kProofMessage};
    }
    void notAppliedKeepsTheSavedCriteria() {
        QFETCH(bool, ok);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QStringList, messages);
        TestDatabase database(Backend::Sqlite);
        fillSample(database);
        ui::FakeDialogs dialogs;
        auto list = shownList();
        list->saveCriteria({"|NOME|IGUAL|alfa|"});
        // A first filter is applied, so the saved set holds the alfa criterion.
        runFilter(*list);
        list->MainTable.moveTo(0);
        runFilter(*list, ok, [&](TF_FiltroGlobal2& builder) {
            // The edit goes to the builder's own Q_Criterio, not to the list's saved set.
            builder.Q_Criterio.edit();
            builder.Q_Criterio.fieldByName(field).setAsString(value);
            builder.Q_Criterio.post();
        });
        QCOMPARE(dialogs.texts(), messages);
        QCOMPARE(list->ids(), QStringList{"1"});
        QCOMPARE(list->savedCriteria(), QStringList{"|NOME|IGUAL|alfa|"});
        // The builder pointer is cleared, and no builder remains as a child of the list.
        QVERIFY(list->F_FiltroGlobal2 == nullptr);
        QVERIFY(list->findChildren<TF_FiltroGlobal2*>().isEmpty());
    }

    // The list's own conditions (and its parameters) hold whatever the criteria join.
    void ownConditionsHoldWithOu_data() { test::addBackendRows(); }
    void ownConditionsHoldWithOu() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        fillSample(database);
        ui::FakeDialogs dialogs;
        // The list's own WHERE with a parameter comes before the markers.
        const QStringList sql{"SELECT ID, NOME, DATA, QUANTIDADE FROM VELTA.AMOSTRA",
                              " WHERE ID <= :ultimo",
                              "   AND NOME IS NOT NULL",
                              kClausulaWhere,
                              kClausulaOrderBy,
                              "ORDER BY \"ID\""};
        auto list = TF_Global_Form5::create<FilteredList>(sql);
        list->MainTable.param("ultimo").setAsInteger(2);
        list->show();
        // The third criterion alone would match every row; the list's own ID <= 2 and NOT NULL
        // conditions still hold around the OU chain.
        list->saveCriteria({"|NOME|IGUAL|beta|", "OU|NOME|IGUAL|alfabeto|", "OU|ID|MAIOR|0|"});
        runFilter(*list);
        QVERIFY(dialogs.texts().isEmpty());
        QCOMPARE(list->ids(), QStringList({"1", "2"}));
        // Because the statement already has a WHERE, the builder writes "AND (" after the marker.
        QCOMPARE(list->MainTable.sql().mid(3, 2), QStringList({kClausulaWhere, "AND ("}));

        // Removing the criteria leaves the list's own conditions in force.
        list->saveCriteria({});
        runFilter(*list);
        QVERIFY(dialogs.texts().isEmpty());
        QCOMPARE(list->ids(), QStringList({"1", "2"}));
    }

    // A user's way through the builder: a new criterion takes its defaults, the operator
    // guards the values, values are at most 40 characters.
    void editingCriteria() {
        TestDatabase database(Backend::Sqlite);
        fillSample(database);
        ui::FakeDialogs dialogs;
        auto list = shownList();
        runFilter(*list, true, [](TF_FiltroGlobal2& builder) {
            QCOMPARE(builder.windowTitle(), QString("Filtro"));
            // The default column is the first one in the list.
            QCOMPARE(builder.CampoDefault, QString("ID"));
            auto* columns = builder.findChild<ui::DbComboBox*>("DBComboBox1");
            QCOMPARE(columns->count(), 4);
            QCOMPARE(columns->itemText(1), QString("NOME"));
            // nbInsert adds a criterion filled with the defaults E, IGUAL and the default column.
            QTest::mouseClick(builder.findChild<QToolButton*>("nbInsert"), Qt::LeftButton);
            db::Query& criteria = builder.Q_Criterio;
            QCOMPARE(criteria.fieldByName("CONECTOR").asString(), QString("E"));
            QCOMPARE(criteria.fieldByName("OPERADOR").asString(), QString("IGUAL"));
            QCOMPARE(criteria.fieldByName("CAMPO").asString(), QString("ID"));
            QCOMPARE(columns->currentText(), QString("ID"));

            auto* value1 = builder.findChild<ui::DbEdit*>("DBEdit1");
            auto* value2 = builder.findChild<ui::DbEdit*>("DBEdit2");
            QTest::mouseClick(value1, Qt::LeftButton);
            QVERIFY(!value1->isReadOnly());
            // Fifty characters are typed; the field keeps only 40.
            QTest::keyClicks(value1, QString(50, 'x'));
            QTest::mouseClick(value2, Qt::LeftButton);
            // IGUAL takes one value, so the second stays read-only.
            QVERIFY(value2->isReadOnly());
            QCOMPARE(criteria.fieldByName("VALOR1").asString(), QString(40, 'x'));

            auto* operators = builder.findChild<ui::DbComboBox*>("DBComboBox2");
            QCOMPARE(operators->count(), 12);
            operators->setCurrentText("ENTRE");
            // setCurrentText does not emit activated, so the signal is emitted by hand, as a
            // user's choice would.
            emit operators->activated(operators->currentIndex());
            QTest::mouseClick(value2, Qt::LeftButton);
            QVERIFY(!value2->isReadOnly());
            QTest::keyClicks(value2, "20");
            QTest::mouseClick(value1, Qt::LeftButton);
            // Read after focus has moved to value1, once the typed text is in VALOR2.
            QCOMPARE(criteria.fieldByName("VALOR2").asString(), QString("20"));

            operators->setCurrentText("IGUAL");
            emit operators->activated(operators->currentIndex());
            // Back to a one-value operator: VALOR2 is cleared while VALOR1 stays.
            QVERIFY(criteria.fieldByName("VALOR2").isNull());
            QCOMPARE(criteria.fieldByName("VALOR1").asString(), QString(40, 'x'));
            operators->setCurrentText("NULO");
            emit operators->activated(operators->currentIndex());
            // NULO clears VALOR1 and makes it read-only.
            QVERIFY(criteria.fieldByName("VALOR1").isNull());
            QTest::mouseClick(value1, Qt::LeftButton);
            QVERIFY(value1->isReadOnly());

            columns->setCurrentText("NOME");
            // OK then applies "E|NOME|NULO||"; the leading E on the first criterion does no harm,
            // and only row 6 is left.
            emit columns->activated(columns->currentIndex());
        });
        QVERIFY(dialogs.texts().isEmpty());
        QCOMPARE(list->ids(), QStringList{"6"});
        QCOMPARE(list->savedCriteria(), QStringList{"E|NOME|NULO||"});
    }

    // One panel per criterion: a click on a painted one makes it current and brings the
    // controls there; more criteria than panels scroll.
    void criteriaGridPanels() {
        TestDatabase database(Backend::Sqlite);
        fillSample(database);
        auto list = shownList();
        QStringList criteria;
        // Ten criteria, more than the eight panels, so the grid must scroll.
        for (int n = 1; n <= 10; ++n)
            criteria << QString("E|ID|DIFERENTE|%1|").arg(n);
        list->saveCriteria(criteria);
        // Closed with Cancel, so nothing is applied.
        runFilter(*list, false, [](TF_FiltroGlobal2& builder) {
            auto* grid = builder.findChild<ui::DbCtrlGrid*>("DBCtrlGrid1");
            QCOMPARE(grid->rowCount(), 8);
            QCOMPARE(grid->height(), 8 * 29);
            QCOMPARE(builder.Q_Criterio.recNo(), 0);
            // A click 10 px into the third 29-px panel makes record 2 current and moves the edit
            // controls to that panel, where DBEdit1 shows criterion 3's value.
            QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(grid->width() / 2, 2 * 29 + 10));
            QCOMPARE(builder.Q_Criterio.recNo(), 2);
            QCOMPARE(grid->panel()->y(), 2 * 29);
            QCOMPARE(builder.findChild<ui::DbEdit*>("DBEdit1")->text(), QString("3"));
            // Reaching record 9 scrolls the top to 2, so it sits in the eighth panel: (9 − 2) × 29
            // = 203.
            builder.Q_Criterio.moveTo(9);
            QCOMPARE(grid->topRow(), 2);
            QCOMPARE(grid->panel()->y(), 7 * 29);
        });
    }

    // Saved under a name, chosen again from a new window on a new connection, forgotten.
    void savedFilters_data() { test::addBackendRows(); }
    void savedFilters() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        fillSample(database);
        // Another user's saved filter for the same window; the combo must not list it.
        test::execute(
            "INSERT INTO VELTA.FILTRO_SALVO (USUARIO, JANELA, NOME, SEQUENCIA, CAMPO, "
            "OPERADOR, VALOR1) VALUES ('OUTRO_USUARIO', 'F_FilteredList', 'alheio', 1, "
            "'ID', 'IGUAL', '1')");
        ui::FakeDialogs dialogs;
        {
            auto list = shownList();
            list->saveCriteria({"|NOME|INICIADO|alfa|", "E|QUANTIDADE|MAIOR|10|"});
            runFilter(*list, true, [](TF_FiltroGlobal2& builder) {
                auto* names = builder.findChild<QComboBox*>("CB_FiltroSalvo");
                QCOMPARE(names->count(), 0);
                // Criterion 1 is turned into CONTENDO on QUANTIDADE, which fails the proof, so the
                // save is refused with the proof message.
                names->setEditText("quebrado");
                builder.Q_Criterio.edit();
                builder.Q_Criterio.fieldByName("OPERADOR").setAsString("CONTENDO");
                builder.Q_Criterio.fieldByName("CAMPO").setAsString("QUANTIDADE");
                builder.Q_Criterio.post();
                QTest::mouseClick(builder.findChild<QPushButton*>("B_SalvaFiltro"), Qt::LeftButton);
                QCOMPARE(names->count(), 0);  // a filter that fails its proof is not saved
                builder.Q_Criterio.edit();
                // Restored to a valid criterion, the same criteria save under the new name; OK
                // then closes the builder.
                builder.Q_Criterio.fieldByName("OPERADOR").setAsString("INICIADO");
                builder.Q_Criterio.fieldByName("CAMPO").setAsString("NOME");
                builder.Q_Criterio.post();
                names->setEditText("alfas grandes");
                QTest::mouseClick(builder.findChild<QPushButton*>("B_SalvaFiltro"), Qt::LeftButton);
                QCOMPARE(names->count(), 1);
            });
            QCOMPARE(dialogs.texts(), QStringList{kProofMessage});
        }
        // A new session, as after the host restarts.
        database.database().release();
        database.database().setParams(database.connectParams());
        database.database().open();
        auto list = shownList();
        runFilter(*list, true, [](TF_FiltroGlobal2& builder) {
            auto* names = builder.findChild<QComboBox*>("CB_FiltroSalvo");
            // Only this user's filter is listed.
            QCOMPARE(names->count(), 1);
            QCOMPARE(names->itemText(0), QString("alfas grandes"));
            names->setCurrentIndex(0);
            // Choosing the name loads its criteria, and OK applies them: NOME starting with alfa
            // and quantity over 10 leaves alfabeto, ID 3.
            emit names->activated(0);
        });
        QCOMPARE(list->ids(), QStringList{"3"});
        QCOMPARE(list->savedCriteria(),
                 QStringList({"|NOME|INICIADO|alfa|", "E|QUANTIDADE|MAIOR|10|"}));

        // The confirmation question is answered Yes.
        dialogs.script({ui::Answer::Yes});
        runFilter(*list, false, [](TF_FiltroGlobal2& builder) {
            auto* names = builder.findChild<QComboBox*>("CB_FiltroSalvo");
            names->setEditText("alfas grandes");
            QTest::mouseClick(builder.findChild<QPushButton*>("B_ExcluiFiltro"), Qt::LeftButton);
            QCOMPARE(names->count(), 0);
        });
        QCOMPARE(dialogs.texts().last(), QString("Exclui o filtro salvo \"alfas grandes\"?"));
        // Only the other user's row is left in the table.
        QCOMPARE(test::scalar("SELECT COUNT(*) FROM VELTA.FILTRO_SALVO").toInt(), 1);
    }
};

QTEST_MAIN(TestFiltroGlobal2)
#include "tst_filtro_global2.moc"
