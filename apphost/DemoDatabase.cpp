#include "DemoDatabase.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtEndian>
#include <memory>

#include "host/InstallationSettings.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "schema/DemoData.h"
#include "schema/Schema.h"
#include "schema/routines/Registration.h"

namespace apphost {
namespace {

const QString registerTable = QStringLiteral("VELTA_PEC.DESTINO_ABATE");

// The tables and views of an SQLite file, as SCHEMA.NAME, read without changing the file; a
// missing file holds none. Opening it through the database layer would already change it
// (its journal mode), so a file that may belong to another application is read first with
// SQLite alone. Throws db::Error with SQLite's own message.
QStringList sqliteTables(const QString& path) {
    if (!QFileInfo::exists(path))
        return {};
    sqlite3* file = nullptr;
    sqlite3_stmt* statement = nullptr;
    const auto finish = qScopeGuard([&] {
        sqlite3_finalize(statement);
        sqlite3_close_v2(file);
    });
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &file, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(file,
                           "SELECT name FROM sqlite_schema WHERE type IN ('table', 'view') AND "
                           "name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
                           -1, &statement, nullptr) != SQLITE_OK)
        throw db::Error(QString::fromUtf8(sqlite3_errmsg(file)));
    QStringList tables;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW)
        tables << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    if (step != SQLITE_DONE)
        throw db::Error(QString::fromUtf8(sqlite3_errmsg(file)));
    return tables;
}

// True when the SQLite file's header carries the register's mark. A register whose mark is
// still in its write-ahead log, or that was made before the mark, is known by its tables.
bool carriesRegisterMark(const QString& path) {
    constexpr qsizetype markOffset = 68;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(markOffset + 4);
    return header.size() == markOffset + 4 && header.startsWith("SQLite format 3") &&
           qFromBigEndian<quint32>(header.constData() + markOffset) == schema::sqliteApplicationId;
}

// The tables and views of a PostgreSQL database outside the system's schemas, as SCHEMA.NAME.
QStringList postgresTables(db::Connection& connection) {
    const std::unique_ptr<db::Cursor> cursor = connection.prepare(
        {QStringLiteral("SELECT n.nspname || '.' || c.relname FROM pg_class c "
                        "JOIN pg_namespace n ON n.oid = c.relnamespace "
                        "WHERE c.relkind IN ('r', 'v', 'm', 'p', 'f') "
                        "AND n.nspname NOT IN ('pg_catalog', 'information_schema') "
                        "AND n.nspname NOT LIKE 'pg\\_%'"),
         {}});
    cursor->execute();
    QStringList tables;
    while (cursor->fetch())
        tables << cursor->value(0).toString();
    return tables;
}

// True for an empty database, false for a register; a database that holds anything else
// belongs to someone else and is refused.
bool isEmpty(const QStringList& tables) {
    if (tables.isEmpty())
        return true;
    if (tables.contains(registerTable, Qt::CaseInsensitive))
        return false;
    throw db::Error(
        QStringLiteral("it is neither empty nor a destination register database; it was left "
                       "as it is"));
}

// Opens the database and tells whether it is empty; one that holds anything but the register
// is refused and left unchanged. An SQLite file is read before the database layer opens it,
// since opening changes the file (its journal mode).
bool openEmptyOrRegister(db::Database& database) {
    if (database.param(QStringLiteral("DRIVER"))
            .compare(QLatin1String("POSTGRES"), Qt::CaseInsensitive) == 0) {
        database.open();
        return isEmpty(postgresTables(database.connection()));
    }
    const QString path = database.param(QStringLiteral("DATABASE"));
    const bool empty = !carriesRegisterMark(path) && isEmpty(sqliteTables(path));
    database.open();
    return empty;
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
    bool empty = false;
    try {
        empty = openEmptyOrRegister(database);
    } catch (const db::Error& error) {
        throw db::Error(QStringLiteral("cannot open %1: %2").arg(target.name, error.message()));
    }
    if (empty) {
        schema::install(database.connection());
        out << "Created the schema in " << target.name << ".\n";
    }
    if (!hasDemoData(database)) {
        schema::loadDemoData(database, host::InstallationSettings().ensureRolePassword());
        out << "Loaded the demo data.\n";
    }
}

}  // namespace apphost
