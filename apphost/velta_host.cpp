// velta-host: loads the destination register module as the enterprise system does. It opens
// the database (creating the demo database on first use), leaves its connection parameters,
// language and company for the module, loads the module, synchronises it, opens the
// register and lets the module go again.

#include <QApplication>
#include <QCommandLineParser>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "DemoDatabase.h"
#include "HandOver.h"
#include "ModuleLibrary.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

namespace {

using apphost::UsageError;

struct Options {
    apphost::DatabaseTarget database;
    int language = 1;
    int company = 1;
    bool modal = true;
    QString module;
    int closeAfter = -1;  // milliseconds; never when negative
};

const char* const languageNames[] = {"Português", "Español", "English"};

int numberOption(const QCommandLineParser& parser, const QCommandLineOption& option, int first,
                 int last, const char* mistake) {
    bool number = false;
    const int value = parser.value(option).toInt(&number);
    if (!number || value < first || value > last)
        throw UsageError(mistake);
    return value;
}

// Parsed before the application exists, so that --help and mistakes need no display.
Options parseOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Loads the destination register module into this program, as the enterprise system "
        "does, and opens the register on the demo database or on a PostgreSQL database."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        QStringLiteral("Language: 1 Portuguese (the default), 2 Spanish, 3 English."),
        QStringLiteral("1|2|3"));
    const QCommandLineOption company(QStringLiteral("company"),
                                     QStringLiteral("Current company code (default: 1)."),
                                     QStringLiteral("N"));
    const QCommandLineOption modeless(
        QStringLiteral("modeless"),
        QStringLiteral("Open the register without waiting for it (the module's windows then "
                       "run in this program's event loop)."));
    const QCommandLineOption module(
        QStringLiteral("module"),
        QStringLiteral("The module library (default: libvelta_destinos.so beside this program)."),
        QStringLiteral("PATH"));
    const QCommandLineOption closeAfter(
        QStringLiteral("close-after"),
        QStringLiteral("Close the register's windows after MS milliseconds, for unattended "
                       "checks."),
        QStringLiteral("MS"));
    parser.addOptions({help, language, company, modeless, module, closeAfter});
    const apphost::DatabaseOptions database;
    database.addTo(parser);

    if (!parser.parse(arguments))
        throw UsageError(parser.errorText().toStdString());
    if (parser.isSet(help)) {
        QTextStream(stdout) << parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                         QStringLiteral("velta-host"));
        std::exit(0);
    }
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("unexpected argument " +
                         parser.positionalArguments().first().toStdString());

    Options options;
    options.database = database.target(parser);
    if (parser.isSet(language))
        options.language = numberOption(parser, language, 1, 3, "--lang takes 1, 2 or 3");
    if (parser.isSet(company))
        options.company =
            numberOption(parser, company, 0, 999999, "--company takes a company code, 0 or more");
    options.modal = !parser.isSet(modeless);
    options.module = parser.value(module);
    if (parser.isSet(closeAfter))
        options.closeAfter = numberOption(parser, closeAfter, 0, 86400000,
                                          "--close-after takes a number of milliseconds");
    return options;
}

bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Closes every window, from a running event loop only: a window still opening (its show
// handler processes events) would be hidden before its own loop starts, and that loop would
// then never end. Until a loop runs, it tries again shortly.
void closeAllWindowsWhenRunning() {
    if (QThread::currentThread()->loopLevel() == 0) {
        QTimer::singleShot(10, qApp, closeAllWindowsWhenRunning);
        return;
    }
    QApplication::closeAllWindows();
}

// Closes every window a given time after the first window is shown, for unattended checks.
// Counting from the start would close nothing when the time runs out before the module shows
// its window, which then stays open.
class CloseAfterFirstWindow : public QObject {
public:
    explicit CloseAfterFirstWindow(int milliseconds) : milliseconds_(milliseconds) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(milliseconds_, qApp, closeAllWindowsWhenRunning);
        }
        return false;
    }

private:
    int milliseconds_;
};

bool moduleShowsAWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            return true;
    return false;
}

int run(QApplication& app, const Options& options) {
    QTextStream out(stdout);
    const apphost::ModuleLibrary module(
        options.module.isEmpty() ? apphost::ModuleLibrary::defaultPath() : options.module);
    db::Database database(QStringLiteral("Host"));
    apphost::openDemoDatabase(database, options.database, out);
    apphost::writeHandOver(database, apphost::handOverParams(options.database.params,
                                                             options.language, options.company));
    module.dbSync(db::databaseHandle(database.connection()));
    out << "Module synchronised with " << options.database.name << " (language "
        << languageNames[options.language - 1] << ", company " << options.company << ")."
        << Qt::endl;
    std::optional<CloseAfterFirstWindow> closing;
    if (options.closeAfter >= 0)
        closing.emplace(options.closeAfter);
    module.exFDestinoAbate(options.modal);
    if (!options.modal && moduleShowsAWindow())
        app.exec();
    module.libExit();
    return 0;
}

void fail(const QString& message) {
    QTextStream(stderr) << "velta-host: " << message.simplified() << '\n';
}

}  // namespace

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    Options options;
    try {
        options = parseOptions(arguments);
    } catch (const UsageError& error) {
        fail(QString::fromStdString(error.what()) + QStringLiteral(" (see --help)"));
        return 2;
    }
    if (!hasDisplay()) {
        fail(
            QStringLiteral("no display to show the module's windows on (set DISPLAY, or "
                           "QT_QPA_PLATFORM=offscreen to run without one)"));
        return 1;
    }

    // The module expects the application to exist before it is loaded.
    QApplication app(argc, argv);
    try {
        return run(app, options);
    } catch (const db::Error& error) {
        fail(error.message());
    } catch (const std::exception& error) {
        fail(QString::fromUtf8(error.what()));
    }
    return 1;
}
