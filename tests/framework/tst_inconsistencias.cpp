// The accounting inconsistency window: the rows it lists, its grid and footer, and the
// company and period it takes for the report.
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Guard.h"
#include "support/FakeDialogs.h"
#include "support/PdfText.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::execute;
using test::TestDatabase;

namespace {

// Inserts one row for company 1 with key 7 and document 'DOC'. The date is parsed as DD/MM/YYYY,
// so "02/03/2025" is 2 March.
void addInconsistency(const QString& date, const QString& kind, const QString& description) {
    db::Statement insert;
    insert.setSql(
        {"INSERT INTO VELTA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, "
         "CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)",
         "VALUES (1, TO_DATE(:data, 'DD/MM/YYYY'), 7, :especie, 'DOC', :descricao)"});
    insert.param("data").setAsString(date);
    insert.param("especie").setAsString(kind);
    insert.param("descricao").setAsString(description);
    insert.execute();
}

// The leftmost and rightmost columns of the label's contents where text is painted.
std::pair<int, int> paintedSpan(QLabel* label) {
    // Renders the label into an image and scans its contents rect. A pixel darker than lightness
    // 128 counts as text. left starts at the right edge and right at the left edge, so the first
    // dark pixel moves both. With no dark pixel the result keeps left > right.
    const QImage image = label->grab().toImage();
    const QRect inside = label->contentsRect();
    int left = inside.right();
    int right = inside.left();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (image.pixelColor(x, y).lightness() < 128) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    return {left, right};
}

// Shows the window while the desktop's font is a large one.
class LargeDesktopFont {
public:
    // saved_ is initialised before this body runs, so it holds the font from before the change,
    // and the destructor puts that font back.
    LargeDesktopFont() { QApplication::setFont(QFont("DejaVu Sans", 12)); }
    ~LargeDesktopFont() { QApplication::setFont(saved_); }

private:
    QFont saved_ = QApplication::font();
};

}  // namespace

class TestInconsistencias : public QObject {
    Q_OBJECT

private slots:
    void listsTheRecordedInconsistencies_data() { test::addBackendRows(); }
    // The rows come back by date and then by kind: on the 2nd the CT-e row comes before the NF-e
    // row, although the NF-e row was inserted first.
    void listsTheRecordedInconsistencies() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addInconsistency("02/03/2025", "NF-e", "segunda");
        addInconsistency("01/03/2025", "NF-e", QString("x").repeated(300));
        addInconsistency("02/03/2025", "CT-e", "primeira do dia");
        auto window = TF_Global_Form5::create<TF_ProcessarContabilizacaoInconsistencia>();
        db::Query& query = window->Q_Inconsistencia;
        QVERIFY(query.active());
        QStringList order;
        for (query.first(); !query.eof(); query.next())
            order << query.fieldByName("ESPECIE").asString() + " " +
                         query.fieldByName("DATA").asDateTime().toString("dd");
        QCOMPARE(order, QStringList({"NF-e 01", "CT-e 02", "NF-e 02"}));
        query.first();
        // The first row is the one with the 300-character description. DESCRICAO gives its first
        // 250 characters, and DESCRICAO_ERRO gives all 300.
        QCOMPARE(query.fieldByName("DESCRICAO").asString(), QString("x").repeated(250));
        QCOMPARE(query.fieldByName("DESCRICAO_ERRO").asString(), QString("x").repeated(300));
        // The footer counts the rows the query returned: three here.
        QCOMPARE(window->findChild<QLabel*>("cxGrid1DBTableView1Footer")->text(),
                 QString("Total:3"));
    }

    // Runs on an empty SQLite database. Only the first five columns have their widths checked, and
    // the Descrição column keeps whatever width remains.
    void windowAndGrid() {
        TestDatabase database(Backend::Sqlite);
        auto window = TF_Global_Form5::create<TF_ProcessarContabilizacaoInconsistencia>();
        QCOMPARE(window->objectName(), QString("F_ProcessarContabilizacaoInconsistencia"));
        QCOMPARE(window->windowTitle(), QString("Inconsistências Contábeis"));
        QCOMPARE(window->size(), QSize(885, 560));
        QVERIFY(window->B_Sair());
        auto* print = window->findChild<QToolButton*>("B_Imprime");
        QVERIFY(print);
        QCOMPARE(print->text(), QString("&Imprime"));
        QCOMPARE(print->toolTip(), QString("Imprimir o relatório"));
        QVERIFY(window->findChild<QWidget*>("ToolButton1"));
        auto* grid = window->findChild<ui::DbGrid*>("cxGrid1");
        QVERIFY(grid);
        QVERIFY(grid->isReadOnly());
        // The grid must read the window's own DS_Inconsistencia, the source the footer and print
        // tests also rely on.
        QCOMPARE(grid->dataSource(), window->DS_Inconsistencia);
        const QStringList titles{"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"};
        const QList<int> widths{76, 74, 69, 126, 146};
        for (int column = 0; column < titles.size(); ++column) {
            QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
            if (column < widths.size())
                QCOMPARE(grid->columnWidth(column), widths[column]);
        }
        QCOMPARE(window->findChild<QLabel*>("cxGrid1DBTableView1Footer")->text(),
                 QString("Total:0"));
    }

    // Company 1 shows the stored name upper-cased. Company 0 shows "<Todas>". -1 skips SET_EMPRESA
    // entirely and also gives "<Todas>".
    void companyAndPeriod_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<double>("company");
        QTest::addColumn<QString>("expected");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "a company"))
                << backend << 1.0 << "FRIGORÍFICO ÁGUA CLARA S.A.";
            QTest::newRow(qPrintable(prefix + "every company")) << backend << 0.0 << "<Todas>";
            QTest::newRow(qPrintable(prefix + "no company")) << backend << -1.0 << "<Todas>";
        });
    }
    void companyAndPeriod() {
        QFETCH(Backend, backend);
        QFETCH(double, company);
        QFETCH(QString, expected);
        TestDatabase database(backend);
        execute(
            "INSERT INTO VELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
            "VALUES (1, 'Frigorífico Água Clara S.A.')");
        // A negative code leaves the package's company unset.
        if (company >= 0)
            execute(QString("BEGIN VELTA.PKG_VELTA.SET_EMPRESA(%1); END;").arg(company));
        auto window = TF_Global_Form5::create<TF_ProcessarContabilizacaoInconsistencia>();
        QCOMPARE(window->sEmpresaContabil(), expected);
        const QString today = QDate::currentDate().toString("dd/MM/yyyy");
        // The period runs from today to today, e.g. "05/03/2025 a 05/03/2025".
        QCOMPARE(window->sPeriodoContabil(), today + " a " + today);
    }

    // The print command prints the rows under the company and the period the window took,
    // straight to the printer the user picks (here a PDF file).
    void printsCompanyPeriodAndRows_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<double>("company");
        QTest::addColumn<QString>("companyLine");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "a company"))
                << backend << 1.0 << "Empresa: FRIGORÍFICO ÁGUA CLARA S.A.";
            QTest::newRow(qPrintable(prefix + "every company"))
                << backend << 0.0 << "Empresa: <Todas>";
        });
    }
    // Two rows inserted in reverse date order must print sorted by date, under the title, the
    // company line, the period and the column headings.
    void printsCompanyPeriodAndRows() {
        QFETCH(Backend, backend);
        QFETCH(double, company);
        QFETCH(QString, companyLine);
        TestDatabase database(backend);
        execute(
            "INSERT INTO VELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) "
            "VALUES (1, 'Frigorífico Água Clara S.A.')");
        execute(QString("BEGIN VELTA.PKG_VELTA.SET_EMPRESA(%1); END;").arg(company));
        addInconsistency("02/03/2025", "NF-e", "Conta contábil inexistente");
        addInconsistency("01/03/2025", "CT-e", "Centro de custo bloqueado");
        auto window = TF_Global_Form5::create<TF_ProcessarContabilizacaoInconsistencia>();
        QTemporaryDir folder;
        const QString file = folder.filePath("inconsistencias.pdf");
        // The fake dialogs answer the print dialog with the PDF file, so the report lands in the
        // temporary folder.
        ui::FakeDialogs dialogs;
        dialogs.printTo(file);
        window->B_Imprime()->click();

        // Exactly one print dialog, and no preview or extra prompt.
        QCOMPARE(dialogs.printDialogs(), 1);
        const test::PdfText pdf(file);
        QCOMPARE(pdf.pageCount(), 1);
        const QStringList lines = pdf.lines(0);
        const QString today = QDate::currentDate().toString("dd/MM/yyyy");
        const QStringList expected{"Relação Inconsistências Contabilização",
                                   companyLine,
                                   "Período: " + today + " a " + today,
                                   "Empresa Data Chave Espécie Documento Descrição",
                                   "1 01/03/2025 7 CT-e DOC Centro de custo bloqueado",
                                   "1 02/03/2025 7 NF-e DOC Conta contábil inexistente"};
        // Only the leading lines are compared. The footer is checked separately through the last
        // line.
        QCOMPARE(lines.mid(0, expected.size()), expected);
        // The footer line starts with the system name and today's emission date and ends with the
        // page number; on failure the message shows the actual line.
        QVERIFY2(lines.last().startsWith("Velta - Sistemas Corporativos - RB Emissão: " + today),
                 qPrintable(lines.last()));
        QVERIFY(lines.last().endsWith("Pag.: 1"));
        // The title stands against the right margin.
        const auto title = pdf.find("Contabilização");
        // 6.35 mm is the right margin, so the title's right edge must lie within 3 points of the
        // page width minus that margin.
        QVERIFY(qAbs(title.box.right() -
                     (pdf.pageSize(0).width() - test::PdfText::pointsFromMillimetres(6.35))) < 3);
    }

    // No print target is given to the fake dialogs, the case this test treats as cancelled; it
    // checks only that one dialog was shown.
    void cancelledPrintDialogPrintsNothing() {
        TestDatabase database(Backend::Sqlite);
        auto window = TF_Global_Form5::create<TF_ProcessarContabilizacaoInconsistencia>();
        ui::FakeDialogs dialogs;
        window->B_Imprime()->click();
        QCOMPARE(dialogs.printDialogs(), 1);
    }

    // A printer that fails reaches the module's exception event; the window stays open.
    void printerFailureReachesTheErrorWindow() {
        // The handler appends to a local list captured by reference, so it is cleared before any
        // check can end the test. A file in a folder that does not exist makes the print fail.
        TestDatabase database(Backend::Sqlite);
        auto window = TF_Global_Form5::create<TF_ProcessarContabilizacaoInconsistencia>();
        window->show();
        QStringList errors;
        ui::Guard::setExceptionHandler(
            [&](QObject*, const std::exception& error) { errors << error.what(); });
        ui::FakeDialogs dialogs;
        dialogs.printTo("/nonexistent-folder/inconsistencias.pdf");
        window->B_Imprime()->click();
        ui::Guard::clearExceptionHandler();
        QCOMPARE(errors.size(), 1);
        QVERIFY(window->isVisible());
    }

    // With company 1 set and the company table dropped through the raw connection, the company
    // lookup fails and create must let db::Error out.
    void failingCompanyQueryEndsCreation() {
        TestDatabase database(Backend::Sqlite);
        execute("BEGIN VELTA.PKG_VELTA.SET_EMPRESA(1); END;");
        database.connection().exec("DROP TABLE \"VELTA_FIS.EMPRESA\"");
        QVERIFY_THROWS_EXCEPTION(
            db::Error, TF_Global_Form5::create<TF_ProcessarContabilizacaoInconsistencia>());
    }

    // Whatever the desktop's font, the grid shows whole dates in its date column, as the
    // register's list does, and "Total:" stands under the company column.
    void datesFitAndTotalUnderTheCompany() {
        // Declared first, so the large font is set before the window is built and is restored only
        // after the window and database are gone.
        LargeDesktopFont desktop;
        TestDatabase database(Backend::Sqlite);
        addInconsistency("04/03/2020", "NF-e", "um");
        addInconsistency("28/12/2020", "NF-e", "dois");
        auto window = TF_Global_Form5::create<TF_ProcessarContabilizacaoInconsistencia>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* grid = window->findChild<ui::DbGrid*>("cxGrid1");
        // The horizontal focus-frame margin plus one pixel on each side; a metric of 2 gives 6
        // pixels.
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        for (int row = 0; row < 2; ++row) {
            // The date column must hold the full ten-character dd/MM/yyyy text, e.g. "04/03/2020"
            // with its leading zeros.
            const QString date = grid->model()->index(row, 1).data().toString();
            QCOMPARE(date.size(), 10);
            // The date's text width plus the margins must fit in column 1 at the enlarged font.
            QVERIFY2(grid->fontMetrics().horizontalAdvance(date) + margins <= grid->columnWidth(1),
                     qPrintable(date));
        }

        auto* footer = window->findChild<QLabel*>("cxGrid1DBTableView1Footer");
        QCOMPARE(footer->text(), QString("Total:2"));
        // The span is in the label's own coordinates, so footerX shifts it into window
        // coordinates.
        const auto [left, right] = paintedSpan(footer);
        // Column 0's left edge in window coordinates: the viewport's origin plus the section's
        // offset, which scrolling can change.
        const int column = grid->viewport()->mapTo(window.get(), QPoint(0, 0)).x() +
                           grid->horizontalHeader()->sectionViewportPosition(0);
        const int footerX = footer->mapTo(window.get(), QPoint(0, 0)).x();
        // Every painted pixel of "Total:2" must fall inside column 0.
        QVERIFY(footerX + left >= column);
        QVERIFY(footerX + right < column + grid->columnWidth(0));
    }

    // Return in the grid keeps focus there. Esc then closes the window, so the grid does not
    // swallow it.
    void enterInTheGridStaysThere() {
        TestDatabase database(Backend::Sqlite);
        addInconsistency("01/03/2025", "NF-e", "um");
        auto window = TF_Global_Form5::create<TF_ProcessarContabilizacaoInconsistencia>();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* grid = window->findChild<ui::DbGrid*>("cxGrid1");
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), grid);
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }
};

// Supplies main, which creates the QApplication the widgets and fonts above need.
QTEST_MAIN(TestInconsistencias)
#include "tst_inconsistencias.moc"
