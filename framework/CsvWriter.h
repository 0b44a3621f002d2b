#pragma once

#include <QByteArray>
#include <QStringList>

class QIODevice;

// Rows of text written as CSV the way spreadsheets in Brazil open it: UTF-8 after a
// byte-order mark, fields separated by ';', lines ended by CR LF. A field that holds the
// separator, a double quote, a line break or blanks at either end goes between double
// quotes, any double quote inside doubled. Output is buffered: flush() writes what is left.
class CsvWriter {
public:
    // Writes the byte-order mark.
    explicit CsvWriter(QIODevice& device);
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    void writeRow(const QStringList& fields);
    // Throws std::runtime_error when the device refuses the data.
    void flush();

    // One row as it stands in the file, line end included.
    static QByteArray row(const QStringList& fields);

private:
    static void appendRow(QByteArray& out, const QStringList& fields);
    static void appendField(QByteArray& out, const QString& field);

    QIODevice& device_;
    QByteArray buffer_;
};
