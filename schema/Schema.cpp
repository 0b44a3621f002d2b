/*
 * Installs the module's schema by running the backend's SQL scripts, compiled in as Qt resources,
 * in a fixed order inside one transaction. install registers the resources, opens the transaction
 * and calls runScripts. runScripts executes each script that scriptPaths lists, then inserts the
 * shared error-message rules, then marks an SQLite file. A missing script or failing statement
 * throws db::Error before commit.
 */
#include "Schema.h"

#include <QFile>
#include <QStringList>

#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

// The scripts are compiled into this static library; register them before first use.
static void initSchemaResources() {
    // Qt's resource macro cannot be used inside a namespace, which is why this helper sits outside
    // schema.
    Q_INIT_RESOURCE(schema);
}

namespace schema {

namespace {

// In the order they must run.
QStringList scriptPaths(db::Backend backend) {
    // Any backend other than Sqlite gets the Postgres list. Only Postgres has a routines script;
    // SQLite gets its routines per connection from SqliteRoutines.
    if (backend == db::Backend::Sqlite) {
        return {QStringLiteral(":/schema/sqlite/01_tables.sql"),
                QStringLiteral(":/schema/sqlite/02_sequences.sql"),
                QStringLiteral(":/schema/sqlite/03_views.sql"),
                QStringLiteral(":/schema/sqlite/04_change_log.sql")};
    }
    return {QStringLiteral(":/schema/postgres/01_tables.sql"),
            QStringLiteral(":/schema/postgres/02_sequences.sql"),
            QStringLiteral(":/schema/postgres/03_views.sql"),
            QStringLiteral(":/schema/postgres/04_routines.sql"),
            QStringLiteral(":/schema/postgres/05_change_log.sql")};
}

QString readScript(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw db::Error(QStringLiteral("Script do esquema não encontrado: %1").arg(path));
    }
    return QString::fromUtf8(file.readAll());
}

// The rules of mensagem_erro are the same on both backends: one list of rows, inserted into
// the backend's own table.
QString errorMessageRules(db::Backend backend) {
    // The rules file holds only the VALUES rows, so the INSERT header is built here with the
    // backend's native table name.
    return QStringLiteral("INSERT INTO %1 (\"ORDEM\", \"PADRAO\", \"MENSAGEM\") VALUES\n")
               .arg(db::nativeObjectName(backend, QStringLiteral("VELTA"),
                                         QStringLiteral("REGRA_MENSAGEM_ERRO"))) +
           readScript(QStringLiteral(":/schema/error_message_rules.sql"));
}

void runScripts(db::Connection& connection) {
    for (const QString& path : scriptPaths(connection.backend())) {
        connection.exec(readScript(path));
    }
    // This runs after the scripts because the rules table must already exist.
    connection.exec(errorMessageRules(connection.backend()));
    if (connection.backend() == db::Backend::Sqlite)
        connection.exec(QStringLiteral("PRAGMA application_id = %1").arg(sqliteApplicationId));
}

}  // namespace

void install(db::Connection& connection) {
    initSchemaResources();
    db::Transaction transaction(connection);
    runScripts(connection);
    transaction.commit();
}

}  // namespace schema
