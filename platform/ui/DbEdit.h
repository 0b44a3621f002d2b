#pragma once

#include <QLineEdit>

#include "DataControl.h"

namespace ui {

// A data-aware edit box: shows its field's display text and writes what is typed.
class DbEdit : public QLineEdit, public DataControl {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(bool upperCase READ upperCase WRITE setUpperCase)

public:
    explicit DbEdit(QWidget* parent = nullptr);

    // Typed letters become upper case.
    bool upperCase() const { return upperCase_; }
    void setUpperCase(bool upperCase) { upperCase_ = upperCase; }

protected:
    void showField(const db::Field* field) override;
    QVariant controlValue() const override;

private:
    void typed();

    bool upperCase_ = false;
};

}  // namespace ui
