// The preview window: its parts, the page box and the buttons turning pages, the keys of the
// page box, the zoom list, printing, and a long report opening without laying out every page.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "ModalWindows.h"
#include "framework/NumEdit.h"
#include "framework/U_Preview.h"
#include "platform/report/Document.h"
#include "platform/report/PageView.h"
#include "platform/report/Report.h"
#include "support/FakeDialogs.h"
#include "support/PdfText.h"

namespace {

// Rows numbered from 1, one field "N".
class NumberRows : public report::RowSource {
public:
    // count is the number of rows; rows 0 to count - 1 exist.
    explicit NumberRows(int count) : count_(count) {}
    // Only the field name N, in any case, is known, at index 0; every other name gives -1.
    int fieldIndex(const QString& name) const override {
        return name.compare("N", Qt::CaseInsensitive) == 0 ? 0 : -1;
    }
    // The source has no row count: the end is the first row for which this returns false. With a
    // count of 5, rows 0 to 4 exist and row 5 ends the report.
    bool hasRow(int row) override { return row < count_; }
    // The column is ignored and the row is shown one-based, so row 0 prints "1" and row 29 prints
    // "30".
    QString text(int row, int) const override { return QString::number(row + 1); }

private:
    // The number of rows that hasRow accepts.
    int count_;
};

// Ten rows of 27 mm to a page (277 mm between the margins): rows 1-10 on page 1, 11-20 on page 2,
// and so on.
constexpr int kRowsPerPage = 10;

// Ten bands of 27 mm take 270 mm and fit in the 277 mm between the margins, while an eleventh
// would need 297 mm. That gives the ten rows a page of kRowsPerPage.
class NumberReport : public report::Report {
public:
    explicit NumberReport(int rows) {
        page().setMargins(QMarginsF(10, 10, 10, 10));
        detail().setHeight(27);
        // The one field reads column N of each row into a 40 by 10 box at the corner of the band.
        auto& field = detail().add<report::DataField>("N");
        field.setFieldName("N");
        field.setGeometry(QRectF(0, 0, 40, 10));
        // The report takes ownership of the row source through the unique_ptr.
        setRows(std::make_unique<NumberRows>(rows));
    }
};

// Runs the preview of report modally; check looks at the window while it is shown.
void preview(report::Report& report, const std::function<void(TF_Preview&)>& check) {
    // checked makes the check run once, on the first preview window shown; any other modal window
    // is skipped. The QVERIFY after Execute() fails the test when the preview never appeared,
    // though it returns only from this helper.
    bool checked = false;
    test::ModalWindows windows([&](QWidget* window) {
        auto* shown = qobject_cast<TF_Preview*>(window);
        if (!shown || checked)
            return;
        checked = true;
        check(*shown);
    });
    TF_Preview window;
    window.Execute(report);
    QVERIFY(checked);
}

// The box shows pages counted from 1, while the viewer's currentPage() counts from 0: page 3 in
// the box is currentPage() 2.
int boxPage(TF_Preview& window) {
    return int(window.NumEdit1()->Value());
}

// Returns null when no tool button has that name; the callers use the result directly.
QToolButton* button(TF_Preview& window, const char* name) {
    return window.findChild<QToolButton*>(name);
}

}  // namespace

class TestPreview : public QObject {
    Q_OBJECT

private slots:
    // SpeedButton3 to SpeedButton6 are, in that order, the first, previous, next and last page
    // buttons. The zoom list starts on page width, and the page box has focus when the window
    // opens. The status shows only "Página 1" at opening.
    void windowParts() {
        NumberReport report(5);
        preview(report, [](TF_Preview& window) {
            QCOMPARE(window.objectName(), QString("F_Preview"));
            QCOMPARE(window.windowTitle(), QString("Visualização"));
            QVERIFY(window.windowState() & Qt::WindowMaximized);
            QCOMPARE(window.ppViewer1()->surround(), 30);
            QCOMPARE(button(window, "B_Sair")->toolTip(), QString("Fechar a janela"));
            QCOMPARE(button(window, "B_Imprime")->toolTip(), QString("Imprimir o relatório"));
            const QStringList hints{"Primeira página", "Página anterior", "Próxima página",
                                    "Última página"};
            // Button names are built from i + 3, so hint 0 belongs to SpeedButton3.
            for (int i = 0; i < hints.size(); ++i)
                QCOMPARE(button(window, qPrintable(QString("SpeedButton%1").arg(i + 3)))->toolTip(),
                         hints[i]);
            QStringList zoom;
            for (int i = 0; i < window.AdrockComboBox1()->count(); ++i)
                zoom << window.AdrockComboBox1()->itemText(i);
            QCOMPARE(zoom, QStringList({"Largura da Página", "Página Inteira", "Tamanho Normal",
                                        "10%", "25%", "50%", "75%", "100%", "150%"}));
            QCOMPARE(window.AdrockComboBox1()->currentIndex(), 0);
            QStringList menu;
            // Each menu entry is read as its text and shortcut, e.g. "Sair Esc".
            for (QAction* item : window.PopupMenu1()->actions())
                menu << item->text() + " " + item->shortcut().toString();
            QCOMPARE(menu, QStringList({"Imprime Ctrl+P", "Ir para página ... Ctrl+G",
                                        "Zoom Ctrl+Z", "Sair Esc"}));
            TNumEdit* box = window.NumEdit1();
            QCOMPARE(box->Decimals(), 0);
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QVERIFY(box->font().bold());
            QVERIFY(box->hasFocus());
            QVERIFY(window.Executed());
            QCOMPARE(window.L_Status()->text(), QString("Página 1"));
        });
    }

    // Typing 3 and Enter shows page 3; the buttons turn pages and the box follows them.
    void pageBoxAndButtons() {
        // 50 rows make 5 pages. After typing 3, the steps are: next twice to 5, next again stays
        // at 5, previous to 4, first to 1, previous stays at 1, last to 5. The box follows each
        // step.
        NumberReport report(5 * kRowsPerPage);
        preview(report, [](TF_Preview& window) {
            report::PageView& viewer = *window.ppViewer1();
            QCOMPARE(boxPage(window), 1);
            // Selecting all first makes the typed 3 replace the 1 instead of giving 13.
            window.NumEdit1()->selectAll();
            QTest::keyClicks(window.NumEdit1(), "3");
            QTest::keyClick(window.NumEdit1(), Qt::Key_Return);
            // currentPage() 2 is page 3, counted from 0.
            QCOMPARE(viewer.currentPage(), 2);
            QCOMPARE(boxPage(window), 3);

            const std::pair<const char*, int> steps[] = {
                {"SpeedButton5", 4}, {"SpeedButton5", 5}, {"SpeedButton5", 5}, {"SpeedButton4", 4},
                {"SpeedButton3", 1}, {"SpeedButton4", 1}, {"SpeedButton6", 5}};
            for (const auto& [name, page] : steps) {
                button(window, name)->click();
                QCOMPARE(viewer.currentPage() + 1, page);
                QCOMPARE(boxPage(window), page);
            }
            // Once the last page has been shown, the status adds the total, as "Página 5 de 5".
            QCOMPARE(window.L_Status()->text(), QString("Página 5 de 5"));
            QVERIFY(window.NumEdit1()->hasFocus());
        });
    }

    // A page that is not there leaves the viewer where it was; the box shows that page.
    void missingPageTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("past the end") << "9";
        QTest::newRow("zero") << "0";
    }
    void missingPageTyped() {
        QFETCH(QString, typed);
        // 30 rows give 3 pages. The next button moves to page 2 (index 1) before the bad number is
        // typed, so "left where it was" is distinguishable from the first page.
        NumberReport report(3 * kRowsPerPage);
        preview(report, [&](TF_Preview& window) {
            window.findChild<QToolButton*>("SpeedButton5")->click();
            window.NumEdit1()->selectAll();
            QTest::keyClicks(window.NumEdit1(), typed);
            QTest::keyClick(window.NumEdit1(), Qt::Key_Return);
            QCOMPARE(window.ppViewer1()->currentPage(), 1);
            QCOMPARE(boxPage(window), 2);
        });
    }

    // The keys of the page box, from page 2 at the top or the bottom of the page.
    void pageBoxKeys_data() {
        // fromBottom picks the scroll start. page is the one-based page expected after the key.
        // scrolled is "top", "bottom", a signed count of single steps from the start, or empty for
        // no check.
        QTest::addColumn<bool>("fromBottom");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("scrolled");

        const int none = Qt::NoModifier;
        const int control = Qt::ControlModifier;
        QTest::newRow("page down inside") << false << int(Qt::Key_PageDown) << none << 2 << "10";
        QTest::newRow("page down at the bottom")
            << true << int(Qt::Key_PageDown) << none << 3 << "top";
        QTest::newRow("page up at the top")
            << false << int(Qt::Key_PageUp) << none << 1 << "bottom";
        QTest::newRow("page up inside") << true << int(Qt::Key_PageUp) << none << 2 << "-10";
        QTest::newRow("down") << false << int(Qt::Key_Down) << none << 2 << "1";
        QTest::newRow("up") << true << int(Qt::Key_Up) << none << 2 << "-1";
        QTest::newRow("end") << false << int(Qt::Key_End) << none << 2 << "bottom";
        QTest::newRow("home") << true << int(Qt::Key_Home) << none << 2 << "top";
        QTest::newRow("ctrl+end") << false << int(Qt::Key_End) << control << 4 << "";
        QTest::newRow("ctrl+home") << true << int(Qt::Key_Home) << control << 1 << "";
    }
    // 40 rows give 4 pages and each case starts on page 2. PageDown scrolls 10 steps inside the
    // page and, at its bottom, moves to the top of the next page. PageUp mirrors this. Down and Up
    // move one step, End and Home go to the page's ends, and Ctrl+End and Ctrl+Home go to the last
    // and first page.
    void pageBoxKeys() {
        QFETCH(bool, fromBottom);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, page);
        QFETCH(QString, scrolled);
        NumberReport report(4 * kRowsPerPage);
        preview(report, [&](TF_Preview& window) {
            report::PageView& viewer = *window.ppViewer1();
            QScrollBar* bar = viewer.verticalScrollBar();
            viewer.setCurrentPage(1);
            // The page must scroll by more than 10 single steps, or the PageDown and PageUp rows
            // could not move the full 10 steps inside it.
            QVERIFY2(bar->maximum() > 10 * bar->singleStep(), "the page must be scrollable");
            const int start = fromBottom ? bar->maximum() : bar->minimum();
            bar->setValue(start);
            QTest::keyClick(window.NumEdit1(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(viewer.currentPage() + 1, page);
            QCOMPARE(boxPage(window), page);
            if (scrolled == "top")
                QCOMPARE(bar->value(), bar->minimum());
            else if (scrolled == "bottom")
                QCOMPARE(bar->value(), bar->maximum());
            else if (!scrolled.isEmpty())
                QCOMPARE(bar->value(), start + scrolled.toInt() * bar->singleStep());
        });
    }

    // At 150 % the page is wider than the view, so there is sideways room. Right moves one single
    // step and Left goes back to 0.
    void arrowsScrollSideways() {
        NumberReport report(kRowsPerPage);
        preview(report, [](TF_Preview& window) {
            window.AdrockComboBox1()->setCurrentIndex(8);  // 150 %
            // activated is emitted by hand because QComboBox emits it only on user interaction,
            // not on setCurrentIndex.
            emit window.AdrockComboBox1()->activated(8);
            QScrollBar* bar = window.ppViewer1()->horizontalScrollBar();
            QVERIFY(bar->maximum() > bar->singleStep());
            QTest::keyClick(window.NumEdit1(), Qt::Key_Right);
            QCOMPARE(bar->value(), bar->singleStep());
            QTest::keyClick(window.NumEdit1(), Qt::Key_Left);
            QCOMPARE(bar->value(), 0);
        });
    }

    void zoomList_data() {
        // item is the list index, zoom the expected mode, and percent the expected scale, 0 when
        // the mode has none to check. "Tamanho Normal" is 100 %.
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("percent");
        using Zoom = report::PageView::Zoom;
        QTest::newRow("page width") << 0 << int(Zoom::PageWidth) << 0;
        QTest::newRow("whole page") << 1 << int(Zoom::WholePage) << 0;
        QTest::newRow("normal size") << 2 << int(Zoom::Percent) << 100;
        QTest::newRow("10%") << 3 << int(Zoom::Percent) << 10;
        QTest::newRow("75%") << 6 << int(Zoom::Percent) << 75;
        QTest::newRow("150%") << 8 << int(Zoom::Percent) << 150;
    }
    void zoomList() {
        QFETCH(int, item);
        QFETCH(int, zoom);
        QFETCH(int, percent);
        NumberReport report(kRowsPerPage);
        preview(report, [&](TF_Preview& window) {
            QComboBox* list = window.AdrockComboBox1();
            // Ctrl+Z in the page box moves focus to the zoom list. After a choice, focus goes back
            // to the page box.
            QTest::keyClick(window.NumEdit1(), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(list->hasFocus());
            list->setCurrentIndex(item);
            emit list->activated(item);
            report::PageView& viewer = *window.ppViewer1();
            QCOMPARE(int(viewer.zoom()), zoom);
            // qRound allows for a scale that is not an exact integer.
            if (percent)
                QCOMPARE(qRound(viewer.zoomPercent()), percent);
            QVERIFY(window.NumEdit1()->hasFocus());
        });
    }

    // A report of thousands of pages opens on its first page without laying out the rest.
    void longReportOpensAtOnce() {
        // 100000 rows make 10000 pages. At opening at most two pages are laid out and the document
        // is not complete. Ctrl+End reaches page 10000 and completes it.
        NumberReport report(100000);
        preview(report, [](TF_Preview& window) {
            report::Document* document = window.document();
            QVERIFY(document);
            QVERIFY(!document->complete());
            QVERIFY(document->pagesKnown() <= 2);
            QCOMPARE(boxPage(window), 1);
            QCOMPARE(window.L_Status()->text(), QString("Página 1"));
            QTest::keyClick(window.NumEdit1(), Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(boxPage(window), 100000 / kRowsPerPage);
            QVERIFY(document->complete());
        });
    }

    // Printing goes through the print dialog; the whole report is printed.
    void printsEveryPage() {
        // 30 rows give 3 pages. FakeDialogs answers the print dialog by printing to a PDF file in
        // a temporary folder, which is then read back.
        NumberReport report(3 * kRowsPerPage);
        QTemporaryDir folder;
        const QString file = folder.filePath("preview.pdf");
        ui::FakeDialogs dialogs;
        dialogs.printTo(file);
        preview(report, [](TF_Preview& window) {
            QTest::keyClick(window.NumEdit1(), Qt::Key_P, Qt::ControlModifier);
        });
        // Ctrl+P opens exactly one print dialog.
        QCOMPARE(dialogs.printDialogs(), 1);
        const test::PdfText pdf(file);
        QCOMPARE(pdf.pageCount(), 3);
        // The first page (index 0) holds row 1 and the third page (index 2) holds row 30, so the
        // last page was printed too.
        QVERIFY(pdf.contains("1", 0));
        QVERIFY(pdf.contains("30", 2));
    }

    // The visibility is read inside the callback, right after Esc, while Execute() has not yet
    // returned.
    void escCloses() {
        NumberReport report(kRowsPerPage);
        bool closed = false;
        preview(report, [&](TF_Preview& window) {
            QTest::keyClick(window.NumEdit1(), Qt::Key_Escape);
            closed = !window.isVisible();
        });
        QVERIFY(closed);
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed for the Q_OBJECT class in this .cpp file.
QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
