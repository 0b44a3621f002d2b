// SQL text built from what the user typed: quoted names, literals and the marker lines. Hostile
// values and names go through the database to show that they stay values and names.
#include <QTest>

#include "framework/SqlText.h"
#include "platform/db/Statement.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using SqlText::kClausulaOrderBy;
using SqlText::kClausulaWhere;
using test::TestDatabase;

namespace {

// A statement is a list of lines, the form the SqlText functions take and return. This one has no
// marker lines.
const QStringList sampleSql{"SELECT ID, NOME", "  FROM VELTA.AMOSTRA"};

// The IDs of the rows a query returns, in order.
QStringList ids(const QStringList& sql) {
    // The lines are run as a new statement and ID is read as text from each row up to eof().
    db::Statement query;
    query.setSql(sql);
    query.open();
    QStringList ids;
    for (; !query.eof(); query.next())
        ids << query.fieldByName("ID").asString();
    return ids;
}

// Returns the message of an InvalidValue thrown by write, or an empty string when nothing was
// thrown; other exceptions pass through. The tests read a non-empty result as "refused".
QString invalidMessage(const std::function<QString()>& write) {
    try {
        write();
    } catch (const SqlText::InvalidValue& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

}  // namespace

class TestSqlText : public QObject {
    Q_OBJECT

private slots:
    // Row 2 holds the value; searching for it as a literal finds that row alone, also after a
    // title click, and the table is still whole afterwards.
    void hostileTextStaysAValue_data() {
        // The values hold quotes, comment starts and ends, the marker texts, backslashes,
        // placeholder-like text, concatenation, non-ASCII characters, a line break and double
        // quotes.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("value");
        const QStringList values{
            "O'Brien",
            "'; DELETE FROM VELTA.AMOSTRA; --",
            "x' OR '1'='1",
            "a'' OR ''1''=''1",
            "fim -- resto",
            "/* comentário aberto",
            "*/ fechado",
            kClausulaWhere,
            "x" + kClausulaOrderBy + "y",
            "C:\\pasta\\' OR 1=1 --",
            ":NOME e ? e $1",
            "a || b",
            "ação ÇÃO 日本 🐄",
            "linha 1\nlinha 2",
            "\"aspas duplas\"",
        };
        // Each row is named by its backend prefix followed by the value itself.
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const QString& value : values)
                QTest::newRow(qPrintable(prefix + value)) << backend << value;
        });
    }
    // The value is stored with a bind parameter, so the table holds it unaltered whatever
    // textLiteral does. The literal must then read back as that exact text, and used in a
    // condition it must find row 2 alone, also with an ORDER BY added. After that the table must
    // still have its 3 rows, so no value ran as a statement.
    void hostileTextStaysAValue() {
        QFETCH(Backend, backend);
        QFETCH(QString, value);
        TestDatabase database(backend);
        database.createSampleTable(3);
        test::execute("UPDATE VELTA.AMOSTRA SET NOME = :nome WHERE ID = 2", {{"nome", value}});

        const QString literal = SqlText::textLiteral(value);
        QCOMPARE(test::scalar("SELECT " + literal + " V FROM DUAL").toString(), value);
        const QStringList searched =
            SqlText::withCondition(sampleSql, {"WHERE \"NOME\" = " + literal});
        QCOMPARE(ids(searched), QStringList{"2"});
        QCOMPARE(ids(SqlText::orderedBy(searched, "ID", "DESC")), QStringList{"2"});
        // All three rows are still there after the searches.
        QCOMPARE(ids(sampleSql).size(), 3);
        // PostgreSQL's LIKE takes a backslash as its escape character, where Oracle's has none.
        if (backend == Backend::Postgres && value.contains('\\'))
            return;
        // The value is wrapped in % signs inside the literal, so LIKE finds row 2 by containment.
        QCOMPARE(ids(SqlText::withCondition(
                     searched, {"WHERE \"NOME\" LIKE " + SqlText::textLiteral("%" + value + "%")})),
                 QStringList{"2"});
    }

    // A NUL character in the text makes textLiteral throw InvalidValue.
    void nulCharacterIsRefused() {
        QVERIFY(!invalidMessage([] {
                     return SqlText::textLiteral(QString("a") + QChar(0) + "' OR 1=1");
                 }).isEmpty());
    }

    // Each name comes back as the name of the column it labels.
    void hostileNamesStayNames_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("name");
        const QStringList names{
            "NOME",    "A\"B",           "nome com espaços", "X\" FROM DUAL; --",
            "'aspas'", kClausulaOrderBy, "DESCRIÇÃO"};
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const QString& name : names)
                QTest::newRow(qPrintable(prefix + name)) << backend << name;
        });
    }
    // The name is quoted as the alias of a constant 7, while orderedBy gets the raw name and must
    // quote it itself. The statement must give one field, named exactly as given, with value 7.
    void hostileNamesStayNames() {
        QFETCH(Backend, backend);
        QFETCH(QString, name);
        TestDatabase database(backend);
        db::Statement query;
        query.setSql(SqlText::orderedBy({"SELECT 7 " + SqlText::quotedName(name) + " FROM DUAL"},
                                        name, "DESC"));
        query.open();
        QCOMPARE(query.fieldCount(), 1);
        QCOMPARE(query.field(0).name(), name);
        QCOMPARE(query.field(0).asInteger(), 7);
    }

    // A number is written only when it reads as one; the database reads it back as that number.
    void numbers_data() {
        // typed is the user's text, literal what numberLiteral must write, and value what the
        // database reads back.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<double>("value");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name, const QString& typed, const QString& literal,
                                 double value) {
                QTest::newRow(qPrintable(prefix + name)) << backend << typed << literal << value;
            };
            row("digits", "42", "42", 42);
            row("blanks, sign and point", "  -3.25 ", "-3.25", -3.25);
            row("plus sign", "+7", "+7", 7);
            row("huge", "123456789012345678901234567890", "123456789012345678901234567890",
                1.2345678901234568e29);
        });
    }
    // numberLiteral trims blanks but keeps a plus sign, and keeps long digit strings as written.
    // QCOMPARE on doubles compares fuzzily, so the 30-digit number matches 1.2345678901234568e29.
    void numbers() {
        QFETCH(Backend, backend);
        QFETCH(QString, typed);
        QFETCH(QString, literal);
        QFETCH(double, value);
        TestDatabase database(backend);
        QCOMPARE(SqlText::numberLiteral(typed), literal);
        const QVariant read = test::scalar("SELECT " + literal + " N FROM DUAL");
        QCOMPARE(read.toDouble(), value);
    }

    // Refused inputs: empty or blank text, comma or bare decimal points, exponents and hex, text
    // or spaces among the digits, signs alone or doubled, quotes, comments, digits of other
    // scripts, NaN and inf.
    void notNumbers_data() {
        QTest::addColumn<QString>("typed");
        for (const char* typed : {"", "  ", "1,5", "1.", ".5", "1e5", "0x1F", "12abc", "1 2",
                                  "1; DELETE FROM VELTA.AMOSTRA", "1 OR 1=1", "-", "--1", "'1'",
                                  "1/* Clausula ORDER BY */", "١٢", "１２", "NaN", "inf"})
            QTest::newRow(typed) << QString::fromUtf8(typed);
    }
    void notNumbers() {
        QFETCH(QString, typed);
        // Each input must be refused with a non-empty message.
        QVERIFY(!invalidMessage([&] { return SqlText::numberLiteral(typed); }).isEmpty());
    }

    // A date goes through the database's date conversion and comes back as that day.
    void dates_data() {
        // Each row gives the typed text and the day it must stand for.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "two-digit day and month"))
                << backend << "05/03/2025" << QDate(2025, 3, 5);
            QTest::newRow(qPrintable(prefix + "one-digit day and month, blanks"))
                << backend << " 5/3/2025 " << QDate(2025, 3, 5);
            QTest::newRow(qPrintable(prefix + "leap day"))
                << backend << "29/02/2024" << QDate(2024, 2, 29);
        });
    }
    // dateLiteral trims blanks and pads the day and month to two digits, so " 5/3/2025 " is
    // written TO_DATE('05/03/2025', 'DD/MM/YYYY'). The database reads it back as midnight of that
    // day.
    void dates() {
        QFETCH(Backend, backend);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        TestDatabase database(backend);
        const QString literal = SqlText::dateLiteral(typed);
        QCOMPARE(literal, "TO_DATE('" + date.toString("dd/MM/yyyy") + "', 'DD/MM/YYYY')");
        db::Statement query;
        query.setSql({"SELECT " + literal + " D FROM DUAL"});
        query.open();
        QCOMPARE(query.field(0).asDateTime(), QDateTime(date, QTime(0, 0)));
    }

    // Refused inputs: impossible days (31 February, 29 February of 2023), other separators or
    // orders, a two-digit or missing year, trailing SQL, a time part, and words.
    void notDates_data() {
        QTest::addColumn<QString>("typed");
        for (const char* typed :
             {"", "31/02/2025", "29/02/2023", "2025-03-05", "05-03-2025", "05/03/25", "5/3",
              "05/03/2025'); DELETE FROM VELTA.AMOSTRA; --", "05/03/2025 10:00", "hoje"})
            QTest::newRow(typed) << QString::fromUtf8(typed);
    }
    void notDates() {
        QFETCH(QString, typed);
        const QString message = invalidMessage([&] { return SqlText::dateLiteral(typed); });
        // The message must name the DD/MM/AAAA format the user is expected to type.
        QVERIFY(message.contains("DD/MM/AAAA"));
    }

    // holdsMarker holds only when the marker stands in the line's plain SQL, outside text literals
    // and quoted names. In 'a''…, the doubled quote keeps the literal open, so a marker written
    // after it is still inside the text.
    void markerLines_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("holds");
        QTest::newRow("the marker") << kClausulaWhere << true;
        QTest::newRow("indented, with a comment") << "  " + kClausulaWhere + " -- x" << true;
        QTest::newRow("after a closed literal") << "'a''b' " + kClausulaWhere << true;
        QTest::newRow("in a text literal") << "WHERE \"N\" = 'x" + kClausulaWhere + "'" << false;
        QTest::newRow("after a doubled quote")
            << "WHERE \"N\" = 'a''" + kClausulaWhere + "'" << false;
        QTest::newRow("in a quoted name") << "ORDER BY \"" + kClausulaWhere + "\"" << false;
        QTest::newRow("another text") << "/* Clausula ORDER BY */" << false;
    }
    void markerLines() {
        QFETCH(QString, line);
        QFETCH(bool, holds);
        QCOMPARE(SqlText::holdsMarker(line, kClausulaWhere), holds);
    }

    // withCondition puts the condition right after the WHERE marker. With no marker, both lines
    // are appended. With an ORDER BY marker, they go before it. Lines between the two markers are
    // replaced. A marker inside a literal does not count, so everything after the WHERE marker is
    // replaced.
    void conditionAtTheWhereMarker_data() {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("expected");
        const QString where = kClausulaWhere;
        const QString orderBy = kClausulaOrderBy;
        const QString condition = "WHERE \"N\" = 1";
        QTest::newRow("no markers") << QStringList{"SELECT *", "FROM T"}
                                    << QStringList{"SELECT *", "FROM T", where, condition};
        QTest::newRow("before the ORDER BY part")
            << QStringList{"SELECT *", "FROM T", orderBy, "ORDER BY \"N\""}
            << QStringList{"SELECT *", "FROM T", where, condition, orderBy, "ORDER BY \"N\""};
        QTest::newRow("earlier condition replaced")
            << QStringList{"SELECT *", where, "WHERE \"M\" = 2", "AND X", orderBy, "ORDER BY 1"}
            << QStringList{"SELECT *", where, condition, orderBy, "ORDER BY 1"};
        QTest::newRow("a marker in a value is no marker")
            << QStringList{"SELECT *", where, "WHERE \"M\" = '" + orderBy + "'"}
            << QStringList{"SELECT *", where, condition};
    }
    void conditionAtTheWhereMarker() {
        QFETCH(QStringList, sql);
        QFETCH(QStringList, expected);
        // Every row uses the same condition, so only the input lines vary.
        QCOMPARE(SqlText::withCondition(sql, {"WHERE \"N\" = 1"}), expected);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed for the Q_OBJECT class in this .cpp file.
QTEST_MAIN(TestSqlText)
#include "tst_sql_text.moc"
