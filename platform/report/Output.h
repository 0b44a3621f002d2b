#pragma once

#include <QString>
#include <stdexcept>

class QPrinter;
class QWidget;

namespace report {

class Document;
class Report;

// A report could not be written or printed.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Writes every page to a PDF file. Throws report::Error when the file cannot be written.
void writePdf(Document& document, const QString& fileName);
void writePdf(Report& report, const QString& fileName);
// Prints to a set-up printer (its page range honoured). Throws report::Error on failure.
void print(Document& document, QPrinter& printer);
// Asks with the system's print dialog, then prints; false when the user cancelled.
bool printWithDialog(Document& document, QWidget* parent);

}  // namespace report
