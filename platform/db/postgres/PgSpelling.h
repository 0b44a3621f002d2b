#pragma once

#include "platform/db/Spelling.h"

namespace db::postgres {

// How PostgreSQL writes what differs between databases: $N markers, quoted schema and object
// names, routines as functions of their schema.
const Spelling& spelling();

}  // namespace db::postgres
