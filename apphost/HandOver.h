#pragma once

#include <QStringList>

#include "platform/db/Database.h"

namespace apphost {

// What the host hands over to the module: the parameters of its connection, then LANGUAGE
// and DEFAULT COMPANY. No password travels: the module works on the host's own connection
// and needs none, so PASSWORD lines are left out and a connection string loses its
// password.
QStringList handOverParams(const QStringList& connectParams, int language, int company);

// Leaves params in velta.velta_session for the module's DBSync, one row per NAME=value line
// in order: NAME prefixed "*BDE*", the value in C_VALUE, N_VALUE counting from 1. The rows
// belong to the database session of `database`, which alone sees them; rows that the session
// left there before go first.
void writeHandOver(db::Database& database, const QStringList& params);

}  // namespace apphost
