#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "platform/db/Database.h"

struct sqlite3;
struct sqlite3_stmt;

// The register's list query and the generated databases the benchmarks run it on.
namespace bench {

// The list window's main query (destinations::listQuery), parameters ativo and tipo.
extern const QStringList& kListQuery;

// "Ativos" and "Ambos", as the window's filter binds them.
constexpr double kAtivo = 1;
constexpr double kTipo = 2;

QString alias(int destinations);

// The open database of a size, generated on first use into the cache folder and registered
// under alias(size) for the whole run.
db::Database& benchDatabase(int destinations);

// A statement in the module's dialect rewritten for SQLite and prepared straight on the raw
// handle, its parameters bound by name as floats (null when not given): the raw side of a
// comparison. Throws db::Error when SQLite refuses it.
class RawStatement {
public:
    RawStatement(sqlite3* handle, const QStringList& sql, const QVariantMap& params);
    ~RawStatement();
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

// The list query's filter as the window first binds it.
QVariantMap listFilter();

}  // namespace bench
