#pragma once

#include <memory>

#include "Driver.h"

namespace db {

// SET ROLE role IDENTIFIED BY password, run so that neither the password nor anything from
// which the check could be replayed reaches the database: the database answers the role's
// salt and a fresh challenge, which it keeps for the session and accepts once; the program
// answers with the proof SHA-256(hash || challenge), where hash is SHA-256(salt || password)
// as the database keeps it, both in lower-case hexadecimal. The database enables the role
// when the proof matches and otherwise fails with its own error. The password is the text's
// own or is bound at position 1.
std::unique_ptr<Cursor> prepareRoleCheck(Connection& connection, const NativeStatement& statement);

}  // namespace db
