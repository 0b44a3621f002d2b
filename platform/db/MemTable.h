#pragma once

#include "DataSet.h"

namespace db {

// An in-memory dataset whose fields are defined in code. Its rows live until it closes.
class MemTable : public DataSet {
public:
    ~MemTable() override { close(); }

    // Defines a field for the next open: string fields take their size in characters.
    void addFieldDef(const QString& name, FieldType type, int size = 0);

protected:
    void openSource() override;
    void closeSource() override {}
    bool fetchRows(int, std::vector<PackedRow>&) override { return false; }
    void rowPosted(Row& row, RowStatus) override;
    void rowRemoved(Row, int) override {}

private:
    struct FieldDef {
        QString name;
        FieldType type;
        int size;
    };
    std::vector<FieldDef> fieldDefs_;
};

}  // namespace db
