/*
 * Holds the backend-independent parts of the driver layer: transaction bookkeeping around each
 * driver's own begin, commit and rollback, a default row packer, the NAME=value reader, and the
 * choice of SQLite or PostgreSQL driver and spelling.
 */
#include "Driver.h"

#include "Error.h"
#include "postgres/PgConnection.h"
#include "postgres/PgSpelling.h"
#include "sqlite/SqliteConnection.h"
#include "sqlite/SqliteSpelling.h"

namespace db {

void Cursor::packRow(PackedRow::Builder& row) const {
    for (int column = 0; column < columnCount(); ++column)
        row.add(value(column));
}

void Connection::begin() {
    // The number rises only after the driver's begin returns, so a begin that throws leaves it
    // unchanged.
    if (inTransaction())
        throw Error(QStringLiteral("A transaction is already active"));
    beginTransaction();
    ++transactionNumber_;
}

void Connection::commit() {
    if (inTransaction())
        commitTransaction();
}

void Connection::rollback() {
    if (inTransaction())
        rollbackTransaction();
}

// The first line whose trimmed text before its first '=' matches wins; the value is not trimmed:
// "User Name = X" gives " X".
QString paramValue(const QStringList& params, const QString& name) {
    for (const QString& line : params) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals >= 0 && line.left(equals).trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1);
    }
    return QString();
}

std::unique_ptr<Connection> openConnection(const QStringList& params) {
    const QString driver = paramValue(params, QStringLiteral("DRIVER")).toUpper();
    // The driver name is compared upper-cased; an absent DRIVER means SQLite.
    if (driver.isEmpty() || driver == QLatin1String("SQLITE"))
        return sqlite::openSqlite(paramValue(params, QStringLiteral("DATABASE")),
                                  paramValue(params, QStringLiteral("USER NAME")));
    if (driver == QLatin1String("POSTGRES"))
        return postgres::openPostgres(params);
    throw Error(QStringLiteral("Unknown database driver '%1'").arg(driver));
}

const Spelling& spelling(Backend backend) {
    // Any backend other than Sqlite gets the PostgreSQL spelling.
    return backend == Backend::Sqlite ? sqlite::spelling() : postgres::spelling();
}

}  // namespace db
