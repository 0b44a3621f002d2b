// velta-demo as a user runs it to fill a database: the number of rows it reports is the
// number it wrote, and a count it cannot write is refused before anything is written.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "schema/routines/Registration.h"

namespace {

struct Run {
    int exitCode;
    QString out;
    QString err;
};

}  // namespace

class TestVeltaDemo : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;

    Run run(const QStringList& arguments) {
        QProcess demo;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_.path());
        environment.insert("XDG_DATA_HOME", home_.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        environment.remove("VELTA_SETTINGS");
        demo.setProcessEnvironment(environment);
        demo.start(VELTA_DEMO, arguments);
        if (!demo.waitForFinished(120000)) {
            demo.kill();
            demo.waitForFinished();
            qFatal("velta-demo did not finish");
        }
        return {demo.exitCode(), QString::fromUtf8(demo.readAllStandardOutput()),
                QString::fromUtf8(demo.readAllStandardError())};
    }

    qlonglong destinations(const QString& path) {
        db::Database database("Check");
        database.setParams({"DRIVER=SQLITE", "DATABASE=" + path});
        db::Statement rows("Check");
        rows.setSql({"SELECT COUNT(*) FROM VELTA_PEC.DESTINO_ABATE"});
        rows.open();
        return rows.field(0).asInteger();
    }

private slots:
    void initTestCase() { schema::registerWithDatabaseLayer(); }

    void fill_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("output");  // the line on stdout, or the start of stderr's
        QTest::addColumn<int>("added");
        QTest::newRow("a few") << "3" << 0 << "Added 3 generated destinations and origins." << 3;
        QTest::newRow("largest int")
            << "2147483647" << 1 << "velta-demo: Cannot add 2147483647 generated destinations" << 0;
        QTest::newRow("beyond int") << "2147483648" << 1 << "velta-demo: --fill takes" << 0;
        QTest::newRow("none") << "0" << 1 << "velta-demo: --fill takes" << 0;
        QTest::newRow("negative") << "-5" << 1 << "velta-demo: --fill takes" << 0;
    }
    void fill() {
        QFETCH(QString, count);
        QFETCH(int, exitCode);
        QFETCH(QString, output);
        QFETCH(int, added);
        const QString path = home_.filePath(QString(QTest::currentDataTag()) + ".sqlite");
        QCOMPARE(run({"--db", path}).exitCode, 0);
        const qlonglong before = destinations(path);

        const Run result = run({"--db", path, "--fill", count});
        QCOMPARE(result.exitCode, exitCode);
        if (exitCode == 0) {
            QVERIFY2(result.out.split('\n').contains(output), qPrintable(result.out));
        } else {
            QVERIFY2(result.err.startsWith(output), qPrintable(result.err));
            QVERIFY(!result.out.contains("Added"));
        }
        QCOMPARE(destinations(path), before + added);
    }
};

QTEST_MAIN(TestVeltaDemo)
#include "tst_velta_demo.moc"
