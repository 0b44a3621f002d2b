#pragma once

#include "DbEdit.h"

namespace ui {

// A data-aware edit box with an input mask (for a time, "99:99;_"). Input that fills none
// of the mask's positions writes a null.
class DbMaskedEdit : public DbEdit {
    Q_OBJECT

public:
    explicit DbMaskedEdit(QWidget* parent = nullptr);

protected:
    QVariant controlValue() const override;
};

}  // namespace ui
