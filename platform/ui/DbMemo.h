#pragma once

#include <QPlainTextEdit>

#include "DataControl.h"

namespace ui {

// A data-aware memo: several lines of plain text.
class DbMemo : public QPlainTextEdit, public DataControl {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)

public:
    explicit DbMemo(QWidget* parent = nullptr);

protected:
    void showField(const db::Field* field) override;
    QVariant controlValue() const override;
};

}  // namespace ui
