/*
 * Turns rows of text into CSV bytes in buffer_ and writes them to the device once a row ends with
 * the buffer at kBlockSize or more. A row is built either whole by writeRow or field by field,
 * where writeField quotes as needed and writePlainField copies bytes unchanged. rowStarted_ makes
 * separate() put ';' before each field but the first of a row, and endRow clears it. Bytes after
 * the last block stay in buffer_ until flush() is called. row() builds one line on its own,
 * outside the buffer.
 */
#include "CsvWriter.h"

#include <QIODevice>
#include <QStringEncoder>
#include <stdexcept>

namespace {

constexpr char kSeparator = ';';
// 1 << 18 is 262144 bytes.
constexpr qsizetype kBlockSize = 1 << 18;
const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

bool needsQuotes(QStringView field) {
    if (field.isEmpty())
        return false;
    for (const QChar each : field)
        if (each == QLatin1Char(kSeparator) || each == QLatin1Char('"') ||
            each == QLatin1Char('\n') || each == QLatin1Char('\r'))
            return true;
    // An empty field goes unquoted; " a" or "a " is quoted so the outer blanks survive.
    return field.front().isSpace() || field.back().isSpace();
}

// Encodes text as UTF-8 at the end of out, with no copy of its own on the way.
void appendUtf8(QByteArray& out, QStringView text) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    const qsizetype start = out.size();
    // requiredSpace is an upper bound; the resize below trims to the bytes actually encoded.
    out.resize(start + encoder.requiredSpace(text.size()));
    char* end = encoder.appendToBuffer(out.data() + start, text);
    out.resize(end - out.constData());
}

}  // namespace

CsvWriter::CsvWriter(QIODevice& device) : device_(device) {
    buffer_.reserve(kBlockSize + 4096);
    buffer_ += kByteOrderMark;
}

void CsvWriter::appendField(QByteArray& out, QStringView field) {
    if (!needsQuotes(field)) {
        appendUtf8(out, field);
        return;
    }
    out += '"';
    // For example a"b is written as "a""b".
    appendUtf8(out, field.toString().replace(QLatin1Char('"'), QStringLiteral("\"\"")));
    out += '"';
}

QByteArray CsvWriter::row(const QStringList& fields) {
    QByteArray out;
    for (qsizetype at = 0; at < fields.size(); ++at) {
        if (at > 0)
            out += kSeparator;
        appendField(out, fields[at]);
    }
    return out + kLineEnd;
}

void CsvWriter::separate() {
    if (rowStarted_)
        buffer_ += kSeparator;
    rowStarted_ = true;
}

void CsvWriter::writeField(QStringView field) {
    separate();
    appendField(buffer_, field);
}

void CsvWriter::writePlainField(const char* text, qsizetype size) {
    separate();
    buffer_.append(text, size);
}

void CsvWriter::endRow() {
    buffer_ += kLineEnd;
    rowStarted_ = false;
    if (buffer_.size() >= kBlockSize)
        flush();
}

void CsvWriter::writeRow(const QStringList& fields) {
    for (const QString& field : fields)
        writeField(field);
    endRow();
}

void CsvWriter::flush() {
    if (buffer_.isEmpty())
        return;
    // A short write throws and leaves buffer_ as it was.
    if (device_.write(buffer_.constData(), buffer_.size()) != buffer_.size())
        throw std::runtime_error(device_.errorString().toStdString());
    buffer_.resize(0);  // keeps its room for the next block
}
