// Time to the first 200 rows of the register's list query, through the database layer and
// through the raw SQLite C API running the same native statement on the same connection.
// Prints the layer/raw ratio per number of destinations at the end.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTextStream>
#include <map>
#include <memory>

#include "BenchDatabase.h"
#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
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
        for (query.open(); !query.eof() && rows < kFirstRows; query.next())
            ++rows;
        benchmark::DoNotOptimize(rows);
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
    const db::NativeStatement native = db::Dialect(db::Backend::Sqlite)
                                           .translate(kListQuery.join(QLatin1Char('\n')))
                                           .statements[0];
    const QByteArray sql = native.sql.toUtf8();
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &statement, nullptr) !=
            SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(handle));
            break;
        }
        for (int i = 0; i < native.paramNames.size(); ++i)
            sqlite3_bind_double(
                statement, i + 1,
                native.paramNames[i].compare(QLatin1String("ativo"), Qt::CaseInsensitive) == 0
                    ? kAtivo
                    : kTipo);
        int rows = 0;
        while (rows < kFirstRows && sqlite3_step(statement) == SQLITE_ROW) {
            readRow(statement);
            ++rows;
        }
        sqlite3_finalize(statement);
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
            const bool isLayer = name.find("/layer/") != std::string::npos;
            const std::string size = name.substr(name.rfind('/') + 1);
            (isLayer ? times_[size].first : times_[size].second) = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        auto& out = GetOutputStream();
        out << "\nlayer/raw ratio (time to the first " << kFirstRows << " rows):\n";
        for (const auto& [size, times] : times_)
            if (times.first > 0 && times.second > 0)
                out << "  " << size << " destinations: " << times.first / times.second << "\n";
    }

private:
    std::map<std::string, std::pair<double, double>> times_;  // layer, raw
};

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const auto& [name, function] :
         {std::pair{"list_query/layer", &layer}, std::pair{"list_query/raw", &raw}})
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
