// velta-demo: creates a register database with the schema and the demo data, fills it with
// generated destinations and shows what it holds.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <stdexcept>

#include "DatabaseSummary.h"
#include "apphost/DemoDatabase.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "schema/DemoData.h"

namespace {

using apphost::UsageError;

struct Options {
    apphost::DatabaseTarget database;
    int fill = 0;
    bool show = false;
};

Options parseOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Creates a destination register database with the schema and the demo data when it is "
        "new, adds generated destinations and shows what it holds."));
    parser.addHelpOption();
    const apphost::DatabaseOptions database;
    database.addTo(parser);
    const QCommandLineOption fill(QStringLiteral("fill"),
                                  QStringLiteral("Add N generated destinations and origins."),
                                  QStringLiteral("N"));
    const QCommandLineOption show(QStringLiteral("show"),
                                  QStringLiteral("Print the rows per table and the first "
                                                 "destinations and origins (the default)."));
    parser.addOptions({fill, show});

    if (!parser.parse(app.arguments()))
        throw UsageError(parser.errorText().toStdString());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("unexpected argument " +
                         parser.positionalArguments().first().toStdString());
    Options options;
    options.database = database.target(parser);
    if (parser.isSet(fill)) {
        bool number = false;
        options.fill = parser.value(fill).toInt(&number);
        if (!number || options.fill <= 0)
            throw UsageError("--fill takes a positive number of rows");
    }
    options.show = parser.isSet(show) || options.fill == 0;
    return options;
}

int run(const QCoreApplication& app) {
    const Options options = parseOptions(app);
    QTextStream out(stdout);
    db::Database database(QStringLiteral("Data_Base"));
    apphost::openDemoDatabase(database, options.database, out);
    if (options.fill > 0) {
        const int written = schema::fillDestinations(database, options.fill);
        out << "Added " << written << " generated destinations and origins.\n";
    }
    if (options.show) {
        out << "Database: " << options.database.name << "\n\n";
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
