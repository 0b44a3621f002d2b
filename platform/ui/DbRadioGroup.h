#pragma once

#include <QStringList>

#include "DataControl.h"
#include "GroupBox.h"

class QButtonGroup;
class QGridLayout;

namespace ui {

// A data-aware radio group: a captioned box of radio buttons, one per item, laid out in
// columns. Each item stands for a value (the item's text when no value is given); the
// button whose value the field holds is checked, and choosing a button writes its value
// at once.
class DbRadioGroup : public GroupBox, public DataControl {
    Q_OBJECT
    Q_PROPERTY(QString dataField READ dataField WRITE setDataField)
    Q_PROPERTY(QStringList items READ items WRITE setItems)
    Q_PROPERTY(QStringList values READ values WRITE setValues)
    Q_PROPERTY(int columns READ columns WRITE setColumns)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)

public:
    explicit DbRadioGroup(QWidget* parent = nullptr);

    QStringList items() const { return items_; }
    void setItems(const QStringList& items);
    QStringList values() const { return values_; }
    void setValues(const QStringList& values);
    int columns() const { return columns_; }
    void setColumns(int columns);

    // The checked item, -1 when none is.
    int itemIndex() const;
    void setItemIndex(int index);
    // The value an item stands for.
    QString itemValue(int index) const;

signals:
    // Another item is checked (or none): chosen by the user, set by the program, or
    // because another record came with another value.
    void itemIndexChanged(int index);

protected:
    void showField(const db::Field* field) override;
    QVariant controlValue() const override;

private:
    void rebuild();

    QButtonGroup* buttons_;
    QGridLayout* layout_;
    QStringList items_;
    QStringList values_;
    int columns_ = 1;
};

}  // namespace ui
