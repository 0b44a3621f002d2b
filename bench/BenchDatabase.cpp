#include "BenchDatabase.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <map>
#include <memory>

#include "destinations/DestinoAbateModel.h"
#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "schema/DemoData.h"
#include "schema/Schema.h"
#include "schema/routines/Registration.h"

namespace bench {

const QStringList& kListQuery = destinations::listQuery();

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
    schema::registerWithDatabaseLayer();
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

RawStatement::RawStatement(sqlite3* handle, const QStringList& sql, const QVariantMap& params) {
    // Rewritten once and then found in the cache, as the layer finds it.
    static const db::Dialect dialect(db::spelling(db::Backend::Sqlite));
    const db::NativeStatement& native =
        dialect.translate(sql.join(QLatin1Char('\n'))).statements[0];
    const QByteArray text = native.sql.toUtf8();
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &statement_, nullptr) !=
        SQLITE_OK)
        throw db::Error(QString::fromUtf8(sqlite3_errmsg(handle)));
    for (int i = 0; i < native.paramNames.size(); ++i)
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            if (native.paramNames[i].compare(it.key(), Qt::CaseInsensitive) == 0)
                sqlite3_bind_double(statement_, i + 1, it.value().toDouble());
}

RawStatement::~RawStatement() {
    sqlite3_finalize(statement_);
}

QVariantMap listFilter() {
    return {{QStringLiteral("ativo"), kAtivo}, {QStringLiteral("tipo"), kTipo}};
}

}  // namespace bench
