#pragma once

// A database connection as one program hands it to another that may be built apart from it
// (the host to the module): a plain C structure holding the database library's own handle,
// sqlite3* or PGconn*, and which of the two it is. The receiver uses the handle and never
// closes it; the structure itself need only live for the call that passes it.

#include <cstdint>
#include <memory>

extern "C" {

enum VeltaDatabaseKind : std::int32_t {
    VELTA_DATABASE_SQLITE = 1,
    VELTA_DATABASE_POSTGRES = 2,
};

struct VeltaDatabaseHandle {
    std::int32_t kind;  // a VeltaDatabaseKind
    void* native;       // sqlite3* or PGconn*
};
}

namespace db {

class Connection;

// The native handle of a connection of this layer, to hand to another program.
VeltaDatabaseHandle databaseHandle(Connection& connection);

// A connection of this layer over a handle that someone else opened and keeps: it never
// closes the handle, and when it goes, the handle carries nothing of it any more. Throws
// db::Error for a null handle or an unknown kind.
std::unique_ptr<Connection> adoptConnection(const VeltaDatabaseHandle& handle);

}  // namespace db
