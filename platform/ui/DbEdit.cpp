/*
 * Binds a line edit to a field: the field's display text is shown, and typed text is reported as
 * an edit.
 */
#include "DbEdit.h"

namespace ui {

DbEdit::DbEdit(QWidget* parent) : QLineEdit(parent), DataControl(this) {
    connect(this, &QLineEdit::textChanged, this, [this] { changed(); });
    connect(this, &QLineEdit::textEdited, this, &DbEdit::typed);
}

void DbEdit::showField(const db::Field* field) {
    setText(field ? field->displayText() : QString());
}

QVariant DbEdit::controlValue() const {
    return text();
}

void DbEdit::typed() {
    const QString upper = text().toUpper();
    if (upperCase_ && upper != text()) {
        // Keeps the cursor where it was, since setText() moves it to the end.
        const int position = cursorPosition();
        setText(upper);
        setCursorPosition(position);
    }
    edited();
}

}  // namespace ui
