#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "PgSpelling.h"
#include "PgValues.h"
#include "platform/db/Dialect.h"
#include "platform/db/Driver.h"
#include "platform/db/Error.h"

struct pg_conn;
struct pg_result;

namespace db::postgres {

class PgCursor;

// Finishes a connection this layer opened; leaves one it adopted open for its owner.
struct PgConnCloser {
    bool owned = true;
    void operator()(pg_conn* handle) const;
};
struct PgResultClearer {
    void operator()(pg_result* result) const;
};
using PgHandle = std::unique_ptr<pg_conn, PgConnCloser>;
using PgResult = std::unique_ptr<pg_result, PgResultClearer>;

// One request to the server: a statement with its parameters, or the preparing of sql as the
// unnamed statement (its parameters giving only their types) or the describing of it.
struct PgRequest {
    enum Kind { Statement, Prepare, Describe };
    QByteArray sql;
    std::vector<PgParam> params = {};
    Kind kind = Statement;
};

// A failure the server reported, with its SQLSTATE code.
class PgError : public Error {
public:
    PgError(const QString& message, const QByteArray& sqlState)
        : Error(message), sqlState_(sqlState) {}
    const QByteArray& sqlState() const { return sqlState_; }

private:
    QByteArray sqlState_;
};

// A connection to a PostgreSQL server through libpq. As on Oracle, a failing statement
// leaves an explicit transaction open with its earlier work: inside one, every statement
// runs under a savepoint that is rolled back when it fails; the savepoint, the statement and
// its release go to the server together, in one round trip. A connection that the server
// dropped is reset on the same handle before the next statement; when it dropped inside the
// caller's transaction, the transaction stays open, failing every statement, until the caller
// ends it, so that no later statement of that unit of work runs on the new session by itself.
// Outside the caller's transactions, queries are declared in a reading transaction of the
// connection's own, so that the server hands over the first rows as soon as it has them. The
// caller never sees it: it commits when its last cursor is closed and before any other
// statement or transaction; only then does the server keep the rest of each open query's
// rows, as they were when the query was opened.
class PgConnection : public Connection {
public:
    // Takes an open handle and sets up the session: text in UTF-8 and dates in ISO order,
    // which this layer reads, and, on a handle of its own, notices kept off any console.
    explicit PgConnection(PgHandle handle);
    ~PgConnection() override;

    Backend backend() const override { return Backend::Postgres; }
    const Dialect& dialect() const override { return dialect_; }
    std::unique_ptr<Cursor> prepare(const NativeStatement& statement) override;
    // Runs the script as it is, with no savepoint of its own, so that savepoint commands in
    // it act on the caller's transaction.
    void exec(const QString& script) override;

    bool inTransaction() const override;

    pg_conn* handle() const { return handle_.get(); }

    // Runs one statement and returns its result; throws PgError with the server's message.
    // In the reading transaction, a statement of a cursor that no other cursor there could
    // lose by its failure runs without a savepoint.
    PgResult run(const QByteArray& sql, const std::vector<PgParam>& params = {},
                 const PgCursor* cursor = nullptr);
    // Runs the requests of a cursor's query in one round trip, as one unit under the same
    // guard as a statement of run, and returns their results in order; throws PgError with
    // the message of the first that failed, after which the server ran none of the rest. When
    // no transaction is open, the reading transaction begins in the same round trip.
    std::vector<PgResult> runReading(std::vector<PgRequest> requests, const PgCursor* cursor);
    // Runs a statement that is no query, after the reading transaction has ended, so that
    // outside the caller's transactions it commits at once.
    PgResult runStatement(const QByteArray& sql, const std::vector<PgParam>& params);
    // Closes a server cursor, or commits the reading transaction when it held the last one.
    void closeCursor(const QByteArray& name);
    // The type the server expects at each parameter marker of sql, as it reads the statement:
    // 0 where the statement leaves a marker's type open, or for every marker when the server
    // cannot read the statement. params give the types of the markers it leaves open. Cached
    // by text once the server has read it.
    std::vector<unsigned> expectedTypes(const QByteArray& sql, const std::vector<PgParam>& params);
    // A cursor name not used before on this connection.
    QByteArray newCursorName();
    // The number of the explicit transaction open now, or 0 outside one.
    int currentTransaction() const;

    void attach(PgCursor* cursor);
    void detach(PgCursor* cursor);

    // Runs before each request this connection sends to the server. Tests set it to make the
    // connection fail at a chosen point of a unit of work.
    std::function<void()> beforeRequest;

protected:
    void beginTransaction() override;
    void commitTransaction() override;
    void rollbackTransaction() override;

private:
    // How a failing request is kept from taking the open transaction down with it.
    enum class Guard { None, AbandonReading, Savepoint };

    Guard guardFor(const PgCursor* cursor) const;
    // Runs the requests as runReading does; the reading transaction begins only with
    // beginReading.
    std::vector<PgResult> runGuarded(std::vector<PgRequest> requests, const PgCursor* cursor,
                                     bool beginReading);
    // Notes the state of the caller's transaction and connects again when the connection
    // dropped, before a request is sent.
    void prepareRequest();
    // Sends the requests in one round trip and returns their results, unchecked: null for a
    // request that could not be sent.
    std::vector<PgResult> sendAll(const std::vector<PgRequest>& requests);
    void resetWhenLost();
    bool lost() const;
    // Throws when the connection dropped inside the caller's transaction, which went with it.
    void requireLiveTransaction() const;
    bool otherCursorsOpen(const PgCursor* cursor) const;
    // Commits the reading transaction, when one is open.
    void endReading();
    // Rolls back the reading transaction after one of its statements failed.
    void abandonReading();
    PgResult send(const QByteArray& sql, const std::vector<PgParam>& params = {});
    PgResult checked(PgResult result) const;
    // Prepares sql as the unnamed statement and describes it, under a savepoint inside a
    // transaction so that a failure leaves the transaction usable.
    PgResult describe(const QByteArray& sql, const std::vector<unsigned>& types);

    PgHandle handle_;
    Dialect dialect_{spelling()};
    int cursorCount_ = 0;
    int transactionCount_ = 0;
    bool reading_ = false;        // the open transaction is the reading transaction
    bool inTransaction_ = false;  // the caller's transaction was open at the last answer
    std::vector<PgCursor*> cursors_;
    QHash<QByteArray, std::vector<unsigned>> expectedTypes_;
    bool sessionReady_ = true;  // false from a reset until the session is set up again
    bool settingUp_ = false;
};

// A connection over a handle that someone else opened and keeps open; see
// db::adoptConnection.
std::unique_ptr<Connection> adoptPostgres(pg_conn* handle);

// The native handle behind a PostgreSQL connection of this layer, to hand to another program.
pg_conn* nativeHandle(Connection& connection);

// The position of the parameter an "indeterminate datatype" error names, or 0 for any other
// error.
int indeterminateParameter(const PgError& error);

// Connects from a parameter list: SERVER NAME is a libpq connection string; DATABASE, USER
// NAME and PASSWORD, when given, override what it says. Throws db::Error with libpq's
// message when the connection fails.
std::unique_ptr<Connection> openPostgres(const QStringList& params);

}  // namespace db::postgres
