/*
 * Routes every message box and file or print dialog through one replaceable service: dialogs()
 * returns the installed service, or else a static on-screen one, and ScopedDialogs swaps the
 * installed pointer for the length of a scope. The on-screen service builds a QMessageBox from a
 * Message. It adds only the offered buttons, with translated captions, and marks the default
 * button by the preference order of the button table. It then maps the clicked button back to an
 * Answer.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <array>

namespace ui {

namespace {

// Null means no service is installed; ScopedDialogs sets it and restores the previous one, so
// nested scopes unwind in reverse order.
Dialogs* installed = nullptr;

struct ButtonText {
    Button button;
    QMessageBox::StandardButton standard;
    Answer answer;
    const char* caption;
};

// In the order of preference for the default button.
const std::array<ButtonText, 4> buttonTexts = {{
    {Button::Yes, QMessageBox::Yes, Answer::Yes, QT_TRANSLATE_NOOP("ui::Dialogs", "&Sim")},
    {Button::Ok, QMessageBox::Ok, Answer::Ok, QT_TRANSLATE_NOOP("ui::Dialogs", "OK")},
    {Button::No, QMessageBox::No, Answer::No, QT_TRANSLATE_NOOP("ui::Dialogs", "&Não")},
    {Button::Cancel, QMessageBox::Cancel, Answer::Cancel,
     QT_TRANSLATE_NOOP("ui::Dialogs", "Cancela")},
}};

// Looks text up under the ui::Dialogs context, the same one the QT_TRANSLATE_NOOP marks use, so
// the marked strings find their translations.
QString translated(const char* text) {
    return QCoreApplication::translate("ui::Dialogs", text);
}

QString caption(DialogType type) {
    switch (type) {
        case DialogType::Warning:
            return translated(QT_TRANSLATE_NOOP("ui::Dialogs", "Advertência"));
        case DialogType::Error:
            return translated(QT_TRANSLATE_NOOP("ui::Dialogs", "Erro"));
        case DialogType::Information:
            return translated(QT_TRANSLATE_NOOP("ui::Dialogs", "Informação"));
        case DialogType::Confirmation:
            return translated(QT_TRANSLATE_NOOP("ui::Dialogs", "Confirmação"));
    }
    return {};
}

Icon icon(DialogType type) {
    switch (type) {
        case DialogType::Warning:
            return Icon::Warning;
        case DialogType::Error:
            return Icon::Error;
        case DialogType::Information:
            return Icon::Information;
        case DialogType::Confirmation:
            return Icon::Question;
    }
    return Icon::None;
}

QMessageBox::Icon boxIcon(Icon icon) {
    switch (icon) {
        case Icon::None:
            return QMessageBox::NoIcon;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// Messages written for Windows break lines with a lone carriage return.
QString plainLines(QString text) {
    // Replaces CR LF pairs first, so each pair becomes a single newline; only then do the
    // remaining lone CRs become newlines.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

}  // namespace

// Walks the table in its order, so No with Cancel gives No, and an empty set falls through to Ok.
Answer defaultAnswer(Buttons buttons) {
    for (const ButtonText& text : buttonTexts) {
        if (buttons.testFlag(text.button))
            return text.answer;
    }
    return Answer::Ok;
}

void Dialogs::warningBox(const QString& text) {
    show({Icon::Warning, warningBoxCaption, text, Button::Ok});
}

Answer Dialogs::messageDlg(const QString& text, DialogType type, Buttons buttons) {
    return show({icon(type), caption(type), text, buttons});
}

Answer Dialogs::messageBox(const QString& text, const QString& caption, Icon icon,
                           Buttons buttons) {
    return show({icon, caption, text, buttons});
}

QString Dialogs::saveFileName(const QString& caption, const QString& suggested,
                              const QString& filter) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggested, filter);
}

bool Dialogs::choosePrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

Dialogs& dialogs() {
    static MessageBoxDialogs onScreen;
    // The on-screen service is created on the first call and lives until the program exits.
    return installed != nullptr ? *installed : onScreen;
}

ScopedDialogs::ScopedDialogs(Dialogs& service) : previous_(installed) {
    installed = &service;
}

ScopedDialogs::~ScopedDialogs() {
    installed = previous_;
}

Answer MessageBoxDialogs::show(const Message& message) {
    QMessageBox box(boxIcon(message.icon), message.caption, plainLines(message.text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    // An empty button set is shown as OK alone.
    const Buttons offered = message.buttons ? message.buttons : Buttons(Button::Ok);
    for (const ButtonText& text : buttonTexts) {
        if (offered.testFlag(text.button))
            box.addButton(text.standard)->setText(translated(text.caption));
    }
    // Compares each row's answer with the default answer for the offered set; the answers in the
    // table are distinct, so at most one row matches.
    for (const ButtonText& text : buttonTexts) {
        if (text.answer == defaultAnswer(offered))
            box.setDefaultButton(text.standard);
    }
    box.exec();
    // No clicked button, or one that is not in the table, gives a standard button no row matches,
    // so the answer is Cancel.
    const QMessageBox::StandardButton chosen = box.standardButton(box.clickedButton());
    for (const ButtonText& text : buttonTexts) {
        if (text.standard == chosen)
            return text.answer;
    }
    return Answer::Cancel;
}

}  // namespace ui
