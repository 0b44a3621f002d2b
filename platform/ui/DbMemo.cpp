#include "DbMemo.h"

namespace ui {

DbMemo::DbMemo(QWidget* parent) : QPlainTextEdit(parent), DataControl(this) {
    // A change while the memo has the focus is the user's typing.
    connect(this, &QPlainTextEdit::textChanged, this,
            [this] { hasFocus() ? edited() : changed(); });
}

void DbMemo::showField(const db::Field* field) {
    setPlainText(field ? field->asString() : QString());
}

QVariant DbMemo::controlValue() const {
    return toPlainText();
}

}  // namespace ui
