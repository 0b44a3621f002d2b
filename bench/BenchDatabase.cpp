#include "BenchDatabase.h"

#include <QDir>
#include <QFile>
#include <map>
#include <memory>

#include "platform/db/Error.h"
#include "schema/DemoData.h"
#include "schema/Schema.h"

namespace bench {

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

QString alias(int destinations) {
    return QStringLiteral("bench_%1").arg(destinations);
}

// Creates the cached database of a size: schema, demo data and the generated destinations.
// Written under a temporary name first, so that an interrupted run leaves no half file.
namespace {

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

}  // namespace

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

}  // namespace bench
