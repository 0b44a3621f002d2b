#pragma once

#include <QString>
#include <memory>

#include "platform/db/Driver.h"

struct sqlite3;

namespace db::sqlite {

// Opens (creating when missing) the SQLite file at path. The session user is userName,
// or the login name of the process when it is empty, in upper case.
std::unique_ptr<Connection> openSqlite(const QString& path, const QString& userName);

// A connection over a handle that someone else opened and keeps open; see
// db::adoptConnection.
std::unique_ptr<Connection> adoptSqlite(sqlite3* db);

// The native handle behind an SQLite connection of this layer, to hand to another program,
// or for tools that measure the layer against the raw C API.
sqlite3* nativeHandle(Connection& connection);

}  // namespace db::sqlite
