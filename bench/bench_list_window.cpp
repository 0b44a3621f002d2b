// The destination list window over a generated register: opened and first painted, and
// ordered by a click on the "Sigla" title and its grid painted again. Beside each, the raw SQLite C
// API runs the same statements with the same parameters and reads the rows the window reads (the
// first packet of each query), in one run; beside opening, the open window is also painted;
// beside the title click, its first packet is also painted in a bare table view.
// With a PostgreSQL server given (see bench::postgresServer), the same on PostgreSQL beside
// raw libpq, the list read through a cursor in a transaction of its own. Two register sizes
// show what grows with the table. Prints the ratios to the yardsticks at the end.

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTextStream>
#include <functional>
#include <vector>

#include "BareTable.h"
#include "BenchDatabase.h"
#include "ListWindow.h"
#include "RatioReporter.h"
#include "destinations/DestinoAbateModel.h"
#include "destinations/U_DestinoAbate.h"
#include "framework/SqlText.h"
#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/postgres/PgConnection.h"
#include "platform/db/sqlite/SqliteConnection.h"
#include "platform/ui/DbGrid.h"

namespace {

constexpr int kPacket = 100;  // the rows a query reads when it opens
constexpr int kSiglaColumn = 0;

std::unique_ptr<TF_DestinoAbate> openWindow() {
    auto window = TF_Global_Form5::create<TF_DestinoAbate>();
    window->show();
    benchmark::DoNotOptimize(window->grab());
    return window;
}

// Closing the window is left out of the timing: the goal is its opening.
void windowOpen(benchmark::State& state, db::Backend backend) {
    bench::Session session(int(state.range(0)), backend);
    for (auto _ : state) {
        auto window = openWindow();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    if (session.failure)
        state.SkipWithError(session.failure->c_str());
}

void windowTitleClick(benchmark::State& state, db::Backend backend) {
    bench::Session session(int(state.range(0)), backend);
    const auto window = openWindow();
    for (auto _ : state) {
        window->CliqueTitulo(*window->DBGrid1(), kSiglaColumn);
        benchmark::DoNotOptimize(window->DBGrid1()->grab());  // what a title click repaints
    }
    if (session.failure)
        state.SkipWithError(session.failure->c_str());
}

// A statement in the module's dialect with its parameters' values, null when not given. The
// list is read in packets; the other statements return a row or two.
struct RawQuery {
    QStringList sql;
    QVariantMap params;
    bool list = false;
};

// Prepares the native statement, binds its parameters and reads up to a packet of rows,
// each value by its storage class, as the layer reads them.
void runRaw(sqlite3* handle, const RawQuery& query) {
    const bench::RawStatement raw(handle, query.sql, query.params);
    sqlite3_stmt* statement = raw.get();
    for (int row = 0; row < kPacket && sqlite3_step(statement) == SQLITE_ROW; ++row)
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            switch (sqlite3_column_type(statement, column)) {
                case SQLITE_INTEGER:
                    benchmark::DoNotOptimize(sqlite3_column_int64(statement, column));
                    break;
                case SQLITE_FLOAT:
                    benchmark::DoNotOptimize(sqlite3_column_double(statement, column));
                    break;
                case SQLITE_NULL:
                    break;
                default:
                    benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
                    benchmark::DoNotOptimize(sqlite3_column_bytes(statement, column));
            }
}

// What showing the window runs: the criteria table, the permission flags, then the list of
// active destinations; the texts are the window's.
std::vector<RawQuery> openStatements() {
    const auto window = TF_Global_Form5::create<TF_DestinoAbate>();
    const QStringList& list = window->MainTable.sql();
    return {{window->Q_Criterio_Filtro2.sql(), {}},
            {{QStringLiteral("SELECT NVL(velta.pkg_velta.get_NO_INSERT,0) NO_INSERT, "
                             "NVL(velta.pkg_velta.get_NO_UPDATE,0) NO_UPDATE, "
                             "NVL(velta.pkg_velta.get_NO_DELETE,0) NO_DELETE from DUAL")},
             {}},
            {list, {{QStringLiteral("ativo"), 1}, {QStringLiteral("tipo"), 0}}, true}};
}

// The list ordered by "Sigla", as a click on its title reads it.
RawQuery orderedList() {
    return {SqlText::orderedBy(destinations::listQuery(), QStringLiteral("SIGLA")),
            {{QStringLiteral("ativo"), 1}, {QStringLiteral("tipo"), 0}},
            true};
}

// Runs the queries raw on the bench database of the state's size, and then `also`.
void runRaw(
    benchmark::State& state, db::Backend backend, const std::vector<RawQuery>& queries,
    const std::function<void()>& also = [] {}) {
    db::Connection& connection = bench::benchDatabase(int(state.range(0)), backend).connection();
    if (backend == db::Backend::Sqlite) {
        sqlite3* handle = db::sqlite::nativeHandle(connection);
        for (auto _ : state) {
            for (const RawQuery& query : queries)
                runRaw(handle, query);
            also();
        }
        return;
    }
    pg_conn* handle = db::postgres::nativeHandle(connection);
    for (auto _ : state) {
        for (const RawQuery& query : queries)
            bench::readRawPostgres(handle, query.sql, query.params, query.list ? kPacket : 0);
        also();
    }
}

// The yardstick of opening: the window's statements run raw, and the paint of the window
// already open.
void rawOpen(benchmark::State& state, db::Backend backend) {
    bench::Session session(int(state.range(0)), backend);
    const auto window = openWindow();
    runRaw(state, backend, openStatements(), [&] { benchmark::DoNotOptimize(window->grab()); });
}

// A second yardstick of the title click on SQLite, to tell the database from the painting:
// the ordered list read raw and its first packet painted in a bare table view in the shape
// of the window's grid. Letting the rows go again is left out of the timing.
void rawTitleClickPainted(benchmark::State& state) {
    bench::Session session(int(state.range(0)));
    bench::BareTable table(*openWindow()->DBGrid1());
    sqlite3* handle = db::sqlite::nativeHandle(session.connection());
    const RawQuery query = orderedList();
    for (auto _ : state) {
        table.paint(bench::RawStatement(handle, query.sql, query.params).get(), kPacket);
        state.PauseTiming();
        table.clear();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::vector<std::pair<std::string, db::Backend>> backends{{"", db::Backend::Sqlite}};
    if (!bench::postgresServer().isEmpty())
        backends.emplace_back("pg_", db::Backend::Postgres);
    for (const auto& [prefix, backend] : backends) {
        const auto add = [&](const std::string& name, auto run) {
            benchmark::RegisterBenchmark(("list_window/" + prefix + name).c_str(), run)
                ->Arg(10'000)
                ->Arg(1'000'000)
                ->Unit(benchmark::kMillisecond);
        };
        const db::Backend on = backend;
        add("open/window", [on](benchmark::State& state) { windowOpen(state, on); });
        add("open/raw", [on](benchmark::State& state) { rawOpen(state, on); });
        add("title_click/window", [on](benchmark::State& state) { windowTitleClick(state, on); });
        add("title_click/raw",
            [on](benchmark::State& state) { runRaw(state, on, {orderedList()}); });
        if (backend == db::Backend::Sqlite)
            add("title_click/raw_painted", &rawTitleClickPainted);
    }
    bench::RatioReporter reporter("ratio of the window to its yardsticks",
                                  bench::RatioReporter::sideBeforeSize,
                                  bench::RatioReporter::against({"raw", "raw_painted"}));
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const db::Error& error) {
        QTextStream(stderr) << "bench_list_window: " << error.message() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
