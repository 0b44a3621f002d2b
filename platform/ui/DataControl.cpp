/*
 * Holds the behaviour shared by data-aware controls. Dataset events arrive through dataEvent and
 * mostly reload the display, while UpdateData commits pending input; a focus filter calls left()
 * when focus moves to another control, which commits and then runs onExit. The flags showing_,
 * modified_ and startingEdit_ keep values the program shows from counting as input, and keep
 * reloads raised during edit() from dropping the user's change.
 */
#include "DataControl.h"

#include <QFocusEvent>
#include <QScopedValueRollback>
#include <QWidget>
#include <functional>

#include "Guard.h"

namespace ui {

namespace {

// Tells when a control loses the focus to another control of the application; a popup
// opening or another window coming to the front is not leaving.
class LeaveWatcher : public QObject {
public:
    explicit LeaveWatcher(std::function<void()> onLeave) : onLeave_(std::move(onLeave)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Popups and window switches are ignored, so opening a drop-down list or changing
            // windows commits nothing.
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
                onLeave_();
        }
        return false;
    }

private:
    std::function<void()> onLeave_;
};

}  // namespace

DataControl::DataControl(QWidget* control)
    : control_(control), leaveWatcher_(std::make_unique<LeaveWatcher>([this] { left(); })) {
    control_->installEventFilter(leaveWatcher_.get());
}

DataControl::~DataControl() = default;

void DataControl::setDataField(const QString& name) {
    dataField_ = name;
    reload();
}

db::Field* DataControl::field() const {
    db::DataSet* dataSet = this->dataSet();
    if (!dataSet || !dataSet->active() || dataField_.isEmpty())
        return nullptr;
    return dataSet->findField(dataField_);
}

void DataControl::commit() {
    db::Field* field = this->field();
    // Nothing is written without pending input, a field, or a record in Edit or Insert.
    if (!modified_ || !field || !dataSource()->editing())
        return;
    field->setValue(controlValue());
    modified_ = false;
}

void DataControl::reload() {
    // Events raised while edit() starts the record must not wipe the change that started it.
    if (startingEdit_)
        return;
    // showField's own change signals reach changed() with showing_ set and are ignored.
    QScopedValueRollback showing(showing_, true);
    db::Field* field = this->field();
    const db::DataSet* dataSet = this->dataSet();
    showField(field && dataSet->recNo() >= 0 ? field : nullptr);
    modified_ = false;
}

void DataControl::changed() {
    if (!showing_)
        modified_ = true;
}

void DataControl::edited() {
    if (showing_ || !field())
        return;
    modified_ = true;
    bool accepted = false;
    Guard::run(control_, [this, &accepted] {
        QScopedValueRollback starting(startingEdit_, true);
        accepted = dataSource()->edit();
    });
    // When the record refuses the change, the control goes back to the field's value.
    if (!accepted)
        reload();
}

void DataControl::picked() {
    edited();
    Guard::run(control_, [this] { commit(); });
}

void DataControl::dataEvent(db::DataEvent event, int detail) {
    switch (event) {
        case db::DataEvent::Opened:
        case db::DataEvent::Closed:
        case db::DataEvent::Scrolled:
        case db::DataEvent::RowInserted:
        case db::DataEvent::RowRemoved:
        case db::DataEvent::Refresh:
            reload();
            break;
        case db::DataEvent::RowChanged:
            // detail is a row number here; only the current record matters.
            if (detail == dataSet()->recNo())
                reload();
            break;
        case db::DataEvent::FieldChanged:
            // detail is a field index here.
            if (const db::Field* field = this->field(); field && field->index() == detail)
                reload();
            break;
        case db::DataEvent::UpdateData:
            // Unguarded, unlike left(), so a field error reaches the post.
            commit();
            break;
        case db::DataEvent::StateChanged:
        case db::DataEvent::RowsFetched:
            break;
    }
}

void DataControl::dataSetChanged() {
    reload();
}

void DataControl::left() {
    Guard::run(control_, [this] {
        commit();
        if (onExit)
            onExit(control_);
    });
}

}  // namespace ui
