/*
 * Answers dialog requests without showing anything. Each message is recorded, then answered from
 * the queued script first, then from the fixed answer, then with the box's default. File and print
 * dialogs return preset values and record or count each call.
 */
#include "FakeDialogs.h"

#include <QPrinter>

namespace ui {

Answer FakeDialogs::show(const Message& message) {
    shown_.append(message);
    if (!script_.isEmpty())
        return script_.dequeue();
    // value_or evaluates defaultAnswer even when a fixed answer is set, but its result is used
    // only when there is none.
    return fixedAnswer_.value_or(defaultAnswer(message.buttons));
}

QString FakeDialogs::saveFileName(const QString& caption, const QString&, const QString&) {
    fileDialogs_ << caption;
    return fileName_;
}

bool FakeDialogs::choosePrinter(QPrinter& printer, QWidget*) {
    ++printDialogs_;
    // Without a file set by printTo, the dialog counts as cancelled and the printer is left
    // unchanged.
    if (printFile_.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printFile_);
    return true;
}

void FakeDialogs::script(std::initializer_list<Answer> answers) {
    for (Answer answer : answers)
        script_.enqueue(answer);
}

QStringList FakeDialogs::texts() const {
    QStringList texts;
    for (const Message& message : shown_)
        texts.append(message.text);
    return texts;
}

}  // namespace ui
