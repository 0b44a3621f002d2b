/*
 * Ctrl+Return, for example, gives Ctrl+Return and Ctrl+Enter; Ctrl+K, Ctrl+Return stays alone.
 */
#include "KeypadEnter.h"

namespace ui {

QList<QKeySequence> withKeypadEnter(const QKeySequence& shortcut) {
    QList<QKeySequence> shortcuts{shortcut};
    if (shortcut.count() == 1 && shortcut[0].key() == Qt::Key_Return)
        shortcuts << QKeySequence(QKeyCombination(shortcut[0].keyboardModifiers(), Qt::Key_Enter));
    return shortcuts;
}

}  // namespace ui
