#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "Driver.h"

namespace db {

// Anything that holds open work on a database: a statement or a dataset. The database
// closes each of them when it closes or lets its handle go.
class DatabaseClient {
public:
    virtual ~DatabaseClient() = default;
    virtual void close() = 0;
};

// A named connection. Statements find it by its alias, without regard to letter case.
// It either adopts a handle that someone else owns and never closes it, or connects by
// itself from its parameter list, which alone runs the after-connect hook.
class Database {
public:
    explicit Database(const QString& alias);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The database registered under this alias, whatever its letter case.
    static Database* find(const QString& alias);
    // As find, but throws db::Error when there is none.
    static Database& byAlias(const QString& alias);

    const QString& alias() const { return alias_; }

    // NAME=value lines. Changing them while connected throws
    // "Cannot perform this operation on an open database".
    const QStringList& params() const { return params_; }
    void setParams(const QStringList& params);
    // The value of NAME=value, or an empty text.
    QString param(const QString& name) const;

    void adopt(Connection* handle);
    // Lets the handle go, closing every client first; an adopted handle stays open for its
    // owner, a connection of our own is closed.
    void release();
    // Connects by itself from the parameter list, then runs afterConnect. A failing hook
    // closes the connection again and its error reaches the caller. The hook runs again
    // when the driver connects anew after the server dropped the connection.
    void open();
    // The same as release().
    void close();
    bool connected() const { return connection_ != nullptr; }
    bool adopted() const { return connected() && !owned_; }

    // The connection, connecting by itself first when detached.
    Connection& connection();

    // Throws db::Error while a transaction is open. Commit and rollback with none open do
    // nothing. For a unit of work that must end either way, use db::Transaction.
    void startTransaction();
    void commit();
    void rollback();
    bool inTransaction() const;

    std::function<void(Database&)> afterConnect;

    void attach(DatabaseClient* client);
    void detach(DatabaseClient* client);
    void closeClients();

private:
    void requireDetached() const;

    QString alias_;
    QStringList params_;
    Connection* connection_ = nullptr;
    std::unique_ptr<Connection> owned_;
    std::vector<DatabaseClient*> clients_;
};

}  // namespace db
