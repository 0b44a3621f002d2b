#include "SqliteConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "SqliteFunctions.h"
#include "SqliteSpelling.h"
#include "StatementCache.h"
#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/RoleCheck.h"
#include "platform/db/Value.h"

namespace db::sqlite {

namespace {

std::vector<ConnectionSetup>& connectionSetups() {
    static std::vector<ConnectionSetup> setups;
    return setups;
}

[[noreturn]] void raise(sqlite3* db) {
    throw Error(QString::fromUtf8(sqlite3_errmsg(db)));
}

bool isBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY;
}

// How a connection waits for another's write lock: a short, even pause between tries, for a
// minute at most. SQLite's own timeout pauses up to 100 ms between tries, and under load a
// second writer that takes the lock again soon after each commit can keep winning for longer
// than any such timeout, though every transaction is short.
constexpr int kLockPauseMs = 2;
constexpr int kLockTries = 30000;

int waitForLock(void*, int tries) {
    if (tries >= kLockTries)
        return 0;
    sqlite3_sleep(kLockPauseMs);
    return 1;
}

// The field type a declared column type stands for, as Oracle's types read.
FieldType declaredType(const char* declared) {
    const QString type = QString::fromLatin1(declared).toUpper();
    if (type.contains(QLatin1String("CHAR")))
        return FieldType::String;
    if (type.contains(QLatin1String("CLOB")) || type.contains(QLatin1String("TEXT")))
        return FieldType::Memo;
    if (type.contains(QLatin1String("DATE")) || type.contains(QLatin1String("TIME")))
        return FieldType::DateTime;
    if (type.contains(QLatin1String("BLOB")))
        return FieldType::Blob;
    if (type.contains(QLatin1String("INT")))
        return FieldType::Integer;
    return FieldType::Float;
}

// Functions registered on a connection, by name and number of arguments.
using FunctionList = std::vector<std::pair<QByteArray, int>>;

// The functions the application registered on a connection, SQLite's own left out.
FunctionList registeredFunctions(sqlite3* db) {
    FunctionList functions;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, narg FROM pragma_function_list WHERE builtin = 0", -1,
                           &stmt, nullptr) != SQLITE_OK)
        raise(db);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        functions.emplace_back(
            QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))).toUpper(),
            sqlite3_column_int(stmt, 1));
    sqlite3_finalize(stmt);
    return functions;
}

class SqliteCursor;

// The cursors open on each handle, whichever connection of this layer prepared them. A cursor
// part-way through a query holds a read of the database, and SQLite cannot turn a handle's
// read into a write while another connection writes, or once another has written since the
// read began: it fails at once with "database is locked" instead of waiting. A write that
// meets this has the handle's readers let go of the database and tries again.
class Readers {
public:
    static void add(sqlite3* db, SqliteCursor* cursor);
    static void remove(sqlite3* db, SqliteCursor* cursor);
    // Every cursor of db part-way through a query reads its remaining rows into memory and
    // lets go of the database; false when none was reading.
    static bool release(sqlite3* db);

private:
    static std::mutex mutex_;
    static std::unordered_multimap<sqlite3*, SqliteCursor*> cursors_;
};

std::mutex Readers::mutex_;
std::unordered_multimap<sqlite3*, SqliteCursor*> Readers::cursors_;

class SqliteCursor : public Cursor {
public:
    // A column is a date when it is declared one or is a date expression of the statement;
    // any other text, whatever it looks like, is text.
    // A cursor of a connection's cache gives its statement back to the cache when it goes,
    // unless the connection went first.
    SqliteCursor(sqlite3* db, sqlite3_stmt* stmt, const QList<int>& dateColumns,
                 std::weak_ptr<StatementCache> cache = {}, QByteArray sql = {})
        : db_(db),
          stmt_(stmt),
          cache_(std::move(cache)),
          sql_(std::move(sql)),
          dateColumns_(dateColumns) {
        describe();
        Readers::add(db_, this);
    }
    ~SqliteCursor() override {
        Readers::remove(db_, this);
        if (const std::shared_ptr<StatementCache> cache = cache_.lock())
            cache->keep(std::move(sql_), stmt_);
        else
            sqlite3_finalize(stmt_);
    }
    SqliteCursor(const SqliteCursor&) = delete;
    SqliteCursor& operator=(const SqliteCursor&) = delete;

    void bind(int position, const QVariant& value) override {
        if (executed_)
            reset();
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(stmt_, position);
        } else if (value.typeId() == QMetaType::Double) {
            rc = sqlite3_bind_double(stmt_, position, value.toDouble());
        } else if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int ||
                   value.typeId() == QMetaType::Bool) {
            rc = sqlite3_bind_int64(stmt_, position, value.toLongLong());
        } else if (value.typeId() == QMetaType::QByteArray) {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(stmt_, position, bytes.constData(), bytes.size(),
                                     SQLITE_TRANSIENT);
        } else {
            const QString text = value.typeId() == QMetaType::QDateTime
                                     ? isoDateTime(value.toDateTime())
                                     : value.toString();
            const QByteArray utf8 = text.toUtf8();
            rc = sqlite3_bind_text64(stmt_, position, utf8.constData(), utf8.size(),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        if (rc != SQLITE_OK)
            raise(db_);
    }

    void execute() override {
        if (executed_)
            reset();
        executed_ = true;
        pending_ = step(stepWriting());
        if (sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 0) != reprepared_)
            describe();
        rowsAffected_ = sqlite3_stmt_readonly(stmt_) ? 0 : sqlite3_changes64(db_);
    }

    bool fetch() override {
        if (released_) {
            onRow_ = !rest_.empty();
            if (onRow_) {
                current_ = std::move(rest_.front());
                rest_.pop_front();
            }
            return onRow_;
        }
        if (pending_) {
            pending_ = false;
            return onRow_ = true;
        }
        onRow_ = onRow_ && step();
        return onRow_;
    }

    // A query part-way through its rows reads the rest into memory and resets its statement,
    // which lets go of the database; its rows stay those of the read it began with. False
    // when it was not reading.
    bool letGo() {
        if (released_ || !sqlite3_stmt_busy(stmt_) || !sqlite3_stmt_readonly(stmt_))
            return false;
        if (onRow_)
            current_ = storedRow();
        for (bool row = pending_ || step(); row; row = step())
            rest_.push_back(storedRow());
        sqlite3_reset(stmt_);
        pending_ = false;
        released_ = true;
        return true;
    }

    int columnCount() const override { return int(declared_.size()); }

    QString columnName(int column) const override {
        return QString::fromUtf8(sqlite3_column_name(stmt_, column));
    }

    FieldType columnType(int column) const override {
        if (declared_[column] != FieldType::Unknown || !onRow_)
            return declared_[column];
        if (released_)
            return valueType(current_[column]);
        switch (sqlite3_column_type(stmt_, column)) {
            case SQLITE_INTEGER:
                return FieldType::Integer;
            case SQLITE_FLOAT:
                return FieldType::Float;
            case SQLITE_BLOB:
                return FieldType::Blob;
            case SQLITE_TEXT:
                return FieldType::String;
            default:
                return FieldType::Unknown;
        }
    }

    QVariant value(int column) const override {
        if (!onRow_)
            return QVariant();
        return released_ ? current_[column] : storedValue(column);
    }

    // The same decisions as value(), writing the stored bytes straight into the row.
    void packRow(PackedRow::Builder& row) const override {
        if (released_)
            return Cursor::packRow(row);
        for (int column = 0; column < columnCount(); ++column) {
            const int storage = sqlite3_column_type(stmt_, column);
            if (!onRow_ || storage == SQLITE_NULL) {
                row.addNull();
                continue;
            }
            switch (declared_[column]) {
                case FieldType::Integer:
                    row.addInteger(sqlite3_column_int64(stmt_, column));
                    continue;
                case FieldType::Float:
                    if (storage == SQLITE_TEXT)
                        addText(row, column);
                    else
                        row.addFloat(sqlite3_column_double(stmt_, column));
                    continue;
                case FieldType::DateTime:
                    row.addDateTime(parseIsoDateTime(text(column)));
                    continue;
                case FieldType::Blob:
                    row.addBlob(static_cast<const char*>(sqlite3_column_blob(stmt_, column)),
                                size_t(sqlite3_column_bytes(stmt_, column)));
                    continue;
                case FieldType::String:
                case FieldType::Memo:
                    addText(row, column);
                    continue;
                case FieldType::Unknown:
                    row.add(value(column));
                    continue;
            }
        }
    }

    qint64 rowsAffected() const override { return rowsAffected_; }

private:
    // The value of a column of the row the statement stands on.
    QVariant storedValue(int column) const {
        const int storage = sqlite3_column_type(stmt_, column);
        if (storage == SQLITE_NULL)
            return QVariant();
        switch (declared_[column]) {
            case FieldType::Integer:
                return qlonglong(sqlite3_column_int64(stmt_, column));
            case FieldType::Float:
                return numeric(column);
            case FieldType::DateTime:
                return parseIsoDateTime(text(column));
            case FieldType::Blob:
                return blob(column);
            case FieldType::String:
            case FieldType::Memo:
                return text(column);
            case FieldType::Unknown:
                break;
        }
        // An expression column: its value's own storage class decides.
        switch (storage) {
            case SQLITE_INTEGER:
                return qlonglong(sqlite3_column_int64(stmt_, column));
            case SQLITE_FLOAT:
                return sqlite3_column_double(stmt_, column);
            case SQLITE_BLOB:
                return blob(column);
            default:
                return text(column);
        }
    }

    // The columns' types. SQLite compiles a statement again when the schema has changed
    // since it was prepared, and its columns may have changed with it.
    void describe() {
        reprepared_ = sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 0);
        declared_.clear();
        for (int i = 0; i < sqlite3_column_count(stmt_); ++i) {
            const char* declared = sqlite3_column_decltype(stmt_, i);
            declared_.push_back(declared                   ? declaredType(declared)
                                : dateColumns_.contains(i) ? FieldType::DateTime
                                                           : FieldType::Unknown);
        }
    }

    // Makes the statement ready to run again, keeping its bound values.
    void reset() {
        sqlite3_reset(stmt_);
        executed_ = pending_ = onRow_ = released_ = false;
        current_.clear();
        rest_.clear();
    }

    bool step() { return step(sqlite3_step(stmt_)); }
    bool step(int rc) {
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        raise(db_);
    }

    // The first step. A write outside a transaction that finds a read of this handle in the
    // way runs again once the readers have let go: refused at its start, it wrote nothing.
    int stepWriting() {
        const int rc = sqlite3_step(stmt_);
        if (!isBusy(rc) || sqlite3_stmt_readonly(stmt_) || !sqlite3_get_autocommit(db_) ||
            !Readers::release(db_))
            return rc;
        sqlite3_reset(stmt_);
        return sqlite3_step(stmt_);
    }

    std::vector<QVariant> storedRow() const {
        std::vector<QVariant> row(declared_.size());
        for (int column = 0; column < columnCount(); ++column)
            row[column] = storedValue(column);
        return row;
    }

    static FieldType valueType(const QVariant& value) {
        switch (value.typeId()) {
            case QMetaType::LongLong:
                return FieldType::Integer;
            case QMetaType::Double:
                return FieldType::Float;
            case QMetaType::QByteArray:
                return FieldType::Blob;
            case QMetaType::QString:
                return FieldType::String;
            default:
                return FieldType::Unknown;
        }
    }

    void addText(PackedRow::Builder& row, int column) const {
        const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        row.addText(utf8, size_t(sqlite3_column_bytes(stmt_, column)));
    }

    QByteArray blob(int column) const {
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt_, column)),
                          sqlite3_column_bytes(stmt_, column));
    }

    QString text(int column) const {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column)),
                                 sqlite3_column_bytes(stmt_, column));
    }

    // A number column read as Oracle numbers are: a float; text that is no number stays text.
    QVariant numeric(int column) const {
        if (sqlite3_column_type(stmt_, column) == SQLITE_TEXT)
            return text(column);
        return sqlite3_column_double(stmt_, column);
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_;
    std::weak_ptr<StatementCache> cache_;
    QByteArray sql_;
    QList<int> dateColumns_;
    int reprepared_ = 0;
    std::vector<FieldType> declared_;
    bool executed_ = false;
    bool pending_ = false;
    bool onRow_ = false;
    qint64 rowsAffected_ = 0;
    // After letGo(): the current row and the ones still to come.
    bool released_ = false;
    std::vector<QVariant> current_;
    std::deque<std::vector<QVariant>> rest_;
};

void Readers::add(sqlite3* db, SqliteCursor* cursor) {
    const std::lock_guard lock(mutex_);
    cursors_.emplace(db, cursor);
}

void Readers::remove(sqlite3* db, SqliteCursor* cursor) {
    const std::lock_guard lock(mutex_);
    auto [first, last] = cursors_.equal_range(db);
    cursors_.erase(
        std::find_if(first, last, [&](const auto& each) { return each.second == cursor; }));
}

bool Readers::release(sqlite3* db) {
    const std::lock_guard lock(mutex_);
    bool released = false;
    auto [first, last] = cursors_.equal_range(db);
    for (auto each = first; each != last; ++each)
        released = each->second->letGo() || released;
    return released;
}

class SqliteConnection : public Connection {
public:
    // An owned connection closes its handle when it goes; an adopted one leaves it open.
    SqliteConnection(sqlite3* db, const QString& user, bool owned)
        : db_(db),
          user_(user.toUtf8()),
          dialect_(spelling()),
          owned_(owned),
          statements_(std::make_shared<StatementCache>()) {}
    ~SqliteConnection() override {
        statements_->clear();
        extensions_.clear();
        removeFunctions(added_);
        if (owned_)
            sqlite3_close_v2(db_);
    }

    void configure() {
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        sqlite3_busy_handler(db_, &waitForLock, nullptr);
        // Temporary storage in memory: while a savepoint is open (a unit of work inside a
        // transaction), every statement's own journal adds to the savepoint's, and past 64 KiB
        // SQLite moves it to a temporary file: a save of a few hundred rows then wrote that
        // file thousands of times.
        exec(
            QStringLiteral("PRAGMA foreign_keys = ON; PRAGMA case_sensitive_like = ON; "
                           "PRAGMA journal_mode = WAL; PRAGMA temp_store = MEMORY;"));
        registerFunctions(true);
    }

    // On a handle someone else opened, the owner's settings stay as they are. The functions
    // the register's statements need are registered when the handle lacks them (a host
    // built on this layer has registered them already, with the state of its session),
    // and removed again when this connection goes, so that the handle never calls into
    // code that may be unloaded by then. SQLite's own UPPER and LOWER are kept: once
    // replaced, they could not be given back to the owner.
    void configureAdopted() {
        const FunctionList before = registeredFunctions(db_);
        if (std::ranges::all_of(layerFunctions(), [&](const auto& function) {
                return std::ranges::count(before, function) > 0;
            }))
            return;
        registerFunctions(false);
        for (const auto& function : registeredFunctions(db_))
            if (std::ranges::count(before, function) == 0)
                added_.push_back(function);
    }

    // The functions every connection of this layer registers, asked of a scratch connection.
    // The answer is kept until a setup is added, since a setup adds functions too.
    static FunctionList layerFunctions() {
        static std::mutex mutex;
        static std::size_t setupsAsked = 0;
        static FunctionList functions;
        const std::lock_guard lock(mutex);
        if (functions.empty() || setupsAsked != connectionSetups().size()) {
            sqlite3* scratch = nullptr;
            sqlite3_open_v2(":memory:", &scratch, SQLITE_OPEN_READWRITE, nullptr);
            SqliteConnection connection(scratch, QStringLiteral("VELTA"), true);
            connection.registerFunctions(true);
            functions = registeredFunctions(scratch);
            setupsAsked = connectionSetups().size();
        }
        return functions;
    }

    sqlite3* handle() const { return db_; }

    Backend backend() const override { return Backend::Sqlite; }
    const Dialect& dialect() const override { return dialect_; }

    std::unique_ptr<Cursor> prepare(const NativeStatement& statement) override {
        if (statement.roleCheck)
            return prepareRoleCheck(*this, statement);
        QByteArray sql = statement.sql.toUtf8();
        sqlite3_stmt* stmt = statements_->take(sql);
        if (!stmt &&
            sqlite3_prepare_v2(db_, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK)
            raise(db_);
        if (!stmt)
            throw Error(QStringLiteral("Empty SQL statement"));
        return std::make_unique<SqliteCursor>(db_, stmt, statement.dateColumns, statements_,
                                              std::move(sql));
    }

    void exec(const QString& script) override {
        char* message = nullptr;
        if (sqlite3_exec(db_, script.toUtf8().constData(), nullptr, nullptr, &message) == SQLITE_OK)
            return;
        const QString text = QString::fromUtf8(message);
        sqlite3_free(message);
        throw Error(text);
    }

    bool inTransaction() const override { return !sqlite3_get_autocommit(db_); }

protected:
    // Immediate: the write lock is taken, waiting for it, before any read.
    // A deferred transaction that reads first cannot wait for it later, nor can a begin while
    // a cursor of the handle is part-way through a query: the readers let go, and it waits.
    void beginTransaction() override {
        if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK)
            return;
        if (!isBusy(sqlite3_errcode(db_)) || !Readers::release(db_))
            raise(db_);
        exec(QStringLiteral("BEGIN IMMEDIATE"));
    }
    void commitTransaction() override { exec(QStringLiteral("COMMIT")); }
    void rollbackTransaction() override { exec(QStringLiteral("ROLLBACK")); }

private:
    // Registers the layer's functions, then runs every connection setup.
    void registerFunctions(bool replaceBuiltins) {
        registerOracleFunctions(db_, &user_, statements_.get(), replaceBuiltins);
        for (const ConnectionSetup& setup : connectionSetups())
            extensions_.push_back(setup(db_, QString::fromUtf8(user_)));
    }

    void removeFunctions(const FunctionList& functions) {
        for (const auto& [name, argumentCount] : functions)
            sqlite3_create_function_v2(db_, name.constData(), argumentCount, SQLITE_UTF8, nullptr,
                                       nullptr, nullptr, nullptr, nullptr);
    }

    sqlite3* db_;
    QByteArray user_;
    Dialect dialect_;
    bool owned_;
    std::shared_ptr<StatementCache> statements_;
    FunctionList added_;
    std::vector<std::unique_ptr<ConnectionExtension>> extensions_;
};

QString sessionUserName(const QString& userName) {
    QString user = userName.trimmed();
    if (user.isEmpty())
        user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QStringLiteral("VELTA");
    return user.toUpper();
}

}  // namespace

void addConnectionSetup(ConnectionSetup setup) {
    connectionSetups().push_back(std::move(setup));
}

std::unique_ptr<Connection> openSqlite(const QString& path, const QString& userName) {
    if (path.trimmed().isEmpty())
        throw Error(QStringLiteral("No SQLite database file given"));
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.toUtf8().constData(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
        sqlite3_close_v2(db);
        throw Error(QStringLiteral("Cannot open %1: %2").arg(path, message));
    }
    auto connection = std::make_unique<SqliteConnection>(db, sessionUserName(userName), true);
    connection->configure();
    return connection;
}

std::unique_ptr<Connection> adoptSqlite(sqlite3* db) {
    auto connection = std::make_unique<SqliteConnection>(db, sessionUserName(QString()), false);
    connection->configureAdopted();
    return connection;
}

sqlite3* nativeHandle(Connection& connection) {
    auto* sqlite = dynamic_cast<SqliteConnection*>(&connection);
    if (!sqlite)
        throw Error(QStringLiteral("Not an SQLite connection"));
    return sqlite->handle();
}

}  // namespace db::sqlite
