/*
 * Runs a unit of work as a new transaction or, when the connection already has one open, as a
 * savepoint inside it. It records the connection's transaction number, so commit() and rollback()
 * act only while that same transaction is still open. Each unit ends once: after commit() or
 * rollback(), the destructor's rollback does nothing.
 */
#include "Transaction.h"

#include "Database.h"
#include "Driver.h"

namespace db {

namespace {

const QString kSavepoint = QStringLiteral("velta_unit");

}  // namespace

Transaction::Transaction(Connection& connection)
    : connection_(connection), savepoint_(connection.inTransaction()) {
    if (savepoint_)
        connection_.exec(QStringLiteral("SAVEPOINT ") + kSavepoint);
    else
        connection_.begin();
    transaction_ = connection_.transactionNumber();
}

Transaction::Transaction(Database& database) : Transaction(database.connection()) {}

Transaction::~Transaction() {
    try {
        rollback();
    } catch (const std::exception&) {
        // Only a lost connection gets here, and it took the work along; an error on its way
        // out already, or the next statement, reports it.
    }
}

bool Transaction::open() const {
    return !ended_ && connection_.inTransaction() &&
           connection_.transactionNumber() == transaction_;
}

void Transaction::commit() {
    // ended_ is set before any SQL runs, so if a commit throws, the destructor's rollback still
    // does nothing.
    const bool live = open();
    ended_ = true;
    if (!live)
        return;
    if (savepoint_)
        connection_.exec(QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint);
    else
        connection_.commit();
}

void Transaction::rollback() {
    const bool live = open();
    ended_ = true;
    if (!live)
        return;
    if (!savepoint_)
        return connection_.rollback();
    connection_.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kSavepoint);
    connection_.noteSavepointRollback();
    connection_.exec(QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint);
}

}  // namespace db
