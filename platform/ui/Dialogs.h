#pragma once

#include <QFlags>
#include <QString>

class QPrinter;
class QWidget;

namespace ui {

// The standard answers of a message box, numbered as the callers keep them (Yes = 6).
enum class Answer : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

enum class Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
Q_DECLARE_FLAGS(Buttons, Button)

enum class Icon { None, Warning, Error, Information, Question };

// The standard message dialogs; each has its caption in the active language.
enum class DialogType { Warning, Error, Information, Confirmation };

// One message as the user sees it.
struct Message {
    Icon icon = Icon::None;
    QString caption;
    QString text;
    Buttons buttons = Button::Ok;
};

// The caption of the warning box, the same in every language.
inline const QString warningBoxCaption = QStringLiteral(".:: Advertência ::.");

// The answer of a box when the user just confirms it: the first offered of Yes, Ok, No and
// Cancel; Ok when none is.
Answer defaultAnswer(Buttons buttons);

// Every message box and standard dialog of the module goes through this service, so that
// tests can replace it (see the tests' FakeDialogs).
class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows message modally and returns the button the user chose.
    virtual Answer show(const Message& message) = 0;

    // The warning box: warning icon and a single OK button.
    void warningBox(const QString& text);
    // A standard dialog of that type.
    Answer messageDlg(const QString& text, DialogType type, Buttons buttons);
    Answer messageBox(const QString& text, const QString& caption, Icon icon, Buttons buttons);

    // The standard dialog that asks for the name of a file to write, suggested first; the
    // name chosen, empty when the user cancelled.
    virtual QString saveFileName(const QString& caption, const QString& suggested,
                                 const QString& filter);
    // The system's print dialog: sets printer up and returns true, or false when the user
    // cancelled.
    virtual bool choosePrinter(QPrinter& printer, QWidget* parent);
};

// The service every window uses: the one installed, or else message boxes on screen.
Dialogs& dialogs();

// Installs service as dialogs() for its own lifetime, then gives back the previous one.
class ScopedDialogs {
public:
    explicit ScopedDialogs(Dialogs& service);
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    Dialogs* previous_;
};

// The service on screen: a modal QMessageBox over the active window.
class MessageBoxDialogs : public Dialogs {
public:
    Answer show(const Message& message) override;
};

}  // namespace ui

Q_DECLARE_OPERATORS_FOR_FLAGS(ui::Buttons)
