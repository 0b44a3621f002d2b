// The editor's saves on PostgreSQL with the server session ended just before each request the
// save sends: a new destination with its accepted origins, a new origin with its codes, a
// change and a delete. Each time the database holds none of the save, the change still waits
// in the list, one error is shown, and the same save succeeds once connected again.
#include <libpq-fe.h>

#include <QTest>

#include "SaveAttempts.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/postgres/PgConnection.h"
#include "platform/ui/Guard.h"
#include "support/FakeDialogs.h"
#include "support/Rows.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using test::SaveCase;

namespace {

// Ends the server session of the test database's connection just before its n-th request,
// from a connection of its own, as an administrator or a failing server would.
class SessionKiller {
public:
    explicit SessionKiller(test::TestDatabase& database)
        : connection_(dynamic_cast<db::postgres::PgConnection&>(database.connection())),
          server_(db::openConnection(database.connectParams())) {
        connection_.beforeRequest = [this] { request(); };
    }
    ~SessionKiller() { connection_.beforeRequest = nullptr; }
    SessionKiller(const SessionKiller&) = delete;
    SessionKiller& operator=(const SessionKiller&) = delete;

    // Ends the session before the n-th request from now on; none when n is 0.
    void killAt(int n) {
        requests_ = 0;
        target_ = n;
        fired_ = false;
    }
    bool fired() const { return fired_; }

private:
    void request() {
        if (++requests_ != target_)
            return;
        fired_ = true;
        server_->exec(QStringLiteral("SELECT pg_terminate_backend(%1, 60000)")
                          .arg(PQbackendPID(connection_.handle())));
    }

    db::postgres::PgConnection& connection_;
    std::unique_ptr<db::Connection> server_;
    int requests_ = 0;
    int target_ = 0;
    bool fired_ = false;
};

}  // namespace

class TestLostConnection : public QObject {
    Q_OBJECT

private slots:
    void init() { ui::Guard::clearExceptionHandler(); }

    // The statements after the connection dropped inside a transaction fail, as the
    // transaction went with it, however often they are tried; no later one runs on a new
    // session by itself. Once the caller ends the transaction (a commit fails), the next
    // statement connects again.
    void lostTransactionRunsNothingMore_data() {
        QTest::addColumn<bool>("commit");
        QTest::newRow("rolled back") << false;
        QTest::newRow("committed") << true;
    }
    void lostTransactionRunsNothingMore() {
        QFETCH(bool, commit);
        if (!test::postgresAvailable())
            QSKIP("PostgreSQL is not available (VELTA_TEST_PG)");
        test::TestDatabase database(db::Backend::Postgres);
        database.createSampleTable();
        const QString insert =
            QStringLiteral("INSERT INTO VELTA.AMOSTRA (ID, NOME) VALUES (:id, 'x')");
        db::Database& base = database.database();
        base.startTransaction();
        test::execute(insert, {{"id", 1}});
        test::dropServerSession(database.connection());
        QVERIFY_THROWS_EXCEPTION(db::Error, test::execute(insert, {{"id", 2}}));
        QVERIFY_THROWS_EXCEPTION(db::Error, test::execute(insert, {{"id", 3}}));
        QVERIFY(base.inTransaction());
        if (commit)
            QVERIFY_THROWS_EXCEPTION(db::Error, base.commit());
        else
            base.rollback();
        QVERIFY(!base.inTransaction());
        QCOMPARE(test::sampleNames(), QStringList());
        test::execute(insert, {{"id", 4}});
        QCOMPARE(test::sampleNames(), QStringList{"x"});
    }

    void saveSurvivesEveryLostConnection_data() { test::addSaveCaseRows(); }
    void saveSurvivesEveryLostConnection() {
        QFETCH(SaveCase, kind);
        if (!test::postgresAvailable())
            QSKIP("PostgreSQL is not available (VELTA_TEST_PG)");
        test::TestDatabase database(db::Backend::Postgres);
        test::addSaveRegister();
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        test::SaveAttempts attempts(kind);
        SessionKiller killer(database);

        // Each request in turn.
        const test::FaultPoints requests{[&](int n) { killer.killAt(n); },
                                         [&] { return killer.fired(); }};
        test::saveUnderEveryFault(attempts, dialogs, requests, database.database());
    }
};

QTEST_MAIN(TestLostConnection)
#include "tst_lost_connection.moc"
