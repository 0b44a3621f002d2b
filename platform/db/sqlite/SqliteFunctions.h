#pragma once

#include <QByteArray>

struct sqlite3;

namespace db::sqlite {

class StatementCache;

// Registers the functions through which rewritten statements keep Oracle's behaviour:
// VELTA_NEXTVAL, VELTA_SESSION_USER, UPPER and LOWER with full Unicode case mapping,
// VELTA_RPAD, VELTA_LPAD, VELTA_SUBSTR, VELTA_TO_DATE, VELTA_TO_CHAR and VELTA_CONCAT.
// sessionUser must outlive the connection, and so must statements, the connection's kept
// statements, which VELTA_NEXTVAL uses. Without replaceBuiltins, SQLite's own UPPER and
// LOWER stay: a replaced built-in function cannot be given back to the connection.
void registerOracleFunctions(sqlite3* db, const QByteArray* sessionUser, StatementCache* statements,
                             bool replaceBuiltins = true);

}  // namespace db::sqlite
