// velta-demo: creates a register database with the schema and the demo data, fills it with
// generated destinations and shows what it holds.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>
#include <stdexcept>

#include "DatabaseSummary.h"
#include "host/InstallationSettings.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "schema/DemoData.h"
#include "schema/Schema.h"

namespace {

// A mistake on the command line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    QStringList connectParams;
    QString name;  // what is opened, as messages name it (never a connection string)
    int fill = 0;
    bool show = false;
};

QString defaultDatabasePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/velta-demo.sqlite");
}

Options parseOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Creates a destination register database with the schema and the demo data when it is "
        "new, adds generated destinations and shows what it holds."));
    parser.addHelpOption();
    const QCommandLineOption sqlite(
        QStringLiteral("db"),
        QStringLiteral("SQLite database file (default: %1).").arg(defaultDatabasePath()),
        QStringLiteral("PATH"));
    const QCommandLineOption postgres(QStringLiteral("pg"),
                                      QStringLiteral("PostgreSQL database, a libpq connection "
                                                     "string, instead of the SQLite file."),
                                      QStringLiteral("CONNINFO"));
    const QCommandLineOption fill(QStringLiteral("fill"),
                                  QStringLiteral("Add N generated destinations and origins."),
                                  QStringLiteral("N"));
    const QCommandLineOption show(QStringLiteral("show"),
                                  QStringLiteral("Print the rows per table and the first "
                                                 "destinations and origins (the default)."));
    parser.addOptions({sqlite, postgres, fill, show});

    if (!parser.parse(app.arguments()))
        throw UsageError(parser.errorText().toStdString());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("unexpected argument " +
                         parser.positionalArguments().first().toStdString());
    if (parser.isSet(sqlite) && parser.isSet(postgres))
        throw UsageError("--db and --pg exclude each other");

    Options options;
    if (parser.isSet(postgres)) {
        options.connectParams = {QStringLiteral("DRIVER=POSTGRES"),
                                 QStringLiteral("SERVER NAME=") + parser.value(postgres)};
        options.name = QStringLiteral("the PostgreSQL database");
    } else {
        const QString path = parser.isSet(sqlite) ? parser.value(sqlite) : defaultDatabasePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        options.connectParams = {QStringLiteral("DRIVER=SQLITE"),
                                 QStringLiteral("DATABASE=") + path};
        options.name = QFileInfo(path).absoluteFilePath();
    }
    if (parser.isSet(fill)) {
        bool number = false;
        options.fill = parser.value(fill).toInt(&number);
        if (!number || options.fill <= 0)
            throw UsageError("--fill takes a positive number of rows");
    }
    options.show = parser.isSet(show) || options.fill == 0;
    return options;
}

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

// Opens the database; a new one gets the schema and the demo data first. A demo data load
// that failed before left no rows behind, so it is simply tried again.
void openDemoDatabase(db::Database& database, const Options& options, QTextStream& out) {
    database.setParams(options.connectParams);
    database.open();
    if (!hasSchema(database)) {
        schema::install(database.connection());
        out << "Created the schema in " << options.name << ".\n";
    }
    if (!hasDemoData(database)) {
        schema::loadDemoData(database, host::InstallationSettings().ensureRolePassword());
        out << "Loaded the demo data.\n";
    }
}

int run(const QCoreApplication& app) {
    const Options options = parseOptions(app);
    QTextStream out(stdout);
    db::Database database(QStringLiteral("Data_Base"));
    openDemoDatabase(database, options, out);
    if (options.fill > 0) {
        schema::fillDestinations(database, options.fill);
        out << "Added " << options.fill << " generated destinations and origins.\n";
    }
    if (options.show) {
        out << "Database: " << options.name << "\n\n";
        tools::DatabaseSummary(database).print(out);
    }
    return 0;
}

void fail(const QString& message) {
    QTextStream(stderr) << "velta-demo: " << message << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velta"));
    try {
        return run(app);
    } catch (const UsageError& error) {
        fail(QString::fromStdString(error.what()) + QStringLiteral(" (see --help)"));
    } catch (const db::Error& error) {
        fail(error.message().simplified());
    } catch (const std::exception& error) {
        fail(QString::fromStdString(error.what()));
    }
    return 1;
}
