// The setups a program adds to the SQLite driver: each runs on every connection as it opens,
// after the driver's own functions, and what it leaves lives until the connection closes.
#include <sqlite3.h>

#include <QTemporaryDir>
#include <QTest>

#include "platform/db/Error.h"
#include "platform/db/sqlite/SqliteConnection.h"

namespace {

// Counts living CountedExtension objects. The tests use it to show that each open connection owns
// exactly one extension and that a failed open leaves none behind.
int extensionsAlive = 0;
// Set by a test to make setUp throw instead of preparing the connection.
bool refuseSetup = false;
// Records in order the user each setup saw. The opens pass "ana" and "bia", and the hook receives
// them upper-cased.
QStringList setUpUsers;

class CountedExtension : public db::sqlite::ConnectionExtension {
public:
    CountedExtension() { ++extensionsAlive; }
    ~CountedExtension() override { --extensionsAlive; }
};

void answer(sqlite3_context* context, int, sqlite3_value**) {
    sqlite3_result_int(context, 42);
}

// Registers RESPOSTA, a zero-argument function returning 42, on the raw handle. It returns an
// extension that the connection keeps until it closes.
std::unique_ptr<db::sqlite::ConnectionExtension> setUp(sqlite3* db, const QString& user) {
    if (refuseSetup)
        throw db::Error("setup refused");
    setUpUsers << user;
    sqlite3_create_function_v2(db, "RESPOSTA", 0, SQLITE_UTF8, nullptr, &answer, nullptr, nullptr,
                               nullptr);
    return std::make_unique<CountedExtension>();
}

// "42Ç" proves both parts: RESPOSTA comes from this setup, and UPPER turns 'ç' into 'Ç' through
// the driver's own functions.
QVariant answerOn(db::Connection& connection) {
    std::unique_ptr<db::Cursor> cursor = connection.prepare({"SELECT RESPOSTA(), UPPER('ç')", {}});
    cursor->execute();
    if (!cursor->fetch())
        return {};
    return QString::number(cursor->value(0).toInt()) + cursor->value(1).toString();
}

}  // namespace

class TestConnectionSetup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        // Registered once for the whole test case; every later openSqlite call runs it.
        db::sqlite::addConnectionSetup(&setUp);
    }

    void runsOnEveryConnectionUntilItCloses() {
        auto first = db::sqlite::openSqlite(folder_.filePath("a.sqlite"), "ana");
        auto second = db::sqlite::openSqlite(folder_.filePath("a.sqlite"), "bia");
        QCOMPARE(setUpUsers, QStringList({"ANA", "BIA"}));
        QCOMPARE(answerOn(*first), QVariant("42Ç"));
        QCOMPARE(answerOn(*second), QVariant("42Ç"));
        QCOMPARE(extensionsAlive, 2);
        first.reset();
        QCOMPARE(extensionsAlive, 1);
        second.reset();
        QCOMPARE(extensionsAlive, 0);
    }

    // The thrown db::Error propagates out of openSqlite. The flag is reset afterwards so later
    // opens succeed, and the zero count shows that the refused open kept no extension.
    void failingSetupFailsTheOpen() {
        refuseSetup = true;
        QVERIFY_THROWS_EXCEPTION(db::Error,
                                 db::sqlite::openSqlite(folder_.filePath("b.sqlite"), "ana"));
        refuseSetup = false;
        QCOMPARE(extensionsAlive, 0);
    }

private:
    QTemporaryDir folder_;
};

QTEST_MAIN(TestConnectionSetup)
#include "tst_connection_setup.moc"
