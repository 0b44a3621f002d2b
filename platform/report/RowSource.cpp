/*
 * Answers a report's row queries straight from the dataset; only hasRow changes anything, fetching
 * packets until the asked row is loaded.
 */
#include "RowSource.h"

#include "platform/db/DataSet.h"

namespace report {

int DataSetRows::fieldIndex(const QString& name) const {
    if (!dataSet_.active())
        return -1;
    const db::Field* field = dataSet_.findField(name);
    return field ? field->index() : -1;
}

bool DataSetRows::hasRow(int row) {
    if (!dataSet_.active() || row < 0)
        return false;
    while (row >= dataSet_.fetchedRows()) {
        // Gives up at the end of the data or when a fetch fails.
        if (dataSet_.allFetched() || !dataSet_.fetchMore())
            return false;
    }
    return true;
}

QString DataSetRows::text(int row, int field) const {
    return dataSet_.field(field).displayText(dataSet_.valueAt(row, field));
}

}  // namespace report
