#include "MemTable.h"

namespace db {

void MemTable::addFieldDef(const QString& name, FieldType type, int size) {
    fieldDefs_.push_back({name, type, size});
}

void MemTable::openSource() {
    for (const FieldDef& def : fieldDefs_)
        addField(def.name, def.type, def.size);
}

// Nothing is written anywhere: a posted row is simply the row.
void MemTable::rowPosted(Row& row, RowStatus) {
    row.status = RowStatus::Unmodified;
    row.original.reset();
}

}  // namespace db
