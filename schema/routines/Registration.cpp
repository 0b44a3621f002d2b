#include "Registration.h"

#include <sqlite3.h>

#include <mutex>

#include "SqliteRoutines.h"
#include "platform/db/Dialect.h"
#include "platform/db/Error.h"

namespace schema {

namespace {

const char* const schemaNames[] = {"VELTA", "VELTA_PEC", "VELTA_PCP", "VELTA_FIS", "VELTA_VEN"};

// The hand-over rows that a host leaves for the module on its own connection. A temporary
// table is seen by that connection alone, so two sessions never read each other's rows.
void createHandOverTable(sqlite3* db) {
    char* message = nullptr;
    if (sqlite3_exec(db,
                     R"(CREATE TEMP TABLE IF NOT EXISTS "VELTA.VELTA_SESSION" (
                            NAME    VARCHAR2(100),
                            C_VALUE VARCHAR2(4000),
                            N_VALUE NUMBER
                        ))",
                     nullptr, nullptr, &message) == SQLITE_OK)
        return;
    const QString text = QString::fromUtf8(message);
    sqlite3_free(message);
    throw db::Error(text);
}

std::unique_ptr<db::sqlite::ConnectionExtension> setUpSqlite(sqlite3* db,
                                                             const QString& sessionUser) {
    createHandOverTable(db);
    if (SqliteRoutines::registeredOn(db))
        return nullptr;
    return std::make_unique<SqliteRoutines>(db, sessionUser);
}

}  // namespace

void registerWithDatabaseLayer() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        for (const char* name : schemaNames)
            db::registerSchemaName(QLatin1String(name));
        db::sqlite::addConnectionSetup(&setUpSqlite);
    });
}

}  // namespace schema
