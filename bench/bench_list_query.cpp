// Time to the first 200 rows of the register's list query, through the database layer (a
// statement read value by value, and a dataset) and through the raw SQLite C API running the
// same native statement on the same connection. With a PostgreSQL server given (see
// bench::postgresServer), the dataset also on PostgreSQL beside raw libpq: a cursor declared
// in a transaction, 200 rows fetched. Prints the ratios to raw at the end.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTextStream>
#include <memory>

#include "BenchDatabase.h"
#include "RatioReporter.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Statement.h"
#include "platform/db/postgres/PgConnection.h"
#include "platform/db/sqlite/SqliteConnection.h"

using bench::alias;
using bench::benchDatabase;
using bench::kAtivo;
using bench::kListQuery;
using bench::kTipo;

namespace {

constexpr int kFirstRows = 200;

void layer(benchmark::State& state) {
    const int destinations = int(state.range(0));
    benchDatabase(destinations);
    for (auto _ : state) {
        db::Statement query(alias(destinations));
        query.setSql(kListQuery);
        query.param(QStringLiteral("ativo")).setAsFloat(kAtivo);
        query.param(QStringLiteral("tipo")).setAsFloat(kTipo);
        int rows = 0;
        for (query.open(); !query.eof() && rows < kFirstRows; query.next()) {
            // Every value read, as the raw side reads every column.
            for (int column = 0; column < query.fieldCount(); ++column)
                benchmark::DoNotOptimize(query.value(column));
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
}

// The register's way: a dataset whose first packets hold the first 200 rows.
void dataset(benchmark::State& state, db::Backend backend) {
    const int destinations = int(state.range(0));
    benchDatabase(destinations, backend);
    for (auto _ : state) {
        db::Query query(alias(destinations, backend));
        query.setSql(kListQuery);
        query.param(QStringLiteral("ativo")).setAsFloat(kAtivo);
        query.param(QStringLiteral("tipo")).setAsFloat(kTipo);
        query.open();
        benchmark::DoNotOptimize(query.moveTo(kFirstRows - 1));
    }
}

// Reads every column of the current row as the layer does.
void readRow(sqlite3_stmt* statement) {
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER:
                benchmark::DoNotOptimize(sqlite3_column_int64(statement, column));
                break;
            case SQLITE_FLOAT:
                benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
                break;
            case SQLITE_TEXT:
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
                break;
            case SQLITE_BLOB:
                benchmark::DoNotOptimize(sqlite3_column_blob(statement, column));
                break;
        }
    }
}

void raw(benchmark::State& state) {
    const int destinations = int(state.range(0));
    sqlite3* handle = db::sqlite::nativeHandle(benchDatabase(destinations).connection());
    for (auto _ : state) {
        const bench::RawStatement statement(handle, kListQuery, bench::listFilter());
        int rows = 0;
        while (rows < kFirstRows && sqlite3_step(statement.get()) == SQLITE_ROW) {
            readRow(statement.get());
            ++rows;
        }
        benchmark::DoNotOptimize(rows);
    }
}

// The list query as the layer sends it to PostgreSQL, read through a cursor of a transaction
// of its own: the first 200 rows fetched and every value read.
void pgRaw(benchmark::State& state) {
    const int destinations = int(state.range(0));
    PGconn* connection =
        db::postgres::nativeHandle(benchDatabase(destinations, db::Backend::Postgres).connection());
    for (auto _ : state)
        bench::readRawPostgres(connection, kListQuery, bench::listFilter(), kFirstRows);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto add = [](const char* name, auto function) {
        benchmark::RegisterBenchmark(name, function)
            ->Arg(10'000)
            ->Arg(100'000)
            ->Arg(1'000'000)
            ->Unit(benchmark::kMillisecond);
    };
    add("list_query/statement", &layer);
    add("list_query/dataset", [](benchmark::State& state) { dataset(state, db::Backend::Sqlite); });
    add("list_query/raw", &raw);
    if (!bench::postgresServer().isEmpty()) {
        add("list_query/pg_dataset",
            [](benchmark::State& state) { dataset(state, db::Backend::Postgres); });
        add("list_query/pg_raw", &pgRaw);
    }
    // The PostgreSQL side against raw libpq, the rest against raw SQLite.
    bench::RatioReporter reporter(
        "ratio to raw (time to the first " + std::to_string(kFirstRows) + " rows)",
        bench::RatioReporter::sideBeforeSize, [](const std::string& side) {
            return std::vector<std::string>{side.starts_with("pg_") ? "pg_raw" : "raw"};
        });
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const db::Error& error) {
        QTextStream(stderr) << "bench_list_query: " << error.message() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
