#include "DemoDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "host/InstallationSettings.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "schema/DemoData.h"
#include "schema/Schema.h"
#include "schema/routines/Registration.h"

namespace apphost {
namespace {

bool hasSchema(db::Database& database) {
    db::Statement probe(database.alias());
    probe.setSql({QStringLiteral("SELECT COUNT(*) N FROM VELTA_PEC.DESTINO_ABATE WHERE 1 = 0")});
    try {
        probe.open();
        return true;
    } catch (const db::Error&) {
        return false;
    }
}

bool hasDemoData(db::Database& database) {
    db::Statement companies(database.alias());
    companies.setSql({QStringLiteral("SELECT COUNT(*) N FROM VELTA_FIS.EMPRESA")});
    companies.open();
    return companies.fieldByName(QStringLiteral("N")).asInteger() > 0;
}

}  // namespace

QString defaultDemoDatabasePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/velta/velta-demo.sqlite");
}

DatabaseOptions::DatabaseOptions()
    : sqlite_(QStringLiteral("db"),
              QStringLiteral("SQLite database file (default: %1).").arg(defaultDemoDatabasePath()),
              QStringLiteral("PATH")),
      postgres_(QStringLiteral("pg"),
                QStringLiteral("PostgreSQL database, a libpq connection string, instead of the "
                               "SQLite file."),
                QStringLiteral("CONNINFO")) {}

void DatabaseOptions::addTo(QCommandLineParser& parser) const {
    parser.addOptions({sqlite_, postgres_});
}

DatabaseTarget DatabaseOptions::target(const QCommandLineParser& parser) const {
    if (parser.isSet(sqlite_) && parser.isSet(postgres_))
        throw UsageError("--db and --pg exclude each other");
    if (parser.isSet(postgres_))
        return {{QStringLiteral("DRIVER=POSTGRES"),
                 QStringLiteral("SERVER NAME=") + parser.value(postgres_)},
                QStringLiteral("the PostgreSQL database")};
    const QString path = parser.isSet(sqlite_) ? parser.value(sqlite_) : defaultDemoDatabasePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return {{QStringLiteral("DRIVER=SQLITE"), QStringLiteral("DATABASE=") + path},
            QFileInfo(path).absoluteFilePath()};
}

void openDemoDatabase(db::Database& database, const DatabaseTarget& target, QTextStream& out) {
    schema::registerWithDatabaseLayer();
    database.setParams(target.params);
    database.open();
    if (!hasSchema(database)) {
        schema::install(database.connection());
        out << "Created the schema in " << target.name << ".\n";
    }
    if (!hasDemoData(database)) {
        schema::loadDemoData(database, host::InstallationSettings().ensureRolePassword());
        out << "Loaded the demo data.\n";
    }
}

}  // namespace apphost
