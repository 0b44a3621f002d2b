// The framework's group box: its frame is painted below the title line and around the
// contents, and not over the title.
#include <QApplication>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTest>

#include "platform/ui/GroupBox.h"

namespace {

// The rows of the column x, from the top, that are darker than the box's ground.
QList<int> darkerRows(const QImage& image, int x, const QColor& ground) {
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y).lightness() < ground.lightness() - 8)
            rows << y;
    return rows;
}

}  // namespace

class TestGroupBox : public QObject {
    Q_OBJECT

private slots:
    void frameStandsBelowTheTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("titled") << QString("Situação");
        QTest::newRow("untitled") << QString();
    }
    void frameStandsBelowTheTitle() {
        QFETCH(QString, title);
        QWidget window;
        auto* box = new ui::GroupBox(&window);
        box->setTitle(title);
        auto* layout = new QHBoxLayout(box);
        layout->addWidget(new QRadioButton("Ativos"));
        box->setGeometry(0, 0, 200, 60);
        window.resize(200, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // A column right of the title and the button: only the frame's lines cross it.
        const QImage image = box->grab().toImage();
        const QList<int> lines =
            darkerRows(image, box->width() - 20, window.palette().window().color());
        QVERIFY2(lines.size() >= 2, "no frame painted");
        const int titleLine = title.isEmpty() ? 0 : box->fontMetrics().height();
        QVERIFY(lines.first() >= titleLine);
        QVERIFY(lines.first() <= titleLine + 6);
        QVERIFY(lines.last() >= box->height() - 4);
        // Its top and bottom lines, and between them the contents, with no other line.
        QCOMPARE(lines.size(), 2);
    }
};

QTEST_MAIN(TestGroupBox)
#include "tst_group_box.moc"
