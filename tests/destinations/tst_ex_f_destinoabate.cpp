// Opening the register through the module's application object: the modal call's check of
// the server clock, the list the user sees, and modeless calls that each add a window.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "../framework/ModalWindows.h"
#include "destinations/U_DestinoAbate.h"
#include "host/U_Rotinas.h"
#include "module/ModuleApplication.h"
#include "support/FakeDialogs.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::ModalWindows;
using test::TestDatabase;

namespace {

// Exact text of the warning that the modal call shows instead of the window when the clocks are
// too far apart.
const QString clockWarning = "Data/hora do servidor é muito diferente do computador local.";

// Only visible top-level widgets named F_DestinoAbate are counted, so a window that has been
// closed drops out of the result.
QList<QWidget*> visibleListWindows() {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == "F_DestinoAbate" && widget->isVisible())
            found << widget;
    return found;
}

}  // namespace

class TestExFDestinoAbate : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test and points VELTA_SETTINGS at a file inside the temporary directory
    // that this test object owns.
    void init() { qputenv("VELTA_SETTINGS", settings_.filePath("velta.ini").toLocal8Bit()); }

    // How far the server's clock runs ahead of this computer's.
    void modalCallChecksTheServerClock_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<int>("serverAhead");  // seconds
        QTest::addColumn<bool>("opens");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name, int seconds, bool opens) {
                QTest::newRow(qPrintable(prefix + name)) << backend << seconds << opens;
            };
            // The rows sit on either side of three hours in both directions: 10740 s (2h59) opens
            // the window, and 10860 s (3h01, that is 3·3600+60) is refused.
            row("2h59 ahead", 2 * 3600 + 59 * 60, true);
            row("2h59 behind", -(2 * 3600 + 59 * 60), true);
            row("3h01 ahead", 3 * 3600 + 60, false);
            row("3h01 behind", -(3 * 3600 + 60), false);
        });
    }
    void modalCallChecksTheServerClock() {
        QFETCH(Backend, backend);
        QFETCH(int, serverAhead);
        QFETCH(bool, opens);
        TestDatabase host(backend, TestDatabase::DemoData, "Host");
        TModuleApplication application;
        application.DBSync(&host.connection());
        // The local clock reads the server time minus serverAhead; for example, 10860 makes this
        // computer 3h01 behind the server.
        application.localClock = [&] { return DataHoraServidor().addSecs(-serverAhead); };
        ui::FakeDialogs dialogs;
        int listed = 0;
        ModalWindows windows([&](QWidget*) { listed = F_DestinoAbate->MainTable.fetchedRows(); });

        application.Ex_F_DestinoAbate(true);
        QCOMPARE(windows.shown(), opens ? QStringList{"F_DestinoAbate"} : QStringList());
        QCOMPARE(dialogs.texts(), opens ? QStringList() : QStringList{clockWarning});
        if (!opens)
            QCOMPARE(dialogs.shown().first().icon, ui::Icon::Warning);
        // Rows are fetched only when the window opened; a refused call leaves listed at 0.
        QCOMPARE(listed > 0, opens);
        QVERIFY(!F_DestinoAbate);
        application.LibExit();
    }

    // The window opens on the active destinations of the demo data.
    void modalWindowListsActiveDestinations_data() { test::addBackendRows(); }
    void modalWindowListsActiveDestinations() {
        QFETCH(Backend, backend);
        TestDatabase host(backend, TestDatabase::DemoData, "Host");
        TModuleApplication application;
        application.DBSync(&host.connection());
        QSet<QString> kinds;
        QSet<double> states;
        // The whole MainTable is walked inside the modal callback; a single type "D" and a single
        // ATIVO of 1 mean only active destinations were listed.
        ModalWindows windows([&](QWidget*) {
            db::Query& list = F_DestinoAbate->MainTable;
            for (list.first(); !list.eof(); list.next()) {
                kinds << list.fieldByName("TIPO_DESTINO").asString();
                states << list.fieldByName("ATIVO").asFloat();
            }
        });
        application.Ex_F_DestinoAbate(true);
        QCOMPARE(kinds, QSet<QString>{"D"});
        QCOMPARE(states, QSet<double>{1});
        application.LibExit();
    }

    // The list shows its numbers as the module's regional settings write them.
    void listShowsNumbersInTheRegionalFormat_data() { test::addBackendRows(); }
    void listShowsNumbersInTheRegionalFormat() {
        QFETCH(Backend, backend);
        TestDatabase host(backend, TestDatabase::DemoData, "Host");
        TModuleApplication application;
        application.DBSync(&host.connection());
        // The numbers are set on every row before the window opens. 5.8 is expected with two
        // decimals and a comma, "5,80"; 1234.5 is expected with three decimals and no thousands
        // separator, "1234,500".
        test::execute(
            "UPDATE VELTA_PEC.DESTINO_ABATE SET LIMITE_PH = 5.8, QTDE_MAXIMA_KG_LOTE = 1234.5");
        ui::FakeDialogs dialogs;
        application.Ex_F_DestinoAbate(false);
        db::Query& list = F_DestinoAbate->MainTable;
        QCOMPARE(list.fieldByName("LIMITE_PH").displayText(), QString("5,80"));
        QCOMPARE(list.fieldByName("QTDE_MAXIMA_KG_LOTE").displayText(), QString("1234,500"));
        application.LibExit();
    }

    // Each modeless call builds a new window and repoints F_DestinoAbate at it, while the earlier
    // window stays visible. Closing the newer window hides it but leaves the global set; only
    // leaving the application's scope, after LibExit, leaves the global null.
    void everyModelessCallAddsAWindow() {
        TestDatabase host(Backend::Sqlite, TestDatabase::DemoData, "Host");
        {
            TModuleApplication application;
            application.DBSync(&host.connection());
            ui::FakeDialogs dialogs;
            application.Ex_F_DestinoAbate(false);
            TF_DestinoAbate* first = F_DestinoAbate;
            application.Ex_F_DestinoAbate(false);
            QVERIFY(F_DestinoAbate && F_DestinoAbate != first);
            QCOMPARE(visibleListWindows().size(), 2);
            QVERIFY(visibleListWindows().contains(first));
            QVERIFY(F_DestinoAbate->MainTable.active());
            QVERIFY(dialogs.texts().isEmpty());

            F_DestinoAbate->close();
            QCOMPARE(visibleListWindows(), QList<QWidget*>{first});
            QVERIFY(F_DestinoAbate);
            application.LibExit();
        }
        QVERIFY(!F_DestinoAbate);
    }

private:
    QTemporaryDir settings_;
};

QTEST_MAIN(TestExFDestinoAbate)
#include "tst_ex_f_destinoabate.moc"
