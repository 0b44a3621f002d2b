#pragma once

#include <QLabel>

#include "DataControl.h"

namespace ui {

// A data-aware label: shows its field's display text as plain text; never writes.
class DbLabel : public QLabel, public DataControl {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)

public:
    explicit DbLabel(QWidget* parent = nullptr);

protected:
    void showField(const db::Field* field) override;
    QVariant controlValue() const override;
};

}  // namespace ui
