// Time to the first 200 rows of the register's list query, through the database layer (a
// statement read value by value, and a dataset) and through the raw SQLite C API running the
// same native statement on the same connection. Prints the ratios to raw at the end.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTextStream>
#include <map>
#include <memory>

#include "BenchDatabase.h"
#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Statement.h"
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
void dataset(benchmark::State& state) {
    const int destinations = int(state.range(0));
    benchDatabase(destinations);
    for (auto _ : state) {
        db::Query query(alias(destinations));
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

// The console report, followed by the layer/raw ratio of each size.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const std::string name = run.benchmark_name();
            const size_t sizeAt = name.rfind('/');
            const size_t kindAt = name.rfind('/', sizeAt - 1) + 1;
            times_[name.substr(sizeAt + 1)][name.substr(kindAt, sizeAt - kindAt)] =
                run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        auto& out = GetOutputStream();
        out << "\nratio to raw (time to the first " << kFirstRows << " rows):\n";
        for (const auto& [size, times] : times_)
            for (const auto& [kind, time] : times)
                if (kind != "raw" && times.contains("raw"))
                    out << "  " << kind << ", " << size
                        << " destinations: " << time / times.at("raw") << "\n";
    }

private:
    std::map<std::string, std::map<std::string, double>> times_;  // size -> kind -> time
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const auto& [name, function] :
         {std::pair{"list_query/statement", &layer}, std::pair{"list_query/dataset", &dataset},
          std::pair{"list_query/raw", &raw}})
        benchmark::RegisterBenchmark(name, function)
            ->Arg(10'000)
            ->Arg(100'000)
            ->Arg(1'000'000)
            ->Unit(benchmark::kMillisecond);
    RatioReporter reporter;
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const db::Error& error) {
        QTextStream(stderr) << "bench_list_query: " << error.message() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
