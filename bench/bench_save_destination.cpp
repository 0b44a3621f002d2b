// Time to save a new destination that accepts 200 origins: the register's save (the editor's
// save of the list window's row, with the rules before the post and the origins and codes
// after it, in one transaction) against the same writes as raw statements on the same
// connection, each prepared once: the SQLite C API, and libpq on PostgreSQL when VELTA_TEST_PG
// or --pg names a server. Prints the ratio to raw at the end.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <map>
#include <memory>

#include "RatioReporter.h"
#include "destinations/DestinoAbateModel.h"
#include "destinations/DestinoAbateProcedencias.h"
#include "destinations/U_DestinoAbate.h"
#include "destinations/U_DestinoAbateDetalhe.h"
#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/postgres/PgConnection.h"
#include "platform/db/sqlite/SqliteConnection.h"
#include "schema/Schema.h"
#include "schema/routines/Registration.h"

namespace {

// Number of origin rows seeded into each database and accepted by every save. It is also the
// number of sequence values the setup draws before any destination is created.
constexpr int kOrigins = 200;

// Empty unless VELTA_TEST_PG or a --pg argument sets it in main. When it stays empty, only the
// SQLite benchmarks are registered. SaveDatabase uses it both for the server-level statements and
// for the database connection.
QString postgresServer;

// A fresh database of one backend with the schema and kOrigins active origins (keys 1 to
// kOrigins); a PostgreSQL one is dropped at the end of the run.
class SaveDatabase {
public:
    // A SQLite file lives inside folder_ and goes away with it. A PostgreSQL database is first
    // created through a separate server connection, then connected to. The schema is installed
    // before the origins are inserted, because the inserts need its tables and sequence.
    explicit SaveDatabase(db::Backend backend) : backend_(backend) {
        QStringList params;
        if (backend == db::Backend::Sqlite) {
            params = {
                QStringLiteral("DRIVER=SQLITE"),
                QStringLiteral("DATABASE=") + folder_.filePath(QStringLiteral("save.sqlite"))};
        } else {
            // The process id in the name keeps two runs on the same server from sharing a
            // database.
            name_ = QStringLiteral("velta_bench_save_%1").arg(QCoreApplication::applicationPid());
            onServer(QStringLiteral("CREATE DATABASE %1").arg(name_));
            params = {QStringLiteral("DRIVER=POSTGRES"),
                      QStringLiteral("SERVER NAME=") + postgresServer,
                      QStringLiteral("DATABASE=") + name_};
        }
        connection_ = db::openConnection(params);
        schema::install(*connection_);
        // The statements below are given no connection, so they run on the one adopted here under
        // this name while the object is in scope.
        db::Database database(QStringLiteral("Data_Base"));
        database.adopt(connection_.get());
        db::Statement origins;
        origins.setSql({QStringLiteral("INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, "
                                       "SIGLA, DESCRICAO, TIPO_DESTINO, ATIVO)"),
                        QStringLiteral("VALUES (:id, :sigla, :sigla, 'P', 1)")});
        // Seeds origins with keys 1 to kOrigins and codes P1 to P200. Each has type 'P' and is
        // active.
        for (int id = 1; id <= kOrigins; ++id) {
            origins.param(QStringLiteral("id")).setAsInteger(id);
            origins.param(QStringLiteral("sigla")).setAsString(QStringLiteral("P%1").arg(id));
            origins.execute();
        }
        // Keys of new destinations start after the origins.
        db::Statement sequence;
        sequence.setSql({QStringLiteral("SELECT VELTA_PEC.SQ_DESTINO_ABATE.NEXTVAL FROM DUAL")});
        // Each open draws one value and discards the row. With 200 origins, the first destination
        // key drawn afterwards is the sequence's 201st value.
        for (int id = 0; id < kOrigins; ++id)
            sequence.open();
    }
    // The own connection is closed before the drop is sent. name_ is set only for PostgreSQL, so
    // SQLite needs no drop; its file goes with folder_.
    ~SaveDatabase() {
        connection_.reset();
        if (!name_.isEmpty())
            onServer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name_));
    }

    db::Backend backend() const { return backend_; }
    db::Connection& connection() { return *connection_; }

private:
    // Connects to the server without a DATABASE parameter, because the database being created or
    // dropped cannot be the one connected to. The connection is a temporary released right after
    // the one statement.
    static void onServer(const QString& sql) {
        db::openConnection(
            {QStringLiteral("DRIVER=POSTGRES"), QStringLiteral("SERVER NAME=") + postgresServer})
            ->exec(sql);
    }

    db::Backend backend_;
    QTemporaryDir folder_;
    QString name_;
    std::unique_ptr<db::Connection> connection_;
};

// One database per backend, built on first use and kept until the program exits. The ours and raw
// benchmarks of a backend therefore write into the same database, and destinations accumulate
// across all their iterations.
SaveDatabase& saveDatabase(db::Backend backend) {
    static std::map<db::Backend, std::unique_ptr<SaveDatabase>> databases;
    auto& database = databases[backend];
    if (!database)
        database = std::make_unique<SaveDatabase>(backend);
    return *database;
}

// The register's save: a new destination in the list window, its origin list read and every
// origin accepted (not timed), then the editor's save.
void ours(benchmark::State& state, db::Backend backend) {
    SaveDatabase& saved = saveDatabase(backend);
    // Adopts the shared connection under the name the register's code uses, for as long as this
    // benchmark runs.
    db::Database database(QStringLiteral("Data_Base"));
    database.adopt(&saved.connection());
    auto window = TF_Global_Form5::create<TF_DestinoAbate>();
    window->show();
    db::Query& list = window->MainTable;
    // The editor's save works on the row of whatever query it is pointed at, so it must be aimed
    // at the window's list before the first Grava.
    F_DestinoAbateDetalhe->MainTable = &list;
    DestinoAbateProcedencias& origins = *window->procedencias();
    // Each iteration appends a new destination and loads and marks all origins with the clock
    // paused. Only the editor's save is timed, which matches raw, where only the writes are timed.
    for (auto _ : state) {
        state.PauseTiming();
        list.append();
        list.fieldByName(QStringLiteral("SIGLA")).setAsString(QStringLiteral("D"));
        origins.CarregarProcedencias(
            list.fieldByName(QStringLiteral("ID_DESTINO_ABATE")).asFloat());
        origins.MarcarProcedencias(QStringLiteral("T"));
        state.ResumeTiming();
        F_DestinoAbateDetalhe->Grava();
    }
}

// Raw statements on the native handle, in the backend's own SQL as the layer rewrites it.
class RawSession {
public:
    virtual ~RawSession() = default;
    virtual void exec(const char* sql) = 0;
    // Prepares a statement of the module's dialect; its parameters are bound by name.
    virtual int prepare(const QStringList& sql) = 0;
    // Runs it: rows written, and the first value of the first row read.
    virtual std::pair<qint64, QVariant> run(int statement, const QVariantMap& values) = 0;

protected:
    // The dialect objects are built once, on first call. Only the first translated statement is
    // used, so each module SQL passed here must translate to a single statement.
    static const db::NativeStatement& native(db::Backend backend, const QStringList& sql) {
        static const db::Dialect sqlite(db::spelling(db::Backend::Sqlite));
        static const db::Dialect postgres(db::spelling(db::Backend::Postgres));
        const db::Dialect& dialect = backend == db::Backend::Sqlite ? sqlite : postgres;
        return dialect.translate(sql.join(QLatin1Char('\n'))).statements.front();
    }
    // Matches names case-insensitively because the module SQL may spell a parameter in a different
    // case than the map key. A name not in the map yields a null QVariant, which both sessions
    // send as SQL NULL.
    static QVariant valueOf(const QVariantMap& values, const QString& name) {
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            if (value.key().compare(name, Qt::CaseInsensitive) == 0)
                return value.value();
        return {};
    }
};

// Each prepared statement is kept with its parameter names in binding order. The index prepare
// returns is its position in statements_, and the destructor finalizes all of them.
class RawSqlite : public RawSession {
public:
    explicit RawSqlite(db::Connection& connection)
        : handle_(db::sqlite::nativeHandle(connection)) {}
    ~RawSqlite() override {
        for (const auto& [statement, names] : statements_)
            sqlite3_finalize(statement);
    }

    void exec(const char* sql) override {
        check(sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr));
    }

    int prepare(const QStringList& sql) override {
        const db::NativeStatement& statement = native(db::Backend::Sqlite, sql);
        const QByteArray text = statement.sql.toUtf8();
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(handle_, text.constData(), int(text.size()), &prepared, nullptr));
        statements_.emplace_back(prepared, statement.paramNames);
        return int(statements_.size()) - 1;
    }

    std::pair<qint64, QVariant> run(int index, const QVariantMap& values) override {
        auto& [statement, names] = statements_[index];
        // Binds by position (SQLite counts from 1) in the order of the translated parameter names.
        // Text is bound with SQLITE_TRANSIENT so SQLite copies it before the temporary UTF-8
        // buffer is freed. Every other value is bound as a double, so origin 5 goes in as 5.0.
        for (int i = 0; i < names.size(); ++i) {
            const QVariant value = valueOf(values, names[i]);
            if (value.isNull())
                sqlite3_bind_null(statement, i + 1);
            else if (value.typeId() == QMetaType::QString)
                sqlite3_bind_text(statement, i + 1, value.toString().toUtf8().constData(), -1,
                                  SQLITE_TRANSIENT);
            else
                sqlite3_bind_double(statement, i + 1, value.toDouble());
        }
        // Keeps only column 0 of the first row, as a double, then steps through any remaining rows
        // to finish. Any result other than SQLITE_DONE is not SQLITE_OK, so check throws with the
        // connection's message.
        QVariant first;
        int step = sqlite3_step(statement);
        if (step == SQLITE_ROW)
            first = sqlite3_column_double(statement, 0);
        while (step == SQLITE_ROW)
            step = sqlite3_step(statement);
        if (step != SQLITE_DONE)
            check(step);
        // Resetting makes the same statement runnable on the next call.
        sqlite3_reset(statement);
        // sqlite3_changes counts rows of the latest INSERT, UPDATE or DELETE. An update that
        // matches no pair reports 0, which raw relies on to go on to the insert.
        return {sqlite3_changes(handle_), first};
    }

private:
    void check(int result) {
        if (result != SQLITE_OK)
            throw db::Error(QString::fromUtf8(sqlite3_errmsg(handle_)));
    }

    sqlite3* handle_;
    std::vector<std::pair<sqlite3_stmt*, QStringList>> statements_;
};

// Prepares statements on the server under the names raw_0, raw_1 and so on, one per prepare call,
// and keeps their parameter names in names_. The destructor deallocates every one of them.
class RawPostgres : public RawSession {
public:
    explicit RawPostgres(db::Connection& connection)
        : handle_(db::postgres::nativeHandle(connection)) {}
    ~RawPostgres() override {
        for (int index = 0; index < int(names_.size()); ++index)
            PQclear(PQexec(handle_, qPrintable(QStringLiteral("DEALLOCATE raw_%1").arg(index))));
    }

    void exec(const char* sql) override { check(PQexec(handle_, sql)); }

    int prepare(const QStringList& sql) override {
        const db::NativeStatement& statement = native(db::Backend::Postgres, sql);
        const int index = int(names_.size());
        // No parameter types are given, so the server infers them from the statement.
        check(PQprepare(handle_, qPrintable(QStringLiteral("raw_%1").arg(index)),
                        statement.sql.toUtf8().constData(), 0, nullptr));
        names_.push_back(statement.paramNames);
        return index;
    }

    std::pair<qint64, QVariant> run(int index, const QVariantMap& values) override {
        const QStringList& names = names_[index];
        // Every value is sent as text, so origin 5 is sent as "5". A null leaves its pointer null,
        // which libpq sends as SQL NULL. texts keeps the bytes alive until PQexecPrepared returns.
        std::vector<QByteArray> texts(names.size());
        std::vector<const char*> params(names.size(), nullptr);
        for (int i = 0; i < names.size(); ++i) {
            const QVariant value = valueOf(values, names[i]);
            if (value.isNull())
                continue;
            texts[i] = value.toString().toUtf8();
            params[i] = texts[i].constData();
        }
        PGresult* result = PQexecPrepared(handle_, qPrintable(QStringLiteral("raw_%1").arg(index)),
                                          int(names.size()), params.data(), nullptr, nullptr, 0);
        // PQcmdTuples returns an empty string for commands without a row count, which converts to
        // 0.
        const qint64 rows = QByteArray(PQcmdTuples(result)).toLongLong();
        const QVariant first = PQntuples(result) > 0 && !PQgetisnull(result, 0, 0)
                                   ? QVariant(QByteArray(PQgetvalue(result, 0, 0)).toDouble())
                                   : QVariant();
        // The result is read before check, because check frees it.
        check(result);
        return {rows, first};
    }

private:
    // Copies the message before PQclear, so the result is freed on success and failure alike and
    // callers must not touch it afterwards.
    void check(PGresult* result) {
        const ExecStatusType status = PQresultStatus(result);
        const QString message = QString::fromUtf8(PQresultErrorMessage(result));
        PQclear(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            throw db::Error(message);
    }

    pg_conn* handle_;
    std::vector<QStringList> names_;
};

// The writes of the register's save, written straight: the record, every origin (the update
// that finds no stored pair, a key, the insert) and the check for an origin's codes, in one
// transaction.
void raw(benchmark::State& state, db::Backend backend) {
    SaveDatabase& saved = saveDatabase(backend);
    std::unique_ptr<RawSession> session;
    if (backend == db::Backend::Sqlite)
        session = std::make_unique<RawSqlite>(saved.connection());
    else
        session = std::make_unique<RawPostgres>(saved.connection());
    // The same sequence statement the setup advanced, so raw keys continue after ours' keys in the
    // shared database.
    const int key =
        session->prepare({QStringLiteral("SELECT VELTA_PEC.SQ_DESTINO_ABATE.NEXTVAL FROM DUAL")});
    // The module's own SQL texts for the record, the origin update, the origin key, the origin
    // insert and the origin codes check.
    const int record = session->prepare(destinations::updateSql().insertSql);
    const int update = session->prepare(destinations::procedenciaUpdateSql());
    const int originKey = session->prepare(destinations::procedenciaChaveSql());
    const int insert = session->prepare(destinations::procedenciaInsertSql());
    const int codes = session->prepare(destinations::origemSemSiglasSql());
    QVariantMap values;
    // Starts from the new record defaults plus the code D; only the key is replaced on each
    // iteration.
    for (const destinations::ColumnDefault& each : destinations::newRecordDefaults())
        values.insert(QLatin1String(each.column), each.value);
    values.insert(QStringLiteral("SIGLA"), QStringLiteral("D"));
    for (auto _ : state) {
        state.PauseTiming();
        // The key is drawn with the clock paused, as the append in ours sets its key outside the
        // timed part.
        values.insert(QStringLiteral("ID_DESTINO_ABATE"), session->run(key, {}).second);
        state.ResumeTiming();
        session->exec("BEGIN");
        session->run(record, values);
        // For a new destination no pair is stored yet, so every update changes 0 rows. Each
        // iteration therefore runs 200 updates, 200 key draws and 200 inserts, plus the record and
        // the codes check, inside one BEGIN and COMMIT.
        for (int origin = 1; origin <= kOrigins; ++origin) {
            QVariantMap pair{
                {QStringLiteral("ID_DESTINO_ABATE"), values[QStringLiteral("ID_DESTINO_ABATE")]},
                {QStringLiteral("ID_DESTINO_PROCEDENCIA"), origin},
                {QStringLiteral("PERMITIR"), 1},
                {QStringLiteral("EXIGE_CLASSIFICACAO_CHILE"), 0}};
            if (session->run(update, pair).first > 0)
                continue;
            pair.insert(QStringLiteral("ID_DESTINO_ABATE_PROCEDENCIA"),
                        session->run(originKey, {}).second);
            session->run(insert, pair);
        }
        session->run(codes, values);
        session->exec("COMMIT");
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A --pg value overrides the environment variable. The loop stops one short of argc, so a
    // trailing --pg with no value is ignored.
    postgresServer = qEnvironmentVariable("VELTA_TEST_PG");
    for (int arg = 1; arg + 1 < argc; ++arg)
        if (QByteArray(argv[arg]) == "--pg")
            postgresServer = QString::fromLocal8Bit(argv[arg + 1]);
    benchmark::Initialize(&argc, argv);
    schema::registerWithDatabaseLayer();
    // SQLite always runs; PostgreSQL runs only when a server was named.
    std::vector<std::pair<std::string, db::Backend>> backends{{"sqlite", db::Backend::Sqlite}};
    if (!postgresServer.isEmpty())
        backends.emplace_back("postgres", db::Backend::Postgres);
    for (const auto& [name, backend] : backends) {
        // Names share the prefix save_destination/<backend>/, so the reporter can pair each ours
        // with the raw of the same backend, raw being the reference.
        benchmark::RegisterBenchmark(("save_destination/" + name + "/ours").c_str(), ours, backend)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("save_destination/" + name + "/raw").c_str(), raw, backend)
            ->Unit(benchmark::kMillisecond);
    }
    bench::RatioReporter reporter(
        "ratio of the register's save to the raw writes (" + std::to_string(kOrigins) + " origins)",
        bench::RatioReporter::sideLast, bench::RatioReporter::against({"raw"}));
    try {
        // Any std::exception thrown during the runs, including setup failures in SaveDatabase,
        // ends the program with status 1, skipping Shutdown.
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const std::exception& error) {
        QTextStream(stderr) << "bench_save_destination: " << error.what() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
