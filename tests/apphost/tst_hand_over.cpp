// The host's hand-over: which parameters travel to the module (never a password) and the
// rows it leaves for DBSync, which only the session that wrote them sees.
#include <QTest>

#include "apphost/HandOver.h"
#include "host/U_Rotinas.h"
#include "platform/db/Statement.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::TestDatabase;

// Tests apphost::handOverParams and apphost::writeHandOver on each backend. The session tests use
// two connections on one database to show that each session sees only its own hand-over rows.
class TestHandOver : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs the host's connection lines with what the module should receive. The language
    // (2) and default company (5) given to handOverParams are appended after the kept lines, and a
    // password line is dropped. A PostgreSQL connection string or URI comes out as quoted user,
    // dbname and host pairs, without the password.
    void handOverParams_data() {
        QTest::addColumn<QStringList>("connection");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("sqlite file") << QStringList{"DRIVER=SQLITE", "DATABASE=/tmp/a.sqlite"}
                                     << QStringList{"DRIVER=SQLITE", "DATABASE=/tmp/a.sqlite",
                                                    "LANGUAGE=2", "DEFAULT COMPANY=5"};
        QTest::newRow("password line left out")
            << QStringList{"DRIVER=SQLITE", "USER NAME=ana", "password=segredo"}
            << QStringList{"DRIVER=SQLITE", "USER NAME=ana", "LANGUAGE=2", "DEFAULT COMPANY=5"};
        QTest::newRow("connection string loses its password")
            << QStringList{"DRIVER=POSTGRES",
                           "SERVER NAME=host=/tmp dbname=velta password='se gredo' user=ana"}
            << QStringList{"DRIVER=POSTGRES", "SERVER NAME=user='ana' dbname='velta' host='/tmp'",
                           "LANGUAGE=2", "DEFAULT COMPANY=5"};
        QTest::newRow("connection URI loses its password")
            << QStringList{"DRIVER=POSTGRES", "SERVER NAME=postgresql://ana:segredo@db/velta"}
            << QStringList{"DRIVER=POSTGRES", "SERVER NAME=user='ana' dbname='velta' host='db'",
                           "LANGUAGE=2", "DEFAULT COMPANY=5"};
        // A connection string that cannot be read, here one with an unclosed quote, keeps its
        // SERVER NAME key but with an empty value, so none of its text is passed on.
        QTest::newRow("unreadable connection string")
            << QStringList{"DRIVER=POSTGRES", "SERVER NAME=password='segredo"}
            << QStringList{"DRIVER=POSTGRES", "SERVER NAME=", "LANGUAGE=2", "DEFAULT COMPANY=5"};
    }
    void handOverParams() {
        QFETCH(QStringList, connection);
        QFETCH(QStringList, expected);
        const QStringList params = apphost::handOverParams(connection, 2, 5);
        QCOMPARE(params, expected);
        // Besides matching the expected list, no line may carry the password text, whichever way
        // it was written.
        QVERIFY(!params.join('\n').contains("segredo"));
    }

    void writeHandOver_data() { test::addBackendRows(); }
    // Two hand-overs on one session. Only the second call's rows are read back, numbered 1 to 3 in
    // n_value. Each name is prefixed with *BDE* and split at the first '=', so DATABASE keeps a=b
    // as its value.
    void writeHandOver() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        apphost::writeHandOver(database.database(), {"DRIVER=X", "LANGUAGE=1"});
        apphost::writeHandOver(database.database(),
                               {"DRIVER=SQLITE", "DATABASE=a=b", "LANGUAGE=3"});
        db::Statement rows;
        rows.setSql({"SELECT name, c_value, n_value FROM velta.velta_session ORDER BY n_value"});
        QStringList found;
        for (rows.open(); !rows.eof(); rows.next())
            found << rows.field(2).asString() + " " + rows.field(0).asString() + " " +
                         rows.field(1).asString();
        QCOMPARE(found,
                 QStringList({"1 *BDE*DRIVER SQLITE", "2 *BDE*DATABASE a=b", "3 *BDE*LANGUAGE 3"}));
    }

    // Two hosts hand over at the same moment on one database, each on its own session: the
    // module on each session reads and consumes exactly the rows its own host left.
    void sessionsHandOverApart_data() { test::addBackendRows(); }
    void sessionsHandOverApart() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        // A second connection named Other, opened with the test database's own parameters, acts as
        // the other host's session.
        db::Database other("Other");
        other.setParams(database.connectParams());
        other.open();
        apphost::writeHandOver(database.database(), {"LANGUAGE=1", "DEFAULT COMPANY=10"});
        apphost::writeHandOver(other, {"LANGUAGE=3", "DEFAULT COMPANY=20"});
        // LeParametrosSessao reads the default session's rows as lines ending in a newline each.
        // The second call returns an empty string because the first one consumed the rows.
        QCOMPARE(LeParametrosSessao(), QString("LANGUAGE=1\nDEFAULT COMPANY=10\n"));
        QCOMPARE(LeParametrosSessao(), QString());
        // The other session's rows are still there, in the order they were written, untouched by
        // the reads on the first session.
        db::Statement rows(other.alias());
        rows.setSql({"SELECT name, c_value FROM velta.velta_session ORDER BY n_value"});
        QStringList found;
        for (rows.open(); !rows.eof(); rows.next())
            found << rows.field(0).asString() + "=" + rows.field(1).asString();
        QCOMPARE(found, QStringList({"*BDE*LANGUAGE=3", "*BDE*DEFAULT COMPANY=20"}));
    }
};

QTEST_MAIN(TestHandOver)
#include "tst_hand_over.moc"
