// The built module as a host sees it: loaded with dlopen, driven through its three exports,
// observed through the host's own connection and the module's windows.
#include <dlfcn.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <stdexcept>

#include "../framework/ModalWindows.h"
#include "platform/db/Statement.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::TestDatabase;

namespace {

// HostDatabase stores this password's salted hash for VELTA_USER. The tests write either this
// value or a wrong one into the settings file as the role password.
const QString rolePassword = "HOSTROLE42";

// The module, loaded for the life of the object.
class LoadedModule {
public:
    // RTLD_NOW resolves every symbol at load time, so an unresolved dependency fails here and not
    // at first call. Loading alone already starts the module: F_Erro exists right after
    // construction.
    LoadedModule() : library_(dlopen(VELTA_MODULE, RTLD_NOW | RTLD_LOCAL)) {
        if (!library_)
            throw std::runtime_error(dlerror());
        // Each pointer type must match the export's real signature, because the cast in entry
        // cannot check it.
        dbSync = entry<void (*)(std::int32_t, db::Connection*, std::int32_t)>("DBSync");
        exFDestinoAbate = entry<void (*)(std::int32_t, std::int32_t)>("Ex_F_DestinoAbate");
        libExit = entry<void (*)()>("LibExit");
    }
    // Unloading ends the module, as the first test checks: once the scope closes, no F_Erro
    // remains and the library is no longer loaded.
    ~LoadedModule() { dlclose(library_); }

    void (*dbSync)(std::int32_t, db::Connection*, std::int32_t);
    void (*exFDestinoAbate)(std::int32_t, std::int32_t);
    void (*libExit)();

private:
    // Casts the dlsym result to the requested function-pointer type. A missing name throws and
    // names the export.
    template <typename Function>
    Function entry(const char* name) {
        auto function = reinterpret_cast<Function>(dlsym(library_, name));
        if (!function)
            throw std::runtime_error(std::string("missing export ") + name);
        return function;
    }

    void* library_;
};

// RTLD_NOLOAD returns a handle only when the library is already loaded and never loads it. The
// extra reference is dropped at once so that the check itself does not keep the module alive.
bool moduleLoaded() {
    void* library = dlopen(VELTA_MODULE, RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library);
    return library != nullptr;
}

QList<QWidget*> topLevel(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            found << widget;
    return found;
}

// Returns a text no test expects when zero or several F_Erro windows exist, so a missing or
// duplicated window fails the comparison instead of crashing on first().
QString errorWindowTitle() {
    const QList<QWidget*> windows = topLevel("F_Erro");
    return windows.size() == 1 ? windows.first()->windowTitle() : QString("no single F_Erro");
}

// The host's database (alias "Host") with the role's password hash, hand-over rows and a
// way to make their delete fail.
class HostDatabase {
public:
    // Opens the schema under the alias "Host" and stores VELTA_USER with salt 's'. The hash is the
    // hex SHA-256 of the salt followed by the password, that is of "s" + rolePassword.
    explicit HostDatabase(Backend backend) : database_(backend, TestDatabase::Schema, "Host") {
        run({"INSERT INTO VELTA.PAPEL_SENHA (ROLE_NAME, SALT, HASH) VALUES ('VELTA_USER', 's', "
             ":hash)"},
            {{"hash", QString::fromLatin1(QCryptographicHash::hash(("s" + rolePassword).toUtf8(),
                                                                   QCryptographicHash::Sha256)
                                              .toHex())}});
    }

    // The host's own connection, passed to DBSync the way a host hands over its session.
    db::Connection* handle() { return &database_.connection(); }
    QStringList connectParams() const { return database_.connectParams(); }
    Backend backend() const { return database_.backend(); }

    // Binds each map entry to the parameter of the same name, then executes on the "Host" alias.
    void run(const QStringList& sql, const QVariantMap& params = {}) {
        db::Statement statement("Host");
        statement.setSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            statement.param(it.key()).setValue(it.value());
        statement.execute();
    }

    QVariant scalar(const QString& sql) {
        db::Statement statement("Host");
        statement.setSql({sql});
        statement.open();
        return statement.field(0).value();
    }

    // Each "NAME=value" line becomes a row named "*BDE*NAME" holding the text after the first '='.
    // Its n_value is its position: "LANGUAGE=3" as the only line gives ("*BDE*LANGUAGE", "3", 0).
    // A line with no '=' keeps the whole line in both columns, since left(-1) returns all of it.
    void handOver(const QStringList& lines) {
        for (int i = 0; i < lines.size(); ++i) {
            const qsizetype equals = lines[i].indexOf('=');
            run({"INSERT INTO velta.velta_session (name, c_value, n_value) VALUES (:name, "
                 ":c_value, :n_value)"},
                {{"name", "*BDE*" + lines[i].left(equals)},
                 {"c_value", lines[i].mid(equals + 1)},
                 {"n_value", i}});
        }
    }
    // A successful DBSync leaves zero rows, so this count shows whether the hand-over was
    // consumed.
    int handOverRows() {
        return int(scalar("SELECT COUNT(*) FROM velta.velta_session").toLongLong());
    }

    // Makes every delete of hand-over rows abort with 'locked', so that DBSync's consumption step
    // fails. Each branch creates the trigger on the object name its backend's schema uses.
    void refuseHandOverDeletes() {
        if (backend() == Backend::Sqlite) {
            handle()->exec(
                "CREATE TRIGGER NO_DELETE BEFORE DELETE ON \"VELTA.VELTA_SESSION\" "
                "BEGIN SELECT RAISE(ABORT, 'locked'); END");
            return;
        }
        handle()->exec(
            "CREATE FUNCTION no_delete() RETURNS trigger LANGUAGE plpgsql AS "
            "$$ BEGIN RAISE EXCEPTION 'locked'; END $$;"
            "CREATE TRIGGER no_delete BEFORE DELETE ON \"VELTA\".\"VELTA_SESSION_ROWS\" "
            "FOR EACH ROW EXECUTE FUNCTION no_delete()");
    }

private:
    TestDatabase database_;
};

}  // namespace

class TestModuleExports : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and removes any settings file, so only tests that write one give the
    // module installation settings.
    void init() {
        qputenv("VELTA_SETTINGS", settingsPath().toLocal8Bit());
        QFile::remove(settingsPath());
    }

    void loadingStartsAndUnloadingEndsTheModule() {
        {
            LoadedModule module;
            QCOMPARE(topLevel("F_Erro").size(), 1);
            QVERIFY(!topLevel("F_Erro").first()->isVisible());
            QVERIFY(topLevel("Application").isEmpty());
        }
        QVERIFY(!moduleLoaded());
        QVERIFY(topLevel("F_Erro").isEmpty());
    }

    // An empty language adds no LANGUAGE row. "2" and "3" select their titles, and a missing or
    // non-numeric value falls back to "Mensagem".
    void dbSyncTakesTheHandOver_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("language");  // empty: no LANGUAGE row
        QTest::addColumn<QString>("title");     // of the error window
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "spanish")) << backend << "2"
                                                          << "Mensaje";
            QTest::newRow(qPrintable(prefix + "english")) << backend << "3"
                                                          << "Message";
            QTest::newRow(qPrintable(prefix + "missing")) << backend << ""
                                                          << "Mensagem";
            QTest::newRow(qPrintable(prefix + "not a number")) << backend << "dois"
                                                               << "Mensagem";
        });
    }
    void dbSyncTakesTheHandOver() {
        QFETCH(Backend, backend);
        QFETCH(QString, language);
        QFETCH(QString, title);
        HostDatabase host(backend);
        // These two lines are handed over in every row; LANGUAGE is added only when the row gives
        // one.
        QStringList lines{"DRIVER=HOST", "DEFAULT COMPANY=7"};
        if (!language.isEmpty())
            lines << "LANGUAGE=" + language;
        host.handOver(lines);
        LoadedModule module;
        module.dbSync(0, host.handle(), 0);
        // DBSync has consumed every hand-over row it read.
        QCOMPARE(host.handOverRows(), 0);
        QCOMPARE(errorWindowTitle(), title);
        QCOMPARE(topLevel("Application").size(), 1);
        // The host's session keeps its own settings: the module ran no connect step on it.
        QVERIFY(host.scalar("SELECT VELTA.PKG_VELTA.GET_EMPRESA FROM DUAL").isNull());
        // LibExit runs before LoadedModule's destructor unloads the library.
        module.libExit();
    }

    // Every step again, with the new hand-over; still one hidden window.
    void secondDbSyncRepeatsEveryStep_data() { test::addBackendRows(); }
    // The second DBSync reads the new hand-over and applies it: the title changes from "Message"
    // to "Mensaje", the rows are consumed again, and the window is still single.
    void secondDbSyncRepeatsEveryStep() {
        QFETCH(Backend, backend);
        HostDatabase host(backend);
        LoadedModule module;
        host.handOver({"LANGUAGE=3"});
        module.dbSync(0, host.handle(), 0);
        QCOMPARE(errorWindowTitle(), QString("Message"));
        host.handOver({"LANGUAGE=2"});
        module.dbSync(0, host.handle(), 0);
        QCOMPARE(errorWindowTitle(), QString("Mensaje"));
        QCOMPARE(host.handOverRows(), 0);
        QCOMPARE(topLevel("Application").size(), 1);
        module.libExit();
    }

    void failingHandOverReachesTheHost_data() { test::addBackendRows(); }
    // The refused delete makes DBSync throw through the export into the test. The row stays, and
    // the title keeps its default, so the language was not applied.
    void failingHandOverReachesTheHost() {
        QFETCH(Backend, backend);
        HostDatabase host(backend);
        host.handOver({"LANGUAGE=2"});
        host.refuseHandOverDeletes();
        LoadedModule module;
        try {
            module.dbSync(0, host.handle(), 0);
            QFAIL("DBSync must fail");
        } catch (const std::exception& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains("locked"), error.what());
        }
        QCOMPARE(host.handOverRows(), 1);
        QCOMPARE(errorWindowTitle(), QString("Mensagem"));
        module.libExit();
    }

    // Before DBSync, the modal call's clock check makes the module connect by itself from
    // the installation settings, which runs the connect step: a wrong role password fails.
    void connectingByItselfRunsTheConnectStep_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("password");
        // The flag passed to Ex_F_DestinoAbate. Only its low byte selects modal (1) or modeless
        // (0).
        QTest::addColumn<int>("modal");
        // Empty means the call must succeed; otherwise the caught exception must contain this
        // text.
        QTest::addColumn<QString>("error");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "role enabled"))
                << backend << rolePassword << 0x101 << "";
            QTest::newRow(qPrintable(prefix + "wrong role password"))
                << backend << "WRONG" << 0x101 << "Senha inválida para o papel VELTA_USER";
            // Only the low 8 bits of the flag count: modeless, no clock check; the window's
            // own failure to connect goes to the exception event, not to the caller.
            QTest::newRow(qPrintable(prefix + "modeless")) << backend << "WRONG" << 0x100 << "";
        });
    }
    void connectingByItselfRunsTheConnectStep() {
        QFETCH(Backend, backend);
        QFETCH(QString, password);
        QFETCH(int, modal);
        QFETCH(QString, error);
        HostDatabase host(backend);
        // Copies the host's connect parameters into the installation settings. Each "NAME=value"
        // becomes database/<lower-case name>, with "SERVER NAME" becoming database/server_name;
        // for example "PASSWORD=x" becomes database/password = x.
        QSettings settings(settingsPath(), QSettings::IniFormat);
        for (const QString& line : host.connectParams()) {
            const QString name = line.section('=', 0, 0);
            const QString key = name == "SERVER NAME" ? "server_name" : name.toLower();
            settings.setValue("database/" + key, line.section('=', 1));
        }
        // The only value that differs between rows: the right role password, or "WRONG".
        settings.setValue("database/role_password", password);
        settings.sync();

        LoadedModule module;
        const test::ModalWindows closesTheRegister;
        try {
            module.exFDestinoAbate(0, modal);
            QVERIFY2(error.isEmpty(), "the connection should have failed");
        } catch (const std::exception& failure) {
            // When an error is expected, its text must appear. The next line fails the row if the
            // call threw although no error was expected.
            QCOMPARE(QString::fromUtf8(failure.what()).contains(error), !error.isEmpty());
            QVERIFY(!error.isEmpty());
        }
        module.libExit();
    }

    void libExitLeavesTheHostConnectionOpen_data() { test::addBackendRows(); }
    // The host connection is handed to DBSync, the window is shown modeless, and LibExit runs.
    // After this the module's F_Erro is gone, but the host can still write hand-over rows and,
    // once the library is unloaded, still run a query.
    void libExitLeavesTheHostConnectionOpen() {
        QFETCH(Backend, backend);
        HostDatabase host(backend);
        {
            LoadedModule module;
            module.dbSync(0, host.handle(), 0);
            module.exFDestinoAbate(0, 0);
            module.libExit();
            QVERIFY(topLevel("F_Erro").isEmpty());
            host.handOver({"LANGUAGE=1"});
            QCOMPARE(host.handOverRows(), 1);
        }
        QCOMPARE(host.scalar("SELECT 5 N FROM DUAL").toLongLong(), 5);
    }

private:
    QString settingsPath() const { return settingsFolder_.filePath("velta.ini"); }

    QTemporaryDir settingsFolder_;
};

QTEST_MAIN(TestModuleExports)
#include "tst_module_exports.moc"
