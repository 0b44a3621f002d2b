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

    // Counts requests from now on, ending nothing.
    void count() { killAt(0); }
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

    void saveSurvivesEveryLostConnection_data() {
        QTest::addColumn<SaveCase>("kind");
        QTest::newRow("new destination with origins") << SaveCase::NewDestination;
        QTest::newRow("new origin with its codes") << SaveCase::NewOrigin;
        QTest::newRow("change") << SaveCase::Change;
        QTest::newRow("delete") << SaveCase::Delete;
    }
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

        // Each request in turn, until the save no longer gets as far: a later save may send
        // fewer, as the first change stores a row that the later ones update.
        for (int n = 1;; ++n) {
            const QString point = QStringLiteral("before request %1: ").arg(n);
            attempts.prepare();
            killer.killAt(n);
            const QStringList shown = test::shownErrors(dialogs, [&] { attempts.save(); });
            const bool fired = killer.fired();
            killer.count();
            if (!fired) {
                QVERIFY2(shown.isEmpty(), qPrintable(point + shown.join(" | ")));
                QVERIFY2(attempts.stored() == "all", qPrintable(point + attempts.stored()));
                QVERIFY(n > 1);
                qInfo("%d fault points", n - 1);
                break;
            }
            QVERIFY2(shown.size() == 1, qPrintable(point + shown.join(" | ")));
            QVERIFY2(attempts.stored() == "none", qPrintable(point + attempts.stored()));
            QVERIFY2(attempts.pending(), qPrintable(point + "the change was lost"));
            QVERIFY2(!database.database().inTransaction(), qPrintable(point));

            attempts.save();
            QVERIFY2(attempts.stored() == "all", qPrintable(point + attempts.stored()));
        }
    }
};

QTEST_MAIN(TestLostConnection)
#include "tst_lost_connection.moc"
