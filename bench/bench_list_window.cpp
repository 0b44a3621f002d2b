// The destination list window over a generated register: opened and first painted, and
// ordered by a click on the "Sigla" title and painted again. Beside each, the raw SQLite C API
// runs the same statements with the same parameters and reads the rows the window reads (the
// first packet of each query), in one run. Two register sizes show what grows with the table.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTextStream>
#include <vector>

#include "BenchDatabase.h"
#include "ListWindow.h"
#include "RatioReporter.h"
#include "destinations/DestinoAbateModel.h"
#include "destinations/U_DestinoAbate.h"
#include "framework/SqlText.h"
#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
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

void windowOpen(benchmark::State& state) {
    bench::Session session(int(state.range(0)));
    for (auto _ : state)
        openWindow();
    if (session.failure)
        state.SkipWithError(session.failure->c_str());
}

// The paint of the open window, the part of opening that is not its statements.
void windowPaint(benchmark::State& state) {
    bench::Session session(int(state.range(0)));
    const auto window = openWindow();
    for (auto _ : state)
        benchmark::DoNotOptimize(window->grab());
    if (session.failure)
        state.SkipWithError(session.failure->c_str());
}

void windowTitleClick(benchmark::State& state) {
    bench::Session session(int(state.range(0)));
    const auto window = openWindow();
    for (auto _ : state) {
        window->CliqueTitulo(*window->DBGrid1(), kSiglaColumn);
        benchmark::DoNotOptimize(window->grab());
    }
    if (session.failure)
        state.SkipWithError(session.failure->c_str());
}

// A statement in the module's dialect with its parameters' values, null when not given.
struct RawQuery {
    QStringList sql;
    QVariantMap params;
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
            {list, {{QStringLiteral("ativo"), 1}, {QStringLiteral("tipo"), 0}}}};
}

void rawOpen(benchmark::State& state) {
    sqlite3* handle =
        db::sqlite::nativeHandle(bench::benchDatabase(int(state.range(0))).connection());
    const std::vector<RawQuery> statements = openStatements();
    for (auto _ : state)
        for (const RawQuery& query : statements)
            runRaw(handle, query);
}

void rawTitleClick(benchmark::State& state) {
    sqlite3* handle =
        db::sqlite::nativeHandle(bench::benchDatabase(int(state.range(0))).connection());
    const RawQuery ordered{SqlText::orderedBy(destinations::listQuery(), QStringLiteral("SIGLA")),
                           {{QStringLiteral("ativo"), 1}, {QStringLiteral("tipo"), 0}}};
    for (auto _ : state)
        runRaw(handle, ordered);
}

// Opening beside its own statements run raw plus the paint of the open window, and the title
// click beside its statement run raw.
void printRatios(std::ostream& out, const bench::RatioReporter::Times& times) {
    for (const std::string size : {"10000", "1000000"}) {
        const auto time = [&](const std::string& name) {
            return bench::timeOf(times, "list_window/" + name + "/" + size);
        };
        bench::RatioReporter::print(out, "open, " + size + " destinations", time("open/window"),
                                    time("open/raw") + time("open/paint"));
        bench::RatioReporter::print(out, "title click, " + size + " destinations",
                                    time("title_click/window"), time("title_click/raw"));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto add = [](const char* name, void (*run)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, run)->Arg(10'000)->Arg(1'000'000)->Unit(
            benchmark::kMillisecond);
    };
    add("list_window/open/window", &windowOpen);
    add("list_window/open/raw", &rawOpen);
    add("list_window/open/paint", &windowPaint);
    add("list_window/title_click/window", &windowTitleClick);
    add("list_window/title_click/raw", &rawTitleClick);
    bench::RatioReporter reporter("window / raw statements (plus the paint, for opening)",
                                  &printRatios);
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const db::Error& error) {
        QTextStream(stderr) << "bench_list_window: " << error.message() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
