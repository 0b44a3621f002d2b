/*
 * Keeps a process-wide list of databases found by alias without regard to letter case, and manages
 * each one's connection. The connection is either adopted (only connection_ set) or owned (owned_
 * set too); connection() opens an owned one on demand. Closing first closes every attached client,
 * then forgets the handle, destroying only an owned connection.
 */
#include "Database.h"

#include <algorithm>

#include "Error.h"

namespace db {

namespace {

// A function-local static, so the list exists on first use whatever the order of static
// initialization.
std::vector<Database*>& registry() {
    static std::vector<Database*> databases;
    return databases;
}

}  // namespace

Database::Database(const QString& alias) : alias_(alias) {
    // Checked before registering, so a duplicate alias throws and leaves the list unchanged.
    if (find(alias))
        throw Error(QStringLiteral("Duplicate database name '%1'").arg(alias));
    registry().push_back(this);
}

Database::~Database() {
    close();
    std::erase(registry(), this);
}

Database* Database::find(const QString& alias) {
    for (Database* database : registry())
        if (database->alias_.compare(alias, Qt::CaseInsensitive) == 0)
            return database;
    return nullptr;
}

Database& Database::byAlias(const QString& alias) {
    Database* database = find(alias);
    if (!database)
        throw Error(QStringLiteral("Database '%1' not found").arg(alias));
    return *database;
}

void Database::requireDetached() const {
    if (connected())
        throw Error(QStringLiteral("Cannot perform this operation on an open database"));
}

void Database::setParams(const QStringList& params) {
    requireDetached();
    params_ = params;
}

QString Database::param(const QString& name) const {
    return paramValue(params_, name);
}

void Database::adopt(Connection* handle) {
    if (!handle)
        throw Error(QStringLiteral("Invalid database handle"));
    close();
    connection_ = handle;
}

void Database::release() {
    close();
}

void Database::open() {
    if (connected())
        return;
    owned_ = openConnection(params_);
    connection_ = owned_.get();
    // The lambda reads afterConnect only when the driver calls it, so a hook set later is the one
    // that runs on reconnect.
    owned_->afterReset = [this] {
        if (afterConnect)
            afterConnect(*this);
    };
    if (!afterConnect)
        return;
    try {
        afterConnect(*this);
    } catch (...) {
        // A failed hook leaves the database detached, so the next connection() opens anew.
        close();
        throw;
    }
}

void Database::close() {
    closeClients();
    connection_ = nullptr;
    owned_.reset();
}

Connection& Database::connection() {
    if (!connected())
        open();
    return *connection_;
}

void Database::startTransaction() {
    connection().begin();
}

void Database::commit() {
    connection().commit();
}

void Database::rollback() {
    connection().rollback();
}

bool Database::inTransaction() const {
    // Checks connected() first, since connection_ is null while detached.
    return connected() && connection_->inTransaction();
}

void Database::attach(DatabaseClient* client) {
    clients_.push_back(client);
}

void Database::detach(DatabaseClient* client) {
    std::erase(clients_, client);
}

void Database::closeClients() {
    // A client detaches itself while closing; work on a copy.
    const std::vector<DatabaseClient*> clients = clients_;
    for (DatabaseClient* client : clients)
        client->close();
}

}  // namespace db
