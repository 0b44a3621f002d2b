#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "Driver.h"
#include "FieldType.h"

namespace db {

// Rewrites the module's Oracle-dialect SQL into a backend's native SQL, keeping the Oracle
// behaviour the module relies on. An anonymous block becomes its statements in order.
class Dialect {
public:
    struct Translation {
        std::vector<NativeStatement> statements;
        bool block = false;
    };

    explicit Dialect(Backend backend) : backend_(backend) {}

    // Cached by text. Throws db::Error naming any construct it cannot rewrite.
    const Translation& translate(const QString& oracleSql) const;

private:
    Backend backend_;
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

// The native name of a stored routine: ("VELTA", "PKG_VELTA", "GET_EMPRESA") ->
// VELTA__PKG_VELTA__GET_EMPRESA on SQLite, "VELTA"."PKG_VELTA__GET_EMPRESA" on PostgreSQL.
// A routine outside a package passes an empty package.
QString nativeRoutineName(Backend backend, const QString& schema, const QString& package,
                          const QString& name);

}  // namespace db
