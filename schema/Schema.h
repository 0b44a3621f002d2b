#pragma once

#include <QtGlobal>

#include "platform/db/Driver.h"

namespace schema {

// The mark install() leaves in an SQLite register's file header (PRAGMA application_id,
// "VELT"): a program can tell the file is a register without reading its schema.
constexpr quint32 sqliteApplicationId = 0x56454C54;

// Creates every table, view, sequence, routine and trigger of the module's database on an
// empty database, with the scripts of the connection's backend, in one transaction (or in
// the caller's, when one is open); an SQLite file also gets the register's mark. Throws
// db::Error when a script fails.
void install(db::Connection& connection);

}  // namespace schema
