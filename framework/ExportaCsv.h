#pragma once

#include <QString>
#include <vector>

class QIODevice;

namespace db {
class Query;
}
namespace ui {
class DbGrid;
}

// The export of what a list shows to a CSV file (see CsvWriter).
namespace ExportaCsv {

// One column of the file: the field it shows and its title.
struct Coluna {
    QString fieldName;
    QString title;
    bool checkBox = false;  // written as the field holds it ("1" or "0")
};

// The columns the grid shows now, in the order it shows them, with their titles.
std::vector<Coluna> colunasVisiveis(const ui::DbGrid& grid);

// Told of the rows written so far; returns false to stop the export.
class Progress {
public:
    virtual ~Progress() = default;
    virtual bool rowsWritten(qint64 rows) = 0;
};

// Writes the titles and then the rows of query as it stands (its text and parameter values)
// with the values as its fields show them. The rows are read by a statement of their own, so
// the query keeps its current row. Returns false when progress stopped it.
bool exporta(db::Query& query, const std::vector<Coluna>& colunas, QIODevice& device,
             Progress* progress = nullptr);

}  // namespace ExportaCsv
