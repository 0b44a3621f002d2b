#include "EntradaCodigo.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/db/Error.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Guard.h"

TEntradaCodigo::TEntradaCodigo(QWidget* edit, QAbstractButton* button, Handler search,
                               Handler leave, Input input)
    : QObject(edit),
      edit_(edit),
      control_(dynamic_cast<ui::DataControl*>(edit)),
      search_(std::move(search)),
      leave_(std::move(leave)),
      input_(input) {
    edit->installEventFilter(this);
    if (button && search_)
        ui::connectGuarded(button, &QAbstractButton::clicked, this, [this] { search_(); });
}

void TEntradaCodigo::commitInput() {
    if (control_)
        control_->commit();
}

void TEntradaCodigo::leaveStep() {
    if (input_ == Input::Written)
        commitInput();
    if (leave_)
        leave_();
}

// Leaving for another window (a message box, a lookup) is no leaving of the input.
bool TEntradaCodigo::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && search_ &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::Guard::run(edit_, [this] { search_(); });
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            bool refused = false;
            ui::Guard::run(edit_, [&] {
                try {
                    leaveStep();
                } catch (const db::Abort&) {
                    refused = true;
                    throw;
                }
            });
            if (refused)
                QTimer::singleShot(0, edit_, [edit = QPointer<QWidget>(edit_)] {
                    if (edit)
                        edit->setFocus();
                });
        }
    }
    return QObject::eventFilter(watched, event);
}
