#include "Registration.h"

#include <mutex>

#include "SqliteRoutines.h"
#include "platform/db/Dialect.h"

namespace schema {

namespace {

const char* const schemaNames[] = {"VELTA", "VELTA_PEC", "VELTA_PCP", "VELTA_FIS", "VELTA_VEN"};

std::unique_ptr<db::sqlite::ConnectionExtension> setUpSqlite(sqlite3* db,
                                                             const QString& sessionUser) {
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
