// Drawing keys from a sequence. Two processes at once: each draws a key and saves a row with
// it, again and again, while the other holds its own short write transactions; every draw
// waits for the other writer and succeeds, and no key comes twice. The test binary is its own
// second program: started with --draw-keys it is one of the two processes. A draw inside an
// open transaction is part of it.
#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <memory>
#include <vector>

#include "host/U_Rotinas.h"
#include "platform/db/Query.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::TestDatabase;

namespace {

const QString kSequence = QStringLiteral("VELTA_PEC.SQ_DESTINO_ABATE");
const QString kWorkerMode = QStringLiteral("--draw-keys");
constexpr int kDrawsEach = 150;

const db::UpdateSql kSaveRow{{}, {"insert into velta.amostra (id, nome) values (:id, :nome)"}, {}};

// One of the two processes: draws `count` keys, saving a row named `name` with each, on the
// database that the connection parameters name. Exit status 1 and the error on stderr when
// anything fails.
int drawKeys(int count, const QString& name, const QStringList& connectParams) {
    db::Database database(QStringLiteral("Data_Base"));
    database.setParams(connectParams);
    try {
        db::Query rows;
        rows.setSql({"select id, nome from velta.amostra where 1 = 0"});
        rows.setUpdateObject(&kSaveRow);
        rows.open();
        for (int draw = 0; draw < count; ++draw) {
            rows.append();
            rows.fieldByName("ID").setAsFloat(ProximoValorSequencia(kSequence));
            rows.fieldByName("NOME").setAsString(name);
            rows.post();
            rows.applyUpdates();
            rows.commitUpdates();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), error.what());
        return 1;
    }
    return 0;
}

}  // namespace

class TestSequenceDraw : public QObject {
    Q_OBJECT

private slots:
    void twoProcessesDrawAndSave_data() { test::addBackendRows(); }
    void twoProcessesDrawAndSave() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable();
        std::vector<std::unique_ptr<QProcess>> workers;
        for (const QString name : {"A", "B"}) {
            auto worker = std::make_unique<QProcess>();
            worker->start(QCoreApplication::applicationFilePath(),
                          QStringList{kWorkerMode, QString::number(kDrawsEach), name} +
                              database.connectParams());
            QVERIFY(worker->waitForStarted());
            workers.push_back(std::move(worker));
        }
        for (const auto& worker : workers) {
            QVERIFY(worker->waitForFinished(-1));
            QCOMPARE(worker->exitStatus(), QProcess::NormalExit);
            QVERIFY2(worker->exitCode() == 0, worker->readAllStandardError().constData());
        }
        for (const QString name : {"A", "B"})
            QCOMPARE(test::scalar("select count(*) from velta.amostra where nome = :nome",
                                  {{"nome", name}})
                         .toInt(),
                     kDrawsEach);
        QCOMPARE(test::scalar("select count(distinct id) from velta.amostra").toInt(),
                 2 * kDrawsEach);
    }

    // Inside a save's open transaction a draw is part of it: the transaction stays open with
    // its earlier work, also when the draw fails.
    void drawInsideAnOpenTransaction_data() { test::addBackendRows(); }
    void drawInsideAnOpenTransaction() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable();
        database.database().startTransaction();
        test::execute("insert into velta.amostra (id, nome) values (1, 'antes')");
        const double first = ProximoValorSequencia(kSequence);
        QVERIFY(database.database().inTransaction());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ProximoValorSequencia("VELTA_PEC.SQ_NADA"));
        QVERIFY(database.database().inTransaction());
        QCOMPARE(ProximoValorSequencia(kSequence), first + 1);
        database.database().commit();
        QCOMPARE(test::scalar("select nome from velta.amostra where id = 1").toString(),
                 QString("antes"));
    }
};

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.value(1) == kWorkerMode)
        return drawKeys(arguments.value(2).toInt(), arguments.value(3), arguments.mid(4));
    TestSequenceDraw test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sequence_draw.moc"
