#pragma once

#include <QString>

#include "platform/db/Database.h"

namespace schema {

// Fills a connected database that holds the schema with data a user can work with at once:
// companies (one with a logo), reference registers, countries, company parameters, about
// twenty destinations and twenty origins with their relations, control-point codes and a
// few change-log rows. The role password's salted hash is stored for VELTA.SET_ROLE.
// Runs in one transaction; on failure nothing is kept and the db::Error reaches the caller.
void loadDemoData(db::Database& database, const QString& rolePassword);

// Adds count generated destination and origin rows of varied state, type and priority,
// some of them pointing at the reference rows of the demo data, and returns how many it
// wrote. One transaction. A count that is negative or would number rows beyond the
// largest int is refused with db::Error, and nothing is written.
int fillDestinations(db::Database& database, int count);

}  // namespace schema
