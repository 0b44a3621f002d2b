/*
 * Creates a throwaway database for each test object: a uniquely named SQLite file in a shared
 * temporary folder, or a new PostgreSQL database that is created and later force-dropped through a
 * separate server connection. The constructor opens the connection, installs the schema unless the
 * content is Empty, registers the database under the alias and then loads demo data when asked.
 * The destructor releases the alias, then the connection, and only then drops the server database.
 */
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "schema/DemoData.h"
#include "schema/Schema.h"
#include "schema/routines/Registration.h"

namespace test {

namespace {

// Every test that links this support works on the register's database, also when it opens a
// connection of its own.
[[maybe_unused]] const bool registered = (schema::registerWithDatabaseLayer(), true);

QString postgresServer() {
    return qEnvironmentVariable("VELTA_TEST_PG");
}

// One temporary folder for every SQLite file of the test run.
const QTemporaryDir& sqliteFolder() {
    // A function-local static, so the folder is created on first use and removed with its files at
    // program exit.
    static QTemporaryDir folder;
    return folder;
}

QString uniqueName() {
    // The process ID keeps concurrent runs apart and the counter keeps databases within one run
    // apart, as in velta_test_4711_1, then velta_test_4711_2.
    static int counter = 0;
    return QStringLiteral("velta_test_%1_%2")
        .arg(QCoreApplication::applicationPid())
        .arg(++counter);
}

void onServer(const QString& sql) {
    // A short-lived server connection with no DATABASE parameter. It closes when the function
    // returns.
    std::unique_ptr<db::Connection> server =
        db::openConnection({"DRIVER=POSTGRES", "SERVER NAME=" + postgresServer()});
    server->exec(sql);
}

}  // namespace

bool postgresAvailable() {
    return !postgresServer().isEmpty();
}

void dropServerSession(db::Connection& connection) {
    const std::unique_ptr<db::Cursor> session =
        connection.prepare({QStringLiteral("SELECT pg_backend_pid()"), {}});
    session->execute();
    if (!session->fetch())
        throw db::Error(QStringLiteral("The server named no session"));
    onServer(QStringLiteral("SELECT pg_terminate_backend(%1, 60000)")
                 .arg(session->value(0).toLongLong()));
}

TestDatabase::TestDatabase(db::Backend backend, Content content, const QString& alias)
    : backend_(backend) {
    if (backend == db::Backend::Sqlite) {
        params_ = {"DRIVER=SQLITE",
                   "DATABASE=" + sqliteFolder().filePath(uniqueName() + ".sqlite")};
    } else {
        pgName_ = uniqueName();
        onServer(QStringLiteral("CREATE DATABASE %1").arg(pgName_));
        params_ = {"DRIVER=POSTGRES", "SERVER NAME=" + postgresServer(), "DATABASE=" + pgName_};
    }
    handle_ = db::openConnection(params_);
    if (content != Empty)
        schema::install(*handle_);
    database_ = std::make_unique<db::Database>(alias);
    database_->adopt(handle_.get());
    if (content == DemoData)
        schema::loadDemoData(*database_, QStringLiteral("TESTROLEPASSWORD"));
}

TestDatabase::~TestDatabase() {
    // The Database was given handle_'s raw pointer, so it is released before handle_ is.
    database_.reset();
    handle_.reset();
    if (!pgName_.isEmpty()) {
        try {
            // FORCE ends any remaining sessions. A failure is only logged, because the destructor
            // does not throw.
            onServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(pgName_));
        } catch (const db::Error& error) {
            qWarning("Could not drop test database %s: %s", qPrintable(pgName_),
                     qPrintable(error.message()));
        }
    }
}

void TestDatabase::createSampleTable(int rows) {
    const QString table = db::nativeObjectName(backend_, "VELTA", "AMOSTRA");
    if (backend_ == db::Backend::Sqlite) {
        handle_->exec("CREATE TABLE " + table +
                      " (ID NUMBER, NOME VARCHAR2(50), TEXTO CLOB, DATA DATE, FOTO BLOB, "
                      "QUANTIDADE INTEGER)");
        // The recursive CTE yields 1 to rows. Its anchor always produces i = 1, so the outer WHERE
        // %1 > 0 is what stops rows = 0 from inserting row 1.
        handle_->exec(
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < %1) INSERT INTO %2 (ID, NOME) SELECT i, 'nome ' || i "
                           "FROM n WHERE %1 > 0")
                .arg(rows)
                .arg(table));
        return;
    }
    handle_->exec("CREATE TABLE " + table +
                  " (\"ID\" numeric, \"NOME\" varchar(50), \"TEXTO\" text, \"DATA\" timestamp(0), "
                  "\"FOTO\" bytea, \"QUANTIDADE\" integer)");
    // generate_series(1, 0) is empty, so rows = 0 inserts nothing here.
    handle_->exec(QStringLiteral("INSERT INTO %2 (\"ID\", \"NOME\") SELECT i, 'nome ' || i FROM "
                                 "generate_series(1, %1) AS i")
                      .arg(rows)
                      .arg(table));
}

void addBackendRows() {
    QTest::addColumn<db::Backend>("backend");
    forEachBackend([](db::Backend backend, const QString& prefix) {
        // chopped(1) drops the trailing slash, which names the rows sqlite and postgres.
        QTest::newRow(qPrintable(prefix.chopped(1))) << backend;
    });
}

}  // namespace test
