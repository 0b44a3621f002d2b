#pragma once

#include <QStringList>

namespace db {

// The statements that write a query's cached changes. Their parameters are named like the
// query's fields, or OLD_ + a field name for the value as read. A statement made only of
// comments writes nothing.
struct UpdateSql {
    QStringList modifySql;
    QStringList insertSql;
    QStringList deleteSql;
    // Reads the row as it stands in the database by its key (OLD_ parameters), locking it
    // until the transaction ends where the database locks rows ("FOR UPDATE" is written
    // only where the database has it). When given, a modify or delete is written only while
    // the columns it reads still hold what was read; refreshing a row reads it through it.
    QStringList refreshSql;
};

}  // namespace db
