#pragma once

#include <QObject>
#include <functional>

class QAbstractButton;
class QWidget;

namespace ui {
class DataControl;
}

// A code input of the destination editor: an edit holding a code of another register, its
// search button (also F3 in the edit) and its check on leaving. The check runs when the
// keyboard leaves the edit for another control of the window, after the edit has written
// what was typed; when it refuses (the silent abort, its message already shown), the
// keyboard goes back to the edit. Handlers run through the guard.
class TEntradaCodigo : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    // What the check finds of the typed input: already written into the field, or still in
    // the edit, for a check that reads the edit itself.
    enum class Input { Written, InTheEdit };

    // button may be null for an input without a search; search and leave may be empty.
    TEntradaCodigo(QWidget* edit, QAbstractButton* button, Handler search, Handler leave,
                   Input input = Input::Written);

    QWidget* edit() const { return edit_; }
    // Writes what was typed into the field.
    void commitInput();
    // Runs the check, once what was typed is written into the field unless the check reads
    // the edit itself; throws its refusal.
    void leaveStep();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* edit_;
    ui::DataControl* control_;
    Handler search_;
    Handler leave_;
    Input input_;
};
