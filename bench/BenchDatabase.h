#pragma once

#include <QString>
#include <QStringList>

#include "platform/db/Database.h"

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

}  // namespace bench
