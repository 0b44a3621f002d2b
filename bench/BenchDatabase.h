#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "platform/db/Database.h"

struct pg_conn;
struct sqlite3;
struct sqlite3_stmt;

// The register's list query and the generated databases the benchmarks run it on.
namespace bench {

// The list window's main query (destinations::listQuery), parameters ativo and tipo.
extern const QStringList& kListQuery;

// "Ativos" and "Ambos", as the window's filter binds them.
constexpr double kAtivo = 1;
constexpr double kTipo = 2;

QString alias(int destinations, db::Backend backend = db::Backend::Sqlite);

// The open database of a size, registered under alias(size, backend) for the whole run. On
// SQLite it is generated on first use into the cache folder; on PostgreSQL, into a database
// of its own on the server that postgresServer() names, kept there for later runs.
db::Database& benchDatabase(int destinations, db::Backend backend = db::Backend::Sqlite);

// The libpq connection string of the server the PostgreSQL side runs on: VELTA_BENCH_PG, else
// the tests' VELTA_TEST_PG; empty when neither is set, and then that side is left out.
QString postgresServer();

// A statement in the module's dialect rewritten for SQLite and prepared straight on the raw
// handle, its parameters bound by name as floats (null when not given): the raw side of a
// comparison. Throws db::Error when SQLite refuses it.
class RawStatement {
public:
    RawStatement(sqlite3* handle, const QStringList& sql, const QVariantMap& params);
    ~RawStatement();
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// A statement in the module's dialect, rewritten for PostgreSQL, run straight on a libpq
// handle with its parameters bound by name as numbers (null when not given), and its first
// rows read, every value: through a cursor declared in a transaction of its own and one FETCH
// of `rows`, as psql reads a query with FETCH_COUNT, or, for a statement of a row or two, run
// and read at once (rows 0). The raw side of a comparison; throws db::Error with the server's
// message.
void readRawPostgres(pg_conn* handle, const QStringList& sql, const QVariantMap& params,
                     int rows = 0);

// The list query's filter as the window first binds it.
QVariantMap listFilter();

}  // namespace bench
