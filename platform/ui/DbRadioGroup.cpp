/*
 * Keeps radio buttons, one per item with the item index as the button id, in step with a field:
 * showing a field checks the first item whose value equals the field's text, and otherwise clears
 * the check. Setting items or columns rebuilds the buttons; setting values only calls reload().
 */
#include "DbRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace ui {

DbRadioGroup::DbRadioGroup(QWidget* parent)
    : GroupBox(parent),
      DataControl(this),
      buttons_(new QButtonGroup(this)),
      layout_(new QGridLayout(this)) {
    // Only the newly checked button reports, so each change emits once.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit itemIndexChanged(id);
    });
    connect(buttons_, &QButtonGroup::idClicked, this, [this] { picked(); });
}

void DbRadioGroup::setItems(const QStringList& items) {
    items_ = items;
    rebuild();
}

void DbRadioGroup::setValues(const QStringList& values) {
    values_ = values;
    reload();
}

void DbRadioGroup::setColumns(int columns) {
    columns_ = std::max(1, columns);
    rebuild();
}

int DbRadioGroup::itemIndex() const {
    return buttons_->checkedId();
}

void DbRadioGroup::setItemIndex(int index) {
    QAbstractButton* button = buttons_->button(index);
    // A missing button counts as -1, so clearing when nothing is checked does nothing.
    if ((button ? index : -1) == itemIndex())
        return;
    if (button) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; none is checked only this way.
    buttons_->setExclusive(false);
    buttons_->checkedButton()->setChecked(false);
    buttons_->setExclusive(true);
    emit itemIndexChanged(-1);
}

QString DbRadioGroup::itemValue(int index) const {
    // Items beyond the values list stand for their own text: items A, B, C with values 1, 2 give C
    // for index 2.
    return index < values_.size() ? values_[index] : items_.value(index);
}

void DbRadioGroup::showField(const db::Field* field) {
    int index = -1;
    if (field) {
        const QString value = field->asString();
        for (int item = 0; item < items_.size() && index < 0; ++item)
            if (itemValue(item) == value)
                index = item;
    }
    setItemIndex(index);
}

QVariant DbRadioGroup::controlValue() const {
    const int index = itemIndex();
    return index < 0 ? QString() : itemValue(index);
}

// The buttons fill the columns from top to bottom, then left to right.
void DbRadioGroup::rebuild() {
    for (QAbstractButton* button : buttons_->buttons())
        delete button;
    // Rounds up: 5 items in 2 columns give 3 per column, items 0 to 2 in column 0 and 3 to 4 in
    // column 1.
    const int perColumn = (int(items_.size()) + columns_ - 1) / columns_;
    for (int item = 0; item < items_.size(); ++item) {
        auto* button = new QRadioButton(items_[item], this);
        buttons_->addButton(button, item);
        layout_->addWidget(button, item % perColumn, item / perColumn);
    }
    reload();
}

}  // namespace ui
