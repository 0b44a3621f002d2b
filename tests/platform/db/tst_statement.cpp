// Statements: parameters bound by type, fields read by name and position, and text that
// must never change what a statement does.
#include <QTest>

#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "support/TestDatabase.h"

using db::Backend;
using db::FieldType;
using db::FieldValue;
using db::Statement;
using test::TestDatabase;

namespace {

// Tests Statement on each backend. It stores awkward texts bound as parameters and reads them back
// unchanged, round-trips typed parameters and fields, keeps parameter values across setSql, and
// compares parameters in any position, including against columns of another type. It also checks
// which results come back as dates, forward-only reading, per-row values, repeated runs with new
// values, and rereads after a table change. insertText is the shared writer: each call prepares a
// new Statement that binds id as a float and the text as a string parameter, so the text never
// becomes part of the SQL text. Most tests create the sample table and fill it with insertText,
// then read it back through a second Statement and compare each field.
void insertText(double id, const QString& text) {
    Statement insert;
    insert.setSql({"INSERT INTO velta.amostra (id, texto)", "VALUES (:id, :texto)"});
    insert.param("id").setAsFloat(id);
    insert.param("texto").setAsString(text);
    insert.execute();
}

}  // namespace

class TestStatement : public QObject {
    Q_OBJECT

private slots:
    // Every named text on every backend.
    void hostileTextIsStoredUnchanged_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("text");
        // Each text would change the statement if it were pasted into the SQL: quotes, a statement
        // break, comment markers around parameter names, LIKE wildcards, backslashes with line
        // breaks, and a long text of multi-byte characters (6 characters repeated 2000 times,
        // 12000 in all).
        const std::vector<std::pair<const char*, QString>> texts = {
            {"quotes", "O'Brien said \"hi\" ''"},
            {"statement break", "x'); DELETE FROM VELTA.AMOSTRA; --"},
            {"comment markers", "/* :id */ -- :texto"},
            {"like wildcards", "100% _done_"},
            {"backslashes and lines", "C:\\dir\\'\n\tnext line\r\n"},
            {"long", QString("çã€ab").repeated(2000)},
        };
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const auto& [name, text] : texts)
                QTest::newRow(qPrintable(prefix + name)) << backend << text;
        });
    }
    // The sentinel row shows the statement still runs as written. Exactly two rows come back, the
    // sentinel and the stored text, in id order, and the text compared with a bound parameter
    // matches only its own row.
    void hostileTextIsStoredUnchanged() {
        QFETCH(Backend, backend);
        QFETCH(QString, text);
        TestDatabase database(backend);
        database.createSampleTable();
        insertText(1, "sentinel");
        insertText(2, text);

        Statement read;
        read.setSql(
            {"select id, texto from velta.amostra where texto = :texto or id = 1", "order by id"});
        read.param("texto").setAsString(text);
        read.open();
        QCOMPARE(read.fieldByName("TEXTO").asString(), QString("sentinel"));
        read.next();
        QCOMPARE(read.fieldByName("TEXTO").asString(), text);
        read.next();
        // No third row: the text matched only itself.
        QVERIFY(read.eof());
    }

    void textWithNulIsNeverCut_data() { test::addBackendRows(); }
    // A text with a NUL in the middle must be stored whole or refused, never cut at the NUL.
    void textWithNulIsNeverCut() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable();
        const QString text = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
        try {
            insertText(1, text);
        } catch (const db::Error&) {
            // A backend that cannot store NUL must refuse the text, not store a part of it.
            QCOMPARE(backend, Backend::Postgres);
            return;
        }
        Statement read;
        read.setSql({"select texto from velta.amostra"});
        read.open();
        // The compare covers the characters after the NUL too.
        QCOMPARE(read.field(0).asString(), text);
    }

    void typedValuesRoundTrip_data() { test::addBackendRows(); }
    // Each parameter type is written and read back, and each column reports its field type. A null
    // column still reads as an empty text and as zero.
    void typedValuesRoundTrip() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable();
        const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
        // The length is given as 5 because the literal starts with a zero byte; without a length,
        // the byte array would end there.
        const QByteArray picture(
            "\x00\xff\x10"
            "BM",
            5);
        Statement insert;
        insert.setSql({"insert into velta.amostra (id, nome, data, foto, quantidade)",
                       "values (:id, :nome, :data, :foto, :quantidade)"});
        insert.param("id").setAsFloat(2.75);
        insert.param("nome").setAsString("Procedência");
        insert.param("data").setAsDateTime(when);
        insert.param("foto").setValue(picture);
        insert.param("quantidade").setAsInteger(42);
        insert.execute();
        QCOMPARE(insert.rowsAffected(), 1);

        Statement read;
        read.setSql({"select id, nome, texto, data, foto, quantidade from velta.amostra"});
        read.open();
        QCOMPARE(read.field(0).type(), FieldType::Float);
        QCOMPARE(read.field(0).asFloat(), 2.75);
        // asInteger rounds 2.75 to 3.
        QCOMPARE(read.field(0).asInteger(), 3);
        QCOMPARE(read.field(1).type(), FieldType::String);
        QCOMPARE(read.fieldByName("Nome").asString(), QString("Procedência"));
        QCOMPARE(read.field(2).type(), FieldType::Memo);
        // texto was never set, so it is null; its text and number readings are an empty string and
        // 0.
        QVERIFY(read.field(2).isNull());
        QCOMPARE(read.field(2).asString(), QString());
        QCOMPARE(read.field(2).asFloat(), 0.0);
        QCOMPARE(read.field(3).type(), FieldType::DateTime);
        QCOMPARE(read.fieldByName("DATA").asDateTime(), when);
        QCOMPARE(read.field(4).type(), FieldType::Blob);
        QCOMPARE(read.fieldByName("FOTO").value().toByteArray(), picture);
        QCOMPARE(read.field(5).type(), FieldType::Integer);
        QCOMPARE(read.fieldByName("QUANTIDADE").asInteger(), 42);
        // An unknown field name throws instead of giving an empty field.
        QVERIFY_THROWS_EXCEPTION(db::Error, read.fieldByName("NO_SUCH_FIELD"));
    }

    void parametersKeepTheirValuesWhenTheTextChanges_data() { test::addBackendRows(); }
    // After setSql, parameters whose names are still used keep their values and the others are
    // gone. Names match in any case, so :A keeps the "x" bound to :a.
    void parametersKeepTheirValuesWhenTheTextChanges() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        Statement statement;
        statement.setSql({"select :a || :b v from dual"});
        statement.param("a").setAsString("x");
        statement.param("b").setAsString("y");
        statement.open();
        QCOMPARE(statement.field(0).asString(), QString("xy"));
        statement.setSql({"select :A || :c v from dual"});
        // Replacing the text closes the statement.
        QVERIFY(!statement.active());
        statement.param("c").setAsString("z");
        // :b is not in the new text, so asking for it throws.
        QVERIFY_THROWS_EXCEPTION(db::Error, statement.param("b"));
        statement.open();
        // "x" from :a, now :A, joined with the newly bound "z".
        QCOMPARE(statement.field(0).asString(), QString("xz"));
    }

    // A parameter used twice, in an expression or compared with a column of another type
    // gives the same result on every database: a number compared with a text column compares
    // as its text, as SQLite's column affinity does.
    void parametersWhereverTheyStand_data() {
        // Each case runs one statement with its parameters on every backend and compares the first
        // field.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QVariant>("expected");
        // The table holds 3 sample rows plus ids 7 to 9, so an unfiltered count is 6.
        const QString count = "select count(*) n from velta.amostra where ";
        const QVariant null;
        struct Case {
            const char* name;
            QString sql;
            QVariantMap params;
            QVariant expected;
        };
        // The filtered cases match one row, for example: 7 finds the name '7'; 2.5 finds '2.5';
        // 'nome ' joined with 3 gives 'nome 3'; the text '2' finds id 2. The arithmetic case gives
        // 2.5 + 1 = 3.5.
        const std::vector<Case> cases = {
            {"optional text filter, unset", count + "(:a is null or nome = :a)", {{"a", null}}, 6},
            {"optional text filter, set",
             count + "(:a is null or nome = :a)",
             {{"a", "nome 2"}},
             1},
            {"optional number filter, unset", count + "(:a is null or id = :a)", {{"a", null}}, 6},
            {"optional number filter, set", count + "(:a is null or id = :a)", {{"a", 2}}, 1},
            {"filter written the other way", count + "(nome = :a or :a is null)", {{"a", null}}, 6},
            {"concatenated parameters",
             "select :a || :b v from dual",
             {{"a", "x"}, {"b", "y"}},
             "xy"},
            {"concatenated number", "select :a || :b v from dual", {{"a", "n"}, {"b", 5}}, "n5"},
            {"concatenated nulls",
             "select nvl(:a || :b, 'none') v from dual",
             {{"a", null}, {"b", null}},
             "none"},
            {"concatenation compared", count + "nome = :a || :b", {{"a", "nome "}, {"b", 3}}, 1},
            {"integer key on a text column", count + "nome = :k", {{"k", 7}}, 1},
            {"fractional key on a text column", count + "nome = :k", {{"k", 2.5}}, 1},
            {"date on a text column",
             count + "nome = :k",
             {{"k", QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5))}},
             1},
            {"integer key on a text column, twice",
             count + "(nome = :k or nome = :k || 'x')",
             {{"k", 7}},
             1},
            {"text key on a number column", count + "id = :k", {{"k", "2"}}, 1},
            {"number in arithmetic", "select :a + 1 v from dual", {{"a", 2.5}}, 3.5},
            {"decode of a parameter used twice",
             "select decode(:a, null, 'none', :a) v from dual",
             {{"a", "x"}},
             "x"},
        };
        // Every case on every backend.
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const Case& c : cases)
                QTest::newRow(qPrintable(prefix + c.name))
                    << backend << c.sql << c.params << c.expected;
        });
    }
    // Rows 7, 8 and 9 are renamed to '7', '2.5' and a date written as text, so number and date
    // parameters have text to match.
    void parametersWhereverTheyStand() {
        QFETCH(Backend, backend);
        QFETCH(QString, sql);
        QFETCH(QVariantMap, params);
        QFETCH(QVariant, expected);
        TestDatabase database(backend);
        database.createSampleTable(3);
        insertText(7, "sete");
        insertText(8, "oito");
        insertText(9, "nove");
        Statement update;
        update.setSql(
            {"update velta.amostra set nome = decode(id, 7, '7', 8, '2.5', "
             "'2024-01-02 03:04:05') where id > 3"});
        // The update renames only ids above 3; the three sample rows keep their names.
        update.execute();
        Statement statement;
        statement.setSql({sql});
        // setValue binds each QVariant with its own type; a null QVariant binds a null.
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            statement.param(it.key()).setValue(it.value());
        try {
            statement.open();
        } catch (const db::Error& error) {
            // A failing open reports the database's message as the test failure instead of letting
            // the exception escape.
            QFAIL(qPrintable(error.message()));
        }
        // Text results are compared as text; everything else is compared as a float, so a count of
        // 6 compares with 6.0.
        if (expected.typeId() == QMetaType::QString)
            QCOMPARE(statement.field(0).asString(), expected.toString());
        else
            QCOMPARE(statement.field(0).asFloat(), expected.toDouble());
    }

    // A text comes back as the text it is, whatever it looks like; only date columns and date
    // expressions are dates.
    void onlyDatesAreDates_data() {
        // Every expression on every backend.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QVariant>("expected");  // a QString: text as given; a QDateTime: a date
        const QDateTime christmas(QDate(2026, 12, 25), QTime(0, 0));
        const QDateTime stored(QDate(2024, 1, 2), QTime(3, 4, 5));
        const std::vector<std::pair<const char*, std::pair<QString, QVariant>>> cases = {
            {"impossible date text", {"'2024-13-45 99:99:99'", "2024-13-45 99:99:99"}},
            {"valid date text", {"'2024-01-02 03:04:05'", "2024-01-02 03:04:05"}},
            {"date text from a parameter", {":t", "2024-01-02 03:04:05"}},
            {"date text joined", {"'2024-01-02' || ' 03:04:05'", "2024-01-02 03:04:05"}},
            {"date text of a text column", {"nvl(nome, 'x')", "2024-01-02 03:04:05"}},
            {"text column", {"nome", "2024-01-02 03:04:05"}},
            {"date column", {"data", stored}},
            {"to_date", {"to_date('25-12-2026', 'DD-MM-YYYY')", christmas}},
            {"to_date in parentheses", {"(to_date('25-12-2026', 'DD-MM-YYYY'))", christmas}},
        };
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const auto& [name, c] : cases)
                QTest::newRow(qPrintable(prefix + name)) << backend << c.first << c.second;
        });
    }
    void onlyDatesAreDates() {
        QFETCH(Backend, backend);
        QFETCH(QString, expression);
        QFETCH(QVariant, expected);
        TestDatabase database(backend);
        database.createSampleTable();
        Statement insert;
        // nome holds a text that looks like a date, and data holds the same moment as a real date.
        insert.setSql({"insert into velta.amostra (id, nome, data) values (1, :nome, :data)"});
        insert.param("nome").setAsString("2024-01-02 03:04:05");
        insert.param("data").setAsDateTime(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
        insert.execute();
        Statement read;
        read.setSql({"select " + expression + " v from velta.amostra"});
        // Only the parameter case has a parameter to bind.
        if (expression.startsWith(':'))
            read.param("t").setAsString("2024-01-02 03:04:05");
        read.open();
        const FieldValue field = read.field(0);
        if (expected.typeId() == QMetaType::QDateTime) {
            QCOMPARE(field.type(), FieldType::DateTime);
            QCOMPARE(field.asDateTime(), expected.toDateTime());
        } else {
            // Text results must not become dates, and the value must be a QString with exactly the
            // characters stored.
            QVERIFY(field.type() != FieldType::DateTime);
            QCOMPARE(field.value().typeId(), QMetaType::QString);
            QCOMPARE(field.value().toString(), expected.toString());
        }
    }

    void readsForwardRowByRow_data() { test::addBackendRows(); }
    // Rows come in id order, one after another, and a row inserted while reading does not show up
    // in the rows still to come.
    void readsForwardRowByRow() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable();
        for (int id = 1; id <= 450; ++id)
            insertText(id, QString::number(id));
        Statement read;
        read.setSql({"select id from velta.amostra order by id"});
        read.open();
        int expected = 1;
        for (; !read.eof(); read.next()) {
            QCOMPARE(read.field(0).asInteger(), expected++);
            // expected is 300 once id 299 has been read; row 1000 is written then, before the rest
            // of the rows are read.
            if (expected == 300)
                insertText(1000, "written while reading");
        }
        // 451 means exactly ids 1 to 450 were read: the row written meanwhile was not.
        QCOMPARE(expected, 451);
    }

    // A row's values are its own, whichever of its columns were read on the rows before it,
    // and the statement opened again with other columns reads those.
    void eachRowReadsItsOwnValues_data() { test::addBackendRows(); }
    // Row 2 reads only column 1, and row 3 reads column 1 before column 0. Each value must come
    // from its own row.
    void eachRowReadsItsOwnValues() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable();
        for (int id = 1; id <= 3; ++id)
            insertText(id, "texto " + QString::number(id));
        Statement read;
        read.setSql({"select id, texto from velta.amostra order by id"});
        read.open();
        QCOMPARE(read.value(0).toInt(), 1);
        read.next();
        QCOMPARE(read.value(1).toString(), QString("texto 2"));
        read.next();
        QCOMPARE(read.value(1).toString(), QString("texto 3"));
        QCOMPARE(read.value(0).toInt(), 3);
        QCOMPARE(read.field(1).asString(), QString("texto 3"));

        // New text with other columns: the same statement must now read its new columns by
        // position.
        read.setSql({"select texto, id, id * 10 dez from velta.amostra where id = 2"});
        read.open();
        // The computed column: id 2 times 10.
        QCOMPARE(read.value(2).toInt(), 20);
        QCOMPARE(read.value(0).toString(), QString("texto 2"));
        read.next();
        QVERIFY(read.eof());
    }

    // A statement run again writes the values bound now: on the same connection, and on a
    // new one after its database was closed and connected again in between.
    void executedAgainWithNewValues_data() {
        // Each backend runs once on the same connection and once with a reconnect before the
        // second insert.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<bool>("reconnect");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "same connection")) << backend << false;
            QTest::newRow(qPrintable(prefix + "reconnected")) << backend << true;
        });
    }
    // The insert is prepared once and run three times with new values. Each run must write exactly
    // its own row, even after the database under it was closed and connected again.
    void executedAgainWithNewValues() {
        QFETCH(Backend, backend);
        QFETCH(bool, reconnect);
        TestDatabase database(backend);
        database.createSampleTable();
        Statement insert;
        insert.setSql({"INSERT INTO velta.amostra (id, texto)", "VALUES (:id, :texto)"});
        const QStringList texts{"um", "dois", "três"};
        for (int id = 1; id <= texts.size(); ++id) {
            if (reconnect && id == 2) {
                // Closing and setting the parameters again reconnects between the first and second
                // inserts.
                database.database().close();
                database.database().setParams(database.connectParams());
            }
            insert.param("id").setAsFloat(id);
            insert.param("texto").setAsString(texts[id - 1]);
            insert.execute();
            // Each run writes one row, with the values bound for that run.
            QCOMPARE(insert.rowsAffected(), 1);
        }
        Statement read;
        read.setSql({"select texto from velta.amostra order by id"});
        QStringList stored;
        for (read.open(); !read.eof(); read.next())
            stored << read.field(0).asString();
        QCOMPARE(stored, texts);
    }

    // A query run again reads the table as it is now, also when the table gained a column
    // after the text was first prepared on the connection.
    void readsTheTableAsItIsNow_data() { test::addBackendRows(); }
    // The same text run after an ALTER TABLE must return the added column with its value, not the
    // column list from the first run.
    void readsTheTableAsItIsNow() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(1);
        const QStringList sql{"select * from velta.amostra where id = :id"};
        {
            // The first statement lives only in this block and is destroyed before the table is
            // altered.
            Statement first;
            first.setSql(sql);
            first.param("id").setAsFloat(1);
            first.open();
            // The sample table's six columns.
            QCOMPARE(first.fieldCount(), 6);
        }
        // The table name written the way this backend expects it in raw SQL.
        const QString table = db::nativeObjectName(backend, "VELTA", "AMOSTRA");
        database.connection().exec("ALTER TABLE " + table + " ADD \"EXTRA\" VARCHAR(10)");
        database.connection().exec("UPDATE " + table + " SET \"EXTRA\" = 'novo'");

        Statement again;
        again.setSql(sql);
        again.param("id").setAsFloat(1);
        again.open();
        // Six columns plus EXTRA; the new column is the seventh, at index 6.
        QCOMPARE(again.fieldCount(), 7);
        QCOMPARE(again.field(6).type(), FieldType::String);
        QCOMPARE(again.fieldByName("nome").asString(), QString("nome 1"));
        // Field names match in any case, so "extra" finds EXTRA.
        QCOMPARE(again.fieldByName("extra").asString(), QString("novo"));
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestStatement)
#include "tst_statement.moc"
