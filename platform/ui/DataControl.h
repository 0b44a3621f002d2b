#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "DataSource.h"

class QWidget;

namespace ui {

// The common part of the data-aware controls: the field a control shows (its dataField
// property, set in the window's form) and the data source it reaches it through.
//
// The control shows the current record's value, also while its window is hidden. A change
// the user makes puts the record into Edit (see DataSource::autoEdit), or is undone when
// the record cannot take it. Pending input, whether typed or set by the program, is
// written into the field when the control loses the focus and when a post asks for it; a
// choice (a check box, a radio button, an item picked from a list) is written at once. A
// control that holds what it last showed writes nothing.
class DataControl : public DataLink {
public:
    ~DataControl() override;

    QString dataField() const { return dataField_; }
    void setDataField(const QString& name);
    // The field shown; null when there is no source, the dataset is closed or has no such
    // field.
    db::Field* field() const;
    // True while the control holds input its field does not.
    bool modified() const { return modified_; }
    // Writes pending input into the field while the record is being edited; throws what
    // the field throws.
    void commit();

    // The exit handler: runs with the control as sender each time the control loses the
    // focus to another control, once its input is in its field. A check that refuses what
    // was typed throws.
    std::function<void(QWidget* sender)> onExit;

protected:
    explicit DataControl(QWidget* control);

    // Shows a field's value; null when there is no record to show.
    virtual void showField(const db::Field* field) = 0;
    // The value the control holds, as it is written into the field.
    virtual QVariant controlValue() const = 0;

    // Shows the current record anew, dropping pending input.
    void reload();
    // The control's value changed, by the program or by the user.
    void changed();
    // The user changed the control's value.
    void edited();
    // The user chose a value: as edited(), and written at once.
    void picked();

private:
    void dataEvent(db::DataEvent event, int detail) override;
    void dataSetChanged() override;
    void left();

    QWidget* control_;
    std::unique_ptr<QObject> leaveWatcher_;
    QString dataField_;
    bool modified_ = false;
    bool showing_ = false;
    // Set while a change of the user puts the record into Edit: the change stays even when
    // that brings another record (an empty dataset appends one).
    bool startingEdit_ = false;
};

}  // namespace ui
