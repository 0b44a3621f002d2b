/*
 * Provides benchmark databases with a given number of destinations on SQLite (a cached file) or
 * PostgreSQL (a database on a server), building each one once. It also offers raw paths that
 * bypass the database layer: RawStatement prepares the query directly in SQLite, and
 * readRawPostgres runs it through libpq. Both translate the layer's SQL with the same dialect, so
 * they run the same text the layer would. benchDatabase keeps each database open for the whole
 * run, keyed by alias.
 */
#include "BenchDatabase.h"

#include <libpq-fe.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <map>
#include <memory>

#include "destinations/DestinoAbateModel.h"
#include "platform/db/Dialect.h"
#include "platform/db/Driver.h"
#include "platform/db/Error.h"
#include "schema/DemoData.h"
#include "schema/Schema.h"
#include "schema/routines/Registration.h"

namespace bench {

const QStringList& kListQuery = destinations::listQuery();

// Example: 1000 destinations gives "bench_1000" on SQLite and "bench_pg_1000" on PostgreSQL, so
// the two backends never share a map entry.
QString alias(int destinations, db::Backend backend) {
    const char* name = backend == db::Backend::Sqlite ? "bench_%1" : "bench_pg_%1";
    return QString::fromLatin1(name).arg(destinations);
}

QString postgresServer() {
    // VELTA_BENCH_PG takes precedence over VELTA_TEST_PG; the result is empty when neither is set.
    const QString server = qEnvironmentVariable("VELTA_BENCH_PG");
    return server.isEmpty() ? qEnvironmentVariable("VELTA_TEST_PG") : server;
}

// Creates the cached database of a size: schema, demo data and the generated destinations.
// Written under a temporary name first, so that an interrupted run leaves no half file.
namespace {

void fill(const QStringList& params, int destinations) {
    // The Database is local, so it goes out of scope before the caller renames the file or
    // database it filled.
    db::Database database(QStringLiteral("bench_generate"));
    database.setParams(params);
    schema::install(database.connection());
    schema::loadDemoData(database, QStringLiteral("BENCHMARK"));
    schema::fillDestinations(database, destinations);
}

void generate(const QString& path, int destinations) {
    const QString partial = path + QStringLiteral(".partial");
    // Removes a leftover from an interrupted run, so the fill starts on an absent file.
    QFile::remove(partial);
    fill({QStringLiteral("DATABASE=") + partial}, destinations);
    // QFile::rename does not overwrite, so this also fails if path appeared in the meantime.
    if (!QFile::rename(partial, path))
        throw db::Error(QStringLiteral("Cannot write ") + path);
}

QStringList serverParams(const QString& database = {}) {
    // Without a name, the connection string alone picks the database; this is used for the
    // server-level DROP, CREATE and RENAME.
    QStringList params{QStringLiteral("DRIVER=POSTGRES"),
                       QStringLiteral("SERVER NAME=") + postgresServer()};
    if (!database.isEmpty())
        params << QStringLiteral("DATABASE=") + database;
    return params;
}

bool onServer(db::Connection& server, const QString& name) {
    const std::unique_ptr<db::Cursor> found = server.prepare(
        {QStringLiteral("SELECT 1 FROM pg_database WHERE datname = '%1'").arg(name), {}});
    found->execute();
    // True when the catalog returned a row, that is, the database exists.
    return found->fetch();
}

// The PostgreSQL database of a size, made under a temporary name first and renamed when
// full, so that an interrupted run leaves no half database under the real name.
QStringList serverDatabase(int destinations) {
    const QString name = QStringLiteral("velta_bench_%1").arg(destinations);
    const std::unique_ptr<db::Connection> server = db::openConnection(serverParams());
    // An existing database of this name is reused as is. A partial one left behind by an
    // interrupted run is dropped and built again.
    if (!onServer(*server, name)) {
        const QString partial = name + QStringLiteral("_partial");
        server->exec(QStringLiteral("DROP DATABASE IF EXISTS ") + partial);
        server->exec(QStringLiteral("CREATE DATABASE ") + partial);
        fill(serverParams(partial), destinations);
        server->exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(partial, name));
        // ANALYZE runs through a fresh, short-lived connection to the renamed database, so planner
        // statistics exist before anything is timed.
        db::openConnection(serverParams(name))->exec(QStringLiteral("ANALYZE"));
    }
    return serverParams(name);
}

QStringList sqliteDatabase(int destinations) {
    // The build supplies the folder as a string literal.
    const QString folder = QStringLiteral(VELTA_BENCH_CACHE_DIR);
    QDir().mkpath(folder);
    // Example: 1000 destinations gives destinations-1000.sqlite.
    const QString path = folder + QStringLiteral("/destinations-%1.sqlite").arg(destinations);
    if (!QFile::exists(path))
        generate(path, destinations);
    return {QStringLiteral("DATABASE=") + path};
}

}  // namespace

// The open database of each size and backend, registered under its alias for the whole run.
db::Database& benchDatabase(int destinations, db::Backend backend) {
    static std::map<QString, std::unique_ptr<db::Database>> databases;
    // operator[] inserts an empty pointer on the first lookup, so a failure before the assignment
    // below leaves it empty and the next call tries again.
    auto& database = databases[alias(destinations, backend)];
    if (database)
        return *database;
    schema::registerWithDatabaseLayer();
    const QStringList params = backend == db::Backend::Sqlite ? sqliteDatabase(destinations)
                                                              : serverDatabase(destinations);
    database = std::make_unique<db::Database>(alias(destinations, backend));
    database->setParams(params);
    database->open();
    return *database;
}

RawStatement::RawStatement(sqlite3* handle, const QStringList& sql, const QVariantMap& params) {
    // Rewritten once and then found in the cache, as the layer finds it.
    static const db::Dialect dialect(db::spelling(db::Backend::Sqlite));
    const db::NativeStatement& native =
        dialect.translate(sql.join(QLatin1Char('\n'))).statements[0];
    const QByteArray text = native.sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement_, nullptr) !=
        SQLITE_OK)
        throw db::Error(QString::fromUtf8(sqlite3_errmsg(handle)));
    // Each of the statement's parameters binds, at its 1-based SQLite position, every map value
    // whose name matches case-insensitively, as a double. A parameter without a match stays
    // unbound and so reads as NULL.
    for (int i = 0; i < native.paramNames.size(); ++i)
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            if (native.paramNames[i].compare(it.key(), Qt::CaseInsensitive) == 0)
                sqlite3_bind_double(statement_, i + 1, it.value().toDouble());
}

RawStatement::~RawStatement() {
    sqlite3_finalize(statement_);
}

namespace {

// Reads every value of every row of a result, as the layer reads them, and frees it.
void readAll(pg_conn* handle, PGresult* result) {
    // The status is read before PQclear frees the result, and the error is thrown only after the
    // result is freed.
    const ExecStatusType status = PQresultStatus(result);
    for (int row = 0; row < PQntuples(result); ++row)
        for (int column = 0; column < PQnfields(result); ++column) {
            // volatile keeps each value read from being dropped as unused.
            const char* volatile value = PQgetvalue(result, row, column);
            (void)value;
        }
    PQclear(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw db::Error(QString::fromUtf8(PQerrorMessage(handle)));
}

}  // namespace

// Runs the translated query through libpq and reads every value it returns. With rows 0 the whole
// result comes back at once. Otherwise it declares a cursor and fetches only rows rows, which
// needs a transaction around it.
void readRawPostgres(pg_conn* handle, const QStringList& sql, const QVariantMap& params, int rows) {
    // Rewritten once and then found in the cache, as the layer finds it.
    static const db::Dialect dialect(db::spelling(db::Backend::Postgres));
    const db::NativeStatement& native =
        dialect.translate(sql.join(QLatin1Char('\n'))).statements[0];
    std::vector<QByteArray> texts;
    // A parameter without a matching value keeps a null QByteArray, which becomes a null pointer
    // and so SQL NULL.
    for (const QString& name : native.paramNames) {
        QByteArray text;
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            if (name.compare(it.key(), Qt::CaseInsensitive) == 0)
                text = QByteArray::number(it.value().toDouble());
        texts.push_back(text);
    }
    // values points into texts, which must outlive every call to run.
    std::vector<const char*> values;
    for (const QByteArray& text : texts)
        values.push_back(text.isNull() ? nullptr : text.constData());
    const auto run = [&](const QByteArray& statement) {
        // Types are left unspecified and values are sent as text, so the server infers each
        // parameter's type.
        readAll(handle, PQexecParams(handle, statement.constData(), int(values.size()), nullptr,
                                     values.data(), nullptr, nullptr, 0));
    };
    if (rows == 0)
        return run(native.sql.toUtf8());
    readAll(handle, PQexec(handle, "BEGIN"));
    run("DECLARE raw_rows NO SCROLL CURSOR FOR " + native.sql.toUtf8());
    // Example: rows 50 gives "FETCH FORWARD 50 FROM raw_rows".
    const QByteArray fetch = "FETCH FORWARD " + QByteArray::number(rows) + " FROM raw_rows";
    readAll(handle, PQexec(handle, fetch.constData()));
    readAll(handle, PQexec(handle, "CLOSE raw_rows"));
    readAll(handle, PQexec(handle, "COMMIT"));
}

QVariantMap listFilter() {
    // The keys are matched case-insensitively against the statement's parameter names by both raw
    // paths.
    return {{QStringLiteral("ativo"), kAtivo}, {QStringLiteral("tipo"), kTipo}};
}

}  // namespace bench
