// The lookup dialog over a generated register of 1,000,000 destinations, each step timed to
// the first packet of rows painted in its grid:
// - open: from Open to the grid painted;
// - contendo_search: in the open dialog, from the search click ("Contendo" on the
//   description, "&Maiúsculas") to the grid painted again.
// Beside each, the raw SQLite C API prepares the same statement and reads the same first
// packet of rows, in one run; and, to tell the database from the painting, puts that packet
// into a bare table view and paints it. The real and processor times of the measured step
// only; the ratios of ours to each yardstick at the end.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QLineEdit>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "BareTable.h"
#include "BenchDatabase.h"
#include "ListWindow.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/SqlText.h"
#include "platform/db/Error.h"
#include "platform/db/sqlite/SqliteConnection.h"
#include "platform/ui/DbGrid.h"

namespace {

constexpr int kDestinations = 1'000'000;
constexpr int kPacket = 100;  // the rows a query reads when it opens
const QString kLookupSql =
    QStringLiteral("SELECT SIGLA \"Sigla\", DESCRICAO \"Descrição\" FROM VELTA_PEC.DESTINO_ABATE");
const QString kSearched = QStringLiteral("pantanal");

// Opens the lookup as the register's editors do; once it shows, user acts and the dialog is
// closed. The timing is paused from the end of user's act until Open returns.
void openLookup(benchmark::State& state, TF_PesquisaGlobal5& dialog,
                const std::function<void()>& user) {
    QTimer::singleShot(0, &dialog, [&] {
        user();
        state.PauseTiming();
        dialog.reject();
    });
    dialog.Open(kLookupSql, 1, 2, 3, pgWordSearch, QString());
    state.ResumeTiming();
}

void paintGrid(TF_PesquisaGlobal5& dialog) {
    benchmark::DoNotOptimize(dialog.DBGrid1()->grab());
}

void searchIn(TF_PesquisaGlobal5& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("Word_Search"))->setText(kSearched);
    dialog.B_Localiza()->click();
}

void lookupOpen(benchmark::State& state) {
    bench::Session session(kDestinations);
    TF_PesquisaGlobal5 dialog;
    for (auto _ : state)
        openLookup(state, dialog, [&] { paintGrid(dialog); });
    if (session.failure)
        state.SkipWithError(session.failure->c_str());
}

// The opening is left out: the timing runs from the search click to the repainted grid.
void lookupSearch(benchmark::State& state) {
    bench::Session session(kDestinations);
    TF_PesquisaGlobal5 dialog;
    for (auto _ : state) {
        state.PauseTiming();
        openLookup(state, dialog, [&] {
            paintGrid(dialog);
            state.ResumeTiming();
            searchIn(dialog);
            paintGrid(dialog);
        });
    }
    if (session.failure)
        state.SkipWithError(session.failure->c_str());
}

// The dialog's statements: its wrapping of the caller's query, and the same with the search
// condition that "Contendo" and "&Maiúsculas" write.
QStringList openedSql() {
    return {QStringLiteral("SELECT * FROM ("), kLookupSql, QStringLiteral(")"),
            SqlText::kClausulaWhere, SqlText::kClausulaOrderBy};
}

QStringList searchedSql() {
    return SqlText::withCondition(
        openedSql(), {QStringLiteral("WHERE Upper(\"Descrição\") ") +
                      TF_PesquisaBase::Predicado(QStringLiteral("Contendo"), kSearched.toUpper())});
}

// Prepares the native statement and reads up to a packet of rows, each value as text, as the
// grid shows them.
void runRaw(sqlite3* handle, const QStringList& sql) {
    const bench::RawStatement raw(handle, sql, {});
    sqlite3_stmt* statement = raw.get();
    for (int row = 0; row < kPacket && sqlite3_step(statement) == SQLITE_ROW; ++row)
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
            benchmark::DoNotOptimize(sqlite3_column_bytes(statement, column));
        }
}

void raw(benchmark::State& state, const QStringList& sql) {
    sqlite3* handle = db::sqlite::nativeHandle(bench::benchDatabase(kDestinations).connection());
    for (auto _ : state)
        runRaw(handle, sql);
}

// A bare table in the shape of the dialog's grid as the dialog shows it.
std::unique_ptr<bench::BareTable> lookupTable() {
    bench::Session session(kDestinations);
    TF_PesquisaGlobal5 dialog;
    std::unique_ptr<bench::BareTable> table;
    QTimer::singleShot(0, &dialog, [&] {
        table = std::make_unique<bench::BareTable>(*dialog.DBGrid1());
        dialog.reject();
    });
    dialog.Open(kLookupSql, 1, 2, 3, pgWordSearch, QString());
    return table;
}

// A second yardstick, to tell the database from the painting: the raw packet put into a bare
// table view in the shape of the dialog's grid and painted, without the layer and the
// dialog. Letting the packet go again is left out of the timing.
void rawPainted(benchmark::State& state, const QStringList& sql) {
    sqlite3* handle = db::sqlite::nativeHandle(bench::benchDatabase(kDestinations).connection());
    const auto table = lookupTable();
    for (auto _ : state) {
        table->paint(bench::RawStatement(handle, sql, {}).get(), kPacket);
        state.PauseTiming();
        table->clear();
        state.ResumeTiming();
    }
}

// The console report, then the ratio of ours to raw for each step, in real and in processor
// time (steadier on a loaded machine).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, their median; otherwise the one run.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const std::string& name = run.run_name.function_name;
            if (!run.error_occurred &&
                (median || (run.run_type == Run::RT_Iteration && !medians_.contains(name)))) {
                times_[name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
                if (median)
                    medians_.insert(name);
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        auto& out = GetOutputStream();
        out << "\nours / yardstick, " << kDestinations << " destinations (real; processor):\n";
        for (const std::string step : {"open", "contendo_search"})
            for (const std::string yardstick : {"raw", "raw_painted"}) {
                const auto ours = times_.find("lookup/" + step + "/dialog");
                const auto other = times_.find("lookup/" + step + "/" + yardstick);
                if (ours == times_.end() || other == times_.end())
                    continue;
                const auto [oursReal, oursCpu] = ours->second;
                const auto [otherReal, otherCpu] = other->second;
                out << "  " << step << " / " << yardstick << ": " << oursReal << " ms / "
                    << otherReal << " ms = " << oursReal / otherReal << "; " << oursCpu << " ms / "
                    << otherCpu << " ms = " << oursCpu / otherCpu << "\n";
            }
    }

private:
    std::map<std::string, std::pair<double, double>> times_;  // by benchmark: real, processor
    std::set<std::string> medians_;                           // benchmarks timed by a median
};

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto add = [](const char* name, const auto& run) {
        benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond);
    };
    const QStringList opened = openedSql();
    const QStringList searched = searchedSql();
    add("lookup/open/dialog", &lookupOpen);
    add("lookup/open/raw", [&](benchmark::State& state) { raw(state, opened); });
    add("lookup/open/raw_painted", [&](benchmark::State& state) { rawPainted(state, opened); });
    add("lookup/contendo_search/dialog", &lookupSearch);
    add("lookup/contendo_search/raw", [&](benchmark::State& state) { raw(state, searched); });
    add("lookup/contendo_search/raw_painted",
        [&](benchmark::State& state) { rawPainted(state, searched); });
    RatioReporter reporter;
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const db::Error& error) {
        QTextStream(stderr) << "bench_lookup: " << error.message() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
