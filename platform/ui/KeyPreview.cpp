/*
 * For as long as the window lives, an application-wide event filter watches its key presses. The
 * filter is owned by the window and removed again in the destructor. Each key press goes to the
 * handler through the guard before the control gets it.
 */
#include "KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "Guard.h"

namespace ui {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() {
    qApp->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* control = static_cast<QWidget*>(watched);
    // A key press first reaches the focus widget, or the window when nothing has focus. Presses
    // travelling on to parents fail this test, so each key is previewed once.
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : window_;
    if (control != receiver || control->window() != window_)
        return false;
    int key = static_cast<QKeyEvent*>(event)->key();
    Guard::run(window_, [&] { handler_(control, key); });
    // Returning true stops the delivery when the handler set the key to 0.
    return key == 0;
}

}  // namespace ui
