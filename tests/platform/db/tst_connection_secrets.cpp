// What the database layer reports when a connection or a statement fails never holds the
// connection's password, whether libpq quotes the connection string or the server quotes a
// value: the text reaches the terminal, the error window and its clipboard copy.
#include <QTest>

#include "platform/db/Driver.h"
#include "platform/db/Error.h"
#include "support/TestDatabase.h"

namespace {

const QString password = "Sekr3tPw";

QString failure(const std::function<void()>& work) {
    try {
        work();
    } catch (const db::Error& error) {
        return error.message();
    }
    return "no failure";
}

}  // namespace

class TestConnectionSecrets : public QObject {
    Q_OBJECT

private slots:
    void connectingFails_data() {
        QTest::addColumn<QStringList>("params");
        QTest::addColumn<QString>("error");
        QTest::newRow("address with a broken host")
            << QStringList{"SERVER NAME=postgresql://velta:" + password + "@[::1/velta"}
            << "connection string cannot be read";
        QTest::newRow("address with a broken escape")
            << QStringList{"SERVER NAME=postgresql://velta:" + password + "%zz@x/velta"}
            << "connection string cannot be read";
        QTest::newRow("pairs with a broken quote")
            << QStringList{"SERVER NAME=host=/nonexistent password='" + password}
            << "connection string cannot be read";
        QTest::newRow("password in the string, no server")
            << QStringList{"SERVER NAME=host=/nonexistent password=" + password} << "/nonexistent";
        QTest::newRow("password parameter, no server")
            << QStringList{"SERVER NAME=host=/nonexistent", "PASSWORD=" + password}
            << "/nonexistent";
    }
    void connectingFails() {
        QFETCH(QStringList, params);
        QFETCH(QString, error);
        const QString message =
            failure([&] { db::openConnection(QStringList{"DRIVER=POSTGRES"} + params); });
        QVERIFY2(message.contains(error), qPrintable(message));
        QVERIFY2(!message.contains(password), qPrintable(message));
    }

    // The server quotes a value that happens to be the password; the message keeps what went
    // wrong and loses the password.
    void statementFails() {
        if (!test::postgresAvailable())
            QSKIP("VELTA_TEST_PG is not set; SQLite connections have no password");
        const test::TestDatabase database(db::Backend::Postgres, test::TestDatabase::Empty,
                                          "Secrets");
        const std::unique_ptr<db::Connection> connection =
            db::openConnection(database.connectParams() << "PASSWORD=" + password);
        const QString message =
            failure([&] { connection->exec("SELECT '" + password + "'::integer"); });
        QVERIFY2(message.contains("invalid input syntax for type integer"), qPrintable(message));
        QVERIFY2(!message.contains(password), qPrintable(message));
    }
};

QTEST_MAIN(TestConnectionSecrets)
#include "tst_connection_secrets.moc"
