#pragma once

#include <QLatin1String>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "platform/db/UpdateSql.h"

// The register's rows in VELTA_PEC.DESTINO_ABATE: the list query, the statements that write
// the list's cached changes, and what a new record starts with.
namespace destinations {

// The sequence of the register's keys.
inline constexpr QLatin1String kKeySequence{"velta_pec.sq_destino_abate"};

// Every row of one state (:ativo, 1 active or 0 inactive) and one kind (:tipo, 0
// destinations, 1 origins, 2 both), by priority, with every column of the table and the
// descriptions of the codes it holds. The outer SELECT * leaves the end of the text, whose
// last line is empty, to the ordering lines of a title click.
const QStringList& listQuery();

// Insert and modify of the sixty columns, each from the parameter of its name (modify on the
// key as read, OLD_ID_DESTINO_ABATE), and the tagged delete.
const db::UpdateSql& updateSql();

// A column and the value a new record gets in it.
struct ColumnDefault {
    const char* column;
    QVariant value;
};

// The values of a new record besides its key, in the order they are set; every other column
// starts null.
const std::vector<ColumnDefault>& newRecordDefaults();

}  // namespace destinations
