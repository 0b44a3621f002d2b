#pragma once

#include <QList>
#include <QQueue>
#include <QStringList>
#include <optional>

#include "platform/ui/Dialogs.h"

namespace ui {

// A Dialogs service for tests: installs itself while it lives, shows nothing, records every
// message in order and answers from a script. With the script used up it answers with the
// fixed answer when one is set, else with the box's default answer.
class FakeDialogs : public Dialogs {
public:
    FakeDialogs() : installation_(*this) {}

    Answer show(const Message& message) override;
    // Records the caption and answers with the name set by answerFileName (empty: cancel).
    QString saveFileName(const QString& caption, const QString& suggested,
                         const QString& filter) override;
    void answerFileName(const QString& fileName) { fileName_ = fileName; }
    const QStringList& fileDialogs() const { return fileDialogs_; }
    // Answers the print dialog with a PDF file (set by printTo), or cancels it when no
    // file is set.
    bool choosePrinter(QPrinter& printer, QWidget* parent) override;

    // Queues the answers of the next messages, in order.
    void script(std::initializer_list<Answer> answers);
    void answerAlways(Answer answer) { fixedAnswer_ = answer; }
    void printTo(const QString& pdfFile) { printFile_ = pdfFile; }
    int printDialogs() const { return printDialogs_; }

    const QList<Message>& shown() const { return shown_; }
    // The texts shown, in order.
    QStringList texts() const;

private:
    QList<Message> shown_;
    QQueue<Answer> script_;
    std::optional<Answer> fixedAnswer_;
    QString fileName_;
    QStringList fileDialogs_;
    QString printFile_;
    int printDialogs_ = 0;
    ScopedDialogs installation_;
};

}  // namespace ui
