#pragma once

#include "platform/db/Spelling.h"

namespace db::sqlite {

// How SQLite writes what differs between databases: ?N markers, schema objects as one quoted
// name, routines and Oracle's text functions as functions registered on each connection.
const Spelling& spelling();

}  // namespace db::sqlite
