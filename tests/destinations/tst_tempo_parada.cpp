// The lot stop time typed into the destination editor's own input, as a user types it: the
// form's mask, the check of the hour and minute and the fraction of a day stored when the
// input is left, on both databases.
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "EditorHarness.h"
#include "StopTimeTyping.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Guard.h"
#include "support/FakeDialogs.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::editorControl;
using test::TestDatabase;

namespace {

// 06:00.
constexpr double kStored = 0.25;

}  // namespace

// Each row inserts the record DA, opens it in the detail editor from the list window, types into
// the stop time input, moves the focus away, and then checks five things: the display, the
// dialogs, the stored fraction of a day, and whether a FieldChanged event was raised for the
// column.
class TestTempoParada : public QObject {
    Q_OBJECT

private slots:
    // Clears any exception handler set before each test function, so that a handler left by one
    // test does not reach the next.
    void init() { ui::Guard::clearExceptionHandler(); }

    // typed empty: the input is entered and left without typing. A time refused or left as
    // it was writes nothing into the record.
    void typedAndLeft_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QStringList>("messages");
        // This is the only message the editor is expected to show. The rows 24:00 and 23:60 expect
        // exactly it, and every other row expects none.
        const QStringList invalid{"Atenção! Hora Inválida. Por favor verifique."};
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name, const QString& typed, const QString& shown,
                                 double stored, const QStringList& messages) {
                QTest::newRow(qPrintable(prefix + name))
                    << backend << typed << shown << stored << messages;
            };
            // The stored value is minutes over 1440. For example, 01:30 is 90 / 1440 = 0.0625,
            // 12:00 is 720 / 1440 = 0.5, and 23:59 is 1439 / 1440.
            row("01:30", "01:30", "01:30", 0.0625, {});
            row("12:00", "12:00", "12:00", 0.5, {});
            row("23:59", "23:59", "23:59", (23 * 60 + 59) / 1440.0, {});
            // A refused time keeps kStored in the record, yet the input still shows the typed text
            // after the focus leaves.
            row("24:00", "24:00", "24:00", kStored, invalid);
            row("23:60", "23:60", "23:60", kStored, invalid);
            // The first hour digit is left blank. Leaving the input shows it as 05:30 and stores
            // 5.5 / 24, which is about 0.2292.
            row("_5:30", "_5:30", "05:30", 5.5 / 24, {});
            // An empty string means the input only takes the focus, so it keeps the 06:00 that
            // kStored gives and nothing is written.
            row("unchanged", QString(), "06:00", kStored, {});
        });
    }
    void typedAndLeft() {
        QFETCH(Backend, backend);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        QFETCH(QStringList, messages);
        TestDatabase database(backend);
        test::insertRecord(1, "DA", "D",
                           {{"UTILIZA_SEPARACAO_LOTE", 1}, {"TEMPO_PARADA_LOTE", kStored}});
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        auto window = test::openListWindow();
        QString mask;
        QString before;
        QString after;
        QStringList shownMessages;
        bool written = false;
        test::changeInEditor(*window, "DA", [&](TF_DestinoAbateDetalhe& editor) {
            // The stop time input sits on TabSheet2, and a control on a hidden page cannot take
            // the focus. The page is therefore made current first.
            editorControl<QTabWidget>(editor, "PageControl1")
                ->setCurrentWidget(editorControl(editor, "TabSheet2"));
            auto* time = editorControl<QLineEdit>(editor, "edtTempoParada");
            mask = time->inputMask();
            before = time->displayText();
            const int field = window->MainTable.fieldByName("TEMPO_PARADA_LOTE").index();
            // Only a FieldChanged event for the stop time column sets written. Any such event
            // while typing or leaving counts.
            const QMetaObject::Connection watch = connect(
                window->DS_MainTable, &ui::DataSource::dataEvent, time,
                [&, field](db::DataEvent event, int detail) {
                    written = written || (event == db::DataEvent::FieldChanged && detail == field);
                });
            if (typed.isEmpty())
                time->setFocus(Qt::TabFocusReason);
            else
                test::typeStopTime(time, typed);
            // Before the focus leaves, the input shows exactly what was typed, including a refused
            // time or the blank of _5:30.
            QCOMPARE(time->displayText(), typed.isEmpty() ? before : typed);
            // Moving the focus to another control is what triggers the check and the store.
            // Everything read after this line reflects it.
            editorControl(editor, "edtQtdeMaximaLote")->setFocus(Qt::TabFocusReason);
            after = time->displayText();
            shownMessages = dialogs.texts();
            const double now = window->MainTable.fieldByName("TEMPO_PARADA_LOTE").asFloat();
            // The 1e-12 tolerance covers the division. On failure, the message prints the stored
            // value to 15 significant digits.
            QVERIFY2(std::abs(now - stored) < 1e-12, qPrintable(QString::number(now, 'g', 15)));
            disconnect(watch);
            // Cancels the edit so that the table leaves edit state before the editor closes.
            window->MainTable.cancel();
        });
        // In this mask, the first character is a required digit, the other three are optional
        // digits, and the blank character is an underscore.
        QCOMPARE(mask, QString("09:99;_"));
        QCOMPARE(before, QString("06:00"));
        QCOMPARE(after, shown);
        QCOMPARE(shownMessages, messages);
        // written is expected only when the expected value differs from kStored. A refused or
        // unchanged time must raise no FieldChanged for the column.
        QCOMPARE(written, std::abs(stored - kStored) > 1e-12);
    }
};

QTEST_MAIN(TestTempoParada)
#include "tst_tempo_parada.moc"
