#include "ExportaCsv.h"

#include <QHeaderView>

#include "CsvWriter.h"
#include "platform/db/Query.h"
#include "platform/db/Statement.h"
#include "platform/db/Value.h"
#include "platform/ui/DbGrid.h"

namespace ExportaCsv {

namespace {

// Progress hears of every this many rows.
constexpr qint64 kProgressStep = 1000;

// How a column writes one value.
struct Writer {
    int position;            // in the statement's row
    const db::Field* field;  // of the query, for its display format; null when absent
    bool checkBox;

    QString text(const QVariant& value) const {
        if (checkBox || !field)
            return db::toText(value);
        return field->displayText(value);
    }
};

}  // namespace

std::vector<Coluna> colunasVisiveis(const ui::DbGrid& grid) {
    std::vector<Coluna> colunas;
    const QHeaderView* header = grid.horizontalHeader();
    const QAbstractItemModel* model = grid.model();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int section = header->logicalIndex(visual);
        if (header->isSectionHidden(section))
            continue;
        const ui::GridColumn& column = grid.columns().at(size_t(section));
        colunas.push_back({column.fieldName, model->headerData(section, Qt::Horizontal).toString(),
                           column.checkBox});
    }
    return colunas;
}

bool exporta(db::Query& query, const std::vector<Coluna>& colunas, QIODevice& device,
             Progress* progress) {
    db::Statement rows(query.databaseName());
    rows.setSql(query.sql());
    for (const db::Param& param : query.params())
        rows.param(param.name()).setValue(param.value());
    rows.open();

    CsvWriter csv(device);
    QStringList line;
    std::vector<Writer> writers;
    for (const Coluna& coluna : colunas) {
        line << coluna.title;
        writers.push_back({rows.fieldIndex(coluna.fieldName), query.findField(coluna.fieldName),
                           coluna.checkBox});
    }
    csv.writeRow(line);
    qint64 written = 0;
    for (; !rows.eof(); rows.next()) {
        line.clear();
        for (const Writer& writer : writers)
            line << writer.text(rows.value(writer.position));
        csv.writeRow(line);
        if (progress && ++written % kProgressStep == 0 && !progress->rowsWritten(written))
            return false;
    }
    csv.flush();
    return true;
}

}  // namespace ExportaCsv
