/*
 * Ties one data-aware edit to a search and a leave check. The search runs from the optional button
 * or from F3 pressed in the edit. The check runs from the control's exit hook, or from leaveStep
 * after the typed text is committed. A db::Abort from the check sends the keyboard back to the
 * edit on a later turn of the event loop and is thrown on.
 */
#include "EntradaCodigo.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <stdexcept>

#include "platform/db/Error.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Guard.h"

TEntradaCodigo::TEntradaCodigo(QWidget* edit, QAbstractButton* button, Handler search,
                               Handler leave)
    : QObject(edit),
      edit_(edit),
      control_(dynamic_cast<ui::DataControl*>(edit)),
      search_(std::move(search)),
      leave_(std::move(leave)) {
    // A control that is not data-aware fails at construction, since every commit and exit hook
    // relies on it.
    if (!control_)
        throw std::logic_error("A code input is a data-aware control");
    control_->onExit = [this](QWidget*) { checkOnLeaving(); };
    edit->installEventFilter(this);
    if (button && search_)
        ui::connectGuarded(button, &QAbstractButton::clicked, this, [this] { search_(); });
}

void TEntradaCodigo::commitInput() {
    control_->commit();
}

void TEntradaCodigo::leaveStep() {
    commitInput();
    leave_();
}

// The keyboard returns once the refusal has left the handler that moved it.
void TEntradaCodigo::checkOnLeaving() {
    try {
        leave_();
    } catch (const db::Abort&) {
        // The QPointer ends the delayed focus when the edit has been destroyed by then; a hidden
        // or disabled edit is not focused either.
        QTimer::singleShot(0, edit_, [edit = QPointer<QWidget>(edit_)] {
            if (edit && edit->isEnabled() && edit->isVisible())
                edit->setFocus();
        });
        throw;
    }
}

bool TEntradaCodigo::eventFilter(QObject* watched, QEvent* event) {
    // F3 is consumed only when a search exists; other keys go on to the edit.
    if (watched == edit_ && event->type() == QEvent::KeyPress && search_ &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::Guard::run(edit_, [this] { search_(); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}
