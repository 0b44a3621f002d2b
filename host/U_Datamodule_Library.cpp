/*
 * Holds the module's one database connection, Database1, and two ways of setting it up. Left to
 * connect by itself, it uses the stored parameter list, and after every connect it enables the
 * role, sets the national language settings and sets the default company, all on one statement.
 * When the host hands over its own connection, adoptHostConnection reads the host's hand-over rows
 * through LeParametrosSessao, makes them the parameter list and picks the language. The
 * constructor gives the data layer its display locale and registers the schema before any
 * parameter is set.
 */
#include "U_Datamodule_Library.h"

#include <QCoreApplication>
#include <QDir>

#include "RegionalSettings.h"
#include "StoredRoutines.h"
#include "U_Rotinas.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "schema/routines/Registration.h"

namespace {

// The role password is bound to the role check, never written into the statement, and the
// check sends the database only a proof of it, so it may hold any character; an empty one is
// refused before the check runs.
QString checkedRolePassword(const QString& password) {
    // Checked before the statement is built, so an empty password stops the after-connect step
    // before any SQL reaches the database.
    if (password.isEmpty())
        throw db::Error(
            QStringLiteral("A senha do papel nas configurações da instalação está vazia."));
    return password;
}

// The parameter is read with the module's Brazilian number rules, so "3" or " 3 " gives 3, and a
// missing or non-numeric value falls back to company 1.
double defaultCompany(const db::Database& database) {
    return RegionalSettings::readNumber(database.param(QStringLiteral("DEFAULT COMPANY")))
        .value_or(1);
}

// The parameter is trimmed first, so " 2 " gives 2. Any text that toInt rejects, including an
// empty one, selects Portuguese.
int languageNumber(const db::Database& database) {
    bool ok = false;
    const int language = database.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    return ok ? language : ui::Language::Portuguese;
}

// The caller's statement is reused: setSql replaces whatever it ran before with an anonymous block
// that calls the company routine. The code is bound as a float parameter, never written into the
// SQL text.
void executeSetEmpresa(db::Statement& statement, double codigoEmpresa) {
    statement.setSql({QStringLiteral("BEGIN ") + StoredRoutines::setEmpresa +
                      QStringLiteral("(:empresa); END;")});
    statement.param(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    statement.execute();
}

}  // namespace

TDataModule_Library::TDataModule_Library(const QString& hostFolder, QObject* parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("DataModule_Library"));
    // Set before anything else, so every number the data layer formats or parses from here on
    // follows the module's regional settings.
    db::setDisplayLocale(RegionalSettings::locale());
    schema::registerWithDatabaseLayer();
    Database1.setParams(storedParams(host::InstallationSettings()));
    // The hook runs only when Database1 connects by itself. An adopted handle does not pass
    // through this path.
    Database1.afterConnect = [this](db::Database& sender) { Database1AfterConnect(sender); };
    // With no folder given, the translation file is looked for beside the running executable.
    DataModuleCreate(hostFolder.isEmpty() ? QCoreApplication::applicationDirPath() : hostFolder);
}

TDataModule_Library::~TDataModule_Library() = default;

QStringList TDataModule_Library::storedParams(const host::InstallationSettings& settings) {
    return {
        QStringLiteral("SERVER NAME=") + settings.serverName(),
        QStringLiteral("NET PROTOCOL=TNS"),
        QStringLiteral("OPEN MODE=READ/WRITE"),
        QStringLiteral("SCHEMA CACHE SIZE=8"),
        QStringLiteral("LANGDRIVER=BLLT1PT0"),
        QStringLiteral("SQLQRYMODE=SERVER"),
        QStringLiteral("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"),
        QStringLiteral("SCHEMA CACHE TIME=-1"),
        QStringLiteral("MAX ROWS=-1"),
        QStringLiteral("BATCH COUNT=200"),
        QStringLiteral("ENABLE SCHEMA CACHE=FALSE"),
        QStringLiteral("SCHEMA CACHE DIR="),
        QStringLiteral("ENABLE BCD=FALSE"),
        QStringLiteral("ENABLE INTEGERS=FALSE"),
        QStringLiteral("LIST SYNONYMS=NONE"),
        QStringLiteral("ROWSET SIZE=20"),
        QStringLiteral("BLOBS TO CACHE=6144"),
        QStringLiteral("BLOB SIZE=8192"),
        QStringLiteral("USER NAME=") + settings.userName(),
        QStringLiteral("PASSWORD=") + settings.password(),
        QStringLiteral("DEFAULT COMPANY=1"),
        QStringLiteral("DRIVER=") + settings.driver(),
        QStringLiteral("DATABASE=") + settings.database(),
    };
}

// When the file is missing, cxLocalizer_ stays null, and callers of cxLocalizer() must allow for
// that.
void TDataModule_Library::DataModuleCreate(const QString& hostFolder) {
    cxLocalizer_ = host::GridLocalizer::load(
        QDir(hostFolder).filePath(QStringLiteral("traducaodevexpress.ini")));
}

void TDataModule_Library::Database1AfterConnect(db::Database& sender) {
    // One statement on the connection's own alias runs all three blocks in turn. The role is
    // enabled first, so the NLS and company calls run with it.
    db::Statement statement(sender.alias());
    const QString password = checkedRolePassword(host::InstallationSettings().rolePassword());
    statement.setSql({QStringLiteral("SET ROLE ") + StoredRoutines::role +
                      QStringLiteral(" IDENTIFIED BY :senha")});
    statement.param(QStringLiteral("senha")).setAsString(password);
    statement.execute();
    statement.setSql(
        {QStringLiteral("BEGIN ") + StoredRoutines::setNlsParameters + QStringLiteral("; END;")});
    statement.execute();
    // The company comes from the connection's DEFAULT COMPANY parameter, which the stored list
    // sets to 1.
    executeSetEmpresa(statement, defaultCompany(sender));
}

void TDataModule_Library::SetEmpresa(double codigoEmpresa) {
    // Each call opens its own statement, so the company can change at any time after connecting.
    db::Statement statement(Database1.alias());
    executeSetEmpresa(statement, codigoEmpresa);
}

void TDataModule_Library::adoptHostConnection(const VeltaDatabaseHandle* handle) {
    // Clients are closed before the connection itself, so no statement is left on the previous
    // connection when the handle is swapped.
    Database1.closeClients();
    Database1.close();
    // The previous connection is already closed at this point, so a null handle leaves Database1
    // with no connection at all.
    if (!handle)
        throw db::Error(QStringLiteral("Invalid database handle"));
    Database1.adopt(*handle);
    // The hand-over rows are read and deleted through the adopted handle. The handle is then
    // released so the parameter list can be replaced, and adopted again, so Database1 ends
    // attached to the host's connection but carrying the hand-over's parameters.
    const QString handOver = LeParametrosSessao();
    Database1.release();
    Database1.setParams(handOver.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
    Database1.adopt(*handle);
    // Runs only after setParams, so LANGUAGE is read from the hand-over lines and not from the
    // stored list.
    siLangDispatcher_Main.setLanguage(languageNumber(Database1));
}
