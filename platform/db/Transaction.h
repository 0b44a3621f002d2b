#pragma once

#include <QtGlobal>

namespace db {

class Connection;
class Database;

// One unit of work on a connection, all or nothing: a transaction of its own, or a savepoint
// inside the transaction that is open already. Destroyed before commit() it undoes what it
// did; a transaction that something else has ended meanwhile (a COMMIT in a block, say) is
// left alone.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Commits its own transaction, or keeps the savepoint's work in the enclosing one.
    void commit();
    // Undoes what it did; the enclosing transaction, if any, stays open.
    void rollback();

private:
    // True while the transaction this unit began, or the one its savepoint lives in, is open.
    bool open() const;

    Connection& connection_;
    bool savepoint_;
    quint64 transaction_;
    bool ended_ = false;
};

}  // namespace db
