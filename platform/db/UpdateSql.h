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
};

}  // namespace db
