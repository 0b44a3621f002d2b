/*
 * Shows a field's display text in a label as plain text; no field shows empty text.
 */
#include "DbLabel.h"

namespace ui {

DbLabel::DbLabel(QWidget* parent) : QLabel(parent), DataControl(this) {
    setTextFormat(Qt::PlainText);
}

void DbLabel::showField(const db::Field* field) {
    setText(field ? field->displayText() : QString());
}

QVariant DbLabel::controlValue() const {
    return text();
}

}  // namespace ui
