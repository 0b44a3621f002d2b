// The filter builder and the export on a register of 1,000,000 destinations, each beside the
// raw SQLite C API doing the same work in the same run:
// - filter_ok: from the OK of a "CONTENDO" filter to the list window's first painted rows
//   (the proof, the list reopened with its first packet, the builder released, the grid
//   painted), beside raw SQLite preparing and stepping the proof and the filtered list for the
//   rows the list read when it reopened, with the window's own parameter values, and beside
//   the same with those rows painted in a bare table view; the processor time of each step
//   of ours is shown beside it;
// - export: the register's rows written to a CSV file through ExportaCsv, beside a raw
//   sqlite3 loop writing the same file (compared byte for byte after the run).
// Prints the ratios to each yardstick at the end, in real and in processor time.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "BareTable.h"
#include "BenchDatabase.h"
#include "RatioReporter.h"
#include "destinations/U_DestinoAbate.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/CsvWriter.h"
#include "framework/ExportaCsv.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/sqlite/SqliteConnection.h"
#include "platform/ui/DbGrid.h"

namespace {

constexpr int kDestinations = 1'000'000;

// The window's statements name "Data_Base": here, the bench database's connection. The
// builder runs outside the guard, so its failures reach the benchmark.
class DataBase : public db::Database {
public:
    DataBase() : db::Database(QStringLiteral("Data_Base")) {
        adopt(&bench::benchDatabase(kDestinations).connection());
    }
    ~DataBase() { release(); }
};

// The processor time this thread has used, in seconds: on a loaded machine it shows the work
// done apart from the time spent waiting for a processor.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A builder whose dialog is answered with OK at once, as the user's click would; it notes
// the moment of the click.
class OkAtOnce : public TF_FiltroGlobal2 {
public:
    using TF_FiltroGlobal2::TF_FiltroGlobal2;
    int exec() override {
        okAt = std::chrono::steady_clock::now();
        okAtCpu = threadSeconds();
        return QDialog::Accepted;
    }
    std::chrono::steady_clock::time_point okAt;
    double okAtCpu = 0;
};

// One "CONTENDO" criterion on the description.
std::unique_ptr<OkAtOnce> builderFor(TF_DestinoAbate& window) {
    auto builder = std::make_unique<OkAtOnce>(&window);
    builder->Q_Criterio.open();
    builder->Q_Criterio.append();
    builder->Q_Criterio.fieldByName(QStringLiteral("CAMPO")).setAsString("DESCRICAO");
    builder->Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).setAsString("CONTENDO");
    builder->Q_Criterio.fieldByName(QStringLiteral("VALOR1")).setAsString("Pantanal");
    builder->Q_Criterio.post();
    return builder;
}

// The filter's work after the OK in its steps, in processor time of the thread.
struct Steps {
    double statements = 0;  // the proof and the list reopened with its first packet
    double release = 0;     // the builder released
    double paint = 0;       // the grid painted
};

void filterOk(benchmark::State& state) {
    DataBase dataBase;
    const auto window = TF_Global_Form5::create<TF_DestinoAbate>();
    window->show();
    Steps steps;
    for (auto _ : state) {
        auto builder = builderFor(*window);
        builder->Filtro(window->MainTable);
        const double filtered = threadSeconds();
        if (!builder->OK)
            state.SkipWithError("the filter was not applied");
        const auto okAt = builder->okAt;
        steps.statements += filtered - builder->okAtCpu;
        builder.reset();  // released, as the filter command releases it
        const double released = threadSeconds();
        steps.release += released - filtered;
        benchmark::DoNotOptimize(window->DBGrid1()->grab());
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - okAt).count());
        steps.paint += threadSeconds() - released;
    }
    const auto perIteration = [&](double seconds) {
        return seconds * 1e3 / double(state.iterations());
    };
    state.counters["cpu_ms"] = perIteration(steps.statements + steps.release + steps.paint);
    state.counters["statements_ms"] = perIteration(steps.statements);
    state.counters["release_ms"] = perIteration(steps.release);
    state.counters["paint_ms"] = perIteration(steps.paint);
}

struct RawQuery {
    QStringList sql;
    QVariantMap params;
};

// Reads up to `rows` rows, every value; returns how many rows came.
int readRows(sqlite3_stmt* statement, int rows) {
    int row = 0;
    for (; row < rows && sqlite3_step(statement) == SQLITE_ROW; ++row)
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            if (sqlite3_column_type(statement, column) != SQLITE_NULL)
                benchmark::DoNotOptimize(sqlite3_column_text(statement, column));
    return row;
}

// The proof and the filtered list as the builder leaves them after one OK, with the values
// the window gave the list's parameters, and the rows the reopened list read.
struct FilterStatements {
    RawQuery proof;
    RawQuery list;
    int rowsRead = 0;
};

FilterStatements filterStatements() {
    DataBase dataBase;
    const auto window = TF_Global_Form5::create<TF_DestinoAbate>();
    window->show();
    const auto builder = builderFor(*window);
    builder->Filtro(window->MainTable);
    QVariantMap params;
    for (const db::Param& param : window->MainTable.params())
        params.insert(param.name(), param.value());
    return {{builder->QryTeste.sql(), params},
            {window->MainTable.sql(), params},
            window->MainTable.fetchedRows()};
}

void rawFilterOk(benchmark::State& state) {
    const FilterStatements filter = filterStatements();
    sqlite3* handle = db::sqlite::nativeHandle(bench::benchDatabase(kDestinations).connection());
    const double start = threadSeconds();
    const int rows = filter.rowsRead;  // the list's first packet
    int rowsRead = 0;
    for (auto _ : state) {
        readRows(bench::RawStatement(handle, filter.proof.sql, filter.proof.params).get(), rows);
        rowsRead =
            readRows(bench::RawStatement(handle, filter.list.sql, filter.list.params).get(), rows);
    }
    state.counters["cpu_ms"] = (threadSeconds() - start) * 1e3 / double(state.iterations());
    if (rowsRead != filter.rowsRead)
        state.SkipWithError("the raw side read other rows than the list");
}

// A bare table in the shape of the list window's grid.
std::unique_ptr<bench::BareTable> listTable() {
    DataBase dataBase;
    const auto window = TF_Global_Form5::create<TF_DestinoAbate>();
    window->show();
    return std::make_unique<bench::BareTable>(*window->DBGrid1());
}

// A second yardstick, to tell the database from the painting: the same statements, the
// list's rows put into a bare table view in the shape of the window's grid and painted.
// Letting the rows go again is left out of the timing.
void rawFilterOkPainted(benchmark::State& state) {
    const FilterStatements filter = filterStatements();
    const auto table = listTable();
    sqlite3* handle = db::sqlite::nativeHandle(bench::benchDatabase(kDestinations).connection());
    double seconds = 0;
    for (auto _ : state) {
        const double start = threadSeconds();
        readRows(bench::RawStatement(handle, filter.proof.sql, filter.proof.params).get(),
                 filter.rowsRead);
        table->paint(bench::RawStatement(handle, filter.list.sql, filter.list.params).get(),
                     filter.rowsRead);
        seconds += threadSeconds() - start;
        state.PauseTiming();
        table->clear();
        state.ResumeTiming();
    }
    state.counters["cpu_ms"] = seconds * 1e3 / double(state.iterations());
}

// Every row of the register, with text, number and date columns.
const QStringList kExportQuery = {
    QStringLiteral("SELECT SIGLA, DESCRICAO, TIPO_DESTINO, PRIORIDADE, ATIVO, DATA_DESATIVACAO"),
    QStringLiteral("  FROM VELTA_PEC.DESTINO_ABATE"), QStringLiteral(" ORDER BY SIGLA")};

const QStringList kExportColumns = {"SIGLA",      "DESCRICAO", "TIPO_DESTINO",
                                    "PRIORIDADE", "ATIVO",     "DATA_DESATIVACAO"};

// The files of both sides, kept apart so that the raw side can be checked against ours.
QString exportPath(const char* name) {
    static QTemporaryDir folder;
    return folder.filePath(QLatin1String(name));
}

void exportCsv(benchmark::State& state) {
    DataBase dataBase;
    db::Query query(QStringLiteral("Data_Base"));
    query.setSql(kExportQuery);
    query.open();
    std::vector<ExportaCsv::Coluna> colunas;
    for (const QString& column : kExportColumns)
        colunas.push_back({column, column});
    for (auto _ : state) {
        QFile file(exportPath("ours.csv"));
        file.open(QIODevice::WriteOnly);
        if (!ExportaCsv::exporta(query, colunas, file))
            state.SkipWithError("the export stopped");
    }
}

// A field as the CSV writer writes it: quoted when it holds ';', '"' or a line break.
void writeField(std::FILE* out, const char* text, int size) {
    bool quote = false;
    for (int at = 0; at < size && !quote; ++at)
        quote = text[at] == ';' || text[at] == '"' || text[at] == '\n' || text[at] == '\r';
    if (!quote) {
        std::fwrite(text, 1, size_t(size), out);
        return;
    }
    std::fputc('"', out);
    for (int at = 0; at < size; ++at) {
        if (text[at] == '"')
            std::fputc('"', out);
        std::fputc(text[at], out);
    }
    std::fputc('"', out);
}

// Dates stored as YYYY-MM-DD HH:MM:SS are written dd/mm/yyyy, followed by the time of day
// unless it is midnight, as the grid shows them.
void writeDate(std::FILE* out, const char* iso, int size) {
    std::fprintf(out, "%.2s/%.2s/%.4s", iso + 8, iso + 5, iso);
    if (size >= 19 && std::strncmp(iso + 11, "00:00:00", 8) != 0)
        std::fprintf(out, " %.8s", iso + 11);
}

// True when both files hold the same bytes, or ours was not written in this run.
bool sameBytes(const QString& ours, const QString& raw) {
    QFile oursFile(ours);
    QFile rawFile(raw);
    if (!oursFile.open(QIODevice::ReadOnly))
        return true;
    return rawFile.open(QIODevice::ReadOnly) && oursFile.readAll() == rawFile.readAll();
}

void rawExportCsv(benchmark::State& state) {
    sqlite3* handle = db::sqlite::nativeHandle(bench::benchDatabase(kDestinations).connection());
    const QByteArray path = QFile::encodeName(exportPath("raw.csv"));
    for (auto _ : state) {
        const bench::RawStatement raw(handle, kExportQuery, {});
        sqlite3_stmt* statement = raw.get();
        std::FILE* out = std::fopen(path.constData(), "wb");
        std::fputs("\xEF\xBB\xBF", out);
        for (int column = 0; column < kExportColumns.size(); ++column) {
            std::fputs(column ? ";" : "", out);
            std::fputs(kExportColumns[column].toUtf8().constData(), out);
        }
        std::fputs("\r\n", out);
        const int dateColumn = int(kExportColumns.size()) - 1;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                if (column > 0)
                    std::fputc(';', out);
                if (sqlite3_column_type(statement, column) == SQLITE_NULL)
                    continue;
                const auto* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                const int size = sqlite3_column_bytes(statement, column);
                if (column == dateColumn)
                    writeDate(out, text, size);
                else
                    writeField(out, text, size);
            }
            std::fputs("\r\n", out);
        }
        std::fclose(out);
    }
    if (!sameBytes(exportPath("ours.csv"), exportPath("raw.csv")))
        state.SkipWithError("the raw loop wrote another file than ours");
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const auto add = [](const char* name, void (*run)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond);
    };
    benchmark::RegisterBenchmark("filter_ok/ours", &filterOk)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    add("filter_ok/raw", &rawFilterOk);
    add("filter_ok/raw_painted", &rawFilterOkPainted);
    add("export/ours", &exportCsv);
    add("export/raw", &rawExportCsv);
    bench::RatioReporter reporter("ours / yardstick, 1,000,000 destinations",
                                  bench::RatioReporter::sideLast,
                                  bench::RatioReporter::against({"raw", "raw_painted"}));
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const db::Error& error) {
        QTextStream(stderr) << "bench_filter: " << error.message() << '\n';
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
