#include "DbMaskedEdit.h"

namespace ui {

DbMaskedEdit::DbMaskedEdit(QWidget* parent) : DbEdit(parent) {}

QVariant DbMaskedEdit::controlValue() const {
    // With a mask, text() keeps the mask's literals and drops the blank positions.
    QLineEdit blank;
    blank.setInputMask(inputMask());
    return text() == blank.text() ? QString() : text();
}

}  // namespace ui
