/*
 * An in-memory dataset that fetches rows in packets from a source, keeps a current row, and edits
 * through a buffer that post writes back. Fields hold no values of their own: each Field reads and
 * writes through its DataSet by index, so while editing they see the buffer. Navigation, insert
 * and edit first post any pending edit through requireBrowse. Every change is announced to
 * observers through notify, unless controls are disabled, and the user-set Event hooks run around
 * each step. Rows carry ids that stay unique, so bookmarks survive inserts and removals. One
 * process-wide display locale drives number parsing and formatting.
 */
#include "DataSet.h"

#include <QLocale>
#include <cmath>

#include "Error.h"
#include "Value.h"

namespace db {

namespace {

// Open fetches a single packet of this size. Later packets are fetched only as navigation, locate
// or last() needs them.
constexpr int kPacketRows = 100;

bool editing(DataSetState state) {
    return state == DataSetState::Edit || state == DataSetState::Insert;
}

// Null equals only null. Numbers of any of the three types compare as doubles, so int 7 equals
// double 7.0. Bytes, then date-times, are compared in their own form, and everything else by text.
bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    const auto isNumber = [](const QVariant& v) {
        return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::LongLong ||
               v.typeId() == QMetaType::Int;
    };
    if (isNumber(a) && isNumber(b))
        return a.toDouble() == b.toDouble();
    if (a.typeId() == QMetaType::QByteArray || b.typeId() == QMetaType::QByteArray)
        return a.toByteArray() == b.toByteArray();
    if (a.typeId() == QMetaType::QDateTime || b.typeId() == QMetaType::QDateTime)
        return toDateTime(a) == toDateTime(b);
    return toText(a) == toText(b);
}

// Not a number and the infinities, which the readings take from "nan" and "inf", are no
// number a field holds.
double parseNumber(const QString& text, bool* ok) {
    // Tried in three forms, in order: C form ("1.5"), then the display locale ("1.234,5" under
    // Brazilian settings gives 1234.5), then commas replaced by points. The returned number is
    // meaningful only when *ok is true.
    const QString trimmed = text.trimmed();
    double number = trimmed.toDouble(ok);
    if (!*ok)
        number = displayLocale().toDouble(trimmed, ok);
    if (!*ok)
        number = QString(trimmed).replace(u',', u'.').toDouble(ok);
    *ok = *ok && std::isfinite(number);
    return number;
}

QDateTime parseDateTime(const QString& text) {
    const QString trimmed = text.trimmed();
    // Tried from the longest format to the shortest; text that fits none of them is tried as ISO
    // last.
    for (const char* format : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
        const QDateTime value = QDateTime::fromString(trimmed, QLatin1String(format));
        if (value.isValid())
            return value;
    }
    return parseIsoDateTime(trimmed);
}

// The value a field of this type stores for what was written into it.
QVariant converted(const Field& field, const QVariant& value) {
    // Null and empty text both store null in every field type, so clearing a field never raises a
    // conversion error.
    if (value.isNull())
        return QVariant();
    const bool isText = value.typeId() == QMetaType::QString;
    if (isText && value.toString().isEmpty())
        return QVariant();
    bool ok = true;
    switch (field.dataType()) {
        case FieldType::String:
        case FieldType::Memo:
            return toText(value);
        case FieldType::Integer: {
            if (!isText)
                return toInteger(value);
            // Text must hold a whole number: "12,0" stores 12, while "12,5" or "abc" throws, and
            // the field keeps its old value because the buffer is not touched.
            const double number = parseNumber(value.toString(), &ok);
            if (!ok || number != std::round(number))
                throw Error(
                    QStringLiteral("'%1' is not a valid integer value").arg(value.toString()));
            return roundedInteger(number);
        }
        case FieldType::Float: {
            if (!isText)
                return toFloat(value);
            const double number = parseNumber(value.toString(), &ok);
            if (!ok)
                throw Error(QStringLiteral("'%1' is not a valid floating point value")
                                .arg(value.toString()));
            return number;
        }
        case FieldType::DateTime: {
            // A non-text value goes through toDateTime, and an invalid result throws just as bad
            // text does.
            const QDateTime dateTime = isText ? parseDateTime(value.toString()) : toDateTime(value);
            if (!dateTime.isValid())
                throw Error(QStringLiteral("'%1' is not a valid date").arg(value.toString()));
            return dateTime;
        }
        case FieldType::Blob:
            return value.toByteArray();
        case FieldType::Unknown:
            break;
    }
    return value;
}

// "0.00", "0.000", "#,##0.00": decimals after the point, grouping when there is a comma.
QString formatNumber(double number, const QString& format) {
    // "#,##0.00": the point is at index 5 of 8 characters, giving 2 decimals, and the comma turns
    // on grouping. "0.000" gives 3 decimals without grouping; a format with no point gives 0
    // decimals.
    const qsizetype point = format.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(format.size() - point - 1);
    QLocale locale = displayLocale();
    if (!format.contains(u','))
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(number, 'f', decimals);
}

// Starts as the C locale and is shared by every dataset in the process until setDisplayLocale
// replaces it.
QLocale& displayLocaleSetting() {
    static QLocale locale = QLocale::c();
    return locale;
}

}  // namespace

void setDisplayLocale(const QLocale& locale) {
    displayLocaleSetting() = locale;
}

const QLocale& displayLocale() {
    return displayLocaleSetting();
}

Field::Field(DataSet& dataSet, int index, const QString& name, FieldType type, int size)
    : dataSet_(dataSet), index_(index), name_(name), type_(type), size_(size) {}

QVariant Field::value() const {
    // Goes through the dataset, so the current row's edit buffer is seen while it is in Edit or
    // Insert state.
    return dataSet_.currentValue(index_);
}
void Field::setValue(const QVariant& value) {
    // The value is converted before it is stored, so a value the field type rejects throws without
    // changing the buffer.
    dataSet_.setCurrentValue(index_, converted(*this, value));
}
QVariant Field::oldValue() const {
    return dataSet_.originalValue(index_);
}
bool Field::modified() const {
    return dataSet_.fieldModified(index_);
}
QString Field::asString() const {
    return toText(value());
}
qlonglong Field::asInteger() const {
    return toInteger(value());
}
double Field::asFloat() const {
    return toFloat(value());
}
QDateTime Field::asDateTime() const {
    return toDateTime(value());
}
void Field::setAsString(const QString& value) {
    setValue(value);
}
void Field::setAsInteger(qlonglong value) {
    setValue(value);
}
void Field::setAsFloat(double value) {
    setValue(value);
}
void Field::setAsDateTime(const QDateTime& value) {
    setValue(value);
}

QString Field::displayText(const QVariant& value) const {
    if (value.isNull())
        return QString();
    // Only numeric fields with a display format are formatted; every other value is shown through
    // toText.
    if (!displayFormat_.isEmpty() && (type_ == FieldType::Float || type_ == FieldType::Integer))
        return formatNumber(toFloat(value), displayFormat_);
    return toText(value);
}

DataSet::DataSet() = default;

DataSet::~DataSet() {
    // A copy of the observer list is iterated, so an observer may detach while it is being told.
    const std::vector<DataSetObserver*> observers = observers_;
    for (DataSetObserver* observer : observers)
        observer->dataSetDestroyed(*this);
}

void DataSet::run(const Event& event) {
    if (event)
        event(*this);
}

void DataSet::notify(DataEvent event, int detail) {
    // Events raised while controls are disabled are dropped, not queued; enableControls sends a
    // single Refresh in their place.
    if (controlsDisabled())
        return;
    // An observer may detach itself while it is told.
    const std::vector<DataSetObserver*> observers = observers_;
    for (DataSetObserver* observer : observers)
        observer->dataSetEvent(*this, event, detail);
}

void DataSet::addObserver(DataSetObserver* observer) {
    observers_.push_back(observer);
}

void DataSet::removeObserver(DataSetObserver* observer) {
    std::erase(observers_, observer);
}

void DataSet::disableControls() {
    // The counter nests: after two disables, one enable still leaves controls disabled.
    ++disabledCount_;
}

void DataSet::enableControls() {
    // An unmatched enable is ignored, so the counter never goes below zero.
    if (disabledCount_ == 0)
        return;
    if (--disabledCount_ == 0)
        notify(DataEvent::Refresh);
}

void DataSet::addField(const QString& name, FieldType type, int size) {
    // A field's index is its position at the time it is added, which is the column that valueAt
    // reads.
    fields_.push_back(std::make_unique<Field>(*this, int(fields_.size()), name, type, size));
}

Field& DataSet::field(int index) {
    if (index < 0 || index >= fieldCount())
        throw Error(QStringLiteral("Field index %1 out of range").arg(index));
    return *fields_[index];
}

Field* DataSet::findField(const QString& name) {
    for (auto& field : fields_)
        if (field->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return field.get();
    return nullptr;
}

Field& DataSet::fieldByName(const QString& name) {
    Field* found = findField(name);
    if (!found)
        throw Error(QStringLiteral("Field '%1' not found").arg(name));
    return *found;
}

void DataSet::open() {
    if (active())
        return;
    // beforeOpen runs before fields and rows are cleared, so a hook still sees the previous
    // contents.
    run(beforeOpen);
    fields_.clear();
    rows_.clear();
    openSource();
    allFetched_ = false;
    state_ = DataSetState::Browse;
    try {
        fetchMore();
    } catch (...) {
        close();
        throw;
    }
    // After opening, bof is true, and eof is true only when the first packet was empty.
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    notify(DataEvent::Opened);
    run(afterOpen);
    // afterScroll runs once on opening, with the first row (if any) as the current row.
    run(afterScroll);
}

void DataSet::close() {
    if (!active())
        return;
    run(beforeClose);
    closeSource();
    rows_.clear();
    fields_.clear();
    buffer_.clear();
    state_ = DataSetState::Inactive;
    current_ = -1;
    // A closed dataset reports bof and eof, and fetchMore refuses to run because allFetched_ is
    // set.
    bof_ = eof_ = allFetched_ = true;
    notify(DataEvent::Closed);
    run(afterClose);
}

void DataSet::requireActive() const {
    if (!active())
        throw Error(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void DataSet::setState(DataSetState state) {
    state_ = state;
    notify(DataEvent::StateChanged);
}

// Leaves Edit or Insert state the way navigation does: posting what changed.
void DataSet::requireBrowse() {
    requireActive();
    if (editing(state_))
        post();
}

bool DataSet::isEmpty() const {
    return rows_.empty();
}

bool DataSet::fetchMore() {
    if (allFetched_ || !active())
        return false;
    std::vector<PackedRow> packet;
    // allFetched_ is set as soon as the source reports that it is exhausted, even when this last
    // packet still carried rows.
    allFetched_ = !fetchRows(kPacketRows, packet);
    if (packet.empty())
        return false;
    const int first = int(rows_.size());
    // Row ids come from a counter that open and close never reset, so no two rows ever share an
    // id.
    for (auto& values : packet)
        rows_.push_back(Row{nextRowId_++, std::move(values), nullptr});
    // The detail is the index of the first new row.
    notify(DataEvent::RowsFetched, first);
    return true;
}

void DataSet::fetchAll() {
    while (fetchMore()) {
    }
}

void DataSet::scrollTo(int row) {
    // bof and eof are cleared even when the row does not change; the scroll hooks and event fire
    // only on a real move.
    bof_ = eof_ = false;
    if (row == current_)
        return;
    run(beforeScroll);
    current_ = row;
    notify(DataEvent::Scrolled, row);
    run(afterScroll);
}

void DataSet::first() {
    // The pending edit is posted first, as with every navigation call.
    requireBrowse();
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return;
    }
    scrollTo(0);
    // Set after scrollTo, which always clears it.
    bof_ = true;
}

void DataSet::last() {
    requireBrowse();
    // All remaining packets are fetched, so that the row reached really is the last one.
    fetchAll();
    if (rows_.empty()) {
        bof_ = eof_ = true;
        return;
    }
    scrollTo(int(rows_.size()) - 1);
    eof_ = true;
}

void DataSet::next() {
    requireBrowse();
    // For example, with three rows loaded and the current row at index 2, one more packet is
    // tried. If it brings nothing, eof is set and the current row does not move.
    if (current_ + 1 < int(rows_.size()) || fetchMore())
        scrollTo(current_ + 1);
    else
        eof_ = true;
}

void DataSet::prior() {
    requireBrowse();
    if (current_ > 0)
        scrollTo(current_ - 1);
    else
        bof_ = true;
}

bool DataSet::moveTo(int row) {
    requireBrowse();
    // Packets are fetched until the target row is loaded or the source runs out.
    while (row >= int(rows_.size()) && fetchMore()) {
    }
    if (row < 0 || row >= int(rows_.size()))
        return false;
    scrollTo(row);
    return true;
}

bool DataSet::locate(const QString& fieldName, const QVariant& value) {
    requireBrowse();
    const int column = fieldByName(fieldName).index();
    // The loop condition fetches another packet whenever it reaches the loaded end, so a match
    // beyond the first packet is found. Stored row values are compared, not the buffer, which
    // requireBrowse has already posted.
    for (int row = 0; row < int(rows_.size()) || fetchMore(); ++row) {
        if (!sameValue(rows_[row].values.at(column), value))
            continue;
        scrollTo(row);
        return true;
    }
    return false;
}

Bookmark DataSet::bookmark() const {
    if (current_ < 0)
        return {};
    // The row's id, not its index, so the bookmark still finds the row after rows before it are
    // inserted or removed.
    return {rows_[current_].id};
}

bool DataSet::gotoBookmark(const Bookmark& bookmark) {
    requireBrowse();
    // A bookmark whose row has been removed gives -1, and the call returns false without moving.
    const int row = rowIndex(bookmark.id);
    if (row < 0)
        return false;
    scrollTo(row);
    return true;
}

QVariant DataSet::valueAt(int row, int field) const {
    if (row < 0 || row >= int(rows_.size()) || field < 0 || field >= fieldCount())
        return QVariant();
    // While editing, the current row reads from the buffer, and every other row reads its stored
    // values.
    if (editing(state_) && row == current_)
        return buffer_[field];
    return rows_[row].values.at(field);
}

QVariant DataSet::currentValue(int field) const {
    return valueAt(current_, field);
}

void DataSet::setCurrentValue(int field, const QVariant& value) {
    if (!editing(state_))
        throw Error(QStringLiteral("Dataset not in edit or insert mode"));
    // A value that is equal and of the same type changes nothing and sends no event. Int 7
    // replacing double 7.0 is still stored.
    if (sameValue(buffer_[field], value) && buffer_[field].typeId() == value.typeId())
        return;
    buffer_[field] = value;
    // Blob fields also record the write, which is the only change test RegistroAlterado uses for
    // blobs.
    if (fields_[field]->isBlob())
        blobModified_[field] = true;
    notify(DataEvent::FieldChanged, field);
}

QVariant DataSet::originalValue(int field) const {
    if (current_ < 0)
        return QVariant();
    const Row& row = rows_[current_];
    // A row inserted by this dataset has no original values, so every field reads as null.
    if (row.status == RowStatus::Inserted)
        return QVariant();
    return row.originalAt(field);
}

bool DataSet::fieldModified(int field) const {
    // A blob counts as modified only while editing; the flags are reset by each edit and each
    // insert.
    return editing(state_) && blobModified_[field];
}

void DataSet::insert() {
    // current_ is read before startInsert posts any pending edit. With no current row, the new row
    // goes to index 0.
    startInsert(current_ < 0 ? 0 : current_);
}

void DataSet::append() {
    requireBrowse();
    // Everything is fetched first, so the new row really lands after the source's last row.
    fetchAll();
    startInsert(int(rows_.size()));
}

void DataSet::startInsert(int position) {
    requireBrowse();
    run(beforeInsert);
    // The new row's stored values are all null until post copies the buffer into them.
    Row row{nextRowId_++, PackedRow(std::vector<QVariant>(fields_.size())), nullptr};
    row.status = RowStatus::Inserted;
    rows_.insert(rows_.begin() + position, std::move(row));
    current_ = position;
    bof_ = eof_ = false;
    buffer_.assign(fields_.size(), QVariant());
    blobModified_.assign(fields_.size(), false);
    state_ = DataSetState::Insert;
    notify(DataEvent::RowInserted, position);
    notify(DataEvent::StateChanged);
    run(afterInsert);
}

void DataSet::edit() {
    requireActive();
    if (editing(state_))
        return;
    // Editing an empty dataset starts an append instead.
    if (rows_.empty())
        return append();
    run(beforeEdit);
    buffer_ = rows_[current_].values.unpack();
    blobModified_.assign(fields_.size(), false);
    setState(DataSetState::Edit);
    run(afterEdit);
}

void DataSet::updateRecord() {
    if (editing(state_))
        notify(DataEvent::UpdateData);
}

void DataSet::post() {
    if (!editing(state_))
        return;
    // UpdateData gives observers a chance to write their pending input into the buffer before it
    // is read.
    updateRecord();
    run(beforePost);
    Row& row = rows_[current_];
    const RowStatus before = row.status;
    PackedRow posted(buffer_);
    // An edit that leaves every value as it was changes neither the status nor the row, and
    // rowPosted is not called.
    const bool changed = state_ == DataSetState::Insert || !(posted == row.values);
    if (changed) {
        // The values read from the source are kept only on the first change, so later posts keep
        // comparing with the original.
        if (before == RowStatus::Unmodified && !row.original)
            row.original = std::make_unique<PackedRow>(std::move(row.values));
        row.values = std::move(posted);
        if (before == RowStatus::Unmodified)
            row.status = RowStatus::Modified;
        rowPosted(row, before);
    }
    buffer_.clear();
    state_ = DataSetState::Browse;
    notify(DataEvent::RowChanged, current_);
    notify(DataEvent::StateChanged);
    run(afterPost);
}

void DataSet::cancel() {
    if (!editing(state_))
        return;
    run(beforeCancel);
    const bool inserting = state_ == DataSetState::Insert;
    buffer_.clear();
    state_ = DataSetState::Browse;
    // A cancelled insert removes its row, while a cancelled edit just drops the buffer and leaves
    // the stored values as they were.
    if (inserting) {
        discardRow(current_);
    } else {
        notify(DataEvent::RowChanged, current_);
    }
    notify(DataEvent::StateChanged);
    run(afterCancel);
}

void DataSet::remove() {
    requireActive();
    // Removing while inserting only cancels the new row.
    if (state_ == DataSetState::Insert)
        return cancel();
    if (state_ == DataSetState::Edit)
        cancel();
    if (rows_.empty())
        throw Error(QStringLiteral("Cannot perform this operation on an empty dataset"));
    run(beforeDelete);
    const int removed = current_;
    Row row = std::move(rows_[removed]);
    rows_.erase(rows_.begin() + removed);
    rowRemoved(std::move(row), removed);
    // The current row stays at the same index, or moves to the new last row. For example, removing
    // index 2 of three rows leaves current 1, and removing the only row leaves -1.
    current_ = std::min(removed, int(rows_.size()) - 1);
    eof_ = bof_ = rows_.empty();
    notify(DataEvent::RowRemoved, removed);
    notify(DataEvent::Scrolled, current_);
    run(afterDelete);
}

}  // namespace db

namespace db {

void DataSet::restoreRow(Row row, int index) {
    // An out-of-range index is clamped, so the row is put back at the start or the end.
    index = std::clamp(index, 0, int(rows_.size()));
    rows_.insert(rows_.begin() + index, std::move(row));
    if (current_ < 0)
        current_ = 0;
    eof_ = bof_ = false;
    notify(DataEvent::RowInserted, index);
}

void DataSet::discardRow(int index) {
    rows_.erase(rows_.begin() + index);
    // For example, with the current row at 2, removing row 0 moves current to 1. Removing the
    // current last row also moves current back by one.
    if (index < current_ || current_ >= int(rows_.size()))
        --current_;
    eof_ = bof_ = rows_.empty();
    notify(DataEvent::RowRemoved, index);
    notify(DataEvent::Scrolled, current_);
}

int DataSet::rowIndex(long long id) const {
    // A linear search by id, used to turn bookmarks back into row indexes.
    for (int row = 0; row < int(rows_.size()); ++row)
        if (rows_[row].id == id)
            return row;
    return -1;
}

}  // namespace db
