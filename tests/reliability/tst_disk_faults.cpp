// The editor's saves on SQLite with the disk failing: a new destination with its accepted
// origins, a new origin with its codes, a change and a delete, each with every write or sync
// of the save failing in turn, with the disk full from each write on, and on a file that
// cannot be written. Each time the database holds none of the save and passes its integrity
// check, the change still waits in the list, one error is shown, and the same save succeeds
// once the disk works again.
#include <QTest>

#include "DiskFaults.h"
#include "SaveAttempts.h"
#include "platform/db/Error.h"
#include "platform/ui/Guard.h"
#include "support/FakeDialogs.h"
#include "support/TestDatabase.h"

using test::DiskFaults;
using test::SaveCase;

Q_DECLARE_METATYPE(DiskFaults::Fault)

namespace {

// What SQLite's integrity check says of the file, read through a connection of its own.
QString integrity(test::TestDatabase& database) {
    const std::unique_ptr<db::Connection> connection = db::openConnection(database.connectParams());
    const std::unique_ptr<db::Cursor> check =
        connection->prepare({QStringLiteral("PRAGMA integrity_check"), {}});
    check->execute();
    return check->fetch() ? check->value(0).toString() : QString();
}

}  // namespace

class TestDiskFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { DiskFaults::install(); }
    void init() { ui::Guard::clearExceptionHandler(); }
    void cleanup() { DiskFaults::install().clear(); }

    void saveSurvivesEveryDiskFault_data() {
        QTest::addColumn<SaveCase>("kind");
        QTest::addColumn<DiskFaults::Fault>("fault");
        const std::pair<const char*, SaveCase> kinds[] = {
            {"new destination with origins", SaveCase::NewDestination},
            {"new origin with its codes", SaveCase::NewOrigin},
            {"change", SaveCase::Change},
            {"delete", SaveCase::Delete}};
        for (const auto& [name, kind] : kinds) {
            QTest::addRow("%s, I/O error", name) << kind << DiskFaults::Fault::IoError;
            QTest::addRow("%s, full disk", name) << kind << DiskFaults::Fault::DiskFull;
        }
    }
    void saveSurvivesEveryDiskFault() {
        QFETCH(SaveCase, kind);
        QFETCH(DiskFaults::Fault, fault);
        DiskFaults& disk = DiskFaults::install();
        test::TestDatabase database(db::Backend::Sqlite);
        test::addSaveRegister();
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        test::SaveAttempts attempts(kind);

        // Each write (or sync) in turn.
        const test::FaultPoints writes{[&](int n) { n > 0 ? disk.failAt(n, fault) : disk.clear(); },
                                       [&] { return disk.fired(); }};
        test::saveUnderEveryFault(attempts, dialogs, writes, database.database(),
                                  [&] { QCOMPARE(integrity(database), QString("ok")); });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(integrity(database), QString("ok"));
    }

    // A file the user may not write: the new record cannot even draw its key; a change or a
    // delete is refused at the save and waits in the list.
    void readOnlyFileRefusesTheSave_data() { test::addSaveCaseRows(); }
    void readOnlyFileRefusesTheSave() {
        QFETCH(SaveCase, kind);
        DiskFaults& disk = DiskFaults::install();
        test::TestDatabase database(db::Backend::Sqlite);
        test::addSaveRegister();
        test::addDeletableDestination(1);
        disk.openReadOnly();
        const std::unique_ptr<db::Connection> readOnly =
            db::openConnection(database.connectParams());
        disk.clear();
        database.database().release();
        database.database().adopt(readOnly.get());
        {
            ui::FakeDialogs dialogs;
            dialogs.answerAlways(ui::Answer::No);
            test::SaveAttempts attempts(kind);
            const QStringList shown = test::shownErrors(dialogs, [&] {
                attempts.prepare();
                attempts.save();
            });
            QVERIFY2(shown.size() == 1, qPrintable(shown.join(" | ")));
            QCOMPARE(attempts.stored(), QString("none"));
            if (kind == SaveCase::Change || kind == SaveCase::Delete)
                QVERIFY(attempts.pending());
            QVERIFY(!database.database().inTransaction());
        }
        database.database().release();
        QCOMPARE(integrity(database), QString("ok"));
    }
};

QTEST_MAIN(TestDiskFaults)
#include "tst_disk_faults.moc"
