#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "Database.h"
#include "FieldType.h"

namespace db {

enum class ParamType { Unknown, String, Integer, Float, DateTime };

// A :name parameter of a statement; its value survives changes of the statement's text.
class Param {
public:
    explicit Param(const QString& name) : name_(name) {}
    const QString& name() const { return name_; }
    ParamType type() const { return type_; }
    const QVariant& value() const { return value_; }
    bool isNull() const { return value_.isNull(); }

    void setAsString(const QString& value);
    void setAsInteger(qlonglong value);
    void setAsFloat(double value);
    void setAsDateTime(const QDateTime& value);
    // Keeps the value's own type.
    void setValue(const QVariant& value);
    void clear();

private:
    QString name_;
    ParamType type_ = ParamType::Unknown;
    QVariant value_;
};

// A read-only view of one column of a statement's current row.
class FieldValue {
public:
    FieldValue(const QString& name, FieldType type, const QVariant& value)
        : name_(name), type_(type), value_(value) {}
    const QString& name() const { return name_; }
    FieldType type() const { return type_; }
    const QVariant& value() const { return value_; }
    bool isNull() const { return value_.isNull(); }
    QString asString() const;
    qlonglong asInteger() const;
    double asFloat() const;
    QDateTime asDateTime() const;

private:
    QString name_;
    FieldType type_;
    QVariant value_;
};

// SQL in the module's dialect, held as a list of lines, run on the database registered
// under databaseName. A query is read forward, a row at a time, as the caller moves on.
class Statement : public DatabaseClient {
public:
    explicit Statement(const QString& databaseName = QStringLiteral("Data_Base"));
    ~Statement() override;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const QStringList& sql() const { return sql_; }
    // Closes the statement; parameters of the same name keep their values.
    void setSql(const QStringList& lines);
    void addLine(const QString& line);
    QString text() const { return sql_.join(QLatin1Char('\n')); }

    const std::vector<Param>& params() const { return params_; }
    // Throws db::Error when the text has no such parameter.
    Param& param(const QString& name);
    // The parameter at a position of params().
    Param& paramAt(int position) { return params_.at(position); }

    // Runs a query and moves to its first row.
    void open();
    // Runs a statement or an anonymous block that returns no rows.
    void execute();
    void close() override;
    bool active() const { return cursor_ != nullptr; }

    bool eof() const { return eof_; }
    void next();

    int fieldCount() const;
    FieldValue field(int position) const;
    // The current row's value of a column, without the cost of a FieldValue. Read from the
    // cursor when first asked for: a row's other columns cost nothing.
    const QVariant& value(int position) const;
    // The current row packed, as datasets keep it.
    PackedRow packedRow() const;
    // Found without regard to letter case; throws db::Error when there is no such field.
    FieldValue fieldByName(const QString& name) const;
    int fieldIndex(const QString& name) const;

    qint64 rowsAffected() const { return rowsAffected_; }

private:
    Connection& connection();
    std::unique_ptr<Cursor> prepare(Connection& connection, const NativeStatement& native);
    // Runs a write of one statement through the cursor kept from its last run on the same
    // connection, preparing it first when there is none.
    void executeWrite(Connection& connection, const NativeStatement& native);
    QString databaseName_;
    Database* attachedTo_ = nullptr;
    QStringList sql_;
    std::vector<Param> params_;
    std::unique_ptr<Cursor> cursor_;
    // The write that execute() ran last, prepared on writeConnection_: run again there, it
    // only binds the new values, so that a loop of writes parses its text once. Kept until
    // the statement closes (a new text, its database closing, its end).
    std::unique_ptr<Cursor> write_;
    Connection* writeConnection_ = nullptr;
    // The current row's values read so far: a column's value holds when it was read on the
    // current row, whose number counts the rows fetched.
    mutable std::vector<QVariant> row_;
    mutable std::vector<quint64> readOnRow_;
    quint64 rowNumber_ = 1;
    mutable PackedRow::Builder packer_;
    bool eof_ = true;
    qint64 rowsAffected_ = 0;
};

}  // namespace db
