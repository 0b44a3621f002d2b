/*
 * Presents a dataset to Qt views as a flat table whose rows are the rows fetched so far and whose
 * columns map to field indexes cached in fieldIndexes_. Dataset events come in through dataEvent
 * with following_ set and turn into reset, insert, remove and dataChanged notifications, keeping
 * rows_ in step with what the views were told. Edits arrive through setData, which runs writeCell
 * under the guard; writeCell makes the row current, puts the dataset into Edit and sets the field.
 */
#include "DataGridModel.h"

#include <QScopedValueRollback>

#include "Guard.h"
#include "platform/db/Value.h"

namespace ui {

namespace {

const QString kChecked = QStringLiteral("1");
const QString kUnchecked = QStringLiteral("0");

}  // namespace

DataGridModel::DataGridModel(QObject* parent) : QAbstractTableModel(parent) {}

void DataGridModel::setColumns(std::vector<GridColumn> columns) {
    given_ = std::move(columns);
    reset();
}

db::Field* DataGridModel::field(int column) const {
    db::DataSet* dataSet = this->dataSet();
    // An out-of-range column, or any column while there is no dataset, gives null.
    if (!dataSet || column < 0 || column >= int(fieldIndexes_.size()))
        return nullptr;
    const int index = fieldIndexes_[column];
    // Also rejects -1, the mark of a column whose field was not found.
    if (index < 0 || index >= dataSet->fieldCount())
        return nullptr;
    return &dataSet->field(index);
}

bool DataGridModel::writeCell(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const int column = index.column();
    const bool checkBox = shown_[column].checkBox;
    // Check-box columns take only CheckStateRole, others only EditRole.
    if (role != (checkBox ? Qt::CheckStateRole : Qt::EditRole))
        return false;
    db::DataSet& dataSet = *this->dataSet();
    // Only the current record can be edited, so the row is made current first; a refused move
    // refuses the write.
    if (index.row() != dataSet.recNo() && !dataSet.moveTo(index.row()))
        return false;
    db::Field* target = field(column);
    if (!target || !dataSource()->edit())
        return false;
    if (checkBox)
        target->setValue(value.toInt() == Qt::Checked ? kChecked : kUnchecked);
    else
        target->setValue(value);
    return true;
}

int DataGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int DataGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_)
        return QVariant();
    const db::Field* field = this->field(index.column());
    if (!field)
        return QVariant();
    const GridColumn& column = shown_[index.column()];
    // Read only for the roles that show it: painting a cell asks for seven roles.
    const auto value = [&] { return dataSet()->valueAt(dataSetRow(index.row()), field->index()); };
    switch (role) {
        case Qt::DisplayRole:
            // Check-box cells draw only the tick, not the stored text.
            return column.checkBox ? QVariant() : QVariant(field->displayText(value()));
        case Qt::EditRole:
            // Editors get the raw value as text, not the display format.
            return db::toText(value());
        case Qt::TextAlignmentRole:
            return int(column.alignment);
        case Qt::CheckStateRole:
            if (!column.checkBox)
                return QVariant();
            return db::toText(value()) == kChecked ? Qt::Checked : Qt::Unchecked;
        default:
            return QVariant();
    }
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= int(shown_.size()))
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& column = shown_[section];
    switch (role) {
        case Qt::DisplayRole:
            // Title first, then the field's display label, then the bare field name when the field
            // is missing.
            if (!column.title.isEmpty())
                return column.title;
            if (const db::Field* field = this->field(section))
                return field->displayLabel();
            return column.fieldName;
        case Qt::TextAlignmentRole:
            return int(column.centredTitle ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return QVariant();
    }
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const GridColumn& column = shown_[index.column()];
    // Editable only when neither model nor column is read-only and the field exists; check-box
    // columns become checkable instead.
    if (!readOnly_ && !column.readOnly && field(index.column()))
        flags |= column.checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

bool DataGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    bool written = false;
    Guard::run(this, [&] { written = writeCell(index, value, role); });
    return written;
}

bool DataGridModel::canFetchMore(const QModelIndex& parent) const {
    const db::DataSet* dataSet = this->dataSet();
    // Nothing is fetched while following_ is set, so a view reacting to a dataset change cannot
    // pull the next packet.
    return !following_ && !parent.isValid() && dataSet && dataSet->active() &&
           !dataSet->allFetched();
}

void DataGridModel::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent))
        Guard::run(this, [this] { dataSet()->fetchMore(); });
}

void DataGridModel::dataEvent(db::DataEvent event, int detail) {
    // Restored on leaving, also when a handler throws.
    QScopedValueRollback following(following_, true);
    switch (event) {
        case db::DataEvent::Opened:
        case db::DataEvent::Closed:
        case db::DataEvent::Refresh:
            reset();
            break;
        case db::DataEvent::RowsFetched:
            rowsFetched();
            break;
        case db::DataEvent::RowInserted:
            rowInserted(detail);
            break;
        case db::DataEvent::RowRemoved:
            rowRemoved(detail);
            break;
        case db::DataEvent::RowChanged:
            rowChanged(detail);
            break;
        case db::DataEvent::FieldChanged:
            fieldChanged(detail);
            break;
        case db::DataEvent::StateChanged:
        // None of these changes a cell or the row count.
        case db::DataEvent::Scrolled:
        case db::DataEvent::UpdateData:
            break;
    }
}

void DataGridModel::dataSetChanged() {
    QScopedValueRollback following(following_, true);
    reset();
}

void DataGridModel::reset() {
    beginResetModel();
    resolveColumns();
    endResetModel();
}

void DataGridModel::resolveColumns() {
    db::DataSet* dataSet = this->dataSet();
    const bool open = dataSet && dataSet->active();
    // Copied afresh each time, so an empty list picks up the fields of whichever dataset is now
    // open.
    shown_ = given_;
    if (shown_.empty() && open)
        for (const auto& field : dataSet->fields()) {
            GridColumn column;
            column.fieldName = field->fieldName();
            shown_.push_back(column);
        }
    fieldIndexes_.clear();
    for (const GridColumn& column : shown_) {
        const db::Field* field = open ? dataSet->findField(column.fieldName) : nullptr;
        fieldIndexes_.push_back(field ? field->index() : -1);
    }
    rows_ = open ? dataSet->fetchedRows() : 0;
}

void DataGridModel::rowsFetched() {
    const int fetched = dataSet()->fetchedRows();
    // The first packet arrives while the dataset opens, with its new fields.
    if (rows_ == 0)
        return reset();
    if (fetched <= rows_)
        return;
    // For example, rows_ 50 with 100 fetched announces rows 50 to 99.
    beginInsertRows(QModelIndex(), rows_, fetched - 1);
    rows_ = fetched;
    endInsertRows();
}

// The dataset tells of a row it has already inserted or removed; the views hear of it
// first, and until they have, they see the rows below it where they were.
void DataGridModel::rowInserted(int row) {
    // A row equal to rows_ is an append; a row outside 0..rows_ cannot be placed, so the model
    // resets.
    if (row < 0 || row > rows_)
        return reset();
    // During beginInsertRows the views still use old row numbers, though the dataset has already
    // moved rows down; for example, when inserting at 3, model row 3 reads dataset row 4.
    shift_ = {row, 1};
    beginInsertRows(QModelIndex(), row, row);
    shift_ = {};
    ++rows_;
    endInsertRows();
}

void DataGridModel::rowRemoved(int row) {
    if (row < 0 || row >= rows_)
        return reset();
    // Likewise rows below the removed one have moved up; for example, when removing row 3, model
    // row 4 reads dataset row 3 while the views are told.
    shift_ = {row + 1, -1};
    beginRemoveRows(QModelIndex(), row, row);
    shift_ = {};
    --rows_;
    endRemoveRows();
}

int DataGridModel::dataSetRow(int row) const {
    // With no shift pending, from is the largest int and every row maps to itself.
    return row < shift_.from ? row : row + shift_.by;
}

void DataGridModel::rowChanged(int row) {
    if (row >= 0 && row < rows_ && !shown_.empty())
        emit dataChanged(index(row, 0), index(row, int(shown_.size()) - 1));
}

// Only the cells of that field: an editor open in another cell of the row keeps its text.
void DataGridModel::fieldChanged(int field) {
    // FieldChanged concerns the current record, so only its row is touched.
    const int row = dataSet()->recNo();
    if (row < 0 || row >= rows_)
        return;
    for (int column = 0; column < int(fieldIndexes_.size()); ++column)
        if (fieldIndexes_[column] == field)
            emit dataChanged(index(row, column), index(row, column));
}

}  // namespace ui
