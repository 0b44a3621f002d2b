// velta-host as a user runs it: help, mistakes, a missing module or server, and runs on the
// demo database of a new user's home folder.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "support/TestDatabase.h"

namespace {

struct Run {
    int exitCode;
    QString out;
    QString err;
    // The host's own error line; Qt may add warnings of its own around it.
    QString errorLine() const {
        for (const QString& line : err.split('\n'))
            if (line.startsWith("velta-host: "))
                return line;
        return QString();
    }
};

}  // namespace

class TestVeltaHost : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

    Run run(const QStringList& arguments) {
        QProcess host;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_.path());
        environment.insert("XDG_DATA_HOME", home_.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("VELTA_SETTINGS");
        host.setProcessEnvironment(environment);
        // The register stays open until its user closes it; here it closes by itself.
        host.start(VELTA_HOST, arguments + QStringList{"--close-after", "500"});
        if (!host.waitForFinished(120000)) {
            host.kill();
            host.waitForFinished();
            qFatal("velta-host did not finish");
        }
        return {host.exitCode(), QString::fromUtf8(host.readAllStandardOutput()),
                QString::fromUtf8(host.readAllStandardError())};
    }

    QString demoDatabase() const { return home_.filePath("data/velta/velta-demo.sqlite"); }

private slots:
    void help() {
        const Run result = run({"--help"});
        QCOMPARE(result.exitCode, 0);
        for (const char* option : {"--lang", "--company", "--db", "--pg", "--modeless"})
            QVERIFY2(result.out.contains(option), option);
        QVERIFY(!QFile::exists(demoDatabase()));
    }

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
        QVERIFY(QFile::exists(home_.filePath("config/velta/velta.ini")));

        const Run second = run({"--lang", "3", "--company", "2", "--modeless"});
        QCOMPARE(second.exitCode, 0);
        QVERIFY(!second.out.contains("Loaded the demo data."));
        QVERIFY(second.out.contains("(language English, company 2)."));

        db::Database database("Check");
        database.setParams({"DRIVER=SQLITE", "DATABASE=" + demoDatabase()});
        db::Statement rows("Check");
        rows.setSql({"SELECT COUNT(*) FROM velta.velta_session"});
        rows.open();
        QCOMPARE(rows.field(0).asInteger(), 0);
    }

    void runsOnPostgres() {
        if (!test::postgresAvailable())
            QSKIP("VELTA_TEST_PG is not set");
        test::TestDatabase database(db::Backend::Postgres, test::TestDatabase::Empty, "Server");
        const Run result =
            run({"--pg", db::paramValue(database.connectParams(), "SERVER NAME") +
                             " dbname=" + db::paramValue(database.connectParams(), "DATABASE")});
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.contains("Created the schema in the PostgreSQL database."),
                 qPrintable(result.out + result.err));
        QVERIFY(result.out.contains("Module synchronised with the PostgreSQL database"));
    }
};

QTEST_MAIN(TestVeltaHost)
#include "tst_velta_host.moc"
