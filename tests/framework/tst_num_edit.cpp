// The number edit: what each key does to the text and the caret, the value read from any
// text, the text shown with and without the focus, and the range check on leaving.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>

#include "framework/NumEdit.h"

namespace {

// A window with the number edit and a second control to leave it for.
class Window : public QWidget {
public:
    // The line edit after the number edit gives the focus somewhere to go, so Tab leaves the
    // number edit and Backtab comes back to it.
    Window() {
        auto* column = new QVBoxLayout(this);
        edit = new TNumEdit(this);
        other = new QLineEdit(this);
        column->addWidget(edit);
        column->addWidget(other);
    }

    TNumEdit* edit;
    QLineEdit* other;
};

// An edit's text with its caret as "|", or its selection between "[" and "]".
QString marked(const TNumEdit& edit) {
    // The closing bracket goes in first, so that inserting the opening one does not shift its
    // index. For example, "1234" with selection start 1 and length 2 becomes "1[23]4".
    QString text = edit.text();
    if (edit.hasSelectedText()) {
        const int start = edit.selectionStart();
        text.insert(start + edit.selectedText().size(), u']');
        text.insert(start, u'[');
    } else {
        text.insert(edit.cursorPosition(), u'|');
    }
    return text;
}

// Puts a marked text into the edit: the text, then the caret or the selection.
void setMarked(TNumEdit& edit, QString text) {
    // The ] is removed before the [, so the opening index stays valid. The length is close - open
    // - 1 because close was counted with the [ still in the text: "1[2,3]4" gives open 1 and close
    // 5, and selects "2,3".
    const int open = text.indexOf(u'[');
    if (open >= 0) {
        const int close = text.indexOf(u']');
        text.remove(close, 1).remove(open, 1);
        edit.setText(text);
        edit.setSelection(open, close - open - 1);
        return;
    }
    // Without brackets, the index of | is the caret position once the | is removed.
    const int caret = text.indexOf(u'|');
    edit.setText(text.remove(caret, 1));
    edit.setCursorPosition(caret);
}

}  // namespace

class TestNumEdit : public QObject {
    Q_OBJECT

private slots:
    // Each test gets a new window, shown and active, with the edit focused, since key clicks and
    // focus changes need an active window. cleanup drops the window so no state carries over.
    void init() {
        window_ = std::make_unique<Window>();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        window_->edit->setFocus();
        QVERIFY(window_->edit->hasFocus());
    }
    void cleanup() { window_.reset(); }

    // Each key typed into a text whose caret or selection is marked; a refused key leaves
    // text and caret as they were.
    void keys_data() {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");

        QTest::newRow("digits") << 2 << "|"
                                << "12"
                                << "12|";
        QTest::newRow("comma is the separator") << 2 << "12|"
                                                << ","
                                                << "12,|";
        QTest::newRow("point becomes the separator") << 2 << "12|"
                                                     << "."
                                                     << "12,|";
        QTest::newRow("no separator without decimals") << 0 << "12|"
                                                       << ","
                                                       << "12|";
        // A separator typed when one already exists is not inserted; the caret jumps to just after
        // the existing one.
        QTest::newRow("second separator moves behind the first") << 2 << "1|2,34"
                                                                 << "."
                                                                 << "12,|34";
        // Digits after a new separator beyond the allowed places are dropped, so with the
        // separator after 1, of 2345 only 23 stays.
        QTest::newRow("new separator cuts extra places") << 2 << "1|2345"
                                                         << ","
                                                         << "1,|23";
        QTest::newRow("separator over a selected separator") << 2 << "1[2,3]4"
                                                             << ","
                                                             << "1,|4";
        QTest::newRow("places full, at the end") << 2 << "1,23|"
                                                 << "4"
                                                 << "1,23|";
        // With the places full, a digit typed before the end is inserted and the last place drops
        // off, so 23 becomes 42.
        QTest::newRow("places full, before the end") << 2 << "1,|23"
                                                     << "4"
                                                     << "1,4|2";
        QTest::newRow("places full, digit over a selected one") << 2 << "1,[2]3"
                                                                << "9"
                                                                << "1,9|3";
        QTest::newRow("places free") << 3 << "1,2|"
                                     << "34"
                                     << "1,234|";
        QTest::newRow("whole part has no limit") << 2 << "1|,23"
                                                 << "999"
                                                 << "1999|,23";
        // The minus toggles the sign wherever the caret is, and the caret stays next to the same
        // digit.
        QTest::newRow("minus prefixes the sign") << 2 << "12|,5"
                                                 << "-"
                                                 << "-12|,5";
        QTest::newRow("minus removes the sign") << 2 << "-12|,5"
                                                << "-"
                                                << "12|,5";
        QTest::newRow("minus with the caret first") << 2 << "|7"
                                                    << "-"
                                                    << "-|7";
        QTest::newRow("minus replaces the whole text") << 2 << "[12,50]"
                                                       << "-"
                                                       << "-|";
        QTest::newRow("minus then digits") << 2 << "[12,50]"
                                           << "-3"
                                           << "-3|";
        // With the caret before the minus, both the digit and the separator are refused.
        QTest::newRow("nothing in front of the minus") << 2 << "|-12"
                                                       << "5,"
                                                       << "|-12";
        QTest::newRow("in front of the minus when selected") << 2 << "[-1]2"
                                                             << "5"
                                                             << "5|2";
        QTest::newRow("letter") << 2 << "12|"
                                << "a"
                                << "12|";
        QTest::newRow("space and plus") << 2 << "12|"
                                        << " +"
                                        << "12|";
        QTest::newRow("backspace") << 2 << "12,3|"
                                   << "\b\b"
                                   << "12|";
        // 308 nines is about 1e308, just under the double maximum of about 1.8e308. A 309th digit
        // would overflow, so it is refused.
        const QString largest = QString(308, u'9');
        QTest::newRow("digit past the largest number") << 0 << largest + "|"
                                                       << "9" << largest + "|";
    }
    void keys() {
        QFETCH(int, decimals);
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        TNumEdit& edit = *window_->edit;
        edit.setDecimals(decimals);
        setMarked(edit, before);
        // Each character goes in as its own key click, so "\b\b" presses Backspace twice, removing
        // the 3 and then the separator.
        for (const QChar key : typed)
            QTest::keyClick(&edit, key.toLatin1());
        QCOMPARE(marked(edit), after);
    }

    void clipboardKeys() {
        TNumEdit& edit = *window_->edit;
        // Pasting 7 at the caret gives 127. Cutting the selection from 1 with length 2 moves "27"
        // to the clipboard and leaves "1". Ctrl+A is then expected to select nothing and leave the
        // caret at the end.
        QApplication::clipboard()->setText("7");
        setMarked(edit, "12|");
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(marked(edit), QString("127|"));
        edit.setSelection(1, 2);
        QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QString("27"));
        QCOMPARE(edit.text(), QString("1"));
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(marked(edit), QString("1|"));
    }

    void valueFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // Points are read as thousands marks and skipped, and the comma is read as the decimal
        // separator.
        QTest::newRow("thousands and decimals") << "1.234,56" << 1234.56;
        QTest::newRow("negative") << "-12,5" << -12.5;
        // Only the first comma counts and later ones are skipped, so 1,2,3 reads as 1.23.
        QTest::newRow("first separator only") << "1,2,3" << 1.23;
        // A minus counts only in first place and is skipped anywhere else.
        QTest::newRow("minus not first") << "12-3" << 123.0;
        QTest::newRow("separator first") << ",5" << 0.5;
        QTest::newRow("letters between digits") << "a1b2" << 12.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("minus alone") << "-" << 0.0;
        QTest::newRow("no digits") << "abc," << 0.0;
        // 400 nines are beyond the range of a double, and the value falls back to 0.
        QTest::newRow("more than a number holds") << QString(400, u'9') << 0.0;
    }
    void valueFromText() {
        QFETCH(QString, text);
        QFETCH(double, value);
        window_->edit->setText(text);
        QCOMPARE(window_->edit->Value(), value);
    }

    // The value's text while focused, and the text painted without the focus.
    void textFromValue_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("separator");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("painted");
        // The focused text has no thousands points in these rows. The points appear only in the
        // painted text, and only with the separator option on.
        QTest::newRow("separators") << 1234.5 << 2 << true << "1234,50"
                                    << "1.234,50";
        QTest::newRow("fixed") << 1234.5 << 2 << false << "1234,50"
                               << "1234,50";
        QTest::newRow("no decimals") << -1234567.0 << 0 << true << "-1234567"
                                     << "-1.234.567";
        // 2.005 at one decimal place rounds to 2,0.
        QTest::newRow("rounded") << 2.005 << 1 << true << "2,0"
                                 << "2,0";
    }
    void textFromValue() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(bool, separator);
        QFETCH(QString, focused);
        QFETCH(QString, painted);
        TNumEdit& edit = *window_->edit;
        edit.setDecimals(decimals);
        edit.setShowSeparator(separator);
        edit.setValue(value);
        QCOMPARE(edit.text(), focused);
        QCOMPARE(edit.paintedText(), painted);
    }

    void startsRightAligned() {
        // A fresh edit is expected to be right-aligned with two decimal places.
        QCOMPARE(window_->edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(window_->edit->Decimals(), 2);
    }

    // Coming in by key or by mouse rewrites the text in fixed notation, all selected.
    void enteringSelectsTheFixedText() {
        TNumEdit& edit = *window_->edit;
        // Backtab from the line edit reaches the number edit before it. The text 1.234,5 is
        // expected back as 1234,50, padded to two places, and all selected.
        window_->other->setFocus();
        edit.setText("1.234,5");
        QTest::keyClick(window_->other, Qt::Key_Backtab);
        QVERIFY(edit.hasFocus());
        QCOMPARE(marked(edit), QString("[1234,50]"));

        window_->other->setFocus();
        edit.setText("-7");
        // A click that brings the focus selects everything too. A second click, once the edit is
        // focused, only places the caret and clears the selection.
        QTest::mouseClick(&edit, Qt::LeftButton, {}, edit.rect().center());
        QVERIFY(edit.hasFocus());
        QCOMPARE(marked(edit), QString("[-7,00]"));
        QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 3, edit.height() / 2));
        QVERIFY(!edit.hasSelectedText());
    }

    // Leaving with a value outside a set range calls the event, or beeps without one, and
    // keeps the focus with the text selected.
    void rangeOnLeaving_data() {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("withEvent");
        QTest::addColumn<bool>("kept");
        // The limits are inclusive, so 10 with a maximum of 10 passes.
        QTest::newRow("inside") << 1.0 << 10.0 << 10.0 << true << false;
        QTest::newRow("above") << 1.0 << 10.0 << 10.01 << true << true;
        QTest::newRow("below") << 1.0 << 10.0 << 0.0 << true << true;
        QTest::newRow("below, no event") << 1.0 << 10.0 << 0.0 << false << true;
        QTest::newRow("only a maximum") << 0.0 << 5.0 << -1.0 << true << true;
        // With both limits at zero no check is made, so 1e9 leaves normally.
        QTest::newRow("no range") << 0.0 << 0.0 << 1e9 << true << false;
    }
    void rangeOnLeaving() {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(bool, withEvent);
        QFETCH(bool, kept);
        TNumEdit& edit = *window_->edit;
        edit.setMinValue(minimum);
        edit.setMaxValue(maximum);
        int calls = 0;
        // The event is set only in rows that ask for it. Without one, an out-of-range value still
        // keeps the focus.
        if (withEvent)
            edit.OnOutOfRange = [&](TNumEdit& sender) {
                QCOMPARE(&sender, &edit);
                ++calls;
            };
        edit.setValue(value);
        QTest::keyClick(&edit, Qt::Key_Tab);
        // Queued events get to run before the focus and the call count are checked.
        QCoreApplication::processEvents();
        QCOMPARE(edit.hasFocus(), kept);
        // The event is expected to run once, and only when the value is out of range and an event
        // is set.
        QCOMPARE(calls, kept && withEvent ? 1 : 0);
        if (kept)
            QCOMPARE(edit.selectedText(), edit.text());
    }

private:
    std::unique_ptr<Window> window_;
};

QTEST_MAIN(TestNumEdit)
#include "tst_num_edit.moc"
