// The module's application object in the test's own process: start-up, the exception event
// that DBSync installs and LibExit removes, the clock check of a modal call.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "../framework/ModalWindows.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/U_Erro.h"
#include "module/ModuleApplication.h"
#include "platform/db/Statement.h"
#include "platform/ui/Guard.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::ModalWindows;
using test::TestDatabase;

namespace {

// Collects every top-level widget whose object name matches exactly. The tests count the result:
// one means the window exists once, and an empty list means its owner has freed it.
QList<QWidget*> topLevel(const QString& name) {
    QList<QWidget*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            found << widget;
    return found;
}

// Throws from inside ui::Guard::run, which has no parent widget. Whether the message reaches the
// error window depends only on whether the application's exception event is installed at that
// moment.
void throwInHandler(const QString& message) {
    ui::Guard::run(nullptr, [&] { throw std::runtime_error(message.toStdString()); });
}

}  // namespace

class TestModuleApplication : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function. It points VELTA_SETTINGS at velta.ini inside a temporary
    // folder that lives as long as the test object, so no test reads settings from outside it.
    void init() { qputenv("VELTA_SETTINGS", settings_.filePath("velta.ini").toLocal8Bit()); }

    // Construction alone creates the hidden F_Erro window and registers the "data_base" Database
    // without connecting it. The "Application" window appears only with DBSync.
    void startUpCreatesTheModuleObjects() {
        TModuleApplication application;
        QCOMPARE(topLevel("F_Erro").size(), 1);
        QVERIFY(!topLevel("F_Erro").first()->isVisible());
        QVERIFY(topLevel("Application").isEmpty());
        QVERIFY(db::Database::find("data_base"));
        QVERIFY(!db::Database::find("data_base")->connected());
    }

    // The lookup dialogs live from start-up, hidden, each reached through its class's
    // reference; LibExit frees the two single-value ones, the multi-select one goes with the
    // application object.
    void lookupDialogsLiveFromStartUpToLibExit() {
        // Filled inside the inner scope so that the names can still be compared after the
        // application object has been destroyed.
        QStringList created;
        {
            TModuleApplication application;
            // The casts give the initializer list one element type, since each reference has its
            // own dialog class.
            for (QWidget* each : {static_cast<QWidget*>(F_PesquisaGlobal2),
                                  static_cast<QWidget*>(F_PesquisaGlobal5),
                                  static_cast<QWidget*>(F_PesquisaGlobal5Report)}) {
                QVERIFY(each);
                QVERIFY(!each->isVisible());
                created << each->objectName();
            }
            // LibExit nulls both single-value references and removes their windows. The
            // multi-select dialog is left alive until the application object goes out of scope.
            application.LibExit();
            QVERIFY(!F_PesquisaGlobal2);
            QVERIFY(!F_PesquisaGlobal5);
            QVERIFY(topLevel("F_PesquisaGlobal2").isEmpty());
            QVERIFY(topLevel("F_PesquisaGlobal5").isEmpty());
            QCOMPARE(topLevel("F_PesquisaGlobal5Report").size(), 1);
        }
        QCOMPARE(created, QStringList({"F_PesquisaGlobal2", "F_PesquisaGlobal5",
                                       "F_PesquisaGlobal5Report"}));
        // Only the destruction of the application object clears the multi-select reference and
        // removes its window.
        QVERIFY(!F_PesquisaGlobal5Report);
        QVERIFY(topLevel("F_PesquisaGlobal5Report").isEmpty());
    }

    // Three throws bracket the two calls. Only the one between DBSync and LibExit shows F_Erro.
    // LibExit then removes both F_Erro and the "Data_Base" Database.
    void exceptionsReachTheErrorWindowUntilLibExit() {
        TestDatabase host(Backend::Sqlite, TestDatabase::Schema, "Host");
        const VeltaDatabaseHandle handle = db::databaseHandle(host.connection());
        TModuleApplication application;
        QStringList shown;
        // The callback runs for each modal window shown and records the text of its Memo1 child.
        // windows.shown() separately reports the windows' object names.
        ModalWindows windows([&](QWidget* window) {
            shown << window->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
        });
        throwInHandler("before DBSync");
        application.DBSync(&handle);
        throwInHandler("after DBSync");
        application.LibExit();
        throwInHandler("after LibExit");
        QCOMPARE(windows.shown(), QStringList{"F_Erro"});
        QCOMPARE(shown, QStringList{"after DBSync"});
        QVERIFY(topLevel("F_Erro").isEmpty());
        QVERIFY(!db::Database::find("Data_Base"));
    }

    // Calling DBSync a second time must not add a window: exactly one hidden "Application" window
    // exists afterwards.
    void dbSyncMakesOneHiddenWindow() {
        TestDatabase host(Backend::Sqlite, TestDatabase::Schema, "Host");
        const VeltaDatabaseHandle handle = db::databaseHandle(host.connection());
        TModuleApplication application;
        application.DBSync(&handle);
        application.DBSync(&handle);
        QCOMPARE(topLevel("Application").size(), 1);
        QVERIFY(!topLevel("Application").first()->isVisible());
    }

    void clocksAgree_data() {
        // Positive values mean the server is ahead. The limit is inclusive in both directions:
        // 10800 s (3h) agrees, while 10860 s (3h01) does not.
        QTest::addColumn<qint64>("serverAhead");  // seconds
        QTest::addColumn<bool>("agree");
        QTest::newRow("same time") << qint64(0) << true;
        QTest::newRow("2h59 ahead") << qint64(2 * 3600 + 59 * 60) << true;
        QTest::newRow("2h59 behind") << -qint64(2 * 3600 + 59 * 60) << true;
        QTest::newRow("exactly 3h ahead") << qint64(3 * 3600) << true;
        QTest::newRow("exactly 3h behind") << -qint64(3 * 3600) << true;
        QTest::newRow("3h01 ahead") << qint64(3 * 3600 + 60) << false;
        QTest::newRow("3h01 behind") << -qint64(3 * 3600 + 60) << false;
        QTest::newRow("a day behind") << -qint64(86400) << false;
    }
    void clocksAgree() {
        QFETCH(qint64, serverAhead);
        QFETCH(bool, agree);
        // The local time of 23:30 makes offsets cross midnight. For example, 2h59 ahead gives
        // 02:29 on the next day, which must still agree, so the check compares full date-times and
        // not only times of day.
        const QDateTime local(QDate(2025, 3, 5), QTime(23, 30));
        // The leading :: selects the free function rather than this slot of the same name. The
        // server time comes first and the local time second.
        QCOMPARE(::clocksAgree(local.addSecs(serverAhead), local), agree);
    }

private:
    QTemporaryDir settings_;
};

QTEST_MAIN(TestModuleApplication)
#include "tst_module_application.moc"
