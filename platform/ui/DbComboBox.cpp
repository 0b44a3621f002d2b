/*
 * Binds the current text to a field: text changes mark pending input, while a list pick or a key
 * press that alters the text starts an edit.
 */
#include "DbComboBox.h"

namespace ui {

DbComboBox::DbComboBox(QWidget* parent) : QComboBox(parent), DataControl(this) {
    connect(this, &QComboBox::currentTextChanged, this, [this] { changed(); });
    connect(this, &QComboBox::activated, this, [this] { picked(); });
}

void DbComboBox::showField(const db::Field* field) {
    const QString text = field ? field->asString() : QString();
    if (isEditable())
        setEditText(text);
    else
        setCurrentIndex(findText(text));
}

QVariant DbComboBox::controlValue() const {
    return currentText();
}

void DbComboBox::keyPressEvent(QKeyEvent* event) {
    const QString before = currentText();
    QComboBox::keyPressEvent(event);
    if (currentText() != before)
        edited();
}

}  // namespace ui
