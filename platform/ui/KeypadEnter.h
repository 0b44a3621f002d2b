#pragma once

#include <QKeySequence>
#include <QList>

namespace ui {

// The shortcut, and when its key is Enter (Return), the same with the keypad's Enter key, so
// that either Enter key does the same.
QList<QKeySequence> withKeypadEnter(const QKeySequence& shortcut);

}  // namespace ui
