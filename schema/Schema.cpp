#include "Schema.h"

#include <QFile>
#include <QStringList>

#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

// The scripts are compiled into this static library; register them before first use.
static void initSchemaResources() {
    Q_INIT_RESOURCE(schema);
}

namespace schema {

namespace {

// In the order they must run.
QStringList scriptPaths(db::Backend backend) {
    if (backend == db::Backend::Sqlite) {
        return {QStringLiteral(":/schema/sqlite/01_tables.sql"),
                QStringLiteral(":/schema/sqlite/02_sequences.sql"),
                QStringLiteral(":/schema/sqlite/03_views.sql"),
                QStringLiteral(":/schema/sqlite/04_change_log.sql"),
                QStringLiteral(":/schema/sqlite/05_error_messages.sql")};
    }
    return {QStringLiteral(":/schema/postgres/01_tables.sql"),
            QStringLiteral(":/schema/postgres/02_sequences.sql"),
            QStringLiteral(":/schema/postgres/03_views.sql"),
            QStringLiteral(":/schema/postgres/04_routines.sql"),
            QStringLiteral(":/schema/postgres/05_change_log.sql"),
            QStringLiteral(":/schema/postgres/06_error_messages.sql")};
}

QString readScript(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw db::Error(QStringLiteral("Script do esquema não encontrado: %1").arg(path));
    }
    return QString::fromUtf8(file.readAll());
}

void runScripts(db::Connection& connection) {
    for (const QString& path : scriptPaths(connection.backend())) {
        connection.exec(readScript(path));
    }
}

}  // namespace

void install(db::Connection& connection) {
    initSchemaResources();
    db::Transaction transaction(connection);
    runScripts(connection);
    transaction.commit();
}

}  // namespace schema
