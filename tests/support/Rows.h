#pragma once

#include <QStringList>

namespace test {

// Writes the session user's permission row on "Data_Base": 1 forbids.
void forbid(int insert, int update, int remove);

// The NOME of every row of the sample table (TestDatabase::createSampleTable), in ID order.
QStringList sampleNames();

}  // namespace test
