/*
 * Maps the box's state to and from two configurable field texts; user clicks go through picked()
 * and are written at once.
 */
#include "DbCheckBox.h"

namespace ui {

DbCheckBox::DbCheckBox(QWidget* parent) : QCheckBox(parent), DataControl(this) {
    connect(this, &QCheckBox::toggled, this, &DbCheckBox::valueClicked);
    connect(this, &QCheckBox::clicked, this, [this] { picked(); });
}

void DbCheckBox::setValueChecked(const QString& value) {
    valueChecked_ = value;
    reload();
}

void DbCheckBox::setValueUnchecked(const QString& value) {
    valueUnchecked_ = value;
    reload();
}

void DbCheckBox::showField(const db::Field* field) {
    // Any other text, or no record, shows unchecked.
    setChecked(field && field->asString() == valueChecked_);
}

QVariant DbCheckBox::controlValue() const {
    return isChecked() ? valueChecked_ : valueUnchecked_;
}

}  // namespace ui
