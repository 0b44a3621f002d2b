/*
 * Builds report::Report layouts, writes them to PDF (or prints them to a PDF printer) and reads
 * the text back through PdfText to check where words land and on which page. Most tests share the
 * pixel listing from setUpListing over a GeneratedDataSet and write it through a PdfFile in a
 * temporary folder. Expected positions are in PDF points, converted from the report's pixels or
 * millimetres plus the 10 mm page margin. report::Document is used on its own where page counts,
 * lazy layout or page images are checked without a file.
 */
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include "platform/db/MemTable.h"
#include "platform/report/Document.h"
#include "platform/report/Output.h"
#include "platform/report/Report.h"
#include "platform/ui/GeneratedDataSet.h"
#include "support/PdfText.h"

using report::BandKind;
using report::Unit;
using test::PdfText;

namespace {

// A4 portrait, 10 mm margins, in pixels: header 66, column header 20, detail 17, footer 33
// leave room for 54 rows a page.
constexpr int rowsPerPage = 54;

// Returns the label so callers can go on setting alignment or band alignment on it.
report::Label& addLabel(report::Band& band, const QString& name, const QString& caption,
                        const QRectF& geometry) {
    auto& label = band.add<report::Label>(name);
    label.setCaption(caption);
    label.setGeometry(geometry);
    return label;
}

// The band heights set here are the ones rowsPerPage is derived from, so changing any of them
// means recomputing that constant. The detail band prints the "name" field of each row, and the
// footer prints "Folha n/m".
void setUpListing(report::Report& report) {
    report.setUnit(Unit::Pixels);
    report.pageHeader().setHeight(66);
    addLabel(report.pageHeader(), "Title", "Cabecalho", QRectF(300, 10, 200, 22));
    report.columnHeader().setHeight(20);
    addLabel(report.columnHeader(), "Heading", "Nome", QRectF(1, 2, 200, 16));
    report.detail().setHeight(17);
    auto& name = report.detail().add<report::DataField>("Name");
    name.setFieldName("name");
    name.setGeometry(QRectF(1, 0, 200, 17));
    report.pageFooter().setHeight(33);
    auto& page = report.pageFooter().add<report::SystemData>("Page");
    // With the "Folha " prefix this produces footer lines such as "Folha 2/5", which several tests
    // compare literally.
    page.setKind(report::SystemData::Kind::PageNumberOfCount);
    page.setPrefix("Folha ");
    page.setGeometry(QRectF(600, 8, 100, 17));
}

// Writes the PDF in its constructor and keeps the temporary directory alive as long as the object.
// In PdfFile(report).read() the temporary object lasts until the end of that statement, so the
// file exists while PdfText is built from it.
class PdfFile {
public:
    // dir_ is constructed before this body runs, so fileName() already points into an existing
    // folder.
    explicit PdfFile(report::Report& report) { report::writePdf(report, fileName()); }
    QString fileName() const { return dir_.filePath("report.pdf"); }
    PdfText read() const { return PdfText(fileName()); }

private:
    QTemporaryDir dir_;
};

// Also serves as the top margin, since both margins are 10 mm.
double leftMarginPoints() {
    return PdfText::pointsFromMillimetres(10);
}

}  // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    void itemsLandWhereTheyArePlaced_data();
    void itemsLandWhereTheyArePlaced();
    void rowsPrintInOrderWithoutMovingTheDataSet();
    void pagesBreakWithNumberAndCount_data();
    void pagesBreakWithNumberAndCount();
    void pageBandsHonourFirstAndLastPageFlags();
    void emptyReportPrintsOnlyWhenAsked();
    void stretchingMemoGrowsItsRow();
    void summaryFollowsTheLastRow_data();
    void summaryFollowsTheLastRow();
    void disabledItemsAndBandsDoNotPrint();
    void anyPageIsDrawnDirectly();
    void printerPrintsItsPageRange();
    void unwritableFileIsAnError();
};

void TestReport::itemsLandWhereTheyArePlaced_data() {
    QTest::addColumn<Unit>("unit");
    QTest::addColumn<QRectF>("geometry");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("toBand");
    QTest::addColumn<double>("expectedLeft");   // points; negative when the right edge counts
    QTest::addColumn<double>("expectedRight");  // points; negative when the left edge counts

    // Geometry is relative to the printable area, so every expected left edge adds the 10 mm
    // margin.
    const double margin = leftMarginPoints();
    // A4 is 210 mm wide, so with a 10 mm right margin the band ends 200 mm from the sheet's left
    // edge.
    const double bandRight = PdfText::pointsFromMillimetres(200);
    QTest::newRow("pixels, left") << Unit::Pixels << QRectF(393, 10, 60, 17) << int(Qt::AlignLeft)
                                  << false << margin + PdfText::pointsFromPixels(393) << -1.0;
    QTest::newRow("millimetres, left")
        << Unit::Millimetres << QRectF(87.3, 3, 30, 5) << int(Qt::AlignLeft) << false
        << margin + PdfText::pointsFromMillimetres(87.3) << -1.0;
    // Right-aligned text ends at the label's own right edge: 100 + 150 = 250 pixels, plus the
    // margin.
    QTest::newRow("pixels, right within its width")
        << Unit::Pixels << QRectF(100, 10, 150, 17) << int(Qt::AlignRight) << false << -1.0
        << margin + PdfText::pointsFromPixels(250);
    // With alignToBand the label's left of 5 and width of 150 are ignored, and the text ends at
    // the band's right edge.
    QTest::newRow("right-aligned to the band, whatever its left")
        << Unit::Pixels << QRectF(5, 10, 150, 17) << int(Qt::AlignRight) << true << -1.0
        << bandRight;
    QTest::newRow("millimetres, right to the band")
        << Unit::Millimetres << QRectF(0, 3, 40, 5) << int(Qt::AlignRight) << true << -1.0
        << bandRight;
}

void TestReport::itemsLandWhereTheyArePlaced() {
    QFETCH(Unit, unit);
    QFETCH(QRectF, geometry);
    QFETCH(int, alignment);
    QFETCH(bool, toBand);
    QFETCH(double, expectedLeft);
    QFETCH(double, expectedRight);

    report::Report report;
    report.setUnit(unit);
    // 66 pixels or 20 mm gives the header room for a label whose top is 10 pixels or 3 mm down.
    report.pageHeader().setHeight(unit == Unit::Pixels ? 66 : 20);
    auto& label = addLabel(report.pageHeader(), "Label", "Emissão:", geometry);
    label.setAlignment(Qt::Alignment(alignment) | Qt::AlignTop);
    label.setAlignToBand(toBand);

    const PdfText pdf = PdfFile(report).read();
    QCOMPARE(pdf.pageCount(), 1);
    // 595 × 842 points is A4 portrait.
    QCOMPARE(pdf.pageSize(0).toSize(), QSize(595, 842));
    const PdfText::Word word = pdf.find("Emissão:");
    // find returns an empty word when the text is absent, and that would make the position checks
    // meaningless.
    QVERIFY(!word.text.isEmpty());
    if (expectedLeft >= 0)
        QVERIFY2(std::abs(word.box.left() - expectedLeft) < 1.5,
                 qPrintable(QString::number(word.box.left())));
    if (expectedRight >= 0)
        QVERIFY2(std::abs(word.box.right() - expectedRight) < 1.5,
                 qPrintable(QString::number(word.box.right())));
    // The word's box may start a little below the label's top, because glyph boxes sit inside the
    // line, hence the window of -0.5 to +4 points.
    const double top = PdfText::pointsFromMillimetres(10) +
                       (unit == Unit::Pixels ? PdfText::pointsFromPixels(geometry.top())
                                             : PdfText::pointsFromMillimetres(geometry.top()));
    QVERIFY2(word.box.top() >= top - 0.5 && word.box.top() < top + 4,
             qPrintable(QString::number(word.box.top())));
}

// The data set is left on record 5 before printing. Afterwards it must still be on record 5 and in
// Browse state, so the report walks the rows without leaving the caller's position or state
// changed.
void TestReport::rowsPrintInOrderWithoutMovingTheDataSet() {
    test::GeneratedDataSet rows(130);
    rows.open();
    rows.moveTo(5);
    report::Report report;
    setUpListing(report);
    report.setDataSet(&rows);

    const PdfText pdf = PdfFile(report).read();

    QCOMPARE(rows.recNo(), 5);
    QCOMPARE(rows.state(), db::DataSetState::Browse);
    QStringList printed;
    for (int page = 0; page < pdf.pageCount(); ++page)
        for (const QString& line : pdf.lines(page))
            if (line.startsWith("Nome "))
                printed.append(line);
    QStringList expected;
    for (int row = 0; row < 130; ++row)
        expected.append(test::GeneratedDataSet::name(row));
    QCOMPARE(printed, expected);
}

void TestReport::pagesBreakWithNumberAndCount_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    // With default settings an empty data set still gives one page with header, column header and
    // footer.
    QTest::newRow("no rows") << 0 << 1;
    QTest::newRow("one row") << 1 << 1;
    QTest::newRow("a full page") << rowsPerPage << 1;
    // Row 55 no longer fits and starts page 2, which shows "Folha 2/2".
    QTest::newRow("one row more") << rowsPerPage + 1 << 2;
    QTest::newRow("several packets") << 250 << 5;
}

void TestReport::pagesBreakWithNumberAndCount() {
    QFETCH(int, rows);
    QFETCH(int, pages);
    test::GeneratedDataSet data(rows);
    data.open();
    report::Report report;
    setUpListing(report);
    report.setDataSet(&data);

    const PdfText pdf = PdfFile(report).read();

    QCOMPARE(pdf.pageCount(), pages);
    for (int page = 0; page < pages; ++page) {
        const QStringList lines = pdf.lines(page);
        // The page header comes first, the column header second and the footer last on every page.
        QCOMPARE(lines.first(), QStringLiteral("Cabecalho"));
        QCOMPARE(lines.value(1), QStringLiteral("Nome"));
        QCOMPARE(lines.last(), QStringLiteral("Folha %1/%2").arg(page + 1).arg(pages));
        // For example, page 2 (zero-based) starts with row 108.
        const int firstRow = page * rowsPerPage;
        if (firstRow < rows)
            QCOMPARE(lines.value(2), test::GeneratedDataSet::name(firstRow));
        // On the fifth page of 250 rows this gives rows 216 to 249. With no rows lastRow is -1,
        // and the guard skips the check.
        const int lastRow = std::min(rows, firstRow + rowsPerPage) - 1;
        if (lastRow >= firstRow)
            QCOMPARE(lines.value(lines.size() - 2), test::GeneratedDataSet::name(lastRow));
    }
    // The footer sits at the bottom of the sheet, whatever the rows above it.
    const PdfText::Word footer = pdf.find("Folha", pages - 1);
    // 287 mm is the sheet height of 297 mm less the bottom margin. Subtracting the 33-pixel footer
    // gives the footer band's top, and the word may sit up to 12 points below it.
    const double footerTop = PdfText::pointsFromMillimetres(287) - PdfText::pointsFromPixels(33);
    QVERIFY2(footer.box.top() > footerTop && footer.box.top() < footerTop + 12,
             qPrintable(QString::number(footer.box.top())));
}

// 109 rows: two full pages and one more row, spread over at least two pages once the flags change
// how much room each page has.
void TestReport::pageBandsHonourFirstAndLastPageFlags() {
    test::GeneratedDataSet data(rowsPerPage * 2 + 1);
    data.open();
    report::Report report;
    setUpListing(report);
    report.setDataSet(&data);
    report.pageHeader().setPrintOnFirstPage(false);
    report.pageFooter().setPrintOnLastPage(false);

    const PdfText pdf = PdfFile(report).read();

    // Without its header, the first page has the header's room for rows too.
    QVERIFY(pdf.pageCount() >= 2);
    const int last = pdf.pageCount() - 1;
    QVERIFY(!pdf.contains("Cabecalho", 0));
    QVERIFY(pdf.contains("Cabecalho", 1));
    QVERIFY(pdf.contains("Folha", 0));
    // The last page loses its footer but still has its header, because only the first page drops
    // the header.
    QVERIFY(!pdf.contains("Folha", last));
    QVERIFY(pdf.contains("Cabecalho", last));
    // With no footer on the last page, its last line is the last row, number 108.
    QCOMPARE(pdf.lines(last).last(), test::GeneratedDataSet::name(rowsPerPage * 2));
}

// Each Document lays out the report with its settings as they are when it is built, so the second
// one is created after the flag changes. Without the flag, no rows means no pages at all.
void TestReport::emptyReportPrintsOnlyWhenAsked() {
    test::GeneratedDataSet data(0);
    data.open();
    report::Report report;
    setUpListing(report);
    report.setDataSet(&data);
    report.setPrintIfEmpty(false);
    report::Document document(report);
    QCOMPARE(document.pageCount(), 0);

    report.setPrintIfEmpty(true);
    report::Document printed(report);
    QCOMPARE(printed.pageCount(), 1);
}

void TestReport::stretchingMemoGrowsItsRow() {
    db::MemTable table;
    table.addFieldDef("CODE", db::FieldType::String, 10);
    table.addFieldDef("TEXT", db::FieldType::Memo);
    table.open();
    // Twelve copies of the phrase are far wider than the 80 mm column, so the memo must wrap onto
    // several lines.
    const QString longText =
        QStringList(12, QStringLiteral("palavra comprida de um valor alterado")).join(' ');
    for (const auto& [code, text] :
         {std::pair{"A1", longText}, std::pair{"B2", QString("curto")}}) {
        table.append();
        table.fieldByName("CODE").setAsString(code);
        table.fieldByName("TEXT").setAsString(text);
        table.post();
    }
    report::Report report;
    report.setUnit(Unit::Millimetres);
    report.detail().setHeight(5);
    auto& code = report.detail().add<report::DataField>("Code");
    code.setFieldName("CODE");
    code.setGeometry(QRectF(0, 0, 20, 5));
    auto& text = report.detail().add<report::DataField>("Text");
    text.setFieldName("TEXT");
    text.setGeometry(QRectF(25, 0, 80, 5));
    text.setWordWrap(true);
    // Word wrap lets the text break into lines, and stretch lets the detail band grow past its 5
    // mm to hold them.
    text.setStretch(true);
    auto& cut = report.detail().add<report::DataField>("Cut");
    cut.setFieldName("TEXT");
    // The cut copy reads the same memo and keeps 7 characters, which is the first word "palavra".
    cut.setMaxLength(7);
    cut.setGeometry(QRectF(110, 0, 60, 5));
    report.setDataSet(&table);

    const PdfText pdf = PdfFile(report).read();

    // The whole text prints, over several lines, and the next row starts below its end.
    QString whole;
    double lastTextBottom = 0;
    const double textLeft = leftMarginPoints() + PdfText::pointsFromMillimetres(25);
    const double textRight = textLeft + PdfText::pointsFromMillimetres(80);
    // Gathers, in reading order, every word lying within the Text column (25 to 105 mm past the
    // margin) and skips the second row's "curto". This rebuilds the wrapped memo so it can be
    // compared whole.
    for (const PdfText::Word& word : pdf.words(0)) {
        if (word.box.left() >= textLeft - 1 && word.box.right() <= textRight + 1 &&
            word.text != "curto") {
            whole += (whole.isEmpty() ? "" : " ") + word.text;
            lastTextBottom = std::max(lastTextBottom, word.box.bottom());
        }
    }
    QCOMPARE(whole, longText);
    const PdfText::Word next = pdf.find("B2");
    // The second row starts no higher than the bottom of the memo's last wrapped line, so the
    // first row really grew.
    QVERIFY(next.box.top() >= lastTextBottom - 0.5);
    // The short memo is on the same baseline as its own code, so it did not stretch.
    QCOMPARE(pdf.find("curto").box.top(), next.box.top());
    QVERIFY(pdf.contains("palavra") && pdf.find("palavra").box.left() < textRight);
    // The cut copy keeps its first 7 characters only.
    const auto cutWords = pdf.lines(0).filter("A1");
    QCOMPARE(cutWords.size(), 1);
    QVERIFY2(cutWords.first().endsWith("palavra"), qPrintable(cutWords.first()));
    QVERIFY(!cutWords.first().contains("comprida comprida"));
}

void TestReport::summaryFollowsTheLastRow_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("summaryPage");
    // Ten rows leave room for the 20-pixel summary on the first page.
    QTest::newRow("room left") << 10 << 0;
    // A full first page leaves no room, so the summary alone goes on a second page, which the page
    // count must include.
    QTest::newRow("page full") << rowsPerPage << 1;
}

void TestReport::summaryFollowsTheLastRow() {
    QFETCH(int, rows);
    QFETCH(int, summaryPage);
    test::GeneratedDataSet data(rows);
    data.open();
    report::Report report;
    setUpListing(report);
    report.setDataSet(&data);
    report.summary().setHeight(20);
    addLabel(report.summary(), "Total", "Fim", QRectF(1, 2, 100, 16));

    const PdfText pdf = PdfFile(report).read();

    QCOMPARE(pdf.pageCount(), summaryPage + 1);
    const PdfText::Word end = pdf.find("Fim");
    QCOMPARE(end.page, summaryPage);
    if (summaryPage == 0)
        QVERIFY(end.box.top() > pdf.find(test::GeneratedDataSet::name(rows - 1)).box.bottom() - 14);
    // The footer on the summary's page shows the final count, for example "Folha 2/2".
    QCOMPARE(pdf.lines(summaryPage).last(), QStringLiteral("Folha %1/%1").arg(summaryPage + 1));
}

void TestReport::disabledItemsAndBandsDoNotPrint() {
    test::GeneratedDataSet data(3);
    data.open();
    report::Report report;
    setUpListing(report);
    report.setDataSet(&data);
    // Only the title label is disabled, but the column header band is disabled as a whole.
    report.findItem("Title")->setEnabled(false);
    report.columnHeader().setEnabled(false);

    const PdfText pdf = PdfFile(report).read();

    // Neither "Cabecalho" nor the bare "Nome" heading appear; only the three rows and the footer
    // remain.
    QCOMPARE(pdf.lines(0), QStringList({"Nome 1", "Nome 2", "Nome 3", "Folha 1/1"}));
    // The page header keeps its room although its only item is off.
    QVERIFY(pdf.find("Nome").box.top() > leftMarginPoints() + PdfText::pointsFromPixels(66));
}

void TestReport::anyPageIsDrawnDirectly() {
    test::GeneratedDataSet data(1000);
    data.open();
    report::Report report;
    setUpListing(report);
    // With the "Folha n/m" item off, nothing on a page needs the total page count.
    report.findItem("Page")->setEnabled(false);
    report.setDataSet(&data);

    report::Document direct(report);
    // Asks for the third page (index 2) first, at resolution 50.
    const QImage third = direct.pageImage(2, 50);
    // Only the pages up to the one asked for are laid out, and only their rows read.
    QCOMPARE(direct.pagesKnown(), 3);
    QVERIFY(!direct.complete());
    // Three pages hold 162 rows, well under the 300 allowed here.
    QVERIFY(data.fetchedRows() < 300);

    report::Document inOrder(report);
    for (int page = 0; page < 2; ++page)
        inOrder.pageImage(page, 50);
    // A page drawn directly must match the same page drawn after its predecessors.
    QCOMPARE(inOrder.pageImage(2, 50), third);
    // 1000 rows at 54 a page: 18 full pages (972 rows) plus 28 rows on a 19th.
    QCOMPARE(inOrder.pageCount(), 19);
    // Pages are zero-based, so 19 pages end at index 18.
    QVERIFY(!inOrder.hasPage(19));
}

void TestReport::printerPrintsItsPageRange() {
    test::GeneratedDataSet data(250);
    data.open();
    report::Report report;
    setUpListing(report);
    report.setDataSet(&data);
    QTemporaryDir dir;
    // Page range 2 to 3 is one-based: the printed PDF holds two pages, the first being page 2 of
    // 5.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("printed.pdf"));
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);

    report::Document document(report);
    report::print(document, printer);

    const PdfText pdf(dir.filePath("printed.pdf"));
    QCOMPARE(pdf.pageCount(), 2);
    QCOMPARE(pdf.lines(0).last(), QStringLiteral("Folha 2/5"));
    // Page 2 starts with row 54, the first row after the 54 on page 1.
    QCOMPARE(pdf.lines(0).value(2), test::GeneratedDataSet::name(rowsPerPage));
    // The printer draws the sheet from its corner, as the PDF writer does.
    QVERIFY(std::abs(pdf.find("Nome").box.left() - leftMarginPoints() -
                     PdfText::pointsFromPixels(1)) < 1.5);
}

// Writing into a folder that does not exist must throw report::Error rather than return quietly.
void TestReport::unwritableFileIsAnError() {
    report::Report report;
    setUpListing(report);
    QVERIFY_THROWS_EXCEPTION(report::Error,
                             report::writePdf(report, "/nonexistent-folder/report.pdf"));
}

QTEST_MAIN(TestReport)
#include "tst_report.moc"
