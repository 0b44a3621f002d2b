// Oracle-dialect statements rewritten for each backend and executed there: the results must
// be Oracle's.
#include <QTest>

#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/Lexer.h"
#include "platform/db/Spelling.h"
#include "platform/db/Statement.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using db::Statement;
using test::scalar;
using test::TestDatabase;

namespace {

// A database that spells everything in its own visible way: whatever the rewriter writes
// must come from here.
class MarkedSpelling : public db::Spelling {
public:
    // Positions count each occurrence from one, not each distinct name: in the "parameters, each
    // occurrence" row, :b appears twice and is written as @p2 and then @p3.
    QString parameter(int position) const override { return QString("@p%1").arg(position); }
    // The expected texts show that the rewriter passes schema and name already in upper case, so
    // "velta_pec.destino_abate" arrives here as VELTA_PEC and DESTINO_ABATE.
    QString objectName(const QString& schema, const QString& name) const override {
        return "[" + schema + "/" + name + "]";
    }
    // No parentheses are added here. In the package row, the expected
    // "call:VELTA/PKG_VELTA__GET_EMPRESA()" shows that the rewriter joins package and routine with
    // a double underscore and writes the empty argument list itself.
    QString routineName(const QString& schema, const QString& name) const override {
        return "call:" + schema + "/" + name;
    }
    // SYSDATE and USER come out as these fixed markers, so any native date or user text in a
    // result would stand out.
    QString currentDateTime() const override { return "NOW()"; }
    QString sessionUser() const override { return "WHO()"; }
    // Receives the schema and sequence name without NEXTVAL, as the "sequence" row shows with
    // NEXT(VELTA_PEC/SQ_DESTINO_ABATE).
    QString nextValue(const QString& schema, const QString& name) const override {
        return "NEXT(" + schema + "/" + name + ")";
    }
    // Operands are joined with "; " so their order and count are visible. The rewriter wraps the
    // result in NULLIF(..., ''), which makes an all-empty concatenation null.
    QString concatenation(const QStringList& operands) const override {
        return "JOIN(" + operands.join("; ") + ")";
    }
    // DECODE comparisons go through here. The rewriter parenthesizes each operand before passing
    // it, giving SAME(("T"), (0)).
    QString sameValue(const QString& a, const QString& b) const override {
        return "SAME(" + a + ", " + b + ")";
    }
    // The function is written as its enum number, so the expected text of the "native functions"
    // row is built with int(db::NativeFunction::...) rather than fixed digits.
    QString call(db::NativeFunction function, const QStringList& args) const override {
        return QString("F%1(").arg(int(function)) + args.join("; ") + ")";
    }
    // FOR UPDATE is replaced by this marker at the end of the statement.
    QString rowLock() const override { return "LOCK()"; }
};

// The native statements that the rewriter makes of sql with the marked spelling.
std::vector<db::NativeStatement> markedStatements(const QString& sql) {
    // A fresh spelling and Dialect are made for each call. Only the translated statements are
    // returned to the test.
    const MarkedSpelling spelling;
    return db::Dialect(spelling).translate(sql).statements;
}

// Wraps inner in depth copies of open and close. For example, nested(2, "(", "1", ")") gives
// "((1))" and nested(1, "nvl(", "1", ", 0)") gives "nvl(1, 0)".
QString nested(int depth, const QString& open, const QString& inner, const QString& close) {
    return open.repeated(depth) + inner + close.repeated(depth);
}

// The message of the db::Error that rewriting sql throws, or an empty text.
QString rewriteError(const QString& sql) {
    // Uses the SQLite spelling. Only db::Error is caught, so any other exception escapes and fails
    // the row. A successful rewrite returns an empty text, which every caller treats as a failure.
    try {
        db::Dialect(db::spelling(Backend::Sqlite)).translate(sql);
    } catch (const db::Error& error) {
        return error.message();
    }
    return QString();
}

}  // namespace

// Rows from parameterNames through refusesWhatItCannotRewrite rewrite text with no database. The
// rows from executesLikeOracle on open a TestDatabase for one backend per row and run the
// statement there.
class TestDialect : public QObject {
    Q_OBJECT

private slots:
    // The rewriter knows the schemas that their owner registers; these tests rewrite with no
    // database behind them.
    void initTestCase() {
        // Registered once before any row, because the rows that name velta or velta_pec objects,
        // sequences and routines expect them spelled as schema-qualified.
        for (const char* schema : {"VELTA", "VELTA_PEC"})
            db::registerSchemaName(schema);
    }

    // Names come in first-occurrence order and once each, compared without case but kept in their
    // first spelling. Names inside string literals, double-quoted identifiers and both comment
    // forms are not parameters. Digits alone, as in :1, form a name.
    void parameterNames_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("plain") << "select :a, :b from dual where x = :a" << QStringList{"a", "b"};
        QTest::newRow("case-insensitive")
            << "select :Empresa, :EMPRESA from dual" << QStringList{"Empresa"};
        QTest::newRow("in literal")
            << "select ':x', \":y\" from dual where z = :z" << QStringList{"z"};
        QTest::newRow("in comments")
            << "select 1 /* :x */ from dual -- :y\nwhere a = :1" << QStringList{"1"};
        // The doubled quote inside the literal does not end it, so :x stays part of the text and
        // only :OLD_ID counts.
        QTest::newRow("doubled quote")
            << "select 'it''s :x' from dual where :OLD_ID = 1" << QStringList{"OLD_ID"};
    }
    void parameterNames() {
        QFETCH(QString, sql);
        QFETCH(QStringList, names);
        // Calls the free function directly, with no Dialect or spelling involved.
        QCOMPARE(db::parameterNames(sql), names);
    }

    // The rewriter writes nothing of a database's own: every native piece comes from the
    // spelling of the driver it serves.
    void everyNativePieceComesFromTheSpelling_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("native");
        QTest::addColumn<QStringList>("params");
        // Because positions follow occurrences, params repeats "b" once for each place it is
        // bound.
        QTest::newRow("parameters, each occurrence")
            << "select :a from dual where (:b is null or x = :b)"
            << "SELECT @p1 FROM \"DUAL\" WHERE (@p2 IS NULL OR \"X\" = @p3)"
            << QStringList{"a", "b", "b"};
        // Unquoted identifiers come out upper-cased and double-quoted. The rewriter puts a space
        // before each comma, and the comparison is exact, so that spacing must match.
        QTest::newRow("schema object and sysdate")
            << "update velta_pec.destino_abate set data = sysdate, usuario = user"
            << "UPDATE [VELTA_PEC/DESTINO_ABATE] SET \"DATA\" = NOW() , \"USUARIO\" = WHO()"
            << QStringList{};
        QTest::newRow("sequence") << "select velta_pec.sq_destino_abate.nextval s from dual"
                                  << "SELECT NEXT(VELTA_PEC/SQ_DESTINO_ABATE) \"S\" FROM \"DUAL\""
                                  << QStringList{};
        // A package function read like a column still becomes a call, and the alias e becomes "E".
        QTest::newRow("package routine without parentheses")
            << "select velta.pkg_velta.get_empresa e from dual"
            << "SELECT call:VELTA/PKG_VELTA__GET_EMPRESA() \"E\" FROM \"DUAL\"" << QStringList{};
        // :x becomes @p1 inside the JOIN, and the unquoted column b becomes "B".
        QTest::newRow("concatenation") << "select 'a' || :x || b v from dual"
                                       << "SELECT NULLIF(JOIN('a'; @p1; \"B\"), '') \"V\" FROM "
                                          "\"DUAL\""
                                       << QStringList{"x"};
        QTest::newRow("decode") << "select decode(t, 0, 'D', 'X') v from dual"
                                << "SELECT CASE WHEN SAME((\"T\"), (0)) THEN 'D' ELSE 'X' END "
                                   "\"V\" FROM \"DUAL\""
                                << QStringList{};
        // SUBSTR and TO_DATE go through call() with their enum numbers, and SUBSTR is also wrapped
        // in NULLIF so that an empty piece is null. NVL becomes COALESCE without asking the
        // spelling.
        QTest::newRow("native functions")
            << "select substr(a, 2), to_date(:d, 'DD/MM/YYYY'), nvl(b, 0) from dual"
            << QString(
                   "SELECT NULLIF(F%1(\"A\"; 2), '') , F%2(@p1; 'DD/MM/YYYY') , "
                   "COALESCE(\"B\", 0) FROM \"DUAL\"")
                   .arg(int(db::NativeFunction::Substring))
                   .arg(int(db::NativeFunction::TextToDate))
            << QStringList{"d"};
        // A query that orders the rows itself leaves out the order of the table it reads
        // from, so that the planner may read them from an index in its own order.
        QTest::newRow("derived table ordered again")
            << "select * from (select a, b from t order by b)\n/* Clausula ORDER BY */\norder by "
               "\"A\" desc"
            << "SELECT * FROM (SELECT \"A\" , \"B\" FROM \"T\") AS \"_SQ1\" ORDER BY \"A\" DESC"
            << QStringList{};
        // With no outer ORDER BY, the inner one stays, and the given alias x is written as "X"
        // without AS.
        QTest::newRow("derived table ordered only inside")
            << "select * from (select a from t order by a) x where a > 1"
            << "SELECT * FROM (SELECT \"A\" FROM \"T\" ORDER BY \"A\") \"X\" WHERE \"A\" > 1"
            << QStringList{};
        // The WHERE clause keeps its parameter as @p1, and FOR UPDATE becomes the LOCK() marker
        // after it.
        QTest::newRow("row lock")
            << "select id from velta_pec.destino_abate where id = :OLD_ID for update"
            << "SELECT \"ID\" FROM [VELTA_PEC/DESTINO_ABATE] WHERE \"ID\" = @p1 LOCK()"
            << QStringList{"OLD_ID"};
    }
    void everyNativePieceComesFromTheSpelling() {
        QFETCH(QString, sql);
        QFETCH(QString, native);
        QFETCH(QStringList, params);
        // Each row is a single statement, so exactly one native statement must come back.
        const std::vector<db::NativeStatement> statements = markedStatements(sql);
        QCOMPARE(statements.size(), size_t(1));
        QCOMPARE(statements.front().sql, native);
        QCOMPARE(statements.front().paramNames, params);
    }

    // SET ROLE becomes a role check whose native statements hold no password: the password
    // is bound to the check, or kept from the text for it.
    void roleCheckSendsNoPassword_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("password");
        // A bound password stays a parameter named senha, and the check's password field stays
        // empty.
        QTest::newRow("bound") << "SET ROLE velta_user IDENTIFIED BY :senha" << QStringList{"senha"}
                               << "";
        // The quoted role "Velta_User" still appears as VELTA_USER in the challenge. The password
        // keeps its case, and the trailing semicolon is accepted.
        QTest::newRow("in the text")
            << "set role \"Velta_User\" identified by Segredo9;" << QStringList{} << "Segredo9";
    }
    void roleCheckSendsNoPassword() {
        QFETCH(QString, sql);
        QFETCH(QStringList, params);
        QFETCH(QString, password);
        // Goes through the marked spelling, so the routine names in challenge and answer must be
        // built by routineName under the VELTA schema.
        const std::vector<db::NativeStatement> statements = markedStatements(sql);
        QCOMPARE(statements.size(), size_t(1));
        const db::NativeStatement& statement = statements.front();
        QVERIFY(statement.roleCheck);
        // The native text is empty: the check alone carries the work, so no statement text can
        // hold the password.
        QCOMPARE(statement.sql, QString());
        QCOMPARE(statement.paramNames, params);
        QCOMPARE(statement.roleCheck->challenge,
                 QString("SELECT call:VELTA/SAL_PAPEL('VELTA_USER'), call:VELTA/DESAFIO_PAPEL()"));
        // The answer binds the password as @p1 whether it was bound or written in the text, so the
        // password never becomes SQL text.
        QCOMPARE(statement.roleCheck->answer,
                 QString("SELECT call:VELTA/SET_ROLE('VELTA_USER', @p1)"));
        QCOMPARE(statement.roleCheck->password, password);
    }

    // Nesting beyond a sane depth is refused with an error, never a crash, however deep.
    void deepNestingIsRefused_data() {
        QTest::addColumn<QString>("sql");
        // 101 is one level past the limit implied by the "too deep" row of
        // errorsQuoteAShortExcerpt, and 20000 is deep enough that unbounded recursion would
        // overflow the stack.
        for (int depth : {101, 1000, 20000}) {
            QTest::newRow(qPrintable(QString("parentheses %1").arg(depth)))
                << "select " + nested(depth, "(", "1", ")") + " v from dual";
            QTest::newRow(qPrintable(QString("function calls %1").arg(depth)))
                << "select " + nested(depth, "nvl(", "1", ", 0)") + " v from dual";
            // Here the whole statement nests, one SELECT inside the FROM of the next.
            QTest::newRow(qPrintable(QString("subqueries %1").arg(depth)))
                << nested(depth, "select * from (", "select 1 a from dual", ")");
        }
    }
    void deepNestingIsRefused() {
        QFETCH(QString, sql);
        const QString message = rewriteError(sql);
        // The message is cut to 300 characters in the failure output, because a runaway message
        // could hold the whole 20000-level text.
        QVERIFY2(message.contains("nested too deeply"), qPrintable(message.left(300)));
    }

    // An error names where the fault is with a short excerpt, never the whole text, and a
    // SET ROLE error quotes nothing of its statement.
    void errorsQuoteAShortExcerpt_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("secret");
        // The filler is 27 + 20000 × 10 = 200027 characters long, far larger than any allowed
        // excerpt.
        const QString filler =
            "select 1 a from dual where " + QString("1 = 1 and ").repeated(20000);
        // Positions are 1-based, so the first character after the filler is at position 200028.
        const QString at = QString("position %1").arg(filler.size() + 1);
        QTest::newRow("unterminated literal") << filler + "'abc" << at << "";
        QTest::newRow("unterminated comment") << filler + "/* abc" << at << "";
        QTest::newRow("unknown function") << filler + "soundex(a) = 1" << at << "";
        // The fault is reported at the 101st opening parenthesis, position 200027 + 101 = 200128.
        // Nesting is therefore refused at the 101st level.
        QTest::newRow("too deep") << filler + nested(200, "(", "1", ")") + " = 1"
                                  << QString("position %1").arg(filler.size() + 101) << "";
        // An empty position matches any message, so these rows check only the length of the
        // message and that the secret is absent.
        QTest::newRow("role password after the end")
            << "SET ROLE VELTA_USER IDENTIFIED BY secret4 more"
            << ""
            << "secret4";
        QTest::newRow("role without a password") << "SET ROLE VELTA_USER IDENTIFIED secret5"
                                                 << ""
                                                 << "secret5";
    }
    void errorsQuoteAShortExcerpt() {
        QFETCH(QString, sql);
        QFETCH(QString, position);
        QFETCH(QString, secret);
        const QString message = rewriteError(sql);
        // An empty message means the rewrite succeeded, which these rows must not do.
        QVERIFY(!message.isEmpty());
        QVERIFY2(message.size() < 300, qPrintable(message.left(300)));
        QVERIFY2(message.contains(position), qPrintable(message));
        if (!secret.isEmpty())
            QVERIFY2(!message.contains(secret), qPrintable(message));
    }

    void refusesWhatItCannotRewrite_data() {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("construct");
        // Each row gives text that the refusal message must contain, compared without case.
        QTest::newRow("old outer join") << "select * from a, b where a.id = b.id(+)"
                                        << "(+)";
        QTest::newRow("rownum") << "select * from dual where rownum = 1"
                                << "ROWNUM";
        QTest::newRow("unknown function") << "select soundex('a') from dual"
                                          << "SOUNDEX";
        QTest::newRow("control flow") << "BEGIN IF 1 = 1 THEN NULL; END IF; END;"
                                      << "IF";
        QTest::newRow("unterminated") << "select 'abc from dual"
                                      << "Unterminated";
        QTest::newRow("two statements") << "delete dual; delete dual"
                                        << "DELETE";
    }
    void refusesWhatItCannotRewrite() {
        QFETCH(QString, sql);
        QFETCH(QString, construct);
        // Both spellings must refuse, so the refusal comes from reading the text, not from a
        // backend.
        for (Backend backend : {Backend::Sqlite, Backend::Postgres}) {
            try {
                db::Dialect(db::spelling(backend)).translate(sql);
                // Reached only when translate returns normally. The catch below checks that the
                // message names the construct.
                QFAIL("rewritten without error");
            } catch (const db::Error& error) {
                QVERIFY2(error.message().contains(construct, Qt::CaseInsensitive),
                         qPrintable(error.message()));
            }
        }
    }

    void executesLikeOracle_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QVariant>("expected");
        // One row per case and backend. expected carries the type that executesLikeOracle uses to
        // choose how to compare.
        struct Case {
            const char* name;
            QString sql;
            QVariantMap params;
            QVariant expected;
        };
        // A default QVariant is null, standing for a SQL null result such as SUBSTR past the end
        // or TRIM of blanks.
        const QVariant null;
        // The cases pin the source dialect's rules: empty text is null, concatenation skips nulls,
        // LIKE is case-sensitive and has no escape unless ESCAPE is given, and RPAD pads or cuts
        // to the width. The "decode default" row binds 2.0 as a double to check numeric
        // comparison. "nested deep" stays at 30 levels, under the limit, and gives 1 + 2 = 3.
        const std::vector<Case> cases = {
            {"dual", "SELECT 1 ONE FROM DUAL", {}, 1},
            {"nvl", "select nvl(null, 5) x from dual", {}, 5},
            {"decode first", "SELECT DECODE(:t, 0, 'D', 1, 'P', 'X') V FROM DUAL", {{"t", 0}}, "D"},
            {"decode second",
             "SELECT DECODE(:t, 0, 'D', 1, 'P', 'X') V FROM DUAL",
             {{"t", 1}},
             "P"},
            {"decode default",
             "SELECT DECODE(:t, 0, 'D', 1, 'P', 'X') V FROM DUAL",
             {{"t", 2.0}},
             "X"},
            {"decode null", "SELECT DECODE(NULL, NULL, 'yes', 'no') V FROM DUAL", {}, "yes"},
            {"rpad", "select rpad('ab', 4, '*') v from dual", {}, "ab**"},
            {"rpad blanks", "select rpad(' ',2) conector from dual", {}, "  "},
            {"rpad cuts", "select rpad('abcdef', 3) v from dual", {}, "abc"},
            {"substr", "select substr('abcdef', 2, 3) v from dual", {}, "bcd"},
            {"substr past end", "select substr('abcdef', 24) v from dual", {}, null},
            {"substr from 24th",
             "select substr(:k, 24) v from dual",
             {{"k", "ID_DESTINO_PROCEDENCIA=12"}},
             "12"},
            {"trim", "select trim('  ab  ') v from dual", {}, "ab"},
            {"trim to null", "select trim('   ') v from dual", {}, null},
            {"concat skips null", "select 'a' || null || 'b' v from dual", {}, "ab"},
            {"concat number", "select 'n=' || 5 || :p v from dual", {{"p", "!"}}, "n=5!"},
            {"concat of empties", "select nvl('' || '', 'null') v from dual", {}, "null"},
            {"upper accents", "select upper('ação çã') v from dual", {}, "AÇÃO ÇÃ"},
            {"lower accents", "select lower('ÇÃO') v from dual", {}, "ção"},
            {"like is case-sensitive", "select count(*) n from dual where 'Abc' like 'a%'", {}, 0},
            {"like matches", "select count(*) n from dual where 'abc' like 'a%'", {}, 1},
            {"like takes a backslash as it is",
             "select count(*) n from dual where 'a\\b' like 'a\\b%'",
             {},
             1},
            {"like has no escape of its own",
             "select count(*) n from dual where 'a%' like 'a\\%'",
             {},
             0},
            {"like with an escape",
             "select count(*) n from dual where 'a%' like 'a!%' escape '!'",
             {},
             1},
            {"not like of a concatenation",
             "select count(*) n from dual where 'a\\b' not like 'a\\' || '%'",
             {},
             0},
            {"empty literal is null", "select count(*) n from dual where '' is null", {}, 1},
            {"empty parameter is null",
             "select count(*) n from dual where :p is null",
             {{"p", QString("")}},
             1},
            {"not equal", "select count(*) n from dual where 1 != 2", {}, 1},
            {"to_date",
             "select to_date('25-12-2026', 'DD-MM-YYYY') d from dual",
             {},
             QDateTime(QDate(2026, 12, 25), QTime(0, 0))},
            {"to_char of date",
             "select to_char(to_date('25-12-2026', 'DD-MM-YYYY'), 'DD/MM/YYYY') d from dual",
             {},
             "25/12/2026"},
            {"to_number", "select to_number('12.5') + 1 v from dual", {}, 13.5},
            {"derived table without alias",
             "SELECT * FROM (\nselect 7 a from dual\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY "
             "*/\nORDER BY \"A\"",
             {},
             7},
            {"derived table with alias", "SELECT T.*  FROM (select 8 a from dual) T ", {}, 8},
            {"package function without parentheses",
             "SELECT NVL(velta.pkg_velta.get_NO_INSERT,0) NO_INSERT from DUAL",
             {},
             0},
            {"nested deep",
             "select " + nested(30, "(", "1", ")") + " + " + nested(30, "nvl(", "2", ", 0)") +
                 " v from dual",
             {},
             3},
            {"function of a schema",
             "select velta.converte_numero_em_horas(0.5) h from dual",
             {},
             "12:00"},
        };
        // The prefix keeps row names distinct when the same case runs on each backend.
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const Case& c : cases)
                QTest::newRow(qPrintable(prefix + c.name))
                    << backend << c.sql << c.params << c.expected;
        });
    }
    void executesLikeOracle() {
        QFETCH(Backend, backend);
        QFETCH(QString, sql);
        QFETCH(QVariantMap, params);
        QFETCH(QVariant, expected);
        // The database is opened for this row and stays open through the scalar call below.
        TestDatabase database(backend);
        const QVariant actual = scalar(sql, params);
        // An expected null needs a null result; an empty string is not enough.
        if (expected.isNull()) {
            QVERIFY2(actual.isNull(), qPrintable(actual.toString()));
        } else if (expected.typeId() == QMetaType::QDateTime) {
            QCOMPARE(actual.toDateTime(), expected.toDateTime());
        } else if (expected.typeId() == QMetaType::Int || expected.typeId() == QMetaType::Double) {
            QCOMPARE(actual.toDouble(), expected.toDouble());
        } else {
            // Any other expectation is compared as text, as with "ab**" or "12:00".
            QCOMPARE(actual.toString(), expected.toString());
        }
    }

    // One row per backend, giving the backend column read below.
    void resultNamesAreUpperCaseUnlessQuoted_data() { test::addBackendRows(); }
    void resultNamesAreUpperCaseUnlessQuoted() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        Statement statement;
        // Unquoted aliases come back upper-case, quoted ones keep their case, and a qualified
        // column takes the name of the column alone.
        statement.setSql({"select 1 one, 2 \"Two\", d.dummy from dual d"});
        statement.open();
        QCOMPARE(statement.field(0).name(), QString("ONE"));
        QCOMPARE(statement.field(1).name(), QString("Two"));
        QCOMPARE(statement.field(2).name(), QString("DUMMY"));
        // The lower-case lookup finds DUMMY, so lookup by name ignores case. DUAL's single row
        // holds 'X'.
        QCOMPARE(statement.fieldByName("dummy").asString(), QString("X"));
    }

    void sysdateIsLocalDateAndTime_data() { test::addBackendRows(); }
    void sysdateIsLocalDateAndTime() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        Statement statement;
        statement.setSql({"SELECT SYSDATE \"Data\" FROM DUAL"});
        statement.open();
        QCOMPARE(statement.field(0).type(), db::FieldType::DateTime);
        const QDateTime now = QDateTime::currentDateTime();
        const QDateTime server = statement.fieldByName("Data").asDateTime();
        // The server time must be within two minutes of the local clock. A result in UTC or any
        // other whole-hour offset would fail this.
        QVERIFY2(qAbs(server.secsTo(now)) < 120, qPrintable(server.toString()));
    }

    void userIsTheSessionUser_data() { test::addBackendRows(); }
    void userIsTheSessionUser() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        const QString user = scalar("select user \"USER\" from dual").toString();
        QVERIFY(!user.isEmpty());
        // Equal to its own upper-case form, so the session user must be reported in upper case.
        QCOMPARE(user, user.toUpper());
    }

    void consecutiveNextValues_data() { test::addBackendRows(); }
    void consecutiveNextValues() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        const QString sql = "SELECT velta_pec.sq_destino_abate.NEXTVAL SEQUENCIAL FROM DUAL";
        // The starting value depends on the database state, so only the steps of one between
        // successive values are checked.
        const double first = scalar(sql).toDouble();
        QCOMPARE(scalar(sql).toDouble(), first + 1);
        QCOMPARE(scalar(sql).toDouble(), first + 2);
    }

    void missingSequenceFails_data() { test::addBackendRows(); }
    void missingSequenceFails() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        // A missing sequence is not caught when the text is rewritten. It surfaces as db::Error
        // when the statement is run.
        QVERIFY_THROWS_EXCEPTION(db::Error,
                                 scalar("SELECT velta_pec.sq_nao_existe.NEXTVAL S FROM DUAL"));
    }

    void blockOfRoutineCalls_data() { test::addBackendRows(); }
    void blockOfRoutineCalls() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        Statement block;
        block.setSql(
            {"BEGIN VELTA.SET_NLS_PARAMETERS; VELTA.PKG_VELTA.SET_EMPRESA(:empresa); END;"});
        // Set as a float but read back with toInt, so the stored value must survive as 3.
        block.param("empresa").setAsFloat(3);
        block.execute();
        QCOMPARE(scalar("select VELTA.PKG_VELTA.Get_Empresa EMPRESA from dual").toInt(), 3);
        // The same package function must give the same value with and without an empty argument
        // list.
        QCOMPARE(scalar("select VELTA.PKG_VELTA.Get_Empresa() EMPRESA from dual").toInt(), 3);
    }

    void blockIsAtomic_data() { test::addBackendRows(); }
    void blockIsAtomic() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        Statement block;
        block.setSql({"BEGIN",
                      "  INSERT INTO velta.velta_session (name, c_value, n_value) "
                      "VALUES ('*BDE*A', 'x', 1);",
                      "  INSERT INTO velta.no_such_table (x) VALUES (1);", "END;"});
        // The second INSERT fails, and the whole block must fail with it.
        QVERIFY_THROWS_EXCEPTION(db::Error, block.execute());
        // No row may remain from the first INSERT, which requires the table to start empty and the
        // block to be rolled back as a whole.
        QCOMPARE(scalar("select count(*) n from velta.velta_session").toInt(), 0);
    }

    void deleteWithoutFrom_data() { test::addBackendRows(); }
    void deleteWithoutFrom() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        Statement statement;
        statement.setSql(
            {"INSERT INTO velta.velta_session (name, c_value, n_value) "
             "VALUES (:name, 'x', 1)"});
        // Two of the three names start with *BDE*. The asterisks are plain characters in the LIKE
        // pattern, not wildcards.
        for (const QString name : {"*BDE*LANGUAGE", "*BDE*USER NAME", "OTHER"}) {
            statement.param("name").setAsString(name);
            statement.execute();
        }
        // The same Statement is reused with new text. DELETE with no FROM is the source dialect's
        // form.
        statement.setSql({"delete velta.velta_session where name like '*BDE*%'"});
        statement.execute();
        // Only the two *BDE* rows are deleted, so rowsAffected must report exactly 2.
        QCOMPARE(statement.rowsAffected(), 2);
        // Only OTHER should be left, so the single-value read finds it.
        QCOMPARE(scalar("select name from velta.velta_session").toString(), QString("OTHER"));
    }
};

// The test needs no GUI, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TestDialect)
#include "tst_dialect.moc"
