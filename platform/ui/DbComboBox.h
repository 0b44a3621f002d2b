#pragma once

#include <QComboBox>

#include "DataControl.h"

namespace ui {

// A data-aware drop-down: writes its text. An item picked from the list is written at
// once; text typed into an editable one when the drop-down is left. A value that is none
// of the items shows as typed text when the drop-down is editable, as no item otherwise.
class DbComboBox : public QComboBox, public DataControl {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)

public:
    explicit DbComboBox(QWidget* parent = nullptr);

protected:
    void showField(const db::Field* field) override;
    QVariant controlValue() const override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
