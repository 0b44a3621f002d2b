// Opening the register's list query over 1,000,000 destinations and scrolling a grid model
// down to row 100,000: time and heap per fetched row through the database layer, beside the
// raw SQLite C API stepping the same native statement, in one run.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTextStream>

#include "BenchDatabase.h"
#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteConnection.h"
#include "platform/ui/DataGridModel.h"

namespace {

constexpr int kDestinations = 1'000'000;
constexpr int kScrollTo = 100'000;

size_t heapInUse() {
    return mallinfo2().uordblks;
}

void bindFilter(db::Query& query) {
    query.param(QStringLiteral("ativo")).setAsFloat(bench::kAtivo);
    query.param(QStringLiteral("tipo")).setAsFloat(bench::kTipo);
}

void open(benchmark::State& state) {
    const QString alias = bench::alias(kDestinations);
    bench::benchDatabase(kDestinations);
    for (auto _ : state) {
        db::Query query(alias);
        query.setSql(bench::kListQuery);
        bindFilter(query);
        query.open();
        benchmark::DoNotOptimize(query.fetchedRows());
    }
}

void scroll(benchmark::State& state) {
    const QString alias = bench::alias(kDestinations);
    bench::benchDatabase(kDestinations);
    double bytesPerRow = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        db::Query query(alias);
        query.setSql(bench::kListQuery);
        bindFilter(query);
        ui::DataSource source(&query);
        ui::DataGridModel model;
        model.setDataSource(&source);
        query.open();
        // What a view does as the user drags its scroll bar to the end, packet by packet.
        while (model.rowCount() <= kScrollTo && model.canFetchMore(QModelIndex()))
            model.fetchMore(QModelIndex());
        for (int column = 0; column < model.columnCount(); ++column)
            benchmark::DoNotOptimize(model.data(model.index(kScrollTo, column)));
        bytesPerRow = double(heapInUse() - before) / query.fetchedRows();
        model.setDataSource(nullptr);
    }
    state.counters["heap_bytes_per_row"] = bytesPerRow;
}

// The raw side: prepares the native statement and steps `rows` rows, reading every column as
// text, and reports the rows' text size.
void rawSteps(benchmark::State& state, int rows) {
    sqlite3* handle = db::sqlite::nativeHandle(bench::benchDatabase(kDestinations).connection());
    double textBytesPerRow = 0;
    for (auto _ : state) {
        const bench::RawStatement statement(handle, bench::kListQuery, bench::listFilter());
        size_t textBytes = 0;
        int read = 0;
        for (; read < rows && sqlite3_step(statement.get()) == SQLITE_ROW; ++read)
            for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement.get(), column));
                textBytes += size_t(sqlite3_column_bytes(statement.get(), column));
            }
        textBytesPerRow = read ? double(textBytes) / read : 0;
    }
    state.counters["text_bytes_per_row"] = textBytesPerRow;
}

// Opening a query reads its first packet of 100 rows.
void rawOpen(benchmark::State& state) {
    rawSteps(state, 100);
}
void rawScroll(benchmark::State& state) {
    rawSteps(state, kScrollTo + 1);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("grid/open/layer", &open)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("grid/open/raw", &rawOpen)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("grid/scroll_100000/layer", &scroll)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("grid/scroll_100000/raw", &rawScroll)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const db::Error& error) {
        QTextStream(stderr) << "bench_grid_scroll: " << error.message() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
