/*
 * Converts between this layer's connections and the plain C handle structure, choosing the backend
 * by the connection's backend or by the handle's kind field.
 */
#include "DatabaseHandle.h"

#include "Error.h"
#include "postgres/PgConnection.h"
#include "sqlite/SqliteConnection.h"

namespace db {

VeltaDatabaseHandle databaseHandle(Connection& connection) {
    // Any backend other than Postgres is handed over as SQLite.
    if (connection.backend() == Backend::Postgres)
        return {VELTA_DATABASE_POSTGRES, postgres::nativeHandle(connection)};
    return {VELTA_DATABASE_SQLITE, sqlite::nativeHandle(connection)};
}

std::unique_ptr<Connection> adoptConnection(const VeltaDatabaseHandle& handle) {
    // A null native pointer is rejected before its kind is looked at.
    if (!handle.native)
        throw Error(QStringLiteral("Invalid database handle"));
    switch (handle.kind) {
        case VELTA_DATABASE_SQLITE:
            return sqlite::adoptSqlite(static_cast<sqlite3*>(handle.native));
        case VELTA_DATABASE_POSTGRES:
            return postgres::adoptPostgres(static_cast<pg_conn*>(handle.native));
        default:
            throw Error(QStringLiteral("Unknown database handle kind %1").arg(handle.kind));
    }
}

}  // namespace db
