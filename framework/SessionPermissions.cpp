/*
 * Reads the session's three permission flags with one query on DUAL. Each function result is
 * wrapped in NVL, so a null answer counts as 0 and the action stays allowed.
 */
#include "SessionPermissions.h"

#include "host/StoredRoutines.h"
#include "platform/db/Statement.h"

SessionPermissions readSessionPermissions() {
    db::Statement permissions(QStringLiteral("Data_Base"));
    permissions.setSql({QStringLiteral("SELECT NVL(%1,0) NO_INSERT, NVL(%2,0) NO_UPDATE, "
                                       "NVL(%3,0) NO_DELETE from DUAL")
                            .arg(StoredRoutines::getNoInsert, StoredRoutines::getNoUpdate,
                                 StoredRoutines::getNoDelete)});
    permissions.open();
    // Only a value of exactly 1 forbids the action; 0, null or any other number leaves it allowed.
    return {permissions.fieldByName(QStringLiteral("NO_INSERT")).asInteger() == 1,
            permissions.fieldByName(QStringLiteral("NO_UPDATE")).asInteger() == 1,
            permissions.fieldByName(QStringLiteral("NO_DELETE")).asInteger() == 1};
}
