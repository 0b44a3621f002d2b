#include "PgCursor.h"

#include <libpq-fe.h>

#include <QRegularExpression>
#include <algorithm>
#include <utility>

#include "platform/db/Error.h"

namespace db::postgres {

namespace {

constexpr int kPacketRows = 200;
// The first packet holds one row more: the first two packets of a dataset, and the row after
// them, by which the statement knows whether there are more, come in one round trip.
constexpr int kFirstPacketRows = kPacketRows + 1;

QByteArray fetchSql(const QByteArray& cursor, int rows) {
    return "FETCH FORWARD " + QByteArray::number(rows) + " FROM " + cursor;
}

// True when the statement returns rows: after spaces, comments and opening parentheses it
// starts with SELECT or WITH.
bool returnsRows(QStringView sql) {
    qsizetype i = 0;
    while (i < sql.size()) {
        if (sql[i].isSpace() || sql[i] == u'(') {
            ++i;
        } else if (sql.mid(i, 2) == u"--") {
            i = sql.indexOf(u'\n', i);
            if (i < 0)
                return false;
        } else if (sql.mid(i, 2) == u"/*") {
            i = sql.indexOf(u"*/", i + 2);
            if (i < 0)
                return false;
            i += 2;
        } else {
            break;
        }
    }
    qsizetype end = i;
    while (end < sql.size() && sql[end].isLetter())
        ++end;
    const QStringView word = sql.mid(i, end - i);
    return word.compare(u"SELECT", Qt::CaseInsensitive) == 0 ||
           word.compare(u"WITH", Qt::CaseInsensitive) == 0;
}

// A SELECT that locks its rows cannot read through a cursor that outlives its transaction:
// it runs at once, and its rows (those of one record) come in one result.
bool locksRows(QStringView sql) {
    return sql.trimmed().endsWith(u"FOR UPDATE", Qt::CaseInsensitive);
}

// A query that ends in FROM DUAL, Oracle's one-row table, returns a row or so (a key, a
// routine's value): it runs at once, as the next request on the connection, with no server
// cursor to declare and then close, and whatever it returns comes in one result.
bool readsOneRow(const QString& sql) {
    static const QRegularExpression fromDual(QStringLiteral("\\bFROM\\s+\"?DUAL\"?\\s*$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return fromDual.match(sql).hasMatch();
}

}  // namespace

PgCursor::PgCursor(PgConnection& connection, const NativeStatement& statement)
    : connection_(&connection),
      sql_(statement.sql.toUtf8()),
      query_(returnsRows(statement.sql) && !locksRows(statement.sql) &&
             !readsOneRow(statement.sql)),
      oneRow_(returnsRows(statement.sql) && readsOneRow(statement.sql)),
      values_(statement.paramNames.size()),
      params_(statement.paramNames.size()) {
    connection.attach(this);
}

PgCursor::~PgCursor() {
    closeServerCursor();
    if (connection_)
        connection_->detach(this);
}

void PgCursor::bind(int position, const QVariant& value) {
    if (position < 1)
        throw Error(QStringLiteral("No parameter at position %1").arg(position));
    if (size_t(position) > params_.size()) {
        values_.resize(position);
        params_.resize(position);
    }
    values_[position - 1] = value;
    PgParam& param = params_[position - 1];
    param = toPgParam(value);
    if (param.type == 0 && textParams_.contains(position))
        param.type = TextOid;
}

void PgCursor::execute() {
    closeServerCursor();
    packets_.clear();
    row_ = -1;
    rowsAffected_ = 0;
    typeParameters();
    while (!tryRun()) {
    }
    describeColumns();
}

bool PgCursor::fetch() {
    if (packets_.empty())
        return false;
    ++row_;
    while (row_ >= PQntuples(packets_.front().get())) {
        if (packets_.size() == 1) {
            if (serverCursor_.isEmpty()) {
                row_ = PQntuples(packets_.front().get());
                return false;
            }
            readPacket();
        }
        packets_.pop_front();
        row_ = 0;
    }
    return true;
}

QString PgCursor::columnName(int column) const {
    return columns_.at(column).name;
}

FieldType PgCursor::columnType(int column) const {
    return fieldType(columns_.at(column).type);
}

QVariant PgCursor::value(int column) const {
    if (packets_.empty() || column < 0 || column >= columnCount())
        return QVariant();
    const PGresult* packet = packets_.front().get();
    if (row_ < 0 || row_ >= PQntuples(packet) || PQgetisnull(packet, row_, column))
        return QVariant();
    return fromPgText(columns_[column].type, PQgetvalue(packet, row_, column),
                      PQgetlength(packet, row_, column));
}

void PgCursor::keepRowsThroughRollback(int transaction) {
    if (serverCursor_.isEmpty() || transaction_ != transaction)
        return;
    try {
        packets_.push_back(connection().run("FETCH ALL FROM " + serverCursor_));
        serverCursor_.clear();
    } catch (const Error&) {
        // The rows cannot be had; the next read reports that the cursor is gone.
    }
}

// A number or date bound where the statement expects another type goes as that type would
// take it; the server says what it expects where a typed value stands.
void PgCursor::typeParameters() {
    const bool typed = std::any_of(params_.cbegin(), params_.cend(), [](const PgParam& param) {
        return param.type != 0 && param.type != ByteaOid;
    });
    if (!typed)
        return;
    const std::vector<unsigned> expected = connection().expectedTypes(sql_, params_);
    for (size_t i = 0; i < params_.size(); ++i)
        if (expected[i] != 0)
            params_[i] = toPgParam(values_[i], expected[i]);
}

// False when the server found no type for an untyped parameter, which then goes as text, as
// Oracle takes a string: the operand of CONCAT or of IS NULL, say.
bool PgCursor::tryRun() {
    try {
        if (query_) {
            declare();
        } else if (oneRow_) {
            packets_.push_back(connection().run(sql_, params_, this));
        } else {
            packets_.push_back(connection().runStatement(sql_, params_));
            rowsAffected_ = QByteArrayView(PQcmdTuples(packets_.front().get())).toLongLong();
        }
        return true;
    } catch (const PgError& error) {
        if (!typeAsText(error))
            throw;
        return false;
    }
}

bool PgCursor::typeAsText(const PgError& error) {
    const int position = indeterminateParameter(error);
    if (position < 1 || size_t(position) > params_.size() || params_[position - 1].type != 0)
        return false;
    params_[position - 1].type = TextOid;
    textParams_.insert(position);
    return true;
}

PgConnection& PgCursor::connection() const {
    if (!connection_)
        throw Error(QStringLiteral("The database connection is closed"));
    return *connection_;
}

// The cursor is declared and its first packet fetched in one round trip.
void PgCursor::declare() {
    PgConnection& connection = this->connection();
    const QByteArray name = connection.newCursorName();
    std::vector<PgResult> results = connection.runReading(
        {{"DECLARE " + name + " NO SCROLL CURSOR WITH HOLD FOR " + sql_, params_},
         {fetchSql(name, kFirstPacketRows)}},
        this);
    serverCursor_ = name;
    transaction_ = connection.currentTransaction();
    keepPacket(std::move(results.back()), kFirstPacketRows);
}

void PgCursor::readPacket() {
    keepPacket(connection().run(fetchSql(serverCursor_, kPacketRows), {}, this), kPacketRows);
}

// A packet short of the rows asked for is the last.
void PgCursor::keepPacket(PgResult packet, int rowsAsked) {
    if (PQntuples(packet.get()) < rowsAsked)
        closeServerCursor();
    packets_.push_back(std::move(packet));
}

// Errors do not matter here: a lost connection or an aborted transaction took the cursor along.
void PgCursor::closeServerCursor() {
    const QByteArray name = std::exchange(serverCursor_, QByteArray());
    if (name.isEmpty() || !connection_)
        return;
    try {
        connection_->closeCursor(name);
    } catch (const Error&) {
    }
}

void PgCursor::describeColumns() {
    columns_.clear();
    const PGresult* result = packets_.front().get();
    for (int column = 0; column < PQnfields(result); ++column)
        columns_.push_back({QString::fromUtf8(PQfname(result, column)), PQftype(result, column)});
}

}  // namespace db::postgres
