#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QVariant>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "FieldType.h"
#include "PackedRow.h"

namespace db {

class DataSet;

enum class DataSetState { Inactive, Browse, Edit, Insert };

// What a dataset tells the controls bound to it.
enum class DataEvent {
    Opened,  // new rows and fields: everything changed
    Closed,
    Scrolled,      // the current row changed
    StateChanged,  // Browse/Edit/Insert
    FieldChanged,  // a field of the current row changed its value (detail: field index)
    RowChanged,    // a row's values changed after post or cancel (detail: row)
    RowsFetched,   // rows were appended at the end by fetching (detail: first new row)
    RowInserted,   // a row was inserted (detail: row)
    RowRemoved,    // a row left the dataset (detail: row)
    Refresh,       // controls were re-enabled: show everything anew
    UpdateData,    // post is coming: controls write their pending input now
};

class DataSetObserver {
public:
    virtual ~DataSetObserver() = default;
    virtual void dataSetEvent(DataSet& dataSet, DataEvent event, int detail) = 0;
    // The dataset is going away; only its observer list may still be used.
    virtual void dataSetDestroyed(DataSet& dataSet) = 0;
};

// The locale in which fields show numbers and read typed ones; the module's regional
// settings give it. Until then, the C locale.
void setDisplayLocale(const QLocale& locale);
const QLocale& displayLocale();

// One column of a dataset, seen through the current row (or the edit buffer while the
// dataset is in Edit or Insert state).
class Field {
public:
    Field(DataSet& dataSet, int index, const QString& name, FieldType type, int size);

    DataSet& dataSet() const { return dataSet_; }
    int index() const { return index_; }
    const QString& fieldName() const { return name_; }
    FieldType dataType() const { return type_; }
    // Characters of a string field, 0 when unknown.
    int size() const { return size_; }
    bool isBlob() const { return type_ == FieldType::Blob || type_ == FieldType::Memo; }

    // The current value; null, QString, qlonglong, double, QDateTime or QByteArray.
    QVariant value() const;
    // Writes the current row's buffer; the dataset must be in Edit or Insert state.
    // An empty text is stored as null.
    void setValue(const QVariant& value);
    void clear() { setValue(QVariant()); }
    bool isNull() const { return value().isNull(); }

    // The value as read from the database (or as last written), and the value now.
    QVariant oldValue() const;
    QVariant newValue() const { return value(); }
    // For blob and memo fields: set once the current edit changed the value.
    bool modified() const;

    // Conversions: null reads as empty text, 0 or an invalid date.
    QString asString() const;
    qlonglong asInteger() const;
    double asFloat() const;
    QDateTime asDateTime() const;
    void setAsString(const QString& value);
    void setAsInteger(qlonglong value);
    void setAsFloat(double value);
    void setAsDateTime(const QDateTime& value);

    // Text for display: numbers through the display format ("0.00", "0.000", "#,##0.00"),
    // dates as dd/MM/yyyy [HH:mm:ss].
    QString displayText() const { return displayText(value()); }
    // The same for a value of any row, as a grid shows it.
    QString displayText(const QVariant& value) const;
    const QString& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format) { displayFormat_ = format; }

    // Caption for grids; the field name when none is set.
    QString displayLabel() const { return displayLabel_.isEmpty() ? name_ : displayLabel_; }
    void setDisplayLabel(const QString& label) { displayLabel_ = label; }

private:
    DataSet& dataSet_;
    int index_;
    QString name_;
    FieldType type_;
    int size_;
    QString displayFormat_;
    QString displayLabel_;
};

// Remembers a row to return to.
struct Bookmark {
    long long id = -1;
    bool valid() const { return id >= 0; }
};

// A table of rows with a current row, edit states and events: the common part of a query
// over the database and an in-memory table. Rows arrive in packets as they are needed.
class DataSet {
public:
    using Event = std::function<void(DataSet&)>;

    DataSet();
    virtual ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    // Events, run around the operations they name. An exception from a "before" event
    // stops the operation (db::Abort silently).
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, afterInsert, beforeEdit, afterEdit;
    Event beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete, beforeScroll, afterScroll;

    void open();
    void close();
    bool active() const { return state_ != DataSetState::Inactive; }
    DataSetState state() const { return state_; }

    // Navigation. eof() is true after next() on the last row and when the dataset is empty;
    // bof() after prior() on the first row and right after open.
    void first();
    void last();  // fetches every row
    void next();
    void prior();
    bool eof() const { return eof_; }
    bool bof() const { return bof_; }
    bool isEmpty() const;
    // Current row index (0-based), -1 when there is none.
    int recNo() const { return current_; }
    // Moves to a row index, fetching up to it; false when there is no such row.
    bool moveTo(int row);
    // Moves to the first row whose field equals value (texts compared exactly, numbers by
    // value); fetches as it searches. False, and the current row unchanged, when none.
    bool locate(const QString& fieldName, const QVariant& value);
    Bookmark bookmark() const;
    // Returns to a remembered row; false when it is gone.
    bool gotoBookmark(const Bookmark& bookmark);

    // Rows fetched so far, and whether more may come.
    int fetchedRows() const { return int(rows_.size()); }
    bool allFetched() const { return allFetched_; }
    // Fetches the next packet; false when nothing more came.
    bool fetchMore();
    void fetchAll();
    // The value of a field in any fetched row, without moving the current row; the edit
    // buffer for the row being edited.
    QVariant valueAt(int row, int field) const;

    // Editing. insert() adds a row before the current one, append() after the last.
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void remove();
    // Asks the bound controls to write their pending input into the fields.
    void updateRecord();

    int fieldCount() const { return int(fields_.size()); }
    Field& field(int index);
    // Without regard to letter case; throws db::Error when there is none.
    Field& fieldByName(const QString& name);
    Field* findField(const QString& name);
    const std::vector<std::unique_ptr<Field>>& fields() const { return fields_; }

    // While disabled (counted), controls hear nothing; enabling sends them a Refresh.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return disabledCount_ > 0; }

    void addObserver(DataSetObserver* observer);
    void removeObserver(DataSetObserver* observer);

protected:
    enum class RowStatus : quint8 { Unmodified, Modified, Inserted };
    struct Row {
        long long id = 0;
        PackedRow values;
        std::unique_ptr<PackedRow> original;  // as read; kept once the row first changes
        RowStatus status = RowStatus::Unmodified;

        QVariant originalAt(int column) const {
            return original ? original->at(column) : values.at(column);
        }
    };

    // Opens the source and defines the fields (through addField).
    virtual void openSource() = 0;
    virtual void closeSource() = 0;
    // Reads up to `count` more rows into `out`; returns false once the source is exhausted.
    virtual bool fetchRows(int count, std::vector<PackedRow>& out) = 0;
    // A changed row was posted (its status before the post given); a row was deleted from
    // position `index`. A query keeps them as cached updates.
    virtual void rowPosted(Row& row, RowStatus before) = 0;
    virtual void rowRemoved(Row row, int index) = 0;

    void addField(const QString& name, FieldType type, int size);
    void notify(DataEvent event, int detail = 0);
    // Puts a row back at a position, or drops one, as when cached changes are cancelled.
    void restoreRow(Row row, int index);
    void discardRow(int index);
    int rowIndex(long long id) const;

    std::deque<Row> rows_;

private:
    friend class Field;
    QVariant currentValue(int field) const;
    void setCurrentValue(int field, const QVariant& value);
    QVariant originalValue(int field) const;
    bool fieldModified(int field) const;
    void requireActive() const;
    void requireBrowse();
    void scrollTo(int row);
    void startInsert(int position);
    void setState(DataSetState state);
    void run(const Event& event);

    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<DataSetObserver*> observers_;
    DataSetState state_ = DataSetState::Inactive;
    int current_ = -1;
    bool eof_ = true;
    bool bof_ = true;
    bool allFetched_ = true;
    int disabledCount_ = 0;
    long long nextRowId_ = 0;
    // The edit buffer while in Edit or Insert state.
    std::vector<QVariant> buffer_;
    std::vector<bool> blobModified_;
    int insertedAt_ = -1;
};

}  // namespace db
