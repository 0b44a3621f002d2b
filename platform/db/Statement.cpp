/*
 * Runs a statement's text through the connection's dialect and keeps its named parameters and
 * current row. setSql rebuilds the parameter list from the text and keeps the values of parameters
 * whose names match. open() translates the text, prepares a cursor, binds parameters by name and
 * fetches the first row. execute() runs writes: a single statement reuses one prepared cursor on
 * the same connection, and a block runs inside a Transaction. Both attach the statement to the
 * Database registered under its name, and close() detaches it and drops every cursor and cached
 * value.
 */
#include "Statement.h"

#include "Dialect.h"
#include "Error.h"
#include "Lexer.h"
#include "Transaction.h"
#include "Value.h"

namespace db {

void Param::setAsString(const QString& value) {
    type_ = ParamType::String;
    value_ = value;
}

void Param::setAsInteger(qlonglong value) {
    type_ = ParamType::Integer;
    value_ = value;
}

void Param::setAsFloat(double value) {
    type_ = ParamType::Float;
    value_ = value;
}

void Param::setAsDateTime(const QDateTime& value) {
    type_ = ParamType::DateTime;
    value_ = value;
}

// Unknown leaves binding to the variant's own type; boundValue still turns an empty string into
// NULL.
void Param::setValue(const QVariant& value) {
    type_ = ParamType::Unknown;
    value_ = value;
}

// Only the value goes and the declared type stays; a null value binds as NULL whatever its type.
void Param::clear() {
    value_ = QVariant();
}

QString FieldValue::asString() const {
    return toText(value_);
}
qlonglong FieldValue::asInteger() const {
    return toInteger(value_);
}
double FieldValue::asFloat() const {
    return toFloat(value_);
}
QDateTime FieldValue::asDateTime() const {
    return toDateTime(value_);
}

namespace {

// The value a parameter binds: its declared type applied, an empty text as NULL.
QVariant boundValue(const Param& param) {
    const QVariant& value = param.value();
    if (value.isNull())
        return QVariant();
    switch (param.type()) {
        case ParamType::String:
            // An empty text binds as NULL, and so does an empty string under Unknown further down.
            return value.toString().isEmpty() ? QVariant() : QVariant(value.toString());
        case ParamType::Integer:
            return value.toLongLong();
        case ParamType::Float:
            return value.toDouble();
        case ParamType::DateTime:
            return value.toDateTime();
        case ParamType::Unknown:
            break;
    }
    // Under Unknown only an empty string is changed; every other value binds as it is.
    if (value.typeId() == QMetaType::QString && value.toString().isEmpty())
        return QVariant();
    return value;
}

}  // namespace

Statement::Statement(const QString& databaseName) : databaseName_(databaseName) {}

Statement::~Statement() {
    close();
}

void Statement::setSql(const QStringList& lines) {
    close();
    sql_ = lines;
    std::vector<Param> params;
    // The list follows the order of the new text's names. A name that matches an existing
    // parameter, letter case aside, keeps that Param with its value and type, a new name starts
    // empty, and names the text no longer has are dropped.
    for (const QString& name : parameterNames(text())) {
        auto kept = std::find_if(params_.begin(), params_.end(), [&](const Param& param) {
            return param.name().compare(name, Qt::CaseInsensitive) == 0;
        });
        params.push_back(kept != params_.end() ? *kept : Param(name));
    }
    params_ = std::move(params);
}

// Goes through setSql, so adding a line also closes the statement and keeps parameter values.
void Statement::addLine(const QString& line) {
    setSql(sql_ + QStringList{line});
}

Param& Statement::param(const QString& name) {
    for (Param& param : params_)
        if (param.name().compare(name, Qt::CaseInsensitive) == 0)
            return param;
    throw Error(QStringLiteral("Parameter '%1' not found").arg(name));
}

Connection& Statement::connection() {
    // Looked up by alias on every call rather than kept.
    return Database::byAlias(databaseName_).connection();
}

std::unique_ptr<Cursor> Statement::prepare(Connection& connection, const NativeStatement& native) {
    std::unique_ptr<Cursor> cursor = connection.prepare(native);
    // Positions are 1-based: paramNames[0] binds at position 1. Each position finds its Param by
    // name, so a name used at two positions binds the same value at both.
    for (int i = 0; i < native.paramNames.size(); ++i)
        cursor->bind(i + 1, boundValue(param(native.paramNames[i])));
    return cursor;
}

void Statement::open() {
    close();
    Connection& conn = connection();
    const Dialect::Translation& translation = conn.dialect().translate(text());
    // Only one plain statement can give rows to read; a block or several statements throw before
    // anything runs.
    if (translation.block || translation.statements.size() != 1)
        throw Error(QStringLiteral("A block returns no rows; execute it instead of opening it"));
    std::unique_ptr<Cursor> cursor = prepare(conn, translation.statements.front());
    cursor->execute();
    // cursor_ is set only after execute() succeeds, so a failing query leaves the statement closed
    // and its local cursor is destroyed.
    cursor_ = std::move(cursor);
    attachedTo_ = &Database::byAlias(databaseName_);
    attachedTo_->attach(this);
    rowsAffected_ = 0;
    // Fetches the first row and raises rowNumber_, which makes values cached for any earlier row
    // stale; eof_ is true when there are no rows.
    next();
}

void Statement::execute() {
    Connection& conn = connection();
    const Dialect::Translation translation = conn.dialect().translate(text());
    // This path does not close first, so a write prepared by the last call can be run again.
    if (!translation.block && translation.statements.size() == 1)
        return executeWrite(conn, translation.statements.front());
    close();
    auto run = [&] {
        rowsAffected_ = 0;
        for (const NativeStatement& native : translation.statements) {
            std::unique_ptr<Cursor> cursor = prepare(conn, native);
            cursor->execute();
            // The total adds up every statement's count; each cursor is freed once its statement
            // has run.
            rowsAffected_ += cursor->rowsAffected();
        }
    };
    if (!translation.block)
        return run();
    // A block is atomic, as Oracle runs it: all of its statements or none.
    Transaction block(conn);
    run();
    block.commit();
}

void Statement::executeWrite(Connection& connection, const NativeStatement& native) {
    // The write is prepared again when there is none, when the connection differs, or when a query
    // is open, because close() drops that query. A second call on the same connection only binds
    // and runs.
    if (!write_ || writeConnection_ != &connection || cursor_) {
        close();
        write_ = connection.prepare(native);
        writeConnection_ = &connection;
        attachedTo_ = &Database::byAlias(databaseName_);
        attachedTo_->attach(this);
    }
    rowsAffected_ = 0;
    try {
        for (int i = 0; i < native.paramNames.size(); ++i)
            write_->bind(i + 1, boundValue(param(native.paramNames[i])));
        write_->execute();
        rowsAffected_ = write_->rowsAffected();
    } catch (...) {
        close();
        throw;
    }
    // One that returns rows is not kept half-read.
    if (write_->columnCount() > 0)
        close();
}

// Resets the kept write, the query cursor and the cached row, then sets eof_ to true and detaches
// from the Database it was attached to.
void Statement::close() {
    write_.reset();
    writeConnection_ = nullptr;
    cursor_.reset();
    row_.clear();
    readOnRow_.clear();
    eof_ = true;
    if (attachedTo_)
        attachedTo_->detach(this);
    attachedTo_ = nullptr;
}

void Statement::next() {
    if (!cursor_)
        throw Error(QStringLiteral("Statement is not open"));
    eof_ = !cursor_->fetch();
    ++rowNumber_;
}

// row_ is empty after close(), so the first read on a new cursor sizes both vectors to the
// cursor's column count. A new slot records row 0, and rowNumber_ starts at 1 and only grows, so
// that slot is read from the cursor. On one row, reading column 2 twice calls the cursor once;
// after next() the count has moved on and the value is read again.
const QVariant& Statement::value(int position) const {
    if (row_.empty()) {
        row_.resize(cursor_->columnCount());
        readOnRow_.resize(row_.size());
    }
    if (readOnRow_[position] != rowNumber_) {
        row_[position] = cursor_->value(position);
        readOnRow_[position] = rowNumber_;
    }
    return row_[position];
}

PackedRow Statement::packedRow() const {
    // One builder is reused for every row.
    cursor_->packRow(packer_);
    return packer_.finish();
}

int Statement::fieldCount() const {
    // A statement without an open query reports 0 fields, so field lookups fail on it.
    return cursor_ ? cursor_->columnCount() : 0;
}

FieldValue Statement::field(int position) const {
    if (position < 0 || position >= fieldCount())
        throw Error(QStringLiteral("Field index %1 out of range").arg(position));
    // Past the last row every field reads as NULL without touching the cursor, but the column name
    // and type still come from it.
    const QVariant value = eof_ ? QVariant() : this->value(position);
    return FieldValue(cursor_->columnName(position), cursor_->columnType(position), value);
}

int Statement::fieldIndex(const QString& name) const {
    // The first column whose name matches, letter case aside, wins.
    for (int i = 0; i < fieldCount(); ++i)
        if (cursor_->columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

FieldValue Statement::fieldByName(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0)
        throw Error(QStringLiteral("Field '%1' not found").arg(name));
    return field(index);
}

}  // namespace db
