#pragma once

#include <QByteArray>
#include <QStringList>
#include <QStringView>

class QIODevice;

// Rows of text written as CSV the way spreadsheets in Brazil open it: UTF-8 after a
// byte-order mark, fields separated by ';', lines ended by CR LF. A field that holds the
// separator, a double quote, a line break or blanks at either end goes between double
// quotes, any double quote inside doubled. Output is gathered in one buffer and written in
// large blocks: flush() writes what is left.
class CsvWriter {
public:
    // Writes the byte-order mark.
    explicit CsvWriter(QIODevice& device);
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    void writeRow(const QStringList& fields);
    // A row field by field, ended by endRow().
    void writeField(QStringView field);
    // A field of ASCII characters none of which asks for quotes (digits, signs, the
    // separators of dates and times, inner blanks), copied as it stands.
    void writePlainField(const char* text, qsizetype size);
    void endRow();
    // Throws std::runtime_error when the device refuses the data.
    void flush();

    // One row as it stands in the file, line end included.
    static QByteArray row(const QStringList& fields);

private:
    static void appendField(QByteArray& out, QStringView field);
    void separate();

    QIODevice& device_;
    QByteArray buffer_;
    bool rowStarted_ = false;
};
