#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

#include "FieldType.h"
#include "PackedRow.h"

namespace db {

class Dialect;
class Spelling;

// The native statements of a role check: challenge answers the role's salt and a fresh
// challenge, answer takes the proof as its one parameter and enables the role or fails.
struct RoleCheckSql {
    QString challenge;
    QString answer;
    QString password;  // as the text gives it; empty when a parameter holds it
};

// One native statement as the driver prepares it: native SQL whose positional
// parameters (1-based, ?N on SQLite, $N on PostgreSQL) stand for paramNames[N-1]; a name
// stands at each position where the parameter occurs. dateColumns are the result columns,
// by position, that are date expressions.
struct NativeStatement {
    QString sql;
    QStringList paramNames;
    QList<int> dateColumns = {};
    // Set on SET ROLE role IDENTIFIED BY password, whose sql is empty: the connection runs it
    // as a role check (RoleCheck.h), and paramNames name the password when the text does not
    // give it.
    std::optional<RoleCheckSql> roleCheck = std::nullopt;
};

// A prepared native statement on a connection. Values are bound by position (1-based);
// a null QVariant binds NULL. Rows are read forward only, as they are needed.
class Cursor {
public:
    virtual ~Cursor() = default;
    virtual void bind(int position, const QVariant& value) = 0;
    // Runs the statement; a query is then positioned before its first row.
    virtual void execute() = 0;
    // Moves to the next row; false once there is none.
    virtual bool fetch() = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual FieldType columnType(int column) const = 0;
    // The current row's value: null, QString, qlonglong, double, QDateTime or QByteArray.
    virtual QVariant value(int column) const = 0;
    // Packs the current row; a driver may do so without making a QVariant of each value.
    virtual void packRow(PackedRow::Builder& row) const;
    virtual qint64 rowsAffected() const = 0;
};

// An open native connection: the handle a host creates through this layer and hands on.
// It owns the native sqlite3* or PGconn*.
class Connection {
public:
    virtual ~Connection() = default;
    virtual Backend backend() const = 0;
    virtual const Dialect& dialect() const = 0;
    virtual std::unique_ptr<Cursor> prepare(const NativeStatement& statement) = 0;

    // Begins a transaction that writes: it takes the database's write lock at once where the
    // database has one, so that a second writer waits instead of failing later.
    void begin();
    // Commit and rollback with no transaction open do nothing, as on Oracle, whichever the
    // driver: a commit elsewhere may have ended the transaction already.
    void commit();
    void rollback();
    virtual bool inTransaction() const = 0;
    // Tells one transaction from the next: changes with every begin().
    quint64 transactionNumber() const { return transactionNumber_; }
    // Changes with every rollback to a savepoint: work written in the open transaction
    // before it may be gone.
    quint64 savepointRollbacks() const { return savepointRollbacks_; }
    void noteSavepointRollback() { ++savepointRollbacks_; }

    // Runs a native script: one or more statements with no parameters and no result.
    virtual void exec(const QString& script) = 0;

    // Runs when a driver has connected again after the server dropped the connection, before
    // the statement that found it dropped: whoever set the session up does so again here.
    std::function<void()> afterReset;

protected:
    virtual void beginTransaction() = 0;
    // Called only while a transaction is open.
    virtual void commitTransaction() = 0;
    virtual void rollbackTransaction() = 0;

private:
    quint64 transactionNumber_ = 0;
    quint64 savepointRollbacks_ = 0;
};

// The value of NAME=value in a parameter list (the name without regard to case), or an empty
// text.
QString paramValue(const QStringList& params, const QString& name);

// Opens a connection from a parameter list of NAME=value lines:
// DRIVER (SQLITE, the default, or POSTGRES), DATABASE (an SQLite file path) or
// SERVER NAME (a libpq connection string), USER NAME and PASSWORD.
std::unique_ptr<Connection> openConnection(const QStringList& params);

// How the driver of a backend spells its SQL.
const Spelling& spelling(Backend backend);

}  // namespace db
