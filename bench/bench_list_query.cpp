// Time to the first 200 rows of the register's list query, through the database layer and
// through the raw SQLite C API running the same native statement on the same connection.
// Prints the layer/raw ratio per number of destinations at the end.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <map>
#include <memory>

#include "platform/db/Database.h"
#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/db/sqlite/SqliteConnection.h"
#include "schema/DemoData.h"
#include "schema/Schema.h"

namespace {

constexpr int kFirstRows = 200;

// The list window's main query, parameters ativo and tipo.
const QStringList kListQuery = {
    QStringLiteral("SELECT *"),
    QStringLiteral("  FROM (SELECT d.*,"),
    QStringLiteral("               DECODE(d.TIPO_DESTINO, 'D', 'Destino', 'Procedência') "
                   "DESCRICAO_TIPO,"),
    QStringLiteral("               md.DESCRICAO DESCRICAO_MOTIVO,"),
    QStringLiteral("               SUBSTR(VELTA.CONVERTE_NUMERO_EM_HORAS(d.TEMPO_PARADA_LOTE), "
                   "1, 10) DESC_TEMPO_PARADA_LOTE,"),
    QStringLiteral("               si.CODIGO_SETOR CODIGO_SETOR_INDUSTRIA,"),
    QStringLiteral("               si.DESCRICAO DESCRICAO_SETOR_INDUSTRIA,"),
    QStringLiteral("               mb.CODIGO_MOTIVO_BLOQUEIO CODIGO_MOTIVO_BLOQUEIO,"),
    QStringLiteral("               mb.DESCRICAO DESCRICAO_MOTIVO_BLOQUEIO,"),
    QStringLiteral("               lx.DESCRICAO DESCRICAO_LAYOUT"),
    QStringLiteral("          FROM VELTA_PEC.DESTINO_ABATE d"),
    QStringLiteral("          LEFT OUTER JOIN VELTA_PEC.MOTIVO_DESCLASSIFICACAO md"),
    QStringLiteral("            ON md.SIGLA = d.MOTIVO_DESCLASS_CRONOLOGIA"),
    QStringLiteral("          LEFT OUTER JOIN VELTA_PCP.SETOR_INDUSTRIA si"),
    QStringLiteral("            ON si.ID_SETOR_INDUSTRIA = d.ID_SETOR_INDUSTRIA"),
    QStringLiteral("          LEFT OUTER JOIN VELTA_PCP.MOTIVO_BLOQUEIO mb"),
    QStringLiteral("            ON mb.ID_MOTIVO_BLOQUEIO = d.ID_MOTIVO_BLOQUEIO"),
    QStringLiteral("          LEFT OUTER JOIN VELTA_VEN.LAYOUT_EXP lx"),
    QStringLiteral("            ON lx.ID_LAYOUT_EXP = d.ID_LAYOUT_ETIQUETA"),
    QStringLiteral("         WHERE d.ATIVO = :ativo"),
    QStringLiteral("           AND d.TIPO_DESTINO = DECODE(:tipo, 0, 'D', 1, 'P', d.TIPO_DESTINO)"),
    QStringLiteral("         ORDER BY d.PRIORIDADE)"),
    QString(),
};

// "Ativos" and "Ambos", as the window's filter binds them.
constexpr double kAtivo = 1;
constexpr double kTipo = 2;

QString alias(int destinations) {
    return QStringLiteral("bench_%1").arg(destinations);
}

// Creates the cached database of a size: schema, demo data and the generated destinations.
// Written under a temporary name first, so that an interrupted run leaves no half file.
void generate(const QString& path, int destinations) {
    const QString partial = path + QStringLiteral(".partial");
    QFile::remove(partial);
    {
        db::Database database(QStringLiteral("bench_generate"));
        database.setParams({QStringLiteral("DATABASE=") + partial});
        schema::install(database.connection());
        schema::loadDemoData(database, QStringLiteral("BENCHMARK"));
        schema::fillDestinations(database, destinations);
    }
    if (!QFile::rename(partial, path))
        throw db::Error(QStringLiteral("Cannot write ") + path);
}

// The open database of each size, registered under alias(size) for the whole run.
db::Database& benchDatabase(int destinations) {
    static std::map<int, std::unique_ptr<db::Database>> databases;
    auto& database = databases[destinations];
    if (database)
        return *database;
    const QString folder = QStringLiteral(VELTA_BENCH_CACHE_DIR);
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/destinations-%1.sqlite").arg(destinations);
    if (!QFile::exists(path))
        generate(path, destinations);
    database = std::make_unique<db::Database>(alias(destinations));
    database->setParams({QStringLiteral("DATABASE=") + path});
    database->open();
    return *database;
}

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
