#include "CsvWriter.h"

#include <QIODevice>
#include <stdexcept>

namespace {

constexpr char kSeparator = ';';
constexpr qsizetype kBufferSize = 1 << 16;
const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool needsQuotes(const QString& field) {
    if (field.isEmpty())
        return false;
    for (const QChar each : field)
        if (each == QLatin1Char(kSeparator) || each == QLatin1Char('"') ||
            each == QLatin1Char('\n') || each == QLatin1Char('\r'))
            return true;
    return field.front().isSpace() || field.back().isSpace();
}

}  // namespace

CsvWriter::CsvWriter(QIODevice& device) : device_(device) {
    buffer_.reserve(kBufferSize + 1024);
    buffer_ += kByteOrderMark;
}

void CsvWriter::appendField(QByteArray& out, const QString& field) {
    if (!needsQuotes(field)) {
        out += field.toUtf8();
        return;
    }
    out += '"';
    out += QString(field).replace(QLatin1Char('"'), QStringLiteral("\"\"")).toUtf8();
    out += '"';
}

void CsvWriter::appendRow(QByteArray& out, const QStringList& fields) {
    for (qsizetype at = 0; at < fields.size(); ++at) {
        if (at > 0)
            out += kSeparator;
        appendField(out, fields[at]);
    }
    out += "\r\n";
}

QByteArray CsvWriter::row(const QStringList& fields) {
    QByteArray out;
    appendRow(out, fields);
    return out;
}

void CsvWriter::writeRow(const QStringList& fields) {
    appendRow(buffer_, fields);
    if (buffer_.size() >= kBufferSize)
        flush();
}

void CsvWriter::flush() {
    if (buffer_.isEmpty())
        return;
    if (device_.write(buffer_) != buffer_.size())
        throw std::runtime_error(device_.errorString().toStdString());
    buffer_.clear();
}
