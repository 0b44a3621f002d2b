#pragma once

namespace schema {

// Tells the database layer about the register's database: the rewriter learns its schema
// names (VELTA, VELTA_PEC, ...), and every SQLite connection opened or taken over from now on
// gets the shared database's stored routines and a hand-over table of its own. Call it before
// the first connection; later calls do nothing.
void registerWithDatabaseLayer();

}  // namespace schema
