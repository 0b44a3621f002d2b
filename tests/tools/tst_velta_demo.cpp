// velta-demo as a user runs it to fill a database: the number of rows it reports is the
// number it wrote, and a count it cannot write is refused before anything is written.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "schema/routines/Registration.h"
#include "support/PdfText.h"

namespace {

// One velta-demo run: its exit code and both output streams decoded as UTF-8.
struct Run {
    int exitCode;
    QString out;
    QString err;
};

}  // namespace

class TestVeltaDemo : public QObject {
    Q_OBJECT

private:
    // The shared home for every run, database and PDF of these tests, removed when the test object
    // is destroyed.
    QTemporaryDir home_;

    // Waits up to 120 s. A hanging tool is killed, and qFatal aborts the whole test run.
    Run run(const QStringList& arguments) {
        QProcess demo;
        // HOME and the XDG folders point into the temporary home, and VELTA_SETTINGS is removed,
        // so runs do not use the tester's own folders or a settings location given through that
        // variable.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home_.path());
        environment.insert("XDG_DATA_HOME", home_.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", home_.filePath("config"));
        environment.remove("VELTA_SETTINGS");
        demo.setProcessEnvironment(environment);
        demo.start(VELTA_DEMO, arguments);
        if (!demo.waitForFinished(120000)) {
            demo.kill();
            // Waits again after kill so the process has ended before the fatal message.
            demo.waitForFinished();
            qFatal("velta-demo did not finish");
        }
        return {demo.exitCode(), QString::fromUtf8(demo.readAllStandardOutput()),
                QString::fromUtf8(demo.readAllStandardError())};
    }

    // The codes of the register's rows of a type and state, by priority.
    QStringList codes(const QString& path, const QString& type, int active) {
        // Opens the file under its own alias "Check", separate from any other registered database.
        // The alias lives only for this call.
        db::Database database("Check");
        database.setParams({"DRIVER=SQLITE", "DATABASE=" + path});
        db::Statement rows("Check");
        rows.setSql(
            {"SELECT SIGLA FROM VELTA_PEC.DESTINO_ABATE WHERE TIPO_DESTINO = :tipo AND "
             "ATIVO = :ativo ORDER BY PRIORIDADE, SIGLA"});
        rows.param("tipo").setAsString(type);
        rows.param("ativo").setAsInteger(active);
        QStringList result;
        for (rows.open(); !rows.eof(); rows.next())
            result << rows.field(0).asString();
        return result;
    }

    // Counts every row of DESTINO_ABATE, destinations and origins alike. COUNT(*) always returns
    // one row, so no eof check is needed.
    qlonglong destinations(const QString& path) {
        db::Database database("Check");
        database.setParams({"DRIVER=SQLITE", "DATABASE=" + path});
        db::Statement rows("Check");
        rows.setSql({"SELECT COUNT(*) FROM VELTA_PEC.DESTINO_ABATE"});
        rows.open();
        return rows.field(0).asInteger();
    }

private slots:
    // Registers the schema with the database layer before any check opens a connection.
    void initTestCase() { schema::registerWithDatabaseLayer(); }

    // Cases around the limit: 2147483647 fits an int but is refused as too many to write, while
    // 2147483648, 0 and negative counts get the --fill usage message.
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
        // Each case gets its own file, named after its data tag, so counts do not carry over
        // between cases.
        const QString path = home_.filePath(QString(QTest::currentDataTag()) + ".sqlite");
        // A first run with only --db must succeed, so the file can be counted before filling.
        QCOMPARE(run({"--db", path}).exitCode, 0);
        const qlonglong before = destinations(path);

        const Run result = run({"--db", path, "--fill", count});
        QCOMPARE(result.exitCode, exitCode);
        if (exitCode == 0) {
            // The success text must be a whole line of stdout, not just a substring.
            QVERIFY2(result.out.split('\n').contains(output), qPrintable(result.out));
        } else {
            QVERIFY2(result.err.startsWith(output), qPrintable(result.err));
            // A refused count must not report rows as added. The count below checks that none were
            // written.
            QVERIFY(!result.out.contains("Added"));
        }
        // For "a few", a count of N before must become N + 3. Every refused case expects the count
        // unchanged.
        QCOMPARE(destinations(path), before + added);
    }

    void listing_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("headings");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("active");
        QTest::addColumn<bool>("landscape");
        // The hidden inactivation columns of the active list are printed too, which takes the
        // page to landscape; the inactive list's narrower description keeps it portrait.
        QTest::newRow("active destinations")
            << QStringList{} << "Listagem Destino"
            << "Sigla Descrição Tipo Usuário Inativação Data Inativação"
            << "D" << 1 << true;
        // The option values 2 and 3 select the Spanish and English texts for the title and
        // headings.
        QTest::newRow("Spanish") << QStringList{"--lang", "2"} << "Listado Destino"
                                 << "Sigla Descripción Tipo Usuario Inactivación Fecha Inactivación"
                                 << "D" << 1 << true;
        // --inactive with --origins lists the type P rows with ATIVO 0, in portrait.
        QTest::newRow("English, inactive origins")
            << QStringList{"--lang", "3", "--inactive", "--origins"} << "Report Destination"
            << "Code Description Type Inactivated By Inactivation Date"
            << "P" << 0 << false;
    }
    void listing() {
        QFETCH(QStringList, options);
        QFETCH(QString, title);
        QFETCH(QString, headings);
        QFETCH(QString, type);
        QFETCH(int, active);
        QFETCH(bool, landscape);
        // All cases share one database file. Each PDF is named after its data tag.
        const QString path = home_.filePath("listing.sqlite");
        const QString pdfFile = home_.filePath(QString(QTest::currentDataTag()) + ".pdf");

        const Run result = run(QStringList{"--db", path, "--listing", pdfFile} + options);

        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.out.contains("Wrote the listing to " + pdfFile), qPrintable(result.out));
        const test::PdfText pdf(pdfFile);
        // The first page counts as landscape when it is wider than tall.
        QCOMPARE(pdf.pageSize(0).width() > pdf.pageSize(0).height(), landscape);
        QStringList lines = pdf.lines(0);
        // The first line of page 0 must be the title alone.
        QCOMPARE(lines.takeFirst(), title);
        // The headings, left to right; any cut into smaller type sits on a baseline of its own.
        const QStringList all = codes(path, type, active);
        QList<test::PdfText::Word> headingWords;
        // The topmost box of any listed code marks where the rows start. Starting from the page
        // height keeps the bound open when no code is printed.
        double firstRowTop = pdf.pageSize(0).height();
        for (const test::PdfText::Word& word : pdf.words(0))
            if (all.contains(word.text))
                firstRowTop = std::min(firstRowTop, word.box.top());
        // Only the title's first word is looked up, because find matches single words. Headings
        // are the words lying strictly between the title's bottom and the first row's top.
        const double titleBottom = pdf.find(title.section(' ', 0, 0)).box.bottom();
        for (const test::PdfText::Word& word : pdf.words(0))
            if (word.box.top() > titleBottom && word.box.bottom() < firstRowTop)
                headingWords << word;
        // Sorting by left edge merges heading words on different baselines into one left-to-right
        // sequence.
        std::sort(headingWords.begin(), headingWords.end(),
                  [](const auto& a, const auto& b) { return a.box.left() < b.box.left(); });
        QStringList words;
        for (const auto& word : headingWords)
            words << word.text;
        QCOMPARE(words.join(' '), headings);
        // Skips the title and heading lines up to the first line that starts with a listed code.
        while (!lines.isEmpty() && !all.contains(lines.first().section(' ', 0, 0)))
            lines.removeFirst();
        // Every row once; rows of the same priority may come in any order.
        QStringList printed;
        // The last line is the footer, checked below. Only each row's first word, its code, is
        // kept.
        for (const QString& line : lines.mid(0, lines.size() - 1))
            printed << line.section(' ', 0, 0);
        QStringList expected = codes(path, type, active);
        // An empty register would let the comparison pass with nothing printed.
        QVERIFY(!expected.isEmpty());
        // Sorting both sides makes this a multiset comparison, so a duplicated or missing code
        // still fails.
        printed.sort();
        expected.sort();
        QCOMPARE(printed, expected);
        // The footer must be the last line of the page.
        QVERIFY(lines.last().startsWith("VELTA - Sistemas Corporativos"));
    }

    // A listing option without --listing must be refused with exit code 1 and the usage message on
    // stderr.
    void listingOptionsNeedTheListing() {
        const Run result = run({"--db", home_.filePath("options.sqlite"), "--inactive"});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.err.startsWith("velta-demo: --lang, --inactive and --origins go with "
                                       "--listing"),
                 qPrintable(result.err));
    }
};

// Creates the Qt application object and runs each private slot as a test function.
QTEST_MAIN(TestVeltaDemo)
#include "tst_velta_demo.moc"
