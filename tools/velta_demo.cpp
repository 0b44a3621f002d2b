// velta-demo: creates a register database with the schema and the demo data, fills it with
// generated destinations, shows what it holds and writes the register's listing to a PDF.

#include <QApplication>
#include <QCommandLineParser>
#include <QRadioButton>
#include <QTextStream>
#include <algorithm>
#include <memory>
#include <stdexcept>

#include "DatabaseSummary.h"
#include "apphost/DemoDatabase.h"
#include "destinations/U_DestinoAbate.h"
#include "framework/U_Listagem5.h"
#include "host/U_Datamodule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/ui/Guard.h"
#include "schema/DemoData.h"

namespace {

using apphost::UsageError;

// What --listing asks for. An empty fileName means no listing is written. The language takes the
// values 1 to 3 accepted by --lang.
struct Listing {
    QString fileName;  // none: no listing
    int language = ui::Language::Portuguese;
    bool inactive = false;
    bool origins = false;
};

// Parsed command line. fill 0 means nothing is added.
struct Options {
    apphost::DatabaseTarget database;
    int fill = 0;
    bool show = false;
    Listing listing;
};

// Rejects bad input with UsageError. --help prints the help and ends the process through showHelp.
Options parseOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Creates a destination register database with the schema and the demo data when it is "
        "new, adds generated destinations and shows what it holds."));
    parser.addHelpOption();
    // Adds its database options to the same parser and, after parsing, reads the target back from
    // it.
    const apphost::DatabaseOptions database;
    database.addTo(parser);
    const QCommandLineOption fill(QStringLiteral("fill"),
                                  QStringLiteral("Add N generated destinations and origins."),
                                  QStringLiteral("N"));
    const QCommandLineOption show(QStringLiteral("show"),
                                  QStringLiteral("Print the rows per table and the first "
                                                 "destinations and origins (the default)."));
    const QCommandLineOption listing(
        QStringLiteral("listing"),
        QStringLiteral("Write the register's listing to FILE as PDF, as its print command lays "
                       "it out."),
        QStringLiteral("FILE"));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("Language of the listing: 1 Portuguese (default), 2 Spanish, 3 English."),
        QStringLiteral("N"));
    const QCommandLineOption inactive(QStringLiteral("inactive"),
                                      QStringLiteral("List the inactive records."));
    const QCommandLineOption origins(QStringLiteral("origins"),
                                     QStringLiteral("List the origins instead of the "
                                                    "destinations."));
    parser.addOptions({fill, show, listing, language, inactive, origins});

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
    options.listing.fileName = parser.value(listing);
    if (parser.isSet(language)) {
        bool number = false;
        options.listing.language = parser.value(language).toInt(&number);
        if (!number || options.listing.language < 1 || options.listing.language > 3)
            throw UsageError("--lang takes 1, 2 or 3");
    }
    options.listing.inactive = parser.isSet(inactive);
    options.listing.origins = parser.isSet(origins);
    // Checked after all values are read, so --lang, --inactive or --origins without --listing is
    // an error rather than being ignored.
    if (options.listing.fileName.isEmpty() &&
        (parser.isSet(language) || options.listing.inactive || options.listing.origins))
        throw UsageError("--lang, --inactive and --origins go with --listing");
    // The summary is printed when --show is given or when nothing else was asked for. With no
    // options show is true; --fill 5 alone gives false; --fill 5 --show gives true.
    options.show = parser.isSet(show) || (options.fill == 0 && options.listing.fileName.isEmpty());
    return options;
}

// The destination list window with the listing's filter, as its print command lists it;
// nothing is shown. A failure of a handler is thrown on.
void writeListing(const Listing& listing) {
    // Handler failures are caught by ui::Guard instead of reaching this code. The handler keeps
    // the last one, and rethrow raises it after each step that runs handlers.
    std::exception_ptr failure;
    ui::Guard::setExceptionHandler(
        [&](QObject*, const std::exception&) { failure = std::current_exception(); });
    const auto rethrow = [&] {
        if (failure)
            std::rethrow_exception(failure);
    };
    auto window = TF_Global_Form5::create<TF_DestinoAbate>();
    // Picks the type group and the state group by object name: origins or destinations, then
    // inactive or active records.
    for (const char* choice : {listing.origins ? "grbTipoProcedencia" : "grbTipoDestino",
                               listing.inactive ? "rdgSituacaoInativos" : "rdgSituacaoAtivos"}) {
        auto* item = window->findChild<QRadioButton*>(QLatin1String(choice));
        // Blocks the button's signals while it is checked, so no handler reacts to the change
        // before FormShow runs.
        const QSignalBlocker quiet(item);
        item->setChecked(true);
    }
    window->FormShow();
    rethrow();
    // Grid is set to the window's grid before CriaListagem builds the listing.
    window->Grid = window->DBGrid1();
    window->CriaListagem()->ExportToPdf(listing.fileName);
    rethrow();
    // Reached only when neither step threw.
    ui::Guard::clearExceptionHandler();
}

int run(const QCoreApplication& app) {
    // Options are parsed before anything is opened, so a usage error touches no database.
    const Options options = parseOptions(app);
    QTextStream out(stdout);
    TDataModule_Library dataModule;
    db::Database& database = dataModule.Database1;
    // The demo database is opened as it stands, without the session set-up of a connection
    // the module makes by itself.
    database.afterConnect = nullptr;
    // Everything after this uses the opened database. Fill runs before show, so the summary
    // already counts the added rows.
    apphost::openDemoDatabase(database, options.database, out);
    if (options.fill > 0) {
        const int written = schema::fillDestinations(database, options.fill);
        out << "Added " << written << " generated destinations and origins.\n";
    }
    if (options.show) {
        out << "Database: " << options.database.name << "\n\n";
        tools::DatabaseSummary(database).print(out);
    }
    if (!options.listing.fileName.isEmpty()) {
        // Company 1 and the chosen language are set on the module before writeListing creates the
        // window.
        dataModule.SetEmpresa(1);
        dataModule.siLangDispatcher_Main.setLanguage(options.listing.language);
        writeListing(options.listing);
        out << "Wrote the listing to " << options.listing.fileName << ".\n";
    }
    return 0;
}

// Every message is prefixed with the program name on stderr.
void fail(const QString& message) {
    QTextStream(stderr) << "velta-demo: " << message << '\n';
}

}  // namespace

// Returns run's result, or 1 after printing any caught error.
int main(int argc, char* argv[]) {
    // The listing is drawn by the widgets' classes, without a screen; the rest needs neither.
    const bool listing = std::any_of(argv + 1, argv + argc, [](const char* argument) {
        // Also matches the --listing=FILE form.
        return QByteArray(argument).startsWith("--listing");
    });
    // A platform the user already set is kept.
    if (listing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need a QApplication; the other commands run on a plain QCoreApplication.
    const std::unique_ptr<QCoreApplication> application =
        listing ? std::make_unique<QApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication& app = *application;
    // The application name is part of the folders QStandardPaths returns.
    QCoreApplication::setApplicationName(QStringLiteral("velta"));
    try {
        return run(app);
    } catch (const UsageError& error) {
        // Usage errors get a pointer to --help; the others are printed as they are.
        fail(QString::fromStdString(error.what()) + QStringLiteral(" (see --help)"));
    } catch (const db::Error& error) {
        // simplified() turns line breaks and runs of spaces in the database message into single
        // spaces, keeping it on one line.
        fail(error.message().simplified());
    } catch (const std::exception& error) {
        fail(QString::fromStdString(error.what()));
    }
    return 1;
}
