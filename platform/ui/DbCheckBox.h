#pragma once

#include <QCheckBox>

#include "DataControl.h"

namespace ui {

// A data-aware check box: checked when its field holds valueChecked ("1"); a click writes
// valueChecked or valueUnchecked ("0") at once.
class DbCheckBox : public QCheckBox, public DataControl {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(QString valueChecked READ valueChecked WRITE setValueChecked)
    Q_PROPERTY(QString valueUnchecked READ valueUnchecked WRITE setValueUnchecked)

public:
    explicit DbCheckBox(QWidget* parent = nullptr);

    QString valueChecked() const { return valueChecked_; }
    void setValueChecked(const QString& value);
    QString valueUnchecked() const { return valueUnchecked_; }
    void setValueUnchecked(const QString& value);

signals:
    // The box changed state: clicked by the user, set by the program, or because another
    // record came with another value.
    void valueClicked();

protected:
    void showField(const db::Field* field) override;
    QVariant controlValue() const override;

private:
    QString valueChecked_ = QStringLiteral("1");
    QString valueUnchecked_ = QStringLiteral("0");
};

}  // namespace ui
