#pragma once

#include "platform/db/Driver.h"

namespace schema {

// Creates every table, view, sequence, routine and trigger of the module's database on an
// empty database, with the scripts of the connection's backend, in one transaction (or in
// the caller's, when one is open). Throws db::Error when a script fails.
void install(db::Connection& connection);

}  // namespace schema
