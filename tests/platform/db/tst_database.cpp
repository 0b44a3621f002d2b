// The named connection: aliases, parameter list, adopted handles, the after-connect hook and
// transactions.
#include <QTest>
#include <functional>

#include "platform/db/Database.h"
#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using db::Database;
using db::Statement;
using test::TestDatabase;

namespace {

// Counts through the given database's alias. If the database is not yet connected, the statement's
// open connects it, which runs the after-connect hook.
int sessionRows(Database& database) {
    Statement count(database.alias());
    count.setSql({"select count(*) n from velta.velta_session"});
    count.open();
    return int(count.field(0).asInteger());
}

void insertSessionRow(const QString& alias, const QString& name) {
    Statement insert(alias);
    insert.setSql({"insert into velta.velta_session (name, c_value, n_value) values (:n, 'v', 1)"});
    insert.param("n").setAsString(name);
    insert.execute();
}

void insertSample(int id) {
    test::execute("insert into velta.amostra (id, nome) values (:id, 'x')", {{"id", id}});
}

// The sample rows as this session sees them.
QList<int> sampleIds() {
    Statement read;
    read.setSql({"select id from velta.amostra order by id"});
    QList<int> ids;
    for (read.open(); !read.eof(); read.next())
        ids << int(read.field(0).asInteger());
    return ids;
}

using Steps = std::function<void(Database&)>;

}  // namespace

// Registers std::function with Qt's meta-type system so that Steps can be a QFETCH column.
Q_DECLARE_METATYPE(Steps)

class TestDatabaseLayer : public QObject {
    Q_OBJECT

private slots:
    // Lookup ignores case, and byAlias throws where find returns null. A second Database whose
    // alias differs only by case is refused while the first one lives.
    void foundByAliasWithoutRegardToCase() {
        Database database("Data_Base");
        QCOMPARE(Database::find("data_base"), &database);
        QCOMPARE(Database::find("DATA_BASE"), &database);
        QCOMPARE(Database::find("Other"), nullptr);
        QVERIFY_THROWS_EXCEPTION(db::Error, Database::byAlias("Other"));
        QVERIFY_THROWS_EXCEPTION(db::Error, Database("data_BASE"));
    }

    void parameterListRefusedWhileAttached_data() { test::addBackendRows(); }
    // While a handle is adopted, setParams throws and keeps the old list. After release it is
    // accepted again. Parameter names are looked up regardless of case ("default company").
    void parameterListRefusedWhileAttached() {
        QFETCH(Backend, backend);
        TestDatabase fixture(backend, TestDatabase::Schema, "Host");
        Database database("Data_Base");
        database.setParams({"LANGUAGE=2", "DEFAULT COMPANY=4"});
        QCOMPARE(database.param("default company"), QString("4"));
        database.adopt(&fixture.connection());
        try {
            database.setParams({"LANGUAGE=1"});
            QFAIL("parameter list changed while attached");
        } catch (const db::Error& error) {
            QCOMPARE(error.message(), QString("Cannot perform this operation on an open database"));
        }
        QCOMPARE(database.param("LANGUAGE"), QString("2"));
        database.release();
        database.setParams({"LANGUAGE=1"});
        QCOMPARE(database.param("LANGUAGE"), QString("1"));
    }

    void adoptedHandleOutlivesTheDatabase_data() { test::addBackendRows(); }
    // Adopting does not run afterConnect, and releasing closes statements opened through the
    // database. The row written through "data_base" lands in the host's session, and destroying
    // the Database with a handle still adopted leaves the fixture's connection usable: both rows
    // are counted and then deleted.
    void adoptedHandleOutlivesTheDatabase() {
        QFETCH(Backend, backend);
        TestDatabase fixture(backend, TestDatabase::Schema, "Host");
        {
            Database database("Data_Base");
            bool hookRan = false;
            database.afterConnect = [&](Database&) { hookRan = true; };
            database.adopt(&fixture.connection());
            insertSessionRow("data_base", "*BDE*A");
            Statement open("Data_Base");
            open.setSql({"select name from velta.velta_session"});
            open.open();
            database.release();
            QVERIFY2(!open.active(), "releasing the handle closes the database's statements");
            QVERIFY(!hookRan);
            insertSessionRow("Host", "*BDE*B");
            database.adopt(&fixture.connection());
        }
        QCOMPARE(sessionRows(fixture.database()), 2);
        // nativeObjectName gives the table's name as this backend spells it for raw SQL.
        fixture.connection().exec("DELETE FROM " +
                                  db::nativeObjectName(backend, "VELTA", "VELTA_SESSION"));
        QCOMPARE(sessionRows(fixture.database()), 0);
    }

    void connectsByItselfAndRunsTheHook_data() { test::addBackendRows(); }
    // The first statement connects from the parameter list and runs the hook once. After close,
    // the next statement reconnects and runs it again.
    void connectsByItselfAndRunsTheHook() {
        QFETCH(Backend, backend);
        TestDatabase fixture(backend, TestDatabase::Schema, "Host");
        Database database("Data_Base");
        database.setParams(fixture.connectParams());
        int hookRuns = 0;
        database.afterConnect = [&](Database& connected) {
            ++hookRuns;
            insertSessionRow(connected.alias(), "*BDE*HOOK");
        };
        QCOMPARE(sessionRows(database), 1);
        QVERIFY(database.connected() && !database.adopted());
        QCOMPARE(hookRuns, 1);
        database.close();
        // A new session: it sees the row its own hook wrote, not the closed session's.
        QCOMPARE(sessionRows(database), 1);
        QCOMPARE(hookRuns, 2);
    }

    void failingHookLeavesTheDatabaseClosed_data() { test::addBackendRows(); }
    // A throwing hook makes the statement that caused the connect fail, and leaves the database
    // disconnected instead of half set up.
    void failingHookLeavesTheDatabaseClosed() {
        QFETCH(Backend, backend);
        TestDatabase fixture(backend, TestDatabase::Schema, "Host");
        Database database("Data_Base");
        database.setParams(fixture.connectParams());
        database.afterConnect = [](Database& connected) {
            Statement role(connected.alias());
            role.setSql({"SET ROLE VELTA_USER IDENTIFIED BY WRONGPASSWORD"});
            role.execute();
        };
        QVERIFY_THROWS_EXCEPTION(db::Error, sessionRows(database));
        QVERIFY(!database.connected());
    }

    void commitAndRollback_data() { test::addBackendRows(); }
    // A rollback discards the row. A failing statement inside the second transaction keeps both
    // the transaction and the earlier row, so two rows are committed.
    void commitAndRollback() {
        QFETCH(Backend, backend);
        TestDatabase fixture(backend);
        Database& database = fixture.database();
        database.startTransaction();
        QVERIFY(database.inTransaction());
        insertSessionRow("Data_Base", "*BDE*ROLLED BACK");
        database.rollback();
        QVERIFY(!database.inTransaction());
        QCOMPARE(sessionRows(database), 0);

        database.startTransaction();
        insertSessionRow("Data_Base", "*BDE*KEPT");
        // Oracle keeps the transaction after a failing statement; so must every backend.
        Statement failing;
        failing.setSql({"insert into velta.no_such_table (x) values (1)"});
        QVERIFY_THROWS_EXCEPTION(db::Error, failing.execute());
        QVERIFY(database.inTransaction());
        insertSessionRow("Data_Base", "*BDE*ALSO KEPT");
        database.commit();
        QCOMPARE(sessionRows(database), 2);
    }

    // Units of work: a transaction of their own, or a savepoint in the open one.
    void transactionGuard_data() {
        QTest::addColumn<Backend>("backend");
        // Run against the fixture's database; a QVERIFY inside the steps can fail the row.
        QTest::addColumn<Steps>("steps");
        // Sample ids expected after the final commit.
        QTest::addColumn<QList<int>>("stored");
        // Whether the steps leave a transaction open.
        QTest::addColumn<bool>("stillOpen");
        const std::vector<std::tuple<const char*, Steps, QList<int>, bool>> cases = {
            {"committed",
             [](Database& database) {
                 db::Transaction unit(database);
                 insertSample(1);
                 unit.commit();
             },
             {1},
             false},
            {"destroyed unless committed",
             [](Database& database) {
                 // The destructor of an uncommitted unit rolls row 1 back.
                 db::Transaction unit(database);
                 insertSample(1);
             },
             {},
             false},
            {"rolled back on a failure",
             [](Database& database) {
                 try {
                     // The failure leaves the scope before commit, so the destructor rolls back
                     // row 1.
                     db::Transaction unit(database);
                     insertSample(1);
                     test::execute("insert into velta.no_such_table (x) values (1)");
                     unit.commit();
                 } catch (const db::Error&) {
                 }
             },
             {},
             false},
            {"ended by a commit elsewhere",
             [](Database& database) {
                 db::Transaction unit(database);
                 insertSample(1);
                 // The outside commit stores row 1 and ends the unit's transaction. Row 2 is then
                 // written outside any transaction, and unit.commit leaves both rows in place.
                 database.commit();
                 insertSample(2);  // on its own, after the transaction
                 unit.commit();
             },
             {1, 2},
             false},
            {"ended by a COMMIT statement",
             [](Database& database) {
                 db::Transaction unit(database);
                 insertSample(1);
                 // A raw COMMIT sent straight to the connection is also seen, and the database no
                 // longer reports a transaction.
                 database.connection().exec("COMMIT");
                 QVERIFY(!database.inTransaction());
             },
             {1},
             false},
            {"destroyed after a commit elsewhere",
             [](Database& database) {
                 // The unit is destroyed after its transaction has already been committed
                 // elsewhere, so row 1 stays.
                 db::Transaction unit(database);
                 insertSample(1);
                 database.commit();
             },
             {1},
             false},
            {"leaves a later transaction alone",
             [](Database& database) {
                 // The unit's destructor must not roll back the transaction started after its own
                 // ended. Row 2 stays pending, and stillOpen is true.
                 db::Transaction unit(database);
                 insertSample(1);
                 database.commit();
                 database.startTransaction();
                 insertSample(2);
             },
             {1, 2},
             true},
            {"nested and undone inside a kept transaction",
             [](Database& database) {
                 // A unit opened inside a transaction it did not start undoes only its own work
                 // when destroyed uncommitted: row 2 is lost, rows 1 and 3 are kept, and the outer
                 // transaction stays open.
                 database.startTransaction();
                 insertSample(1);
                 {
                     db::Transaction unit(database);
                     insertSample(2);
                 }
                 QVERIFY(database.inTransaction());
                 insertSample(3);
                 database.commit();
             },
             {1, 3},
             false},
            {"nested and committed with the enclosing one",
             [](Database& database) {
                 // The inner commit keeps row 2 pending in the outer transaction, and the outer
                 // commit stores both rows.
                 db::Transaction outer(database);
                 insertSample(1);
                 {
                     db::Transaction unit(database);
                     insertSample(2);
                     unit.commit();
                 }
                 QVERIFY(database.inTransaction());
                 outer.commit();
             },
             {1, 2},
             false},
            {"nested, whose enclosing transaction is undone",
             [](Database& database) {
                 // Destruction runs in reverse order, unit before outer. Because outer never
                 // commits, it rolls back row 2 as well, even though unit committed it.
                 db::Transaction outer(database);
                 insertSample(1);
                 db::Transaction unit(database);
                 insertSample(2);
                 unit.commit();
             },
             {},
             false},
        };
        // Adds every case once per backend, with the backend prefix in the row name.
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const auto& [name, steps, stored, stillOpen] : cases)
                QTest::newRow(qPrintable(prefix + name)) << backend << steps << stored << stillOpen;
        });
    }
    void transactionGuard() {
        QFETCH(Backend, backend);
        QFETCH(Steps, steps);
        QFETCH(QList<int>, stored);
        QFETCH(bool, stillOpen);
        TestDatabase fixture(backend);
        fixture.createSampleTable();
        Database& database = fixture.database();
        steps(database);
        // Stops after a failure inside the steps, so that no further comparisons report on an
        // unexpected state.
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(database.inTransaction(), stillOpen);
        // Ends whatever the steps left open before reading, so sampleIds sees the stored rows.
        // With nothing open this commit does nothing.
        database.commit();
        QCOMPARE(sampleIds(), stored);
    }

    // The server dropped a session of the database's own: the statement that meets the loss
    // fails, the next one runs on the same connection set up again by the after-connect hook.
    void afterConnectRunsAgainWhenTheServerDroppedTheSession() {
        if (!test::postgresAvailable())
            QSKIP("Needs a database server; VELTA_TEST_PG is not set");
        TestDatabase fixture(Backend::Postgres, TestDatabase::Schema, "Host");
        Database database("Data_Base");
        database.setParams(fixture.connectParams());
        int hookRuns = 0;
        // Sets company 7 on each new session, so the company value shows whether the hook ran on
        // the current session.
        database.afterConnect = [&](Database& connected) {
            ++hookRuns;
            Statement company(connected.alias());
            company.setSql({"BEGIN VELTA.PKG_VELTA.SET_EMPRESA(7); END;"});
            company.execute();
        };
        const auto currentCompany = [] {
            return test::scalar("select VELTA.PKG_VELTA.Get_Empresa from dual").toInt();
        };
        QCOMPARE(currentCompany(), 7);
        db::Connection& connection = database.connection();
        // Ends the session on the server side while the client-side Connection object stays in
        // place.
        test::dropServerSession(connection);

        // Only the first statement after the loss fails. The next one succeeds on the same
        // Connection object after the hook has run again, so the company is 7 and the hook count
        // is 2.
        QVERIFY_THROWS_EXCEPTION(db::Error, currentCompany());
        QCOMPARE(currentCompany(), 7);
        QCOMPARE(hookRuns, 2);
        QCOMPARE(&database.connection(), &connection);
    }

    // Nothing open: commit and rollback do nothing, alike on every driver; beginning twice is
    // refused alike.
    void commitAndRollbackWithNothingOpen_data() { test::addBackendRows(); }
    void commitAndRollbackWithNothingOpen() {
        QFETCH(Backend, backend);
        TestDatabase fixture(backend);
        fixture.createSampleTable();
        Database& database = fixture.database();
        // With nothing open, commit and rollback do nothing. Row 1 is written outside a
        // transaction, so the following rollback cannot remove it.
        database.commit();
        database.rollback();
        insertSample(1);
        database.rollback();
        QVERIFY(!database.inTransaction());
        QCOMPARE(sampleIds(), QList<int>{1});

        database.startTransaction();
        try {
            // A second begin is refused with this exact message while the first transaction stays
            // open. The repeated rollback and commit that follow do nothing.
            database.startTransaction();
            QFAIL("a second transaction began inside the first");
        } catch (const db::Error& error) {
            QCOMPARE(error.message(), QString("A transaction is already active"));
        }
        QVERIFY(database.inTransaction());
        database.rollback();
        database.rollback();
        database.commit();
        QVERIFY(!database.inTransaction());
    }
};

QTEST_GUILESS_MAIN(TestDatabaseLayer)
#include "tst_database.moc"
