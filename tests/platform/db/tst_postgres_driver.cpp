// The PostgreSQL driver on its own, with native SQL and $n parameters, on the server that
// VELTA_TEST_PG names: values round trip by type, queries are read in packets from server
// cursors, a failing statement never takes an open transaction down with it, and connection
// failures arrive as db::Error with the server's text.
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QScopeGuard>
#include <QTest>
#include <QTimeZone>
#include <memory>

#include "platform/db/Error.h"
#include "platform/db/postgres/PgConnection.h"

using db::FieldType;

namespace {

// Empty when the variable is unset; initTestCase then skips the whole class.
QString server() {
    return qEnvironmentVariable("VELTA_TEST_PG");
}

// The entries in more are added after the server entry. Tests use them to pass extra parameters or
// to open a second, separate session.
std::unique_ptr<db::Connection> openServer(const QStringList& more = {}) {
    return db::postgres::openPostgres(QStringList{"SERVER NAME=" + server()} + more);
}

// Prepares native SQL, binds values to $1, $2, ... and runs it.
std::unique_ptr<db::Cursor> run(db::Connection& connection, const QString& sql,
                                const QVariantList& values = {}) {
    // One name is given for each value, p1 to pn, so the statement declares exactly as many
    // parameters as the caller binds. The names do not matter here, because the SQL refers to the
    // values by position as $n.
    db::NativeStatement statement{sql, {}};
    for (int i = 1; i <= values.size(); ++i)
        statement.paramNames << QString("p%1").arg(i);
    std::unique_ptr<db::Cursor> cursor = connection.prepare(statement);
    // Binding is 1-based, so $1 takes values[0].
    for (int i = 1; i <= values.size(); ++i)
        cursor->bind(i, values[i - 1]);
    cursor->execute();
    return cursor;
}

// The first column of the first row, or null when there is no row.
QVariant scalar(db::Connection& connection, const QString& sql, const QVariantList& values = {}) {
    std::unique_ptr<db::Cursor> cursor = run(connection, sql, values);
    // fetch has to come first; value(0) is read only once a row exists.
    return cursor->fetch() ? cursor->value(0) : QVariant();
}

// The open server cursors of this session whose query holds marker. The marker is bound, so
// that this query's own cursor never counts.
qlonglong serverCursors(db::Connection& connection, const QString& marker) {
    // pg_cursors lists only the current session's open cursors. count(*) comes back as a 64-bit
    // integer.
    return scalar(connection,
                  "SELECT count(*) FROM pg_cursors WHERE statement LIKE '%' || $1 || '%'", {marker})
        .toLongLong();
}

// The message of the db::Error that work throws, or an empty text when it throws none.
template <typename Work>
QString errorOf(Work work) {
    // Only db::Error is caught; any other exception goes on to the test framework. An error whose
    // message is empty would look the same as no error.
    try {
        work();
    } catch (const db::Error& error) {
        return error.message();
    }
    return QString();
}

// Same nullness, same type and same value; floats to the last bit.
void compareValues(const QVariant& actual, const QVariant& expected) {
    // Nullness is compared first, because two nulls of different types still count as equal here.
    QCOMPARE(actual.isNull(), expected.isNull());
    if (expected.isNull())
        return;
    QCOMPARE(actual.metaType(), expected.metaType());
    // Doubles are compared as 17 significant digits, which is enough to tell any two doubles
    // apart. A value that lost its last bit on the way through the server therefore fails, where
    // QCOMPARE's fuzzy comparison of doubles would let it pass.
    if (expected.typeId() == QMetaType::Double)
        QCOMPARE(QByteArray::number(actual.toDouble(), 'g', 17),
                 QByteArray::number(expected.toDouble(), 'g', 17));
    else
        QCOMPARE(actual, expected);
    // Date-times must also come back in local time, not as UTC or with a fixed offset.
    if (expected.typeId() == QMetaType::QDateTime)
        QCOMPARE(actual.toDateTime().timeSpec(), Qt::LocalTime);
}

// Holds the 256 byte values 0 to 255 in order. Casting to char wraps the upper half on platforms
// where char is signed, but the stored bytes stay the same.
QByteArray everyByte() {
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

// The alias probe is the marker that serverCursors looks for in the open cursors' query text.
const QString kThousandRows = "SELECT g AS probe FROM generate_series(1, 1000) g";

// The rows of a test run outside the caller's transactions and inside one.
void inAndOutOfTransactions() {
    // Data rows that run a test once with inTransaction false and once with it true.
    QTest::addColumn<bool>("inTransaction");
    QTest::newRow("autocommit") << false;
    QTest::newRow("transaction") << true;
}

// Counts the requests a connection sends to the server while the counter lives.
class RequestCounter {
public:
    // The dynamic_cast to a reference throws std::bad_cast for any connection that is not a
    // PgConnection. The hook captures this, so the counter must stay where it is while it lives.
    explicit RequestCounter(db::Connection& connection)
        : connection_(dynamic_cast<db::postgres::PgConnection&>(connection)) {
        connection_.beforeRequest = [this] { ++requests_; };
    }
    // Clearing the hook means the connection never calls into a counter that has been destroyed. A
    // copy would share a hook that points at the original, so copying is deleted.
    ~RequestCounter() { connection_.beforeRequest = nullptr; }
    RequestCounter(const RequestCounter&) = delete;
    RequestCounter& operator=(const RequestCounter&) = delete;
    int requests() const { return requests_; }

private:
    db::postgres::PgConnection& connection_;
    int requests_ = 0;
};

}  // namespace

class TestPostgresDriver : public QObject {
    Q_OBJECT

private:
    // Valid only between init and cleanup. cursorOutlivingItsConnectionRaisesError resets the
    // connection and does not call this afterwards.
    db::Connection& connection() { return *connection_; }

    std::unique_ptr<db::Connection> connection_;

private slots:
    // Skipping in initTestCase skips every test in the class. TZ is set before any connection is
    // opened.
    void initTestCase() {
        if (server().isEmpty())
            QSKIP("VELTA_TEST_PG is not set");
        // A zone away from UTC, so that a date-time read in the wrong zone shows.
        qputenv("TZ", "<-03>3");
    }
    // init and cleanup run around each data row, so every row gets a new session. TEMP tables
    // belong to their session, so each row can create its sample table again without a name clash.
    void init() { connection_ = openServer(); }
    void cleanup() { connection_.reset(); }

    void boundValuesRoundTrip_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<FieldType>("type");
        // 2024 is a leap year, so 29 February is a real date. The seconds are whole because the
        // column is timestamp(0).
        const QDateTime leapDay(QDate(2024, 2, 29), QTime(23, 59, 58));
        // The 5 characters repeated 2000 times make 10,000 characters, several of them multibyte
        // in UTF-8.
        const QString longText = QString("çã€ab").repeated(2000);
        // 9007199254740993 is 2^53 + 1, which no double can hold. It only arrives intact if the
        // integer never passes through a double.
        QTest::newRow("int8 beyond double") << "i" << QVariant(9007199254740993LL)
                                            << QVariant(9007199254740993LL) << FieldType::Integer;
        QTest::newRow("int") << "i" << QVariant(-42) << QVariant(-42LL) << FieldType::Integer;
        // true bound into a bigint column reads back as 1, and the text "42" becomes the number
        // 42.
        QTest::newRow("bool") << "i" << QVariant(true) << QVariant(1LL) << FieldType::Integer;
        QTest::newRow("text into a number column")
            << "i" << QVariant("42") << QVariant(42LL) << FieldType::Integer;
        QTest::newRow("float8") << "f" << QVariant(0.1 + 0.2) << QVariant(0.1 + 0.2)
                                << FieldType::Float;
        QTest::newRow("float into numeric")
            << "n" << QVariant(1234.5678) << QVariant(1234.5678) << FieldType::Float;
        // 0.1 + 0.2 is 0.30000000000000004 as a double, yet it reads back from numeric as exactly
        // 0.3. The float8 row above, by contrast, keeps every bit.
        QTest::newRow("float into numeric, shortest digits")
            << "n" << QVariant(0.1 + 0.2) << QVariant(0.3) << FieldType::Float;
        QTest::newRow("huge float into numeric")
            << "n" << QVariant(1.5e300) << QVariant(1.5e300) << FieldType::Float;
        QTest::newRow("text") << "v" << QVariant("Olá, € ü") << QVariant("Olá, € ü")
                              << FieldType::String;
        // Quotes, comment markers, a $n inside a comment, LIKE wildcards, backslashes and control
        // characters must all arrive as plain bound text. Each string is also used as its row's
        // name.
        for (const char* hostile : {"O'Brien said \"hi\" ''", "x'); DROP TABLE sample; --",
                                    "/* $1 */ -- $2", "100% _done_", "C:\\dir\\'\n\tnext"})
            QTest::newRow(hostile)
                << "v" << QVariant(hostile) << QVariant(hostile) << FieldType::String;
        QTest::newRow("10,000 characters")
            << "m" << QVariant(longText) << QVariant(longText) << FieldType::Memo;
        QTest::newRow("timestamp")
            << "d" << QVariant(leapDay) << QVariant(leapDay) << FieldType::DateTime;
        QTest::newRow("bytea of every byte")
            << "b" << QVariant(everyByte()) << QVariant(everyByte()) << FieldType::Blob;
        // QByteArray("") is empty but not null, so it stays an empty bytea. The four rows that
        // follow expect null back: a null value, an empty QString, an invalid QDateTime and a null
        // QByteArray.
        QTest::newRow("empty bytea")
            << "b" << QVariant(QByteArray("")) << QVariant(QByteArray("")) << FieldType::Blob;
        QTest::newRow("null") << "i" << QVariant() << QVariant() << FieldType::Integer;
        QTest::newRow("empty text is null")
            << "v" << QVariant(QString("")) << QVariant() << FieldType::String;
        QTest::newRow("invalid date-time is null")
            << "d" << QVariant(QDateTime()) << QVariant() << FieldType::DateTime;
        QTest::newRow("null bytes")
            << "b" << QVariant(QByteArray()) << QVariant() << FieldType::Blob;
    }
    void boundValuesRoundTrip() {
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        QFETCH(FieldType, type);
        connection().exec(
            "CREATE TEMP TABLE sample (i bigint, n numeric, f double precision, "
            "v varchar(20000), m text, d timestamp(0), b bytea)");
        // The column name is put into the SQL text, while the value always travels as $1.
        run(connection(), QString("INSERT INTO sample (%1) VALUES ($1)").arg(column), {value});

        std::unique_ptr<db::Cursor> read =
            run(connection(), QString("SELECT %1 FROM sample").arg(column));
        QVERIFY(read->fetch());
        // The column type is read after the fetch here; resultTypes reads it before the first
        // fetch.
        QCOMPARE(read->columnType(0), type);
        compareValues(read->value(0), expected);
        // The table holds exactly one row, so a second fetch must fail.
        QVERIFY(!read->fetch());
    }

    // A float compared with a numeric column goes as a numeric, so that the column's index
    // serves the comparison instead of a scan of the whole table.
    void floatComparedWithNumericColumnUsesItsIndex() {
        // n takes only the values 0 and 1, so each value matches 10,000 rows. The index on (n, k)
        // can serve both the equality and ORDER BY k LIMIT 10. ANALYZE gives the planner real row
        // counts to choose from.
        connection().exec("CREATE TEMP TABLE sample (n numeric(1), k numeric)");
        connection().exec("INSERT INTO sample SELECT g % 2, g FROM generate_series(1, 20000) g");
        connection().exec("CREATE INDEX sample_n_k ON sample (n, k)");
        connection().exec("ANALYZE sample");
        std::unique_ptr<db::Cursor> plan = run(
            connection(), "EXPLAIN SELECT k FROM sample WHERE n = $1 ORDER BY k LIMIT 10", {1.0});
        QStringList lines;
        while (plan->fetch())
            lines << plan->value(0).toString();
        QVERIFY2(lines.join('\n').contains("Index"), qPrintable(lines.join('\n')));
        // g % 2 is 1 for the 10,000 odd numbers in 1 to 20,000. The index plan must still match
        // the same rows as the comparison would without it.
        QCOMPARE(scalar(connection(), "SELECT count(*) FROM sample WHERE n = $1", {1.0}),
                 QVariant(10000LL));
    }

    void textWithNulIsRefusedNotCut() {
        const QString text = QString("before") + QChar(0) + "after";
        // PostgreSQL text cannot hold a NUL. The test requires an error, not text that silently
        // ends at "before".
        QVERIFY(!errorOf([&] { run(connection(), "SELECT $1::text", {text}); }).isEmpty());
    }

    // Where the statement says nothing of a text parameter's type, it is text. A number or date
    // bound where the statement expects text goes as its text, as SQLite compares one with a
    // text column; elsewhere values keep their types. Asking the server what a statement
    // expects never disturbs an open transaction.
    void untypedTextParameters_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("concat") << "SELECT concat($1, $2)" << QVariantList{"x", "y"}
                                << QVariant("xy");
        // The boolean result of IS NULL reads back as an integer, 1.
        QTest::newRow("is null") << "SELECT $1 IS NULL" << QVariantList{QVariant()}
                                 << QVariant(1LL);
        QTest::newRow("alone") << "SELECT $1" << QVariantList{"abc"} << QVariant("abc");
        // The text "1" cast to int plus 1 gives 2, and 7 is sent as text, so concat gives "a27".
        QTest::newRow("beside inferred and typed ones")
            << "SELECT concat($1, $2::int + 1, $3)" << QVariantList{"a", "1", 7} << QVariant("a27");
        const QString texts =
            "SELECT count(*) FROM (VALUES ('7'::varchar(9)), ('7.0'), ('2.5'), "
            "('2024-01-02 03:04:05')) v(x) WHERE ";
        QTest::newRow("integer on varchar") << texts + "x = $1" << QVariantList{7} << QVariant(1LL);
        QTest::newRow("whole float on varchar")
            << texts + "x = $1" << QVariantList{7.0} << QVariant(1LL);
        QTest::newRow("fraction on varchar")
            << texts + "x = $1" << QVariantList{2.5} << QVariant(1LL);
        QTest::newRow("date on varchar")
            << texts + "x = $1" << QVariantList{QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))}
            << QVariant(1LL);
        // $1 = 7 is compared with x::text and matches only '7'. $2 = 9.5 equals 9.5 on every row,
        // so all 4 rows pass the OR.
        QTest::newRow("integer on text and on number")
            << texts + "x::text = $1 OR $2 = 9.5" << QVariantList{7, 9.5} << QVariant(4LL);
        // concat skips the null $1, so only $2 shows, as the text "5". $3 is compared with a text
        // column and matches the single 'ab' row.
        QTest::newRow("markers left open beside one on text")
            << "SELECT concat($1, $2) FROM (VALUES ('ab'::text)) v(x) WHERE x = $3"
            << QVariantList{QVariant(), 5, "ab"} << QVariant("5");
        // Neither parameter gets a type from the server, yet the integers 2 and 3 still add up to
        // the integer 5.
        QTest::newRow("statement the server cannot type")
            << "SELECT $1 + $2" << QVariantList{2, 3} << QVariant(5LL);
    }
    void untypedTextParameters() {
        QFETCH(QString, sql);
        QFETCH(QVariantList, values);
        QFETCH(QVariant, expected);
        // The statement runs twice in one transaction, so the second run uses the parameter types
        // kept from the first. inTransaction between the runs shows the type lookup did not end
        // the transaction. The final SELECT 1 shows the transaction was not left in a failed
        // state.
        connection().begin();
        QCOMPARE(scalar(connection(), sql, values), expected);
        QVERIFY(connection().inTransaction());
        QCOMPARE(scalar(connection(), sql, values), expected);
        QCOMPARE(scalar(connection(), "SELECT 1"), QVariant(1LL));
        connection().commit();
    }

    void resultTypes_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<FieldType>("type");
        QTest::addColumn<QVariant>("expected");
        const QDateTime morning(QDate(2024, 1, 2), QTime(3, 4, 5));
        QTest::newRow("int2") << "1::int2" << FieldType::Integer << QVariant(1LL);
        QTest::newRow("int4") << "-2::int4" << FieldType::Integer << QVariant(-2LL);
        QTest::newRow("int8") << "9007199254740993::int8" << FieldType::Integer
                              << QVariant(9007199254740993LL);
        QTest::newRow("true") << "true" << FieldType::Integer << QVariant(1LL);
        QTest::newRow("false") << "false" << FieldType::Integer << QVariant(0LL);
        // 12345678.125 has a binary fraction, so a double holds it exactly.
        QTest::newRow("numeric") << "12345678.125::numeric" << FieldType::Float
                                 << QVariant(12345678.125);
        QTest::newRow("float4") << "0.5::float4" << FieldType::Float << QVariant(0.5);
        QTest::newRow("float8") << "'1e300'::float8" << FieldType::Float << QVariant(1e300);
        QTest::newRow("varchar") << "'abc'::varchar" << FieldType::String << QVariant("abc");
        // A char(4) value keeps its padding: "ab" comes back as "ab" followed by two spaces.
        QTest::newRow("bpchar") << "'ab'::char(4)" << FieldType::String << QVariant("ab  ");
        QTest::newRow("name") << "'x'::name" << FieldType::String << QVariant("x");
        // Only text reads as Memo here; varchar, char and name read as String.
        QTest::newRow("text") << "'é'::text" << FieldType::Memo << QVariant("é");
        // The .999 fraction is dropped rather than rounded, so the seconds stay at 05.
        QTest::newRow("timestamp to whole seconds")
            << "'2024-01-02 03:04:05.999'::timestamp" << FieldType::DateTime << QVariant(morning);
        QTest::newRow("date") << "'2024-01-02'::date" << FieldType::DateTime
                              << QVariant(morning.date().startOfDay());
        // 03:04:05.5 at +02 is 01:04:05 UTC, which is 22:04:05 on 1 January in the test's -03
        // zone. The half second is dropped.
        QTest::newRow("timestamptz in local time")
            << "'2024-01-02 03:04:05.5+02'::timestamptz" << FieldType::DateTime
            << QVariant(
                   QDateTime(morning.date(), morning.time(), QTimeZone(2 * 3600)).toLocalTime());
        QTest::newRow("bytea") << "'\\x00ff41'::bytea" << FieldType::Blob
                               << QVariant(QByteArray("\x00\xff\x41", 3));
        QTest::newRow("time as text")
            << "'12:34:56'::time" << FieldType::String << QVariant("12:34:56");
        QTest::newRow("interval as text")
            << "interval '1 day'" << FieldType::String << QVariant("1 day");
        // The column still reports Integer even though its only value is null.
        QTest::newRow("null keeps its type") << "NULL::int8" << FieldType::Integer << QVariant();
    }
    void resultTypes() {
        QFETCH(QString, expression);
        QFETCH(FieldType, type);
        QFETCH(QVariant, expected);
        std::unique_ptr<db::Cursor> read = run(connection(), "SELECT " + expression);
        QCOMPARE(read->columnType(0), type);
        QVERIFY(read->fetch());
        compareValues(read->value(0), expected);
    }

    void columnNamesAsTheServerGivesThem() {
        std::unique_ptr<db::Cursor> read =
            run(connection(), "SELECT 1 AS \"Mixed Case\", 2 AS plain, 3 AS \"UPPER\"");
        QCOMPARE(read->columnCount(), 3);
        QCOMPARE(read->columnName(0), QString("Mixed Case"));
        QCOMPARE(read->columnName(1), QString("plain"));
        QCOMPARE(read->columnName(2), QString("UPPER"));
    }

    void queryReadsInPacketsBetweenOtherStatements_data() { inAndOutOfTransactions(); }
    void queryReadsInPacketsBetweenOtherStatements() {
        QFETCH(bool, inTransaction);
        connection().exec("CREATE TEMP TABLE log (n bigint)");
        if (inTransaction)
            connection().begin();

        std::unique_ptr<db::Cursor> rows = run(connection(), kThousandRows);
        // The cursor is open on the server as soon as run returns.
        QCOMPARE(serverCursors(connection(), "probe"), 1LL);
        for (qlonglong expected = 1; expected <= 1000; ++expected) {
            QVERIFY(rows->fetch());
            QCOMPARE(rows->value(0).toLongLong(), expected);
            // INSERTs run on the same connection while the query is only partly read. They happen
            // at rows 300, 600 and 900, so their sum is 1800.
            if (expected % 300 == 0)
                run(connection(), "INSERT INTO log VALUES ($1)", {expected});
        }
        // Fetching past the end keeps returning false, and value(0) is then null.
        QVERIFY(!rows->fetch());
        QVERIFY(!rows->fetch());
        QVERIFY(rows->value(0).isNull());
        QCOMPARE(serverCursors(connection(), "probe"), 0LL);
        QCOMPARE(scalar(connection(), "SELECT sum(n) FROM log").toDouble(), 1800.0);
        QCOMPARE(connection().inTransaction(), inTransaction);
    }

    // Every row comes once and in order whichever packet it falls in, and the server cursor
    // is gone once the last row is read.
    void rowsAcrossPacketBoundaries_data() {
        QTest::addColumn<int>("rows");
        // Besides 0, 1 and 1000, the counts sit at 200 and 400 and at one or two rows past each.
        for (int rows : {0, 1, 200, 201, 202, 401, 402, 1000})
            QTest::addRow("%d rows", rows) << rows;
    }
    void rowsAcrossPacketBoundaries() {
        QFETCH(int, rows);
        std::unique_ptr<db::Cursor> read =
            run(connection(), "SELECT g AS probe FROM generate_series(1, $1) g", {rows});
        int last = 0;
        while (read->fetch())
            QCOMPARE(read->value(0).toInt(), ++last);
        QCOMPARE(last, rows);
        QVERIFY(!read->fetch());
        // Once the last row is read, no cursor and no transaction remain open.
        QCOMPARE(serverCursors(connection(), "probe"), 0LL);
        QVERIFY(!connection().inTransaction());
    }

    // A statement under its savepoint, and a query with its first rows and the row after
    // them, each reach the server in one request, inside the caller's transaction or not.
    void oneRequestEach_data() {
        QTest::addColumn<bool>("inTransaction");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("rowsRead");
        for (bool inTransaction : {false, true}) {
            const char* where = inTransaction ? "in a transaction" : "outside transactions";
            QTest::addRow("write %s", where) << inTransaction << "INSERT INTO t VALUES ($1)" << 0;
            // $1 is bound as 1 in the measured run, so the value at each row is the row number
            // plus 1. In the one-row query it is 1 + 1 = 2.
            QTest::addRow("query %s", where)
                << inTransaction << "SELECT g + $1 AS probe FROM generate_series(1, 1000) g" << 201;
            QTest::addRow("one-row query %s", where)
                << inTransaction << "SELECT $1 + 1 AS probe FROM \"DUAL\"" << 1;
        }
    }
    void oneRequestEach() {
        QFETCH(bool, inTransaction);
        QFETCH(QString, sql);
        QFETCH(int, rowsRead);
        // Two statements in one exec string. "DUAL" gets exactly one row.
        connection().exec("CREATE TEMP TABLE t (n bigint); CREATE TEMP TABLE \"DUAL\" AS SELECT 1");
        if (inTransaction)
            connection().begin();
        // The first run asks the server for the parameters' types; they are kept.
        run(connection(), sql, {0});

        // The counter starts after the first run, so only the measured run and its fetches are
        // counted.
        const RequestCounter counter(connection());
        std::unique_ptr<db::Cursor> rows = run(connection(), sql, {1});
        for (int row = 1; row <= rowsRead; ++row) {
            QVERIFY(rows->fetch());
            QCOMPARE(rows->value(0).toInt(), row + 1);
        }
        QCOMPARE(counter.requests(), 1);
    }

    // A query that fails beside another one still being read leaves that one readable.
    void failedQueryLeavesOtherQueriesReadable_data() { inAndOutOfTransactions(); }
    void failedQueryLeavesOtherQueriesReadable() {
        QFETCH(bool, inTransaction);
        if (inTransaction)
            connection().begin();
        // The first query is left open with one row read. The second one fails at once, because g
        // - g is 0 on its first row.
        std::unique_ptr<db::Cursor> rows = run(connection(), kThousandRows);
        QVERIFY(rows->fetch());

        const QString error =
            errorOf([&] { run(connection(), "SELECT 1 / (g - g) FROM generate_series(1, 9) g"); });
        QVERIFY2(error.contains("division by zero"), qPrintable(error));
        qlonglong last = 1;
        // All 999 remaining rows must then come back without any error.
        QCOMPARE(errorOf([&] {
                     while (rows->fetch())
                         last = rows->value(0).toLongLong();
                 }),
                 QString());
        QCOMPARE(last, 1000LL);
        QCOMPARE(connection().inTransaction(), inTransaction);
    }

    void whatRunsAsAServerCursor_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<qlonglong>("serverCursors");
        QTest::newRow("select") << kThousandRows << 1LL;
        // Lower-case keywords after leading whitespace, leading comments, parentheses and WITH
        // must all still be read through a server cursor.
        QTest::newRow("lower case after spaces")
            << " \n\tselect g as probe from generate_series(1, 1000) g" << 1LL;
        QTest::newRow("line comment") << "-- rows\n" + kThousandRows << 1LL;
        QTest::newRow("block comment") << "/* rows */" + kThousandRows << 1LL;
        QTest::newRow("parentheses") << "((" + kThousandRows + "))" << 1LL;
        QTest::newRow("with") << "WITH r AS (" + kThousandRows + ") SELECT probe FROM r" << 1LL;
        // The text 'probe' puts the marker into the VALUES statement, so any cursor opened for it
        // would be counted. Like the queries on "DUAL", it must run at once.
        QTest::newRow("values run at once") << "VALUES (1, 'probe')" << 0LL;
        QTest::newRow("one-row table run at once") << "SELECT 1 AS probe FROM \"DUAL\"" << 0LL;
        QTest::newRow("one-row table, lower case, spaces after")
            << "select 1 as probe from \"DUAL\" \n"
            << 0LL;
        // "DUAL" inside a subquery does not make the outer query run at once.
        QTest::newRow("one-row table inside") << "SELECT g AS probe FROM generate_series(1, "
                                                 "1000) g WHERE EXISTS (SELECT 1 FROM \"DUAL\")"
                                              << 1LL;
    }
    void whatRunsAsAServerCursor() {
        QFETCH(QString, sql);
        QFETCH(qlonglong, serverCursors);
        connection().exec("CREATE TEMP TABLE \"DUAL\" AS SELECT 'X' AS dummy");
        std::unique_ptr<db::Cursor> rows = run(connection(), sql);
        // The :: prefix is needed because the QFETCH variable of the same name hides the function.
        QCOMPARE(::serverCursors(connection(), "probe"), serverCursors);
        QVERIFY(rows->fetch());
        // Every case returns 1 as its first value: the VALUES row, the select from "DUAL", and the
        // first row of generate_series.
        QCOMPARE(rows->value(0), QVariant(1LL));
        // Destroying the cursor must close its server cursor.
        rows.reset();
        QCOMPARE(::serverCursors(connection(), "probe"), 0LL);
    }

    void executingAgainStartsOver() {
        std::unique_ptr<db::Cursor> rows =
            connection().prepare({"SELECT g AS probe FROM generate_series(1, $1) g", {"last"}});
        rows->bind(1, 1000);
        rows->execute();
        QVERIFY(rows->fetch());
        QVERIFY(rows->fetch());
        // The second execute happens while the first run still has rows left. It must drop those
        // rows and return only the single row that the new binding asks for.
        rows->bind(1, 1);
        rows->execute();
        QCOMPARE(serverCursors(connection(), "probe"), 0LL);
        QVERIFY(rows->fetch());
        QCOMPARE(rows->value(0), QVariant(1LL));
        QVERIFY(!rows->fetch());
    }

    void rowsAffected() {
        connection().exec("CREATE TEMP TABLE t (n bigint); INSERT INTO t VALUES (1), (2), (3)");
        // n > 1 matches 2 and 3, so two rows change. DELETE then removes all three.
        QCOMPARE(run(connection(), "UPDATE t SET n = n + 1 WHERE n > $1", {1})->rowsAffected(),
                 qint64(2));
        QCOMPARE(run(connection(), "DELETE FROM t")->rowsAffected(), qint64(3));
    }

    void failedStatementLeavesTransactionOpen_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("message");
        // kept has a primary key and already holds 1, so inserting 1 again fails with a duplicate
        // key.
        QTest::newRow("syntax error") << "INSERT INTO kept VALUES ("
                                      << "syntax error";
        QTest::newRow("unknown table") << "INSERT INTO missing VALUES (1)"
                                       << "relation \"missing\" does not exist";
        QTest::newRow("duplicate key") << "INSERT INTO kept VALUES (1)"
                                       << "duplicate key";
        QTest::newRow("query") << "SELECT 1 / (g - g) FROM generate_series(1, 10) g"
                               << "division by zero";
        // g = 450 divides by zero. The error therefore comes during fetch, after earlier rows have
        // been read, which is why the loop sits inside errorOf.
        QTest::newRow("query failing in a later packet")
            << "SELECT 1 / (450 - g) FROM generate_series(1, 1000) g"
            << "division by zero";
    }
    void failedStatementLeavesTransactionOpen() {
        QFETCH(QString, sql);
        QFETCH(QString, message);
        connection().exec("CREATE TEMP TABLE kept (n bigint PRIMARY KEY)");
        connection().begin();
        run(connection(), "INSERT INTO kept VALUES (1)");

        const QString error = errorOf([&] {
            std::unique_ptr<db::Cursor> rows = run(connection(), sql);
            while (rows->fetch()) {
            }
        });
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY(connection().inTransaction());
        // Only the failed statement's work is undone. Row 1, inserted earlier in the transaction,
        // and row 2, inserted after the failure, are both committed.
        run(connection(), "INSERT INTO kept VALUES (2)");
        connection().commit();

        QVERIFY(!connection().inTransaction());
        QCOMPARE(scalar(connection(), "SELECT string_agg(n::text, ',' ORDER BY n) FROM kept"),
                 QVariant("1,2"));
    }

    // Savepoints of the caller's own, as a unit of work nested in a transaction sets them.
    void callerSavepointsOutliveStatements() {
        connection().exec("CREATE TEMP TABLE kept (n bigint)");
        connection().begin();
        run(connection(), "INSERT INTO kept VALUES (1)");
        connection().exec("SAVEPOINT unit");
        run(connection(), "INSERT INTO kept VALUES (2)");
        // Rolling back to the caller's savepoint removes only the row 2 insert, so just "1" is
        // left.
        connection().exec("ROLLBACK TO SAVEPOINT unit");
        connection().exec("RELEASE SAVEPOINT unit");
        connection().commit();
        QCOMPARE(scalar(connection(), "SELECT string_agg(n::text, ',') FROM kept"), QVariant("1"));
    }

    void rollbackDiscardsWorkButNotOpenQueries() {
        connection().exec("CREATE TEMP TABLE kept (n bigint)");
        connection().begin();
        run(connection(), "INSERT INTO kept VALUES (1)");
        std::unique_ptr<db::Cursor> rows = run(connection(), kThousandRows);
        QVERIFY(rows->fetch());
        // The rollback empties kept, while the open query carries on from row 2 to 1000.
        connection().rollback();

        QVERIFY(!connection().inTransaction());
        QCOMPARE(scalar(connection(), "SELECT count(*) FROM kept"), QVariant(0LL));
        for (qlonglong expected = 2; expected <= 1000; ++expected) {
            QVERIFY(rows->fetch());
            QCOMPARE(rows->value(0).toLongLong(), expected);
        }
        QVERIFY(!rows->fetch());
    }

    // The caller's work ends while a query has rows left on the server: the rows read stay,
    // and reading goes on to the last row.
    void rowsReadSurviveTheEndOfTheCallersWork_data() {
        QTest::addColumn<bool>("openedInTheWork");
        QTest::addColumn<bool>("commit");
        QTest::newRow("opened before, rollback") << false << false;
        QTest::newRow("opened before, commit") << false << true;
        QTest::newRow("opened in the work, rollback") << true << false;
        QTest::newRow("opened in the work, commit") << true << true;
    }
    void rowsReadSurviveTheEndOfTheCallersWork() {
        QFETCH(bool, openedInTheWork);
        QFETCH(bool, commit);
        connection().exec("CREATE TEMP TABLE kept (n bigint)");
        if (openedInTheWork)
            connection().begin();
        std::unique_ptr<db::Cursor> rows = run(connection(), kThousandRows);
        // 250 rows are read before the caller's work starts or ends.
        for (qlonglong expected = 1; expected <= 250; ++expected)
            QVERIFY(rows->fetch());
        if (!openedInTheWork)
            connection().begin();
        run(connection(), "INSERT INTO kept VALUES (1)");
        commit ? connection().commit() : connection().rollback();

        QVERIFY(!connection().inTransaction());
        QCOMPARE(scalar(connection(), "SELECT count(*) FROM kept"), QVariant(commit ? 1LL : 0LL));
        // The current row is still the 250th after the commit or rollback.
        QCOMPARE(rows->value(0), QVariant(250LL));
        for (qlonglong expected = 251; expected <= 1000; ++expected) {
            QVERIFY(rows->fetch());
            QCOMPARE(rows->value(0).toLongLong(), expected);
        }
        QVERIFY(!rows->fetch());
    }

    // A query read outside the caller's transactions keeps none open for anyone to see: a
    // statement beside it is committed at once, and once the query is read to its end the
    // session is idle.
    void readingOutsideTransactionsCommitsAtOnce() {
        // The process id keeps concurrent runs apart. It is a real table, not a temporary one, so
        // the second session can see it.
        const QString table = QString("velta_probe_%1").arg(QCoreApplication::applicationPid());
        connection().exec("CREATE TABLE " + table + " (n bigint)");
        // The guard drops the table even when a failed QCOMPARE returns early, and it runs before
        // cleanup closes the connection.
        const auto drop = qScopeGuard([&] { connection().exec("DROP TABLE " + table); });
        std::unique_ptr<db::Connection> other = openServer();
        const QVariant pid = scalar(connection(), "SELECT pg_backend_pid()");

        std::unique_ptr<db::Cursor> rows = run(connection(), kThousandRows);
        QVERIFY(rows->fetch());
        QVERIFY(!connection().inTransaction());
        run(connection(), "INSERT INTO " + table + " VALUES (1)");
        // The second session sees the row while the query is still open, so the INSERT was
        // committed at once.
        QCOMPARE(scalar(*other, "SELECT count(*) FROM " + table), QVariant(1LL));
        qlonglong last = 0;
        while (rows->fetch())
            last = rows->value(0).toLongLong();
        QCOMPARE(last, 1000LL);
        // "idle" rather than "idle in transaction" shows that reading to the end left no
        // transaction open.
        QCOMPARE(scalar(*other, "SELECT state FROM pg_stat_activity WHERE pid = $1", {pid}),
                 QVariant("idle"));
    }

    // An adopted handle goes back to its owner outside any transaction, though a query on it
    // was not read to its end.
    void adoptedHandleIsLeftIdle() {
        // The handle still belongs to connection_. Destroying the adopted wrapper must not close
        // it, because it is read right afterwards.
        pg_conn* handle = db::postgres::nativeHandle(connection());
        std::unique_ptr<db::Connection> adopted = db::postgres::adoptPostgres(handle);
        std::unique_ptr<db::Cursor> rows = run(*adopted, kThousandRows);
        QVERIFY(rows->fetch());
        adopted.reset();
        QCOMPARE(PQtransactionStatus(handle), PQTRANS_IDLE);
    }

    void sessionIgnoresClientDefaults() {
        // These variables are set before the session opens and are undone by the guard. LATIN1
        // cannot encode €, so "ação €" only comes back intact if the session's encoding is not
        // LATIN1. With standard strings off, the SQL literal 'a\b' would be read as an escape.
        qputenv("PGCLIENTENCODING", "LATIN1");
        qputenv("PGOPTIONS", "-c DateStyle=SQL,DMY -c standard_conforming_strings=off");
        const auto restore = qScopeGuard([] {
            qunsetenv("PGCLIENTENCODING");
            qunsetenv("PGOPTIONS");
        });
        std::unique_ptr<db::Connection> session = openServer();
        std::unique_ptr<db::Cursor> read =
            run(*session, "SELECT 'ação €'::text, '2024-01-02 03:04:05'::timestamp, 'a\\b'::text");
        QVERIFY(read->fetch());
        QCOMPARE(read->value(0), QVariant("ação €"));
        QCOMPARE(read->value(1), QVariant(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))));
        QCOMPARE(read->value(2), QVariant("a\\b"));
    }

    void parametersOverrideTheConnectionString() {
        std::unique_ptr<db::Connection> session = db::postgres::openPostgres(
            {"SERVER NAME=" + server() + " dbname=velta_no_such_db", "DATABASE=template1"});
        QCOMPARE(scalar(*session, "SELECT current_database()"), QVariant("template1"));
    }

    void failedConnectionGivesServerMessage_data() {
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown database")
            << QStringList{"SERVER NAME=" + server() + " dbname=velta_no_such_db"}
            << "database \"velta_no_such_db\" does not exist";
        QTest::newRow("unknown database parameter")
            << QStringList{"SERVER NAME=" + server(), "DATABASE=velta_no_such_db"}
            << "database \"velta_no_such_db\" does not exist";
        QTest::newRow("unknown user")
            << QStringList{"SERVER NAME=" + server(), "USER NAME=velta_no_such_user"}
            << "role \"velta_no_such_user\" does not exist";
        // libpq's own message quotes the string, and so perhaps its password.
        QTest::newRow("malformed connection string")
            << QStringList{"SERVER NAME=" + server() + " host"}
            << "The PostgreSQL connection string cannot be read";
    }
    void failedConnectionGivesServerMessage() {
        QFETCH(QStringList, params);
        QFETCH(QString, message);
        const QString error = errorOf([&] { db::postgres::openPostgres(params); });
        QVERIFY2(error.contains(message), qPrintable(error));
    }

    void lostConnectionRaisesError_data() { inAndOutOfTransactions(); }
    void lostConnectionRaisesError() {
        QFETCH(bool, inTransaction);
        if (inTransaction)
            connection().begin();
        std::unique_ptr<db::Cursor> rows = run(connection(), kThousandRows);
        const QVariant pid = scalar(connection(), "SELECT pg_backend_pid()");
        std::unique_ptr<db::Connection> other = openServer();
        // The 10,000 ms timeout makes the call wait for the backend to end. It reads back as 1
        // because booleans read back as integers. $1 is cast to int because the bound pid is a
        // 64-bit integer.
        QCOMPARE(scalar(*other, "SELECT pg_terminate_backend($1::int, 10000)", {pid}),
                 QVariant(1LL));

        QVERIFY(!errorOf([&] {
                     while (rows->fetch()) {
                     }
                 }).isEmpty());
        // Outside a transaction the next statement finds the server again. Inside one it fails,
        // as the transaction was lost, until the caller ends it; then the next one finds it.
        if (inTransaction) {
            QVERIFY(!errorOf([&] { scalar(connection(), "SELECT 1"); }).isEmpty());
            QVERIFY(connection().inTransaction());
            connection().rollback();
        }
        QCOMPARE(scalar(connection(), "SELECT 1"), QVariant(1LL));
        QVERIFY(!connection().inTransaction());
        // The cursor is destroyed only after the connection has recovered.
        rows.reset();
    }

    void cursorOutlivingItsConnectionRaisesError() {
        std::unique_ptr<db::Cursor> rows = run(connection(), kThousandRows);
        QVERIFY(rows->fetch());
        // The connection is destroyed while its cursor is still held, with rows left on the
        // server. Every later fetch must fail with exactly this message.
        connection_.reset();
        QCOMPARE(errorOf([&] {
                     while (rows->fetch()) {
                     }
                 }),
                 QString("The database connection is closed"));
    }
};

// The test runs under a console QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestPostgresDriver)
#include "tst_postgres_driver.moc"
