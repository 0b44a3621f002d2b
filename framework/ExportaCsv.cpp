#include "ExportaCsv.h"

#include <QHeaderView>
#include <charconv>
#include <cmath>

#include "CsvWriter.h"
#include "platform/db/Query.h"
#include "platform/db/Statement.h"
#include "platform/db/Value.h"
#include "platform/ui/DbGrid.h"

namespace ExportaCsv {

namespace {

// Progress hears of every this many rows.
constexpr qint64 kProgressStep = 1000;

// A whole number as db::toText writes it, in plain digits; false when value is none.
bool writeWholeNumber(CsvWriter& csv, const QVariant& value) {
    qint64 number = 0;
    switch (value.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            number = value.toLongLong();
            break;
        case QMetaType::Double: {
            // Below 10^15, 15 significant digits write a whole number with no exponent; a
            // negative zero keeps its sign, so it goes the long way.
            const double real = value.toDouble();
            const bool negativeZero = real == 0 && std::signbit(real);
            if (!(std::abs(real) < 1e15) || real != std::trunc(real) || negativeZero)
                return false;
            number = qint64(real);
            break;
        }
        default:
            return false;
    }
    char digits[24];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    csv.writePlainField(digits, end - digits);
    return true;
}

// Writes number in width digits, zeros in front.
char* putDigits(char* out, int number, int width) {
    for (int at = width - 1; at >= 0; --at, number /= 10)
        out[at] = char('0' + number % 10);
    return out + width;
}

// A date as db::toText writes it: dd/MM/yyyy, then HH:mm:ss when it has a time of day;
// false when value is no date of four-digit year.
bool writeDate(CsvWriter& csv, const QVariant& value) {
    if (value.typeId() != QMetaType::QDateTime)
        return false;
    const QDateTime dateTime = value.toDateTime();
    int year = 0;
    int month = 0;
    int day = 0;
    dateTime.date().getDate(&year, &month, &day);
    if (!dateTime.isValid() || year < 1000 || year > 9999)
        return false;
    char text[20];
    char* end = putDigits(text, day, 2);
    *end++ = '/';
    end = putDigits(end, month, 2);
    *end++ = '/';
    end = putDigits(end, year, 4);
    const QTime time = dateTime.time();
    if (time != QTime(0, 0)) {
        *end++ = ' ';
        end = putDigits(end, time.hour(), 2);
        *end++ = ':';
        end = putDigits(end, time.minute(), 2);
        *end++ = ':';
        end = putDigits(end, time.second(), 2);
    }
    csv.writePlainField(text, end - text);
    return true;
}

// How a column writes one value.
class Writer {
public:
    Writer(int position, const db::Field* field, bool checkBox)
        : position_(position),
          field_(checkBox ? nullptr : field),
          formatted_(field_ && !field_->displayFormat().isEmpty()) {}

    int position() const { return position_; }

    // The text the column shows. Texts, whole numbers and dates shown without a display
    // format are written straight into the file's buffer, as a million rows ask; the rest
    // takes the field's display text.
    void write(CsvWriter& csv, const QVariant& value) const {
        if (value.isNull())
            csv.writePlainField("", 0);
        else if (formatted_)
            csv.writeField(field_->displayText(value));
        else if (value.typeId() == QMetaType::QString)
            csv.writeField(value.toString());
        else if (!writeWholeNumber(csv, value) && !writeDate(csv, value))
            csv.writeField(db::toText(value));
    }

private:
    int position_;            // in the statement's row
    const db::Field* field_;  // of the query, for its display format; null when absent
    bool formatted_;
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
    std::vector<Writer> writers;
    for (const Coluna& coluna : colunas) {
        csv.writeField(coluna.title);
        writers.emplace_back(rows.fieldIndex(coluna.fieldName), query.findField(coluna.fieldName),
                             coluna.checkBox);
    }
    csv.endRow();
    qint64 written = 0;
    for (; !rows.eof(); rows.next()) {
        for (const Writer& writer : writers)
            writer.write(csv, rows.value(writer.position()));
        csv.endRow();
        if (progress && ++written % kProgressStep == 0 && !progress->rowsWritten(written))
            return false;
    }
    csv.flush();
    return true;
}

}  // namespace ExportaCsv
