#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "Driver.h"
#include "FieldType.h"
#include "Spelling.h"

namespace db {

// Rewrites the module's Oracle-dialect SQL into a database's native SQL, keeping the Oracle
// behaviour the module relies on; the database's spelling says how it writes what differs.
// An anonymous block becomes its statements in order.
class Dialect {
public:
    struct Translation {
        std::vector<NativeStatement> statements;
        bool block = false;
    };

    // The spelling outlives the dialect: each driver keeps one for the life of the process.
    explicit Dialect(const Spelling& spelling) : spelling_(spelling) {}

    // Cached by text. Throws db::Error naming any construct it cannot rewrite, with its
    // position and a short excerpt of the text.
    const Translation& translate(const QString& oracleSql) const;

private:
    const Spelling& spelling_;
    mutable QHash<QString, Translation> cache_;
};

// Makes the rewriter read NAME.OBJECT and NAME.PACKAGE.ROUTINE as objects and routines of
// that schema, in any letter case. Whoever owns the schemas registers them before the first
// statement that names them.
void registerSchemaName(const QString& name);

// The native name of a schema-qualified object, as the schema scripts create it:
// ("VELTA_PEC", "DESTINO_ABATE") -> "VELTA_PEC.DESTINO_ABATE" quoted for SQLite,
// "VELTA_PEC"."DESTINO_ABATE" for PostgreSQL.
QString nativeObjectName(Backend backend, const QString& schema, const QString& name);

}  // namespace db
