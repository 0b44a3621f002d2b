#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/db/Driver.h"

struct sqlite3;

namespace db::sqlite {

// What a connection setup leaves on a connection, such as the state of the functions it
// registered; destroyed just before the connection closes.
class ConnectionExtension {
public:
    virtual ~ConnectionExtension() = default;
};

// Prepares one connection, given its native handle and its session user: registers functions,
// creates temporary objects. Throws db::Error when it cannot.
using ConnectionSetup =
    std::function<std::unique_ptr<ConnectionExtension>(sqlite3* db, const QString& sessionUser)>;

// Adds a setup that runs on every connection this layer opens or takes over from now on, after
// the layer's own functions are registered.
void addConnectionSetup(ConnectionSetup setup);

// Opens (creating when missing) the SQLite file at path. The session user is userName,
// or the login name of the process when it is empty, in upper case.
std::unique_ptr<Connection> openSqlite(const QString& path, const QString& userName);

// The native handle behind a connection opened by openSqlite, for tools that measure the
// layer against the raw C API.
sqlite3* nativeHandle(Connection& connection);

}  // namespace db::sqlite
