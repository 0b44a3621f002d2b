// Writes the fields an arbitrary input describes as one CSV row and reads the row back as a
// spreadsheet would: the same fields must come out, however many separators, quotes, line
// breaks and blanks they hold.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "framework/CsvWriter.h"

namespace {

// Reads one row of ';'-separated fields ending in CR LF; quoted fields hold anything, their
// doubled quotes standing for one.
QStringList readRow(const QByteArray& bytes) {
    if (!bytes.endsWith("\r\n"))
        __builtin_trap();
    const QString text = QString::fromUtf8(bytes.chopped(2));
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == u'"')
                field += text[++i];
            else
                quoted = false;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u';') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    if (quoted)
        __builtin_trap();  // a quote left open
    fields << field;
    return fields;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A byte 0x1f separates the fields of the input.
    const QStringList fields =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QChar(0x1f));
    if (readRow(CsvWriter::row(fields)) != fields)
        __builtin_trap();
    return 0;
}
