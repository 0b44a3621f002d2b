#pragma once

#include <QObject>
#include <functional>

class QAbstractButton;
class QWidget;

namespace ui {
class DataControl;
}

// A code input of the destination editor: an edit holding a code of another register, its
// search button (also F3 in the edit) and its check on leaving, the edit's exit handler. The
// check runs when the keyboard leaves the edit for another control of the window, and when a
// save takes the keyboard off it, once the edit has written what was typed; when it refuses
// (the silent abort, its message already shown), the keyboard goes back to the edit.
class TEntradaCodigo : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    // edit is a data-aware control; button may be null for an input without a search; search
    // may be empty.
    TEntradaCodigo(QWidget* edit, QAbstractButton* button, Handler search, Handler leave);

    QWidget* edit() const { return edit_; }
    // Writes what was typed into the field.
    void commitInput();
    // Writes what was typed into the field and runs the check; throws its refusal.
    void leaveStep();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkOnLeaving();

    QWidget* edit_;
    ui::DataControl* control_;
    Handler search_;
    Handler leave_;
};
