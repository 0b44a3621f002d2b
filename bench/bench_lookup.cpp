// The lookup dialog over a generated register of destinations: opened and its first packet
// painted, and opened with a "Contendo" search typed in and its first packet painted. Beside
// each, the raw SQLite C API runs the same statements and reads the same first packet of
// rows, in one run.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QLineEdit>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "BenchDatabase.h"
#include "ListWindow.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/SqlText.h"
#include "platform/db/Error.h"
#include "platform/db/sqlite/SqliteConnection.h"

namespace {

constexpr int kPacket = 100;  // the rows a query reads when it opens
const QString kLookupSql =
    QStringLiteral("SELECT SIGLA \"Sigla\", DESCRICAO \"Descrição\" FROM VELTA_PEC.DESTINO_ABATE");
const QString kSearched = QStringLiteral("pantanal");

// Opens the lookup as the register's editors do; once it shows, user acts, the dialog is
// painted and closed.
void openLookup(TF_PesquisaGlobal5& dialog, const std::function<void()>& user) {
    QTimer::singleShot(0, &dialog, [&] {
        user();
        benchmark::DoNotOptimize(dialog.grab());
        dialog.reject();
    });
    dialog.Open(kLookupSql, 1, 2, 3, pgWordSearch, QString());
}

void searchIn(TF_PesquisaGlobal5& dialog) {
    dialog.findChild<QLineEdit*>(QStringLiteral("Word_Search"))->setText(kSearched);
    dialog.B_Localiza()->click();
}

void lookupOpen(benchmark::State& state) {
    bench::Session session(int(state.range(0)));
    TF_PesquisaGlobal5 dialog;
    for (auto _ : state)
        openLookup(dialog, [] {});
    if (session.failure)
        state.SkipWithError(session.failure->c_str());
}

void lookupSearch(benchmark::State& state) {
    bench::Session session(int(state.range(0)));
    TF_PesquisaGlobal5 dialog;
    for (auto _ : state)
        openLookup(dialog, [&] { searchIn(dialog); });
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

void rawOpen(benchmark::State& state) {
    sqlite3* handle =
        db::sqlite::nativeHandle(bench::benchDatabase(int(state.range(0))).connection());
    const QStringList opened = openedSql();
    for (auto _ : state)
        runRaw(handle, opened);
}

void rawSearch(benchmark::State& state) {
    sqlite3* handle =
        db::sqlite::nativeHandle(bench::benchDatabase(int(state.range(0))).connection());
    const QStringList opened = openedSql();
    const QStringList searched = searchedSql();
    for (auto _ : state) {
        runRaw(handle, opened);
        runRaw(handle, searched);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto add = [](const char* name, void (*run)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, run)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
    };
    add("lookup/open/dialog", &lookupOpen);
    add("lookup/open/raw", &rawOpen);
    add("lookup/contendo_search/dialog", &lookupSearch);
    add("lookup/contendo_search/raw", &rawSearch);
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const db::Error& error) {
        QTextStream(stderr) << "bench_lookup: " << error.message() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
