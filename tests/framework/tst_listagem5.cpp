// The listing of a list window: its columns from the grid, portrait or landscape, columns
// left out, alignment by kind of grid, the company logo, and the print command's preview.
// Every layout is checked on the PDF the listing writes, read back with pdftotext.
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "ModalWindows.h"
#include "framework/C_EntryGrid5.h"
#include "framework/U_Listagem5.h"
#include "platform/db/MemTable.h"
#include "platform/report/PageView.h"
#include "platform/report/PreviewWindow.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Language.h"
#include "support/PdfText.h"
#include "support/Pictures.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::PdfText;

namespace {

// Which CriaRelatorio overload a test drives: the grid itself, or a cxGridTableView or
// cxGridBandedTableView built over it.
enum class GridKind { DataGrid, TableView, BandedView };

// Pixels of 1/96 inch from the left edge of the sheet to points, with the 10 mm margin.
double sheetX(double pixels) {
    // Both parts are converted to points and added, so sheetX(1) is one pixel in from the 10 mm
    // margin. That is where the tests expect the first printed column to start.
    return PdfText::pointsFromMillimetres(10) + PdfText::pointsFromPixels(pixels);
}

bool near(double a, double b) {
    // The tolerance is 1.5 points, which is exactly 2 pixels at 72 points and 96 pixels per inch.
    return std::abs(a - b) < 1.5;
}

// A grid over an in-memory table of a text, an integer, a float and a date column, two rows.
class SampleGrid {
public:
    // The table is opened before rows are appended, and the cursor goes back to the first record
    // before the grid is bound. The source ties grid to table.
    SampleGrid() {
        table.addFieldDef("TEXTO", db::FieldType::String, 40);
        table.addFieldDef("NUMERO", db::FieldType::Integer);
        table.addFieldDef("VALOR", db::FieldType::Float);
        table.addFieldDef("DATA", db::FieldType::DateTime);
        table.open();
        addRow("Alfa", 7, 12.5, QDate(2024, 3, 1));
        addRow("Beta", 42, 3.25, QDate(2025, 11, 30));
        table.first();
        source.setDataSet(&table);
        grid.setDataSource(&source);
    }

    // Columns over TEXTO, NUMERO, VALOR and DATA in turn, or all over one field.
    void setColumns(const QList<int>& widths, const char* field = nullptr) {
        // With no field given, column i reads fields[i % 4], so a fifth column would read TEXTO
        // again. Titles count from 1, so the first column's title is Titulo1, the text the tests
        // look for in the PDF.
        static const char* const fields[] = {"TEXTO", "NUMERO", "VALOR", "DATA"};
        std::vector<ui::GridColumn> columns;
        for (int i = 0; i < widths.size(); ++i) {
            ui::GridColumn column;
            column.fieldName = field ? field : fields[i % 4];
            column.title = QStringLiteral("Titulo%1").arg(i + 1);
            column.width = widths[i];
            columns.push_back(column);
        }
        grid.setColumns(columns);
    }

    // The same grid reaches a different CriaRelatorio overload for each GridKind, either directly
    // or inside a view object built from it.
    void list(TF_Listagem5& listing, GridKind kind) {
        switch (kind) {
            case GridKind::DataGrid:
                listing.CriaRelatorio(grid);
                break;
            case GridKind::TableView:
                listing.CriaRelatorio(cxGridTableView{grid});
                break;
            case GridKind::BandedView:
                listing.CriaRelatorio(cxGridBandedTableView{grid});
                break;
        }
    }

    // These are public so tests can move the record, hide columns and read recNo after printing.
    // Members are destroyed in reverse order, so grid and source go before the table they refer
    // to.
    db::MemTable table;
    ui::DataSource source;
    ui::DbGrid grid;

private:
    // Each row is appended, filled field by field and posted. The date goes in as a date-time with
    // an empty time, and the listing is expected to print it as dd/MM/yyyy.
    void addRow(const QString& texto, int numero, double valor, QDate data) {
        table.append();
        table.fieldByName("TEXTO").setAsString(texto);
        table.fieldByName("NUMERO").setAsInteger(numero);
        table.fieldByName("VALOR").setAsFloat(valor);
        table.fieldByName("DATA").setAsDateTime(QDateTime(data, QTime()));
        table.post();
    }
};

// Every call writes to the same file in the test's temporary directory, overwriting the last one,
// and reads the text back for the checks.
PdfText printed(TF_Listagem5& listing, const QTemporaryDir& dir) {
    const QString file = dir.filePath("listagem.pdf");
    listing.ExportToPdf(file);
    return PdfText(file);
}

// A list window over the sample table whose print command lists its grid as a data grid.
class SampleList : public TF_EntryGrid5 {
public:
    // setsGrid decides whether Grid is assigned. With false, CriaListagem has nothing to list,
    // which printWithoutGridDoesNothing relies on. The grid is bound to DS_MainTable, and
    // MainTable gets its query here.
    explicit SampleList(bool setsGrid) : TF_EntryGrid5("F_SampleList", nullptr) {
        setWindowTitle("Amostras");
        auto* column = new QVBoxLayout(clientArea());
        grid = new ui::DbGrid(clientArea());
        ui::GridColumn id, nome;
        id.fieldName = "ID";
        nome.fieldName = "NOME";
        grid->setColumns({id, nome});
        grid->setDataSource(DS_MainTable);
        column->addWidget(grid);
        MainTable.setSql({"SELECT ID, NOME FROM VELTA.AMOSTRA ORDER BY ID"});
        if (setsGrid)
            Grid = grid;
    }
    ui::DbGrid* grid;
};

}  // namespace

// Registers GridKind with the meta-type system, which QTest::addColumn and QFETCH need to keep it
// in data rows.
Q_DECLARE_METATYPE(GridKind)

class TestListagem5 : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void columnsFitThePage_data() {
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QStringList>("titles");  // printed, in order
        QTest::addColumn<QList<int>>("lefts");    // their left edges, pixels

        // Columns start at pixel 1, and each next one starts 10 pixels after the last ends. So 350
        // and 357 give lefts 1 and 361 and end at 718, the 190 mm portrait width at 96 pixels per
        // inch.
        QTest::newRow("ends at 718: portrait")
            << QList<int>{350, 357} << false << QStringList{"Titulo1", "Titulo2"}
            << QList<int>{1, 361};
        // Ending at 719, one pixel past portrait, the page turns to landscape, whose 277 mm give
        // about 1047 pixels.
        QTest::newRow("one pixel more: landscape")
            << QList<int>{350, 358} << true << QStringList{"Titulo1", "Titulo2"}
            << QList<int>{1, 361};
        // 1 + 200 + 10 + 200 + 10 + 300 ends at 721, past 718, so the page turns.
        QTest::newRow("third column turns the page")
            << QList<int>{200, 200, 300} << true << QStringList{"Titulo1", "Titulo2", "Titulo3"}
            << QList<int>{1, 211, 421};
        // The third column would start at 621 and end at 1221, past landscape, so it is skipped.
        // The 200-pixel fourth column takes its place at 621.
        QTest::newRow("too wide for landscape: dropped, a narrower one follows")
            << QList<int>{300, 300, 600, 200} << true
            << QStringList{"Titulo1", "Titulo2", "Titulo4"} << QList<int>{1, 311, 621};
        // At 1100 pixels the first column is too wide for landscape by itself, so only the second
        // prints, at pixel 1.
        QTest::newRow("the first column wider than landscape")
            << QList<int>{1100, 100} << true << QStringList{"Titulo2"} << QList<int>{1};
    }
    void columnsFitThePage() {
        QFETCH(QList<int>, widths);
        QFETCH(bool, landscape);
        QFETCH(QStringList, titles);
        QFETCH(QList<int>, lefts);
        SampleGrid sample;
        // All columns read TEXTO, so placement depends on the widths alone.
        sample.setColumns(widths, "TEXTO");
        TF_Listagem5 listing;
        sample.list(listing, GridKind::DataGrid);

        const PdfText pdf = printed(listing, dir_);

        QCOMPARE(pdf.pageCount(), 1);
        // These are A4 sizes in points: 595 by 842 in portrait, swapped in landscape.
        QCOMPARE(pdf.pageSize(0).toSize(), landscape ? QSize(842, 595) : QSize(595, 842));
        const QStringList lines = pdf.lines(0);
        QCOMPARE(lines.value(1), titles.join(' '));
        for (int i = 0; i < titles.size(); ++i)
            QVERIFY2(near(pdf.find(titles[i]).box.left(), sheetX(lefts[i])),
                     qPrintable(titles[i] + QString(" at %1").arg(pdf.find(titles[i]).box.left())));
        // The footer's date and page items move with the page; the system's name stays.
        const int shift = landscape ? 328 : 0;
        // The shift of 328 pixels is the 87 mm that landscape adds to the band (297 less 210 mm),
        // about 328.8 pixels.
        QVERIFY(near(pdf.find("Emissão:").box.left(), sheetX(393 + shift)));
        QVERIFY(near(pdf.find("Página:").box.left(), sheetX(624 + shift)));
        const double velta = pdf.find("VELTA").box.left();
        // The system name stays within 5 points of the margin in both orientations.
        QVERIFY(velta > sheetX(0) && velta < sheetX(0) + 5);
        // The page number keeps to the band's right edge.
        const PdfText::Word number = pdf.words(0).last();
        // The last word on the page is the page number.
        QCOMPARE(number.text, QString("1"));
        // The right margin sits at 210 less 10 mm in portrait and 297 less 10 mm in landscape.
        QVERIFY(near(number.box.right(), PdfText::pointsFromMillimetres(landscape ? 287 : 200)));
        // The issue date is today's, formatted dd/MM/yyyy, and it must end before the Página:
        // label begins.
        const PdfText::Word date = pdf.find(QDateTime::currentDateTime().toString("dd/MM/yyyy"));
        QVERIFY(near(date.box.left(), sheetX(451 + shift)));
        QVERIFY(date.box.right() < pdf.find("Página:").box.left());
    }

    void headingsAndValuesInOrder() {
        SampleGrid sample;
        sample.setColumns({100, 80, 80, 120});
        // The record is set before printing and checked after it, to show that the listing leaves
        // the table's position unchanged.
        sample.table.moveTo(1);
        TF_Listagem5 listing;
        sample.list(listing, GridKind::DataGrid);

        const PdfText pdf = printed(listing, dir_);

        QCOMPARE(sample.table.recNo(), 1);
        const QStringList lines = pdf.lines(0);
        // The five lines are the title, the headings, two data rows and the footer. The floats
        // print as 12.5 and 3.25, not padded to a fixed number of places.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[1], QString("Titulo1 Titulo2 Titulo3 Titulo4"));
        QCOMPARE(lines[2], QString("Alfa 7 12.5 01/03/2024"));
        QCOMPARE(lines[3], QString("Beta 42 3.25 30/11/2025"));
        QVERIFY(lines[4].startsWith("VELTA - Sistemas Corporativos Emissão:"));
        QVERIFY(lines[4].endsWith("Página: 1"));
    }

    void alignmentFollowsTheKindOfGrid_data() {
        QTest::addColumn<GridKind>("kind");
        QTest::addColumn<QString>("value");  // of the first row
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("right");
        const QList<std::tuple<const char*, GridKind>> kinds{{"data grid", GridKind::DataGrid},
                                                             {"table view", GridKind::TableView},
                                                             {"banded view", GridKind::BandedView}};
        for (const auto& [name, kind] : kinds) {
            // suite is true for both views, where the text and date columns are right-aligned too.
            // The data grid right-aligns only the integer and float columns.
            const bool suite = kind != GridKind::DataGrid;
            QTest::newRow(qPrintable(QString(name) + ", text")) << kind << "Alfa" << 0 << suite;
            QTest::newRow(qPrintable(QString(name) + ", integer")) << kind << "7" << 1 << true;
            QTest::newRow(qPrintable(QString(name) + ", float")) << kind << "12.5" << 2 << true;
            QTest::newRow(qPrintable(QString(name) + ", date"))
                << kind << "01/03/2024" << 3 << suite;
        }
    }
    void alignmentFollowsTheKindOfGrid() {
        QFETCH(GridKind, kind);
        QFETCH(QString, value);
        QFETCH(int, column);
        QFETCH(bool, right);
        SampleGrid sample;
        sample.setColumns({150, 150, 150, 150});
        TF_Listagem5 listing;
        sample.list(listing, kind);

        const PdfText pdf = printed(listing, dir_);

        // Each 150-pixel column starts 160 pixels after the previous one (its width plus the
        // 10-pixel gap), beginning at pixel 1. For example, column 2 starts at 321.
        const double left = sheetX(1 + column * 160);
        const PdfText::Word word = pdf.find(value);
        const PdfText::Word heading = pdf.find(QString("Titulo%1").arg(column + 1));
        // Right alignment is checked on the right edge, left plus 150 pixels. The heading is
        // expected to follow the same alignment as its values.
        if (right) {
            QVERIFY2(near(word.box.right(), left + PdfText::pointsFromPixels(150)),
                     qPrintable(QString::number(word.box.right())));
            QVERIFY(near(heading.box.right(), left + PdfText::pointsFromPixels(150)));
        } else {
            QVERIFY2(near(word.box.left(), left), qPrintable(QString::number(word.box.left())));
            QVERIFY(near(heading.box.left(), left));
        }
    }

    void hiddenColumns_data() {
        QTest::addColumn<GridKind>("kind");
        QTest::addColumn<QString>("headings");
        QTest::newRow("data grid prints it") << GridKind::DataGrid << "Titulo1 Titulo2 Titulo3";
        QTest::newRow("table view prints it") << GridKind::TableView << "Titulo1 Titulo2 Titulo3";
        QTest::newRow("banded view leaves it out") << GridKind::BandedView << "Titulo1 Titulo3";
    }
    void hiddenColumns() {
        QFETCH(GridKind, kind);
        QFETCH(QString, headings);
        SampleGrid sample;
        // All three columns read the integer field NUMERO, so headings are right-aligned.
        // Titulo3's right edge therefore marks where the third column ends.
        sample.setColumns({150, 250, 150}, "NUMERO");
        sample.grid.setColumnHidden(1, true);
        TF_Listagem5 listing;
        sample.list(listing, kind);

        const PdfText pdf = printed(listing, dir_);

        QCOMPARE(pdf.lines(0).value(1), headings);
        // A hidden column printed keeps the width it was given.
        const int thirdRight = kind == GridKind::BandedView ? 311 : 571;
        QVERIFY(near(pdf.find("Titulo3").box.right(), sheetX(thirdRight)));
    }

    void textWiderThanItsColumnPrintsWhole() {
        SampleGrid sample;
        // Titulo1 is wider than the 28-pixel first column. The second column starts at 1 + 28 + 10
        // = 39.
        sample.setColumns({28, 40}, "TEXTO");
        TF_Listagem5 listing;
        sample.list(listing, GridKind::DataGrid);

        const PdfText pdf = printed(listing, dir_);

        // Smaller, so on a baseline of its own, but whole and within its column.
        const PdfText::Word heading = pdf.find("Titulo1");
        // Half a point of slack is allowed on each side of the column's span from pixel 1 to pixel
        // 29.
        QVERIFY(heading.box.left() >= sheetX(1) - 0.5);
        QVERIFY2(heading.box.right() <= sheetX(29) + 0.5,
                 qPrintable(QString::number(heading.box.right())));
        QVERIFY(near(pdf.find("Titulo2").box.left(), sheetX(39)));
        // Both columns read TEXTO, so the first data row prints Alfa twice.
        QVERIFY(pdf.lines(0).contains("Alfa Alfa"));
    }

    void gridWithoutDataSetGivesNoColumns() {
        // The grid has no data source. The listing must still build, with an empty column header
        // band, and print one page holding only the title and the footer.
        ui::DbGrid grid;
        TF_Listagem5 listing;
        listing.CriaRelatorio(grid);
        // The caption is set after CriaRelatorio and is still expected as the first printed line.
        listing.QRLabel1.setCaption("Vazio");

        const PdfText pdf = printed(listing, dir_);

        QCOMPARE(pdf.pageCount(), 1);
        QVERIFY(listing.ColumnHeaderBand1.items().empty());
        QCOMPARE(pdf.lines(0).first(), QString("Vazio"));
        QVERIFY(pdf.lines(0).last().endsWith("Página: 1"));
    }

    void manyRowsPaginate() {
        db::MemTable table;
        table.addFieldDef("TEXTO", db::FieldType::String, 20);
        table.open();
        // 120 rows at 54 a page fill two pages and leave 12 rows for the third.
        for (int row = 1; row <= 120; ++row) {
            table.append();
            table.fieldByName("TEXTO").setAsString(QString("Linha%1").arg(row));
            table.post();
        }
        ui::DataSource source(&table);
        ui::DbGrid grid;
        grid.setDataSource(&source);
        TF_Listagem5 listing;
        // No columns are set on the grid, and each page's heading line is expected to be the field
        // name TEXTO.
        listing.CriaRelatorio(grid);

        const PdfText pdf = printed(listing, dir_);

        // 277 mm less the header, column header and footer leave room for 54 rows of 17.
        QCOMPARE(pdf.pageCount(), 3);
        for (int page = 0; page < 3; ++page) {
            const QStringList lines = pdf.lines(page);
            // Page p starts at row 54p + 1, which gives Linha1, Linha55 and Linha109.
            QCOMPARE(lines.value(2), QString("Linha%1").arg(page * 54 + 1));
            QVERIFY(lines.last().endsWith(QString("Página: %1").arg(page + 1)));
            QCOMPARE(lines.value(1), QString("TEXTO"));
        }
        // The last row sits on the third page, just above the footer line.
        QCOMPARE(pdf.lines(2).value(pdf.lines(2).size() - 2), QString("Linha120"));
    }

    void logoLoadedOncePerReport_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QVariant>("logo");
        QTest::addColumn<QSize>("shown");  // 0 x 0 when the picture stays empty
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "company logo"))
                << backend << QVariant(test::pngPicture(QSize(30, 12))) << QSize(30, 12);
            QTest::newRow(qPrintable(prefix + "company without a logo"))
                << backend << QVariant() << QSize(0, 0);
            // A blob that is not an image must leave the picture empty without stopping the
            // report, as the line checks below show.
            QTest::newRow(qPrintable(prefix + "logo that cannot be read"))
                << backend << QVariant(QByteArray("not a picture")) << QSize(0, 0);
        });
    }
    void logoLoadedOncePerReport() {
        QFETCH(Backend, backend);
        QFETCH(QVariant, logo);
        QFETCH(QSize, shown);
        test::TestDatabase database(backend);
        // Company 5 is inserted with the logo bound as a parameter, where a null QVariant gives no
        // logo. SET_EMPRESA then makes it the current company whose logo the listing reads.
        test::execute({"INSERT INTO VELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO)",
                       "VALUES (5, 'Empresa', :logo)"},
                      {{"logo", logo}});
        test::execute("BEGIN VELTA.PKG_VELTA.SET_EMPRESA(5); END;");
        SampleGrid sample;
        sample.setColumns({100});
        TF_Listagem5 listing;
        sample.list(listing, GridKind::DataGrid);
        listing.QRLabel1.setCaption("Com logotipo");

        const PdfText pdf = printed(listing, dir_);

        // The image's tag is expected to be 1 after printing in every row, including those where
        // the picture stays empty.
        QCOMPARE(listing.QRImage1.tag(), 1);
        QCOMPARE(listing.QRImage1.picture().size(), shown);
        QCOMPARE(pdf.lines(0).first(), QString("Com logotipo"));
        QCOMPARE(pdf.lines(0).value(2), QString("Alfa"));

        // Read once per report: a logo changed meanwhile is not read again.
        test::execute("UPDATE VELTA_FIS.EMPRESA SET LOGOTIPO = :logo WHERE CODIGO_EMPRESA = 5",
                      {{"logo", test::pngPicture(QSize(8, 8))}});
        printed(listing, dir_);
        QCOMPARE(listing.QRImage1.picture().size(), shown);
    }

    void titleByLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("pt") << int(ui::Language::Portuguese) << "Listagem Amostras";
        QTest::newRow("es") << int(ui::Language::Spanish) << "Listado Amostras";
        QTest::newRow("en") << int(ui::Language::English) << "Report Amostras";
    }
    void titleByLanguage() {
        QFETCH(int, language);
        QFETCH(QString, title);
        // The language is set before the window is made. The title's first word changes with the
        // language, and the window title Amostras follows it.
        ui::Language dispatcher;
        dispatcher.setLanguage(language);
        auto window = TF_Global_Form5::create<SampleList>(true);
        // CriaListagem hands back an owned listing. It is non-null here because the window was
        // made with setsGrid true.
        std::unique_ptr<TF_Listagem5> listing = window->CriaListagem();
        QVERIFY(listing);
        QCOMPARE(listing->QRLabel1.caption(), title);
        const PdfText pdf = printed(*listing, dir_);
        QCOMPARE(pdf.lines(0).first(), title);
    }

    void printCommandShowsThePreview_data() { test::addBackendRows(); }
    void printCommandShowsThePreview() {
        QFETCH(Backend, backend);
        test::TestDatabase database(backend);
        // Three rows are created so that record 2 exists to move to before printing.
        database.createSampleTable(3);
        auto window = TF_Global_Form5::create<SampleList>(true);
        window->FormShow();
        QVERIFY(window->B_Print()->isEnabled());
        // The record is moved before the click and checked afterwards, to show that the print
        // command leaves it where it was.
        window->MainTable.moveTo(2);
        bool maximised = false;
        // The defaults of -1 and Percent make the checks below fail if the callback never runs or
        // the preview has no PageView.
        int page = -1;
        report::PageView::Zoom zoom = report::PageView::Zoom::Percent;
        QString caption;
        bool enginePreview = false;
        // The callback records the preview's state from inside it, while the modal window is open.
        test::ModalWindows modal([&](QWidget* preview) {
            enginePreview = qobject_cast<report::PreviewWindow*>(preview) != nullptr;
            maximised = preview->isMaximized();
            caption = preview->windowTitle();
            auto* view = preview->findChild<report::PageView*>();
            page = view ? view->currentPage() : -1;
            zoom = view ? view->zoom() : zoom;
        });

        window->B_Print()->click();

        // Exactly one modal window is expected, named QRPreview, maximised, on its first page and
        // at whole-page zoom.
        QCOMPARE(modal.shown(), QStringList{"QRPreview"});
        QVERIFY(enginePreview);
        QVERIFY(maximised);
        QCOMPARE(caption, QString("Visualização"));
        QCOMPARE(page, 0);
        QCOMPARE(zoom, report::PageView::Zoom::WholePage);
        QCOMPARE(window->MainTable.recNo(), 2);
    }

    void printWithoutGridDoesNothing() {
        auto window = TF_Global_Form5::create<SampleList>(false);
        // With setsGrid false, Grid stays unset, so there is no listing, and the print handler
        // must show no window at all.
        QVERIFY(!window->CriaListagem());
        test::ModalWindows modal;
        window->B_PrintClick();
        QVERIFY(modal.shown().isEmpty());
    }
};

QTEST_MAIN(TestListagem5)
#include "tst_listagem5.moc"
