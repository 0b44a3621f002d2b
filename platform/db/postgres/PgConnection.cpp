#include "PgConnection.h"

#include <libpq-fe.h>

#include <QRegularExpression>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

#include "PgCursor.h"
#include "platform/db/RoleCheck.h"

namespace db::postgres {

namespace {

// Text in UTF-8, dates in ISO order whatever the server's defaults, and backslashes in
// literals taken as they are, as Oracle does. LIKE is case-sensitive on PostgreSQL under
// any collation.
const QString kSessionSettings = QStringLiteral(
    "SET client_encoding TO 'UTF8'; SET DateStyle TO 'ISO, YMD'; "
    "SET standard_conforming_strings TO on");

const QByteArray kSavepoint = "velta_statement";

const QString kTransactionLost = QStringLiteral(
    "The connection to the database was lost and the open transaction with it: nothing of it "
    "was stored");

QString trimmedText(const char* message) {
    return QString::fromUtf8(message).trimmed();
}

bool succeeded(const PGresult* result) {
    switch (PQresultStatus(result)) {
        case PGRES_COMMAND_OK:
        case PGRES_TUPLES_OK:
        case PGRES_EMPTY_QUERY:
            return true;
        default:
            return false;
    }
}

// The text with every occurrence of each secret masked: libpq's messages can quote a
// connection string, and the server's can quote what a statement held.
QString withoutSecrets(QString text, const QStringList& secrets) {
    for (const QString& secret : secrets)
        if (!secret.isEmpty())
            text.replace(secret, QStringLiteral("********"));
    return text;
}

// The password a libpq connection string holds. A string that cannot be read is refused
// without libpq's message, which quotes the string and so perhaps its password.
QString conninfoPassword(const QByteArray& conninfo) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.constData(), &error);
    if (!options) {
        PQfreemem(error);
        throw Error(
            QStringLiteral("The PostgreSQL connection string cannot be read: it must be "
                           "keyword=value pairs or a postgresql:// address"));
    }
    QString password;
    for (const PQconninfoOption* option = options; option->keyword; ++option)
        if (qstrcmp(option->keyword, "password") == 0 && option->val)
            password = QString::fromUtf8(option->val);
    PQconninfoFree(options);
    return password;
}

// The parameters of a request as libpq takes them.
struct ParamArrays {
    explicit ParamArrays(const std::vector<PgParam>& params) {
        for (const PgParam& param : params) {
            types.push_back(param.type);
            values.push_back(param.null ? nullptr : param.data.constData());
            lengths.push_back(int(param.data.size()));
            formats.push_back(param.binary ? 1 : 0);
        }
    }
    int count() const { return int(types.size()); }

    std::vector<Oid> types;
    std::vector<const char*> values;
    std::vector<int> lengths;
    std::vector<int> formats;
};

// Queues one request of a pipeline; false when libpq could not.
bool sendRequest(pg_conn* handle, const PgRequest& request) {
    const ParamArrays params(request.params);
    switch (request.kind) {
        case PgRequest::Prepare:
            return PQsendPrepare(handle, "", request.sql.constData(), params.count(),
                                 params.types.data());
        case PgRequest::Describe:
            return PQsendDescribePrepared(handle, "");
        case PgRequest::Statement:
            break;
    }
    return PQsendQueryParams(handle, request.sql.constData(), params.count(), params.types.data(),
                             params.values.data(), params.lengths.data(), params.formats.data(), 0);
}

// The result of the next request of a pipeline, read to the null that ends it; a dropped
// connection may end it without one.
PgResult nextResult(pg_conn* handle) {
    PgResult result(PQgetResult(handle));
    while (result && PQstatus(handle) != CONNECTION_BAD) {
        PGresult* more = PQgetResult(handle);
        if (!more)
            break;
        PQclear(more);
    }
    return result;
}

// Reads up to the end of a pipeline: the answer to its synchronisation.
void readToSync(pg_conn* handle) {
    for (;;) {
        const PgResult result(PQgetResult(handle));
        if (!result || PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC ||
            PQstatus(handle) == CONNECTION_BAD)
            return;
    }
}

// Notices and warnings are no errors, and the module has no console to print them on.
void ignoreNotice(void*, const char*) {}

}  // namespace

void PgConnCloser::operator()(pg_conn* handle) const {
    if (owned)
        PQfinish(handle);
}

void PgResultClearer::operator()(pg_result* result) const {
    PQclear(result);
}

PgConnection::PgConnection(PgHandle handle) : handle_(std::move(handle)) {
    // The owner of an adopted handle keeps its own notice processor, which this code, perhaps
    // unloaded before the handle is closed, must not replace.
    if (handle_.get_deleter().owned)
        PQsetNoticeProcessor(handle_.get(), ignoreNotice, nullptr);
    exec(kSessionSettings);
}

PgConnection::~PgConnection() {
    for (PgCursor* cursor : cursors_)
        cursor->connectionClosed();
    // An adopted handle goes back to its owner outside any transaction of this layer's.
    try {
        if (PQstatus(handle_.get()) == CONNECTION_OK)
            endReading();
    } catch (const Error&) {
    }
}

std::unique_ptr<Cursor> PgConnection::prepare(const NativeStatement& statement) {
    if (statement.roleCheck)
        return prepareRoleCheck(*this, statement);
    return std::make_unique<PgCursor>(*this, statement);
}

void PgConnection::exec(const QString& script) {
    endReading();
    checked(send(script.toUtf8()));
}

void PgConnection::beginTransaction() {
    endReading();
    checked(send("BEGIN"));
    ++transactionCount_;
}

void PgConnection::commitTransaction() {
    if (lost()) {
        inTransaction_ = false;
        throw Error(kTransactionLost);
    }
    PgResult sent = send("COMMIT");
    // A connection that dropped took the transaction along, whether or not it committed.
    if (lost())
        inTransaction_ = false;
    const PgResult result = checked(std::move(sent));
    // Committing a transaction that an error aborted rolls it back; only the tag says so.
    if (qstrcmp(PQcmdStatus(result.get()), "ROLLBACK") == 0)
        throw Error(
            QStringLiteral("The transaction was rolled back because a statement in it "
                           "failed"));
}

// The server rolled back a transaction whose connection dropped; ending it lets the next
// statement connect again.
void PgConnection::rollbackTransaction() {
    if (lost()) {
        inTransaction_ = false;
        return;
    }
    for (PgCursor* cursor : cursors_)
        cursor->keepRowsThroughRollback(transactionCount_);
    checked(send("ROLLBACK"));
}

bool PgConnection::inTransaction() const {
    if (lost())
        return inTransaction_;
    const PGTransactionStatusType status = PQtransactionStatus(handle_.get());
    return !reading_ && (status == PQTRANS_INTRANS || status == PQTRANS_INERROR);
}

void PgConnection::endReading() {
    if (!reading_)
        return;
    reading_ = false;
    checked(send("COMMIT"));
}

void PgConnection::abandonReading() {
    reading_ = false;
    for (PgCursor* cursor : cursors_)
        cursor->serverCursorLost();
    if (PQstatus(handle_.get()) == CONNECTION_OK &&
        PQtransactionStatus(handle_.get()) != PQTRANS_IDLE)
        send("ROLLBACK");
}

bool PgConnection::otherCursorsOpen(const PgCursor* cursor) const {
    return std::any_of(cursors_.cbegin(), cursors_.cend(), [cursor](const PgCursor* other) {
        return other != cursor && other->holdsServerCursor();
    });
}

// A held cursor outlives the commit, so it is closed in the same round trip.
void PgConnection::closeCursor(const QByteArray& name) {
    if (!reading_ || otherCursorsOpen(nullptr))
        return (void)run("CLOSE " + name);
    reading_ = false;
    checked(send("CLOSE " + name + "; COMMIT"));
}

PgResult PgConnection::runStatement(const QByteArray& sql, const std::vector<PgParam>& params) {
    endReading();
    return run(sql, params);
}

PgResult PgConnection::run(const QByteArray& sql, const std::vector<PgParam>& params,
                           const PgCursor* cursor) {
    return std::move(runGuarded({{sql, params}}, cursor, false).front());
}

std::vector<PgResult> PgConnection::runReading(std::vector<PgRequest> requests,
                                               const PgCursor* cursor) {
    return runGuarded(std::move(requests), cursor, true);
}

PgConnection::Guard PgConnection::guardFor(const PgCursor* cursor) const {
    if (!reading_ && PQtransactionStatus(handle_.get()) != PQTRANS_INTRANS)
        return Guard::None;
    if (reading_ && cursor && !otherCursorsOpen(cursor))
        return Guard::AbandonReading;
    return Guard::Savepoint;
}

std::vector<PgResult> PgConnection::runGuarded(std::vector<PgRequest> requests,
                                               const PgCursor* cursor, bool beginReading) {
    prepareRequest();
    const bool begin = beginReading && PQtransactionStatus(handle_.get()) == PQTRANS_IDLE;
    if (begin)
        reading_ = true;
    const Guard guard = guardFor(cursor);
    if (guard == Guard::Savepoint) {
        requests.insert(requests.begin(), {"SAVEPOINT " + kSavepoint});
        requests.push_back({"RELEASE SAVEPOINT " + kSavepoint});
    }
    if (begin)
        requests.insert(requests.begin(), {"BEGIN"});
    std::vector<PgResult> results = sendAll(requests);
    const bool failed = !std::all_of(results.cbegin(), results.cend(), [](const PgResult& result) {
        return succeeded(result.get());
    });
    if (failed && guard == Guard::AbandonReading)
        abandonReading();
    // The first failure is the one to report: the statement's own error.
    if (failed && guard == Guard::Savepoint &&
        PQtransactionStatus(handle_.get()) == PQTRANS_INERROR)
        send("ROLLBACK TO SAVEPOINT " + kSavepoint + "; RELEASE SAVEPOINT " + kSavepoint);
    for (PgResult& result : results)
        result = checked(std::move(result));
    const int leading = (begin ? 1 : 0) + (guard == Guard::Savepoint ? 1 : 0);
    results.erase(results.begin(), results.begin() + leading);
    if (guard == Guard::Savepoint)
        results.pop_back();
    return results;
}

std::vector<unsigned> PgConnection::expectedTypes(const QByteArray& sql,
                                                  const std::vector<PgParam>& params) {
    constexpr qsizetype kCacheLimit = 2000;
    auto found = expectedTypes_.constFind(sql);
    if (found != expectedTypes_.constEnd())
        return *found;
    std::vector<unsigned> types(params.size(), 0);
    std::vector<bool> open(params.size(), false);
    std::vector<unsigned> expected(params.size(), 0);
    // Each round settles one marker the statement leaves open, so it ends.
    for (size_t round = 0; round <= params.size(); ++round) {
        PgResult description;
        try {
            description = describe(sql, types);
        } catch (const PgError& error) {
            const int position = indeterminateParameter(error);
            if (position < 1 || size_t(position) > params.size() || open[position - 1])
                break;
            open[position - 1] = true;
            types[position - 1] = params[position - 1].type ? params[position - 1].type : TextOid;
            continue;
        }
        for (size_t i = 0; i < params.size(); ++i)
            expected[i] = open[i] ? 0 : PQparamtype(description.get(), int(i));
        if (expectedTypes_.size() >= kCacheLimit)
            expectedTypes_.clear();
        expectedTypes_.insert(sql, expected);
        break;
    }
    return expected;
}

PgResult PgConnection::describe(const QByteArray& sql, const std::vector<unsigned>& types) {
    std::vector<PgParam> typed(types.size());
    for (size_t i = 0; i < types.size(); ++i)
        typed[i].type = types[i];
    return std::move(runGuarded({{sql, typed, PgRequest::Prepare}, {{}, {}, PgRequest::Describe}},
                                nullptr, false)
                         .back());
}

int indeterminateParameter(const PgError& error) {
    static const QRegularExpression parameter(QStringLiteral("\\$(\\d+)"));
    if (error.sqlState() != "42P18")  // indeterminate_datatype
        return 0;
    return parameter.match(error.message()).captured(1).toInt();
}

QByteArray PgConnection::newCursorName() {
    return "velta_cursor_" + QByteArray::number(++cursorCount_);
}

int PgConnection::currentTransaction() const {
    return inTransaction() ? transactionCount_ : 0;
}

void PgConnection::attach(PgCursor* cursor) {
    cursors_.push_back(cursor);
}

void PgConnection::detach(PgCursor* cursor) {
    std::erase(cursors_, cursor);
}

// The statement that met the dropped connection has failed with it; the next one resets the
// same handle, which may be the host's, so that work can go on once the server is back.
// A session whose setting up failed is reset again, until it is set up whole.
void PgConnection::resetWhenLost() {
    if (settingUp_ || (sessionReady_ && !lost()))
        return;
    requireLiveTransaction();
    sessionReady_ = false;
    reading_ = false;
    PQreset(handle_.get());
    if (PQstatus(handle_.get()) != CONNECTION_OK)
        throw Error(trimmedText(PQerrorMessage(handle_.get())));
    const QScopedValueRollback<bool> settingUp(settingUp_, true);
    exec(kSessionSettings);
    if (afterReset)
        afterReset();
    sessionReady_ = true;
}

bool PgConnection::lost() const {
    return PQstatus(handle_.get()) == CONNECTION_BAD;
}

void PgConnection::requireLiveTransaction() const {
    if (lost() && inTransaction_)
        throw Error(kTransactionLost);
}

// Whether the caller's transaction is open is noted before each request, to be known still
// once the connection has dropped.
void PgConnection::prepareRequest() {
    if (!lost())
        inTransaction_ = inTransaction();
    resetWhenLost();
}

// Without parameters the text may hold several statements.
PgResult PgConnection::send(const QByteArray& sql, const std::vector<PgParam>& params) {
    prepareRequest();
    if (beforeRequest)
        beforeRequest();
    if (params.empty())
        return PgResult(PQexec(handle_.get(), sql.constData()));
    const ParamArrays arrays(params);
    return PgResult(PQexecParams(handle_.get(), sql.constData(), arrays.count(),
                                 arrays.types.data(), arrays.values.data(), arrays.lengths.data(),
                                 arrays.formats.data(), 0));
}

// Several requests go in pipeline mode: sent together and answered together. After a request
// that fails, the server skips the rest up to the pipeline's end.
std::vector<PgResult> PgConnection::sendAll(const std::vector<PgRequest>& requests) {
    std::vector<PgResult> results;
    if (requests.size() == 1 && requests.front().kind == PgRequest::Statement) {
        results.push_back(send(requests.front().sql, requests.front().params));
        return results;
    }
    prepareRequest();
    if (beforeRequest)
        beforeRequest();
    pg_conn* handle = handle_.get();
    results.resize(requests.size());
    if (!PQenterPipelineMode(handle))
        return results;
    size_t sent = 0;
    while (sent < requests.size() && sendRequest(handle, requests[sent]))
        ++sent;
    if (PQpipelineSync(handle)) {
        for (size_t i = 0; i < sent; ++i)
            results[i] = nextResult(handle);
        readToSync(handle);
    }
    PQexitPipelineMode(handle);
    return results;
}

PgResult PgConnection::checked(PgResult result) const {
    if (succeeded(result.get()))
        return result;
    QString message = result ? trimmedText(PQresultErrorMessage(result.get())) : QString();
    if (message.isEmpty())
        message = trimmedText(PQerrorMessage(handle_.get()));
    if (message.isEmpty())
        message = QStringLiteral("The database server gave no answer");
    message = withoutSecrets(message, {QString::fromUtf8(PQpass(handle_.get()))});
    throw PgError(message, QByteArray(PQresultErrorField(result.get(), PG_DIAG_SQLSTATE)));
}

std::unique_ptr<Connection> adoptPostgres(pg_conn* handle) {
    if (PQstatus(handle) != CONNECTION_OK)
        throw Error(QStringLiteral("The database handle is not connected"));
    return std::make_unique<PgConnection>(PgHandle(handle, PgConnCloser{false}));
}

pg_conn* nativeHandle(Connection& connection) {
    auto* postgres = dynamic_cast<PgConnection*>(&connection);
    if (!postgres)
        throw Error(QStringLiteral("Not a PostgreSQL connection"));
    return postgres->handle();
}

std::unique_ptr<Connection> openPostgres(const QStringList& params) {
    // The connection string goes first, as a database name that libpq expands; the settings
    // after it override what it says.
    std::vector<std::pair<const char*, QByteArray>> settings = {
        {"dbname", paramValue(params, QStringLiteral("SERVER NAME")).toUtf8()}};
    const QStringList secrets = {conninfoPassword(settings.front().second),
                                 paramValue(params, QStringLiteral("PASSWORD"))};
    const std::pair<const char*, QString> overrides[] = {{"dbname", QStringLiteral("DATABASE")},
                                                         {"user", QStringLiteral("USER NAME")},
                                                         {"password", QStringLiteral("PASSWORD")}};
    for (const auto& [keyword, name] : overrides) {
        const QString value = paramValue(params, name);
        if (!value.isEmpty())
            settings.emplace_back(keyword, value.toUtf8());
    }
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    for (const auto& [keyword, value] : settings) {
        keywords.push_back(keyword);
        values.push_back(value.constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);

    PgHandle handle(PQconnectdbParams(keywords.data(), values.data(), 1));
    if (!handle)
        throw Error(QStringLiteral("Out of memory while connecting to the database"));
    if (PQstatus(handle.get()) != CONNECTION_OK)
        throw Error(withoutSecrets(trimmedText(PQerrorMessage(handle.get())), secrets));
    return std::make_unique<PgConnection>(std::move(handle));
}

}  // namespace db::postgres
