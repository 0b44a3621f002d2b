// velta-host as a user runs it: help, mistakes, a missing module or server, and runs on the
// demo database of a new user's home folder.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/sqlite/SqliteConnection.h"
#include "support/TestDatabase.h"

namespace {

// What one run of velta-host left behind: its exit code, and its standard output and error decoded
// as UTF-8.
struct Run {
    int exitCode;
    QString out;
    QString err;
    // The host's own error line; Qt may add warnings of its own around it.
    QString errorLine() const {
        // Returns the first matching line. When the host wrote none, the result is an empty
        // string, which makes the callers' contains and startsWith checks fail.
        for (const QString& line : err.split('\n'))
            if (line.startsWith("velta-host: "))
                return line;
        return QString();
    }
};

}  // namespace

// Runs the velta-host executable, named by VELTA_HOST, as a separate process inside a temporary
// home folder. It checks the exit codes, the messages, and the databases the host creates or
// leaves alone.
class TestVeltaHost : public QObject {
    Q_OBJECT

private:
    // Shared by every run of this test object, so a file that one run creates here is found by
    // later runs.
    QTemporaryDir home_;

    // Points HOME and the XDG data and config folders into home_, and uses the offscreen Qt
    // platform so no display is needed. Removing VELTA_SETTINGS makes the settings come from that
    // home. closeAfter is passed on unchanged as --close-after.
    Run run(const QStringList& arguments, const QString& closeAfter = "500") {
        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_.path());
        environment.insert("XDG_DATA_HOME", home_.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("VELTA_SETTINGS");
        host.setProcessEnvironment(environment);
        // The register stays open until its user closes it; here it closes by itself.
        host.start(VELTA_HOST, arguments + QStringList{"--close-after", closeAfter});
        // A host that hangs is killed after two minutes, and qFatal stops the whole test program
        // instead of letting it block.
        if (!host.waitForFinished(120000)) {
            host.kill();
            host.waitForFinished();
            qFatal("velta-host did not finish");
        }
        return {host.exitCode(), QString::fromUtf8(host.readAllStandardOutput()),
                QString::fromUtf8(host.readAllStandardError())};
    }

    // Where the host keeps its demo database under XDG_DATA_HOME; help checks that it is absent
    // and runsOnTheDemoDatabase checks that it is used.
    QString demoDatabase() const { return home_.filePath("data/velta/velta-demo.sqlite"); }

    // Returns an empty array when the file cannot be opened, so a missing file compares equal to
    // an empty one.
    static QByteArray contentsOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Builds a libpq connection string: the test database's SERVER NAME value followed by its
    // name, e.g. SERVER NAME host=/tmp and DATABASE velta give "host=/tmp dbname=velta".
    static QString conninfo(const test::TestDatabase& database) {
        return db::paramValue(database.connectParams(), "SERVER NAME") +
               " dbname=" + db::paramValue(database.connectParams(), "DATABASE");
    }

private slots:
    // --help lists every option, exits with 0 and creates no demo database.
    void help() {
        const Run result = run({"--help"});
        QCOMPARE(result.exitCode, 0);
        for (const char* option : {"--lang", "--company", "--db", "--pg", "--modeless"})
            QVERIFY2(result.out.contains(option), option);
        QVERIFY(!QFile::exists(demoDatabase()));
    }

    // Each row is a wrong command line together with a piece of the single error line the host
    // must print for it.
    void mistakes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "Unknown option 'bogus'";
        QTest::newRow("language out of range") << QStringList{"--lang", "4"} << "--lang takes";
        QTest::newRow("language not a number") << QStringList{"--lang", "pt"} << "--lang takes";
        QTest::newRow("company not a number")
            << QStringList{"--company", "um"} << "--company takes";
        QTest::newRow("two databases")
            << QStringList{"--db", "a.sqlite", "--pg", "host=x"} << "exclude each other";
        QTest::newRow("stray argument") << QStringList{"extra"} << "unexpected argument extra";
    }
    // Command-line mistakes exit with 2, apart from the 1 of a failure while running, and the
    // error line ends by pointing to --help.
    void mistakes() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.errorLine().contains(error), qPrintable(result.err));
        QVERIFY(result.errorLine().endsWith("(see --help)"));
    }

    void failures_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing module")
            << QStringList{"--module", "/nonexistent/libvelta_destinos.so"}
            << "velta-host: cannot load the module: /nonexistent/libvelta_destinos.so";
        QTest::newRow("missing server")
            << QStringList{"--pg", "host=/nonexistent dbname=velta"}
            << "velta-host: cannot open the PostgreSQL database: connection to server";
    }
    // A module that fails to load or a server that cannot be reached gives exit code 1 and nothing
    // on standard output. Only the start of the error line is compared, not the reason that
    // follows it.
    void failures() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, error);
        const Run result = run(arguments);
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errorLine().startsWith(error), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
    }

    // A new user's first run creates the demo database; the next one finds it. The module
    // consumes every hand-over row.
    void runsOnTheDemoDatabase() {
        Run first = run({});
        QCOMPARE(first.exitCode, 0);
        QVERIFY2(first.out.contains("Loaded the demo data."), qPrintable(first.out + first.err));
        QVERIFY(first.out.contains("Module synchronised with " + demoDatabase() +
                                   " (language Português, company 1)."));
        // The first run also writes its settings file under XDG_CONFIG_HOME.
        QVERIFY(QFile::exists(home_.filePath("config/velta/velta.ini")));

        // The second run finds the demo data already there and shows language 3 as English and
        // company 2 as given.
        const Run second = run({"--lang", "3", "--company", "2", "--modeless"});
        QCOMPARE(second.exitCode, 0);
        QVERIFY(!second.out.contains("Loaded the demo data."));
        QVERIFY(second.out.contains("(language English, company 2)."));

        // A fresh connection to the demo file confirms that the module consumed every hand-over
        // row from both runs.
        db::Database database("Check");
        database.setParams({"DRIVER=SQLITE", "DATABASE=" + demoDatabase()});
        db::Statement rows("Check");
        rows.setSql({"SELECT COUNT(*) FROM velta.velta_session"});
        rows.open();
        QCOMPARE(rows.field(0).asInteger(), 0);
    }

    // The closing time counts from the first window shown, so even no time at all closes
    // the register instead of leaving it open.
    void closesAfterNoTime_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("modal") << QStringList{};
        QTest::newRow("modeless") << QStringList{"--modeless"};
    }
    void closesAfterNoTime() {
        QFETCH(QStringList, arguments);
        // A closing time of 0 on a fresh database file must still end the process with 0 in both
        // window modes, well before the two-minute limit in run.
        const Run result = run(arguments << "--db" << home_.filePath("closing.sqlite"), "0");
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.contains("Module synchronised with"), qPrintable(result.err));
    }

    // A file of another application is refused with one line and stays as it was, byte for
    // byte; so does a file that is no database at all, with SQLite's own reason.
    void leavesAForeignSqliteFileAlone_data() {
        QTest::addColumn<QString>("tables");  // SQL that makes the file; empty: raw bytes
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        QTest::newRow("another application's database")
            << "CREATE TABLE CLIENTES (ID INTEGER, NOME TEXT); INSERT INTO CLIENTES VALUES (1, "
               "'Ana');"
            << QByteArray() << "it is neither empty nor a destination register database";
        QTest::newRow("a view only") << "CREATE VIEW V AS SELECT 1 N;" << QByteArray()
                                     << "it is neither empty nor a destination register database";
        // Forty copies of a shell line make a non-empty text file, which SQLite refuses as no
        // database.
        QTest::newRow("not a database")
            << "" << QByteArray("export PATH=/usr/bin\n").repeated(40) << "file is not a database";
    }
    void leavesAForeignSqliteFileAlone() {
        QFETCH(QString, tables);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        // Each row gets its own file in the shared home, named after its data tag.
        const QString path = home_.filePath(QString(QTest::currentDataTag()) + ".sqlite");
        if (tables.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        } else {
            // DELETE journal mode keeps the whole database in one file, so the byte comparison
            // before and after the run covers all of it.
            db::sqlite::openSqlite(path, "")->exec("PRAGMA journal_mode = DELETE; " + tables);
        }
        const QByteArray before = contentsOf(path);

        const Run result = run({"--db", path});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errorLine().startsWith("velta-host: cannot open " + path + ": " + error),
                 qPrintable(result.err));
        // Exactly one host line: no further error follows the refusal.
        QCOMPARE(result.err.count("velta-host:"), 1);
        QCOMPARE(contentsOf(path), before);
        // Opening the file must not have switched it to WAL mode either, which would leave a -wal
        // file beside it.
        QVERIFY(!QFile::exists(path + "-wal"));
    }

    // A PostgreSQL database that holds another application's tables gets none of the
    // register's.
    void leavesAForeignPostgresDatabaseAlone() {
        if (!test::postgresAvailable())
            QSKIP("VELTA_TEST_PG is not set");
        // An empty PostgreSQL database is given one foreign table, so it is neither empty nor a
        // register database.
        test::TestDatabase database(db::Backend::Postgres, test::TestDatabase::Empty, "Server");
        database.connection().exec("CREATE TABLE clientes (id integer, nome text)");
        const Run result = run({"--pg", conninfo(database)});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errorLine() ==
                     "velta-host: cannot open the PostgreSQL database: it is neither empty nor "
                     "a destination register database; it was left as it is",
                 qPrintable(result.err));
        // Checked by schema name: no schema whose name starts with VELTA may have been created.
        const std::unique_ptr<db::Cursor> schemas = database.connection().prepare(
            {"SELECT COUNT(*) FROM pg_namespace WHERE nspname LIKE 'VELTA%'", {}});
        schemas->execute();
        QVERIFY(schemas->fetch());
        QCOMPARE(schemas->value(0).toLongLong(), 0);
    }

    // No password reaches the terminal, whatever the connection string libpq could not read
    // or use.
    void connectionStringPasswordStaysSecret_data() {
        QTest::addColumn<QString>("conninfo");
        // Each connection string carries the password Sekr3tPw in a form libpq cannot parse or
        // cannot use. The last row also uses it as the database name, so it must not appear even
        // as the name of a database that failed to open.
        QTest::newRow("address with a broken host") << "postgresql://velta:Sekr3tPw@[::1/velta";
        QTest::newRow("address with a broken escape") << "postgresql://velta:Sekr3tPw%zz@x/velta";
        QTest::newRow("pairs with a broken quote") << "host=/nonexistent password='Sekr3tPw";
        QTest::newRow("server that is not there")
            << "host=/nonexistent dbname=Sekr3tPw password=Sekr3tPw";
    }
    void connectionStringPasswordStaysSecret() {
        QFETCH(QString, conninfo);
        const Run result = run({"--pg", conninfo});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errorLine().startsWith("velta-host: cannot open the PostgreSQL database: "),
                 qPrintable(result.err));
        // Both streams are searched, not only the host's error line, since any other line written
        // to them could also carry the password.
        QVERIFY2(!(result.out + result.err).contains("Sekr3tPw"), qPrintable(result.err));
    }

    // On an empty PostgreSQL database the host creates its schema, then synchronises the module
    // and exits with 0.
    void runsOnPostgres() {
        if (!test::postgresAvailable())
            QSKIP("VELTA_TEST_PG is not set");
        test::TestDatabase database(db::Backend::Postgres, test::TestDatabase::Empty, "Server");
        const Run result = run({"--pg", conninfo(database)});
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.contains("Created the schema in the PostgreSQL database."),
                 qPrintable(result.out + result.err));
        QVERIFY(result.out.contains("Module synchronised with the PostgreSQL database"));
    }
};

QTEST_MAIN(TestVeltaHost)
#include "tst_velta_host.moc"
