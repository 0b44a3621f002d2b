// The database module: its stored parameter list, the connect step of a connection it opens
// by itself, the host's hand-over on an adopted connection, and the translation file of the
// widget library's texts.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "host/U_Datamodule_Library.h"
#include "host/U_Rotinas.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::TestDatabase;

namespace {

// The default role password: HostDatabase stores its hash, and the failure checks require that no
// error message contains it.
const QString rolePassword = "ROOI8SVKOQSQS5OJKQ";

// The host's side: a database of its own (alias "Host") with the hash of the role's password
// and hand-over rows.
class HostDatabase {
public:
    // Opens a test database under the alias "Host" on the chosen backend and stores, for role
    // VELTA_USER, the hex SHA-256 of "salt" followed by the password's UTF-8 bytes. A settings
    // role_password equal to the password given here passes the role check; any other is refused.
    explicit HostDatabase(Backend backend, const QString& password = rolePassword)
        : database_(backend, TestDatabase::Schema, "Host") {
        run({"INSERT INTO VELTA.PAPEL_SENHA (ROLE_NAME, SALT, HASH)",
             "VALUES ('VELTA_USER', 'salt', :hash)"},
            {{"hash", QString::fromLatin1(QCryptographicHash::hash(("salt" + password).toUtf8(),
                                                                   QCryptographicHash::Sha256)
                                              .toHex())}});
    }

    // The raw connection, for DDL the statement layer is not used for, such as the delete-blocking
    // triggers.
    db::Connection* handle() { return &database_.connection(); }
    // The connection as a host hands it over: its native handle.
    const VeltaDatabaseHandle* native() {
        // Refills native_ from the live connection on each call, overwriting the previous one. The
        // returned pointer stays valid as long as this HostDatabase does.
        native_ = db::databaseHandle(database_.connection());
        return &native_;
    }
    // The parameter list that reaches this database; tests append lines such as "DEFAULT
    // COMPANY=7" to it.
    QStringList connectParams() const { return database_.connectParams(); }

    // Runs one statement through the "Host" alias, binding each map entry to the parameter of the
    // same name, so values never become part of the SQL text.
    void run(const QStringList& sql, const QVariantMap& params = {}) {
        db::Statement statement("Host");
        statement.setSql(sql);
        for (auto it = params.begin(); it != params.end(); ++it)
            statement.param(it.key()).setValue(it.value());
        statement.execute();
    }

    // Stores each "KEY=value" line as a velta_session row. The name is "*BDE*" plus the key,
    // c_value is the text after the first '=', and n_value is the line's index, which keeps the
    // order. For example, "DEFAULT COMPANY=3" at index 1 gives name "*BDE*DEFAULT COMPANY",
    // c_value "3" and n_value 1. A line with no '=' gets index -1, so both name and value take the
    // whole line.
    void handOver(const QStringList& lines) {
        for (int i = 0; i < lines.size(); ++i) {
            const qsizetype equals = lines[i].indexOf('=');
            run({"INSERT INTO velta.velta_session (name, c_value, n_value)",
                 "VALUES (:name, :c_value, :n_value)"},
                {{"name", "*BDE*" + lines[i].left(equals)},
                 {"c_value", lines[i].mid(equals + 1)},
                 {"n_value", i}});
        }
    }

    // Counts the hand-over rows left. A successful adoption leaves 0, and an adoption whose delete
    // was blocked leaves them in place.
    int handOverRows() {
        db::Statement statement("Host");
        statement.setSql({"SELECT COUNT(*) N FROM velta.velta_session"});
        statement.open();
        return int(statement.field(0).asInteger());
    }

private:
    TestDatabase database_;
    // Zero until native() copies the connection's handle into it.
    VeltaDatabaseHandle native_{};
};

// Installation settings in a file of the test's own, named by VELTA_SETTINGS.
class Settings {
public:
    // folder_ is built before this body runs, so path() already names a file in the new temporary
    // folder. The file itself does not exist until set() or the code under test writes it.
    Settings() { qputenv("VELTA_SETTINGS", path().toLocal8Bit()); }
    // Unset so that a later test does not read a path whose folder has already been removed.
    ~Settings() { qunsetenv("VELTA_SETTINGS"); }

    QString path() const { return folder_.filePath("velta.ini"); }
    // Keys go into the "database" group. The QSettings object is destroyed on return, which writes
    // the value to disk before the code under test reads it.
    void set(const QString& key, const QString& value) {
        QSettings settings(path(), QSettings::IniFormat);
        settings.setValue("database/" + key, value);
    }

private:
    // Removed together with velta.ini when the test's Settings object goes out of scope.
    QTemporaryDir folder_;
};

// What happened to the files of a folder, as the kernel reports it: "CREATE velta.ini",
// "MOVED_TO velta.ini", "ATTRIB velta.ini" (a mode change), "MODIFY velta.ini", in order.
class FolderEvents {
public:
    // The watch must exist before the action under test, so that its events are queued.
    // Non-blocking, so read() stops once the queue is empty instead of waiting.
    explicit FolderEvents(const QString& folder) : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        inotify_add_watch(watch_, QFile::encodeName(folder).constData(),
                          IN_CREATE | IN_MOVED_TO | IN_ATTRIB | IN_MODIFY);
    }
    ~FolderEvents() { close(watch_); }

    // Drains the queue. Each read returns whole events, and the loop ends when read reports
    // nothing more, which on a non-blocking descriptor is -1 rather than a wait.
    QStringList read() const {
        QStringList events;
        // Aligned for inotify_event, so the cast below reads a properly aligned header.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = ::read(watch_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // Bits are tested in this order, so an event carrying several is named by the
                // first. Any event without the first three bits is reported as MODIFY.
                const char* kind = event->mask & IN_CREATE     ? "CREATE"
                                   : event->mask & IN_MOVED_TO ? "MOVED_TO"
                                   : event->mask & IN_ATTRIB   ? "ATTRIB"
                                                               : "MODIFY";
                // len is zero when the event concerns the watched folder itself; it then gets no
                // name.
                events << QString("%1 %2").arg(kind, event->len ? event->name : "");
                // Each record is a fixed header followed by len bytes of padded name, so this
                // steps to the next record.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return events;
    }

private:
    int watch_;
};

// Keeps only the permission bits, so a regular file with mode 0100600 gives 0600. Returns -1 when
// stat fails, for example when the file does not exist.
int fileMode(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 0777)
                                                                     : -1;
}

// "missing" differs from every row's content, so a file that was deleted cannot compare equal to
// what was written.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

}  // namespace

// Each slot builds its own Settings and, where needed, its own HostDatabase, so no test sees
// another's files or rows.
class TestDataModule : public QObject {
    Q_OBJECT

private slots:
    // The settings are written before the module is built, because the test expects the module's
    // parameter list to hold them as soon as it exists. The list has 23 entries in a fixed order,
    // and the installation values sit at known positions.
    void storedParamsTakeTheInstallationSettings() {
        Settings settings;
        settings.set("server_name", "host=server dbname=velta");
        settings.set("user_name", "operador");
        settings.set("password", "segredo");
        settings.set("driver", "POSTGRES");
        TDataModule_Library dataModule;
        const QStringList params = dataModule.Database1.params();
        QCOMPARE(params.size(), 23);
        QCOMPARE(params.first(), QString("SERVER NAME=host=server dbname=velta"));
        QCOMPARE(params[6], QString("SQLPASSTHRU MODE=SHARED AUTOCOMMIT"));
        QCOMPARE(params[11], QString("SCHEMA CACHE DIR="));
        QCOMPARE(params[18], QString("USER NAME=operador"));
        QCOMPARE(params[19], QString("PASSWORD=segredo"));
        QCOMPARE(params[20], QString("DEFAULT COMPANY=1"));
        QCOMPARE(params[21], QString("DRIVER=POSTGRES"));
        QCOMPARE(params[22], QString("DATABASE="));
        QVERIFY(!dataModule.Database1.connected());
    }

    // With nothing in the settings every connection parameter is empty. Reading the settings must
    // not create the file.
    void storedParamsHaveNothingBuiltIn() {
        Settings settings;
        TDataModule_Library dataModule;
        for (const char* name : {"SERVER NAME", "USER NAME", "PASSWORD", "DRIVER", "DATABASE"})
            QCOMPARE(dataModule.Database1.param(name), QString());
        QVERIFY(!QFile::exists(settings.path()));
    }

    // A file at the settings path that is not an INI file belongs to something else: the
    // role password is not written into it, the file stays as it was, and the error names it.
    void rolePasswordStaysOutOfAFileThatIsNoIni_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("shell profile") << QByteArray(
            "# ~/.profile\nif [ -n \"$BASH_VERSION\" ]; then\n    . ~/.bashrc\nfi\n"
            "PATH=\"$HOME/bin:$PATH\"\n");
        QTest::newRow("shell exports") << QByteArray("export EDITOR=vi\nexport PAGER=less\n");
        // Bytes that are not text, so the file cannot be read as INI lines.
        QTest::newRow("random bytes")
            << QByteArray::fromHex("7f454c460201010000000000000000000300f5a9ff3e003d0a");
        // The length of 25 is given explicitly: built from the literal alone, the array would stop
        // at the embedded NUL and lose "b\n".
        QTest::newRow("text with a nul") << QByteArray("[database]\nuser_name=a\0b\n", 25);
    }
    // The content is written raw. ensureRolePassword must then throw a std::runtime_error whose
    // text holds both the path and "not an INI file", and the file must be byte for byte
    // unchanged.
    void rolePasswordStaysOutOfAFileThatIsNoIni() {
        QFETCH(QByteArray, content);
        Settings settings;
        QFile file(settings.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        try {
            host::InstallationSettings().ensureRolePassword();
            QFAIL("the role password was stored");
        } catch (const std::runtime_error& error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(settings.path()), error.what());
            QVERIFY2(QString::fromUtf8(error.what()).contains("not an INI file"), error.what());
        }
        QCOMPARE(contents(settings.path()), content);
    }

    // An INI file, or none, gets the role password and keeps every other setting; the file is
    // then readable by its owner only.
    void rolePasswordIsStoredPrivately_data() {
        // An empty content means no file is written, so that row's mode is never applied.
        QTest::addColumn<QByteArray>("content");  // empty: no file
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("userName");
        QTest::newRow("no file") << QByteArray() << 0 << "";
        // A single newline, so the file exists but holds no settings.
        QTest::newRow("empty file") << QByteArray("\n") << 0644 << "";
        QTest::newRow("settings readable by all")
            << QByteArray(
                   "; installation\n[database]\nuser_name = operador\n"
                   "server_name=host=db dbname=velta\n")
            << 0644 << "operador";
    }
    // chmod runs after writing, so the starting mode is the row's and does not depend on the
    // umask. A fresh InstallationSettings then reads back both the new password and the user name
    // that was already there.
    void rolePasswordIsStoredPrivately() {
        QFETCH(QByteArray, content);
        QFETCH(int, mode);
        QFETCH(QString, userName);
        Settings settings;
        if (!content.isEmpty()) {
            QFile file(settings.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
            file.close();
            QVERIFY(::chmod(QFile::encodeName(settings.path()).constData(), mode) == 0);
        }
        const QString password = host::InstallationSettings().ensureRolePassword();
        // The generated password is expected to be exactly 29 characters long.
        QCOMPARE(password.size(), 29);
        const host::InstallationSettings stored;
        QCOMPARE(stored.rolePassword(), password);
        QCOMPARE(stored.userName(), userName);
        QCOMPARE(fileMode(settings.path()), 0600);
    }

    // A new settings file is private before the password reaches it: it is put in place once,
    // already holding the password, and its mode is never changed once it is there.
    void newSettingsFileIsPrivateFromTheStart() {
        // The watch is placed on the folder before the call, so every step of the write is seen.
        Settings settings;
        const FolderEvents events(QFileInfo(settings.path()).path());
        host::InstallationSettings().ensureRolePassword();
        const QStringList happened = events.read();
        bool written = false;
        // Once the content has landed, by a rename into place (MOVED_TO) or a write (MODIFY), any
        // later ATTRIB on velta.ini means the mode changed too late. An ATTRIB before that point
        // passes. The full event list is the failure message.
        for (const QString& event : happened) {
            if (event == "MOVED_TO velta.ini" || event == "MODIFY velta.ini")
                written = true;
            QVERIFY2(!(written && event == "ATTRIB velta.ini"), qPrintable(happened.join(", ")));
        }
        QVERIFY(written);
        QCOMPARE(fileMode(settings.path()), 0600);
    }

    // A statement run while no handle is attached connects from the parameter list and runs
    // the connect step: role, language settings, company.
    void connectingByItselfRunsTheConnectStep_data() {
        // A null company marks a row that must fail with a message containing the error column.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QStringList>("extraParams");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QVariant>("company");  // null: the connection fails
        QTest::addColumn<QString>("error");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "default company"))
                << backend << QStringList{"DEFAULT COMPANY=7"} << rolePassword
                << QVariant(qlonglong(7)) << "";
            // With DEFAULT COMPANY missing or not a number, the company falls back to 1.
            QTest::newRow(qPrintable(prefix + "default company missing"))
                << backend << QStringList{} << rolePassword << QVariant(qlonglong(1)) << "";
            QTest::newRow(qPrintable(prefix + "default company not a number"))
                << backend << QStringList{"DEFAULT COMPANY=sete"} << rolePassword
                << QVariant(qlonglong(1)) << "";
            QTest::newRow(qPrintable(prefix + "wrong role password"))
                << backend << QStringList{} << "WRONG1" << QVariant()
                << "Senha inválida para o papel VELTA_USER";
            // The host stores the hash of rolePassword alone, so this longer text is a wrong
            // password. It must be refused by the check, not break the statement.
            QTest::newRow(qPrintable(prefix + "role password with a quote"))
                << backend << QStringList{} << rolePassword + "'; DROP TABLE X; --" << QVariant()
                << "Senha inválida para o papel VELTA_USER";
            QTest::newRow(qPrintable(prefix + "no role password"))
                << backend << QStringList{} << "" << QVariant() << "está vazia";
        });
    }
    // No handle is attached, so EmpresaCorrente makes the module connect from the host's
    // parameters plus the extra lines. It must come out connected but not adopted.
    void connectingByItselfRunsTheConnectStep() {
        QFETCH(Backend, backend);
        QFETCH(QStringList, extraParams);
        QFETCH(QString, password);
        QFETCH(QVariant, company);
        QFETCH(QString, error);
        HostDatabase host(backend);
        Settings settings;
        settings.set("role_password", password);
        TDataModule_Library dataModule;
        dataModule.Database1.setParams(host.connectParams() + extraParams);

        if (company.isNull()) {
            try {
                EmpresaCorrente();
                QFAIL("the connection must fail");
            } catch (const db::Error& failure) {
                QVERIFY2(failure.message().contains(error), qPrintable(failure.message()));
                // The quoted row's password begins with rolePassword, so this check also catches a
                // message that repeats the typed password.
                QVERIFY(!failure.message().contains(rolePassword));
            }
            QVERIFY(!dataModule.Database1.connected());
            return;
        }
        QCOMPARE(EmpresaCorrente(), company);
        QVERIFY(dataModule.Database1.connected());
        QVERIFY(!dataModule.Database1.adopted());
    }

    // The role password reaches the role check bound, whatever it holds: the settings generate
    // passwords that start with a digit, and a person may type quotes, spaces or accents. A
    // wrong one is refused with an error that does not show it.
    void anyRolePasswordConnects_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("password");
        // These passwords reach the role check as bound values; both the host's hash and the
        // settings hold the same text.
        const std::pair<const char*, QString> passwords[] = {
            {"digit first", "4kQ9zT2m"},
            {"digits only", "20240917"},
            {"quotes", "a'b\"c'; DROP TABLE X; --"},
            {"spaces", " senha com  espaços "},
            {"unicode", "sênhä€✓中"},
            {"sql markers", ":senha /* -- */ ?1 $1"},
        };
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const auto& [name, password] : passwords)
                QTest::newRow(qPrintable(prefix + name)) << backend << password;
        });
    }
    void anyRolePasswordConnects() {
        QFETCH(Backend, backend);
        QFETCH(QString, password);
        HostDatabase host(backend, password);
        Settings settings;
        settings.set("role_password", password);
        TDataModule_Library dataModule;
        dataModule.Database1.setParams(host.connectParams() + QStringList{"DEFAULT COMPANY=4"});
        QCOMPARE(EmpresaCorrente(), QVariant(qlonglong(4)));
        // Closed so that the next EmpresaCorrente connects again and reads the changed role
        // password.
        dataModule.Database1.close();

        // Prefixing "9" always gives a different password that still begins with a digit.
        const QString wrong = "9" + password;
        settings.set("role_password", wrong);
        try {
            EmpresaCorrente();
            QFAIL("a wrong role password must not connect");
        } catch (const db::Error& failure) {
            QVERIFY2(failure.message().contains("Senha inválida para o papel VELTA_USER"),
                     qPrintable(failure.message()));
            QVERIFY(!failure.message().contains(wrong));
        }
        QVERIFY(!dataModule.Database1.connected());
    }

    // None of the connect statements runs on the host's handle: no company gets set, and a
    // role password that would be refused is never read.
    void adoptingRunsNoConnectStep_data() { test::addBackendRows(); }
    // The settings hold an invalid role password and the hand-over says company 7. Getting 0,
    // rather than 7 or the fallback 1, shows that no connect step ran. SetEmpresa then works on
    // the adopted handle.
    void adoptingRunsNoConnectStep() {
        QFETCH(Backend, backend);
        HostDatabase host(backend);
        Settings settings;
        settings.set("role_password", "not valid!");
        host.handOver({"DEFAULT COMPANY=7"});
        TDataModule_Library dataModule;
        dataModule.adoptHostConnection(host.native());
        QVERIFY(dataModule.Database1.adopted());
        QCOMPARE(EmpresaCorrente(), QVariant(qlonglong(0)));
        dataModule.SetEmpresa(5);
        QCOMPARE(EmpresaCorrente(), QVariant(qlonglong(5)));
    }

    // An empty language means no LANGUAGE row. The value " 3" with a leading space gives 3, while
    // "es", "4" and a missing row all give 1.
    void handOverBecomesTheParameterList_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("language");  // empty: no LANGUAGE row
        QTest::addColumn<int>("expected");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "spanish")) << backend << "2" << 2;
            QTest::newRow(qPrintable(prefix + "english")) << backend << " 3" << 3;
            QTest::newRow(qPrintable(prefix + "portuguese")) << backend << "1" << 1;
            QTest::newRow(qPrintable(prefix + "missing")) << backend << "" << 1;
            QTest::newRow(qPrintable(prefix + "not a number")) << backend << "es" << 1;
            QTest::newRow(qPrintable(prefix + "out of range")) << backend << "4" << 1;
        });
    }
    void handOverBecomesTheParameterList() {
        QFETCH(Backend, backend);
        QFETCH(QString, language);
        QFETCH(int, expected);
        HostDatabase host(backend);
        QStringList lines{"DRIVER=HOST", "DEFAULT COMPANY=3"};
        if (!language.isEmpty())
            lines << "LANGUAGE=" + language;
        host.handOver(lines);

        TDataModule_Library dataModule;
        // The dispatcher starts on English, so the value checked afterwards is the one adoption
        // sets, not what a new module starts with.
        dataModule.siLangDispatcher_Main.setLanguage(ui::Language::English);
        dataModule.adoptHostConnection(host.native());
        // The parameter list equals the hand-over lines in their stored order, and every row is
        // consumed.
        QCOMPARE(dataModule.Database1.params(), lines);
        QCOMPARE(dataModule.siLangDispatcher_Main.language(), expected);
        QCOMPARE(host.handOverRows(), 0);
        QVERIFY(dataModule.Database1.adopted());
    }

    // A second hand-over replaces the first one whole, and an empty one empties the list.
    void secondHandOverReplacesTheFirst_data() { test::addBackendRows(); }
    // The second hand-over has no LANGUAGE line, so the language returns to Portuguese instead of
    // keeping 2 from the first.
    void secondHandOverReplacesTheFirst() {
        QFETCH(Backend, backend);
        HostDatabase host(backend);
        TDataModule_Library dataModule;
        host.handOver({"LANGUAGE=2", "USER NAME=a"});
        dataModule.adoptHostConnection(host.native());
        host.handOver({"USER NAME=b"});
        dataModule.adoptHostConnection(host.native());
        QCOMPARE(dataModule.Database1.params(), QStringList{"USER NAME=b"});
        QCOMPARE(dataModule.siLangDispatcher_Main.language(), int(ui::Language::Portuguese));
        // The earlier adoption consumed the rows, so this hand-over is empty and clears the list.
        dataModule.adoptHostConnection(host.native());
        QCOMPARE(dataModule.Database1.params(), QStringList{});
    }

    void failingHandOverLeavesTheRows_data() { test::addBackendRows(); }
    // A trigger on each backend makes deleting the hand-over rows fail. Adoption then throws
    // db::Error, yet the module counts as adopted. The row stays, and the parameter list and
    // language keep their earlier values.
    void failingHandOverLeavesTheRows() {
        QFETCH(Backend, backend);
        HostDatabase host(backend);
        host.handOver({"LANGUAGE=2"});
        if (backend == Backend::Sqlite)
            host.handle()->exec(
                "CREATE TRIGGER NO_DELETE BEFORE DELETE ON \"VELTA.VELTA_SESSION\" "
                "BEGIN SELECT RAISE(ABORT, 'locked'); END");
        else
            host.handle()->exec(
                "CREATE FUNCTION no_delete() RETURNS trigger LANGUAGE plpgsql AS "
                "$$ BEGIN RAISE EXCEPTION 'locked'; END $$;"
                "CREATE TRIGGER no_delete BEFORE DELETE ON \"VELTA\".\"VELTA_SESSION_ROWS\" "
                "FOR EACH ROW EXECUTE FUNCTION no_delete()");
        TDataModule_Library dataModule;
        const QStringList stored = dataModule.Database1.params();
        QVERIFY_THROWS_EXCEPTION(db::Error, dataModule.adoptHostConnection(host.native()));
        QCOMPARE(host.handOverRows(), 1);
        QVERIFY(dataModule.Database1.adopted());
        QCOMPARE(dataModule.Database1.params(), stored);
        QCOMPARE(dataModule.siLangDispatcher_Main.language(), int(ui::Language::Portuguese));
    }

    // Adopting again closes what was open on the connection before.
    void adoptingClosesOpenStatements() {
        // A statement built with no alias runs on the module's connection. Once that connection is
        // adopted again, the statement must no longer be active.
        HostDatabase host(Backend::Sqlite);
        TDataModule_Library dataModule;
        dataModule.adoptHostConnection(host.native());
        db::Statement open;
        open.setSql({"SELECT 1 N FROM DUAL"});
        open.open();
        dataModule.adoptHostConnection(host.native());
        QVERIFY(!open.active());
    }

    // The module reads the translation file from the folder it is given. While the module lives,
    // the Português section's text replaces the source text; once it is destroyed, the source text
    // returns.
    void translationFileBesideTheHost() {
        QTemporaryDir folder;
        QFile file(folder.filePath("traducaodevexpress.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "[English]\nQPlatformTheme/Cancel=Cancel\n[Português]\n"
            "QPlatformTheme/Cancel=Cancelar\n");
        file.close();
        {
            TDataModule_Library dataModule(folder.path());
            QVERIFY(dataModule.cxLocalizer());
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancelar"));
        }
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));

        QTemporaryDir empty;
        // A folder without the file gives no localizer, and building the module does not fail.
        TDataModule_Library withoutFile(empty.path());
        QVERIFY(!withoutFile.cxLocalizer());
    }
};

// Builds the application the tests need and runs each private slot, once per data row where a
// _data slot exists.
QTEST_MAIN(TestDataModule)
#include "tst_datamodule.moc"
