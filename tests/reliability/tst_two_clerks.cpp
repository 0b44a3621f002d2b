// Two clerks at once, each a process of its own (velta_clerk) on the same database: each saves
// new destinations and changes rows, its own and the other's, from a list it reads again only
// now and then. Afterwards no key is lost or doubled, every refused save was refused with the
// changed-by-another-user message, every accepted save is in the database, and the SQLite
// file is intact. VELTA_CLERK_SAVES sets how many destinations each clerk saves (500 by
// default).
#include <sqlite3.h>

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QTest>

#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Statement.h"
#include "platform/db/sqlite/SqliteConnection.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;

namespace {

const QString kChangedByAnother =
    QStringLiteral("O registro foi alterado ou excluído por outro usuário.");

struct Change {
    QString from;
    QString to;
};

// What the clerks reported: the keys and codes of the new records they saved and the changes
// they saved, by key.
struct Reports {
    QHash<QString, QString> codes;  // key -> code
    QHash<QString, QList<Change>> changes;
    int refusals = 0;    // saves refused as changed by another user
    QStringList faults;  // what no clerk should have reported
};

void read(const QByteArray& output, Reports& reports) {
    for (const QByteArray& line : output.split('\n')) {
        if (line.isEmpty())
            continue;
        const QStringList fields = QString::fromUtf8(line).split('\t');
        const bool isNew = fields.value(0) == "new";
        const QString outcome = fields.value(isNew ? 3 : 4);
        if (outcome == "refused") {
            if (!fields.value(isNew ? 4 : 5).startsWith(kChangedByAnother))
                reports.faults << "refused otherwise: " + QString::fromUtf8(line);
            ++reports.refusals;
        } else if (outcome != "ok") {
            reports.faults << QString::fromUtf8(line);
        } else if (isNew) {
            if (reports.codes.contains(fields[2]))
                reports.faults << "key saved twice: " + QString::fromUtf8(line);
            reports.codes.insert(fields[2], fields[1]);
        } else {
            reports.changes[fields[1]] << Change{fields[2], fields[3]};
        }
    }
}

// Every destination in the database as key -> "code:description".
QHash<QString, QString> storedRows() {
    db::Query rows;
    rows.setSql({"SELECT ID_DESTINO_ABATE, SIGLA, DESCRICAO FROM VELTA_PEC.DESTINO_ABATE"});
    rows.open();
    QHash<QString, QString> stored;
    for (rows.first(); !rows.eof(); rows.next())
        stored.insert(
            QString::number(rows.fieldByName("ID_DESTINO_ABATE").asFloat(), 'f', 0),
            rows.fieldByName("SIGLA").asString() + ':' + rows.fieldByName("DESCRICAO").asString());
    return stored;
}

// The accepted changes of a row, followed from the description it was created with, each
// starting from the one before: they must make one chain that ends at what is stored. Two
// accepted changes from the same description mean that one overwrote the other unseen.
QString followChanges(const QString& code, QList<Change> changes, const QString& stored) {
    QString current = "Novo " + code;
    for (qsizetype next = 0; next >= 0;) {
        next = -1;
        for (qsizetype i = 0; i < changes.size(); ++i)
            if (changes[i].from == current)
                next = i;
        if (next >= 0)
            current = changes.takeAt(next).to;
    }
    if (!changes.isEmpty())
        return QStringLiteral("%1 accepted changes of %2 overwritten unseen, one from \"%3\"")
            .arg(changes.size())
            .arg(code, changes.first().from);
    if (current != stored)
        return QStringLiteral("%1 holds \"%2\" where the last change saved \"%3\"")
            .arg(code, stored, current);
    return QString();
}

void addSample(const QString& alias, int id) {
    db::Statement insert(alias);
    insert.setSql({"INSERT INTO VELTA.AMOSTRA (ID, NOME) VALUES (:id, 'novo')"});
    insert.param("id").setAsInteger(id);
    insert.execute();
}

// Stands in for the busy handler of one clerk's connection: while that clerk waits for the
// write lock, the other clerk ends the transaction it holds. Gives up after a few calls, so
// that a wait that nothing ends fails instead of hanging.
struct OtherClerkFinishes {
    db::Database& other;
    int waits = 0;

    static int handle(void* context, int) {
        auto* self = static_cast<OtherClerkFinishes*>(context);
        if (++self->waits > 3)
            return 0;
        self->other.commit();
        return 1;
    }
};

QProcess* startClerk(const QString& name, int saves, const QStringList& params, QObject* parent) {
    auto* clerk = new QProcess(parent);
    clerk->setProgram(QCoreApplication::applicationDirPath() + "/velta_clerk");
    clerk->setArguments(QStringList{name, QString::number(saves)} + params);
    clerk->setProcessChannelMode(QProcess::SeparateChannels);
    clerk->start();
    return clerk;
}

}  // namespace

class TestTwoClerks : public QObject {
    Q_OBJECT

private slots:
    void clerksSaveAtOnce_data() { test::addBackendRows(); }
    void clerksSaveAtOnce() {
        QFETCH(Backend, backend);
        const int saves = qEnvironmentVariableIsSet("VELTA_CLERK_SAVES")
                              ? qEnvironmentVariableIntValue("VELTA_CLERK_SAVES")
                              : 500;
        test::TestDatabase database(backend);
        QObject owner;
        QProcess* clerks[] = {startClerk("A", saves, database.connectParams(), &owner),
                              startClerk("B", saves, database.connectParams(), &owner)};
        Reports reports;
        for (QProcess* clerk : clerks) {
            // Bounded, however slow the machine: the clerks do a fixed amount of work.
            QVERIFY2(clerk->waitForFinished(60 * 60 * 1000), qPrintable(clerk->errorString()));
            QVERIFY2(clerk->exitStatus() == QProcess::NormalExit && clerk->exitCode() == 0,
                     clerk->readAllStandardError().constData());
            read(clerk->readAllStandardOutput(), reports);
        }

        QCOMPARE(reports.faults, QStringList());
        const QHash<QString, QString> stored = storedRows();
        QCOMPARE(stored.size(), reports.codes.size());
        for (auto code = reports.codes.cbegin(); code != reports.codes.cend(); ++code) {
            const QString row = stored.value(code.key());
            QVERIFY2(row.startsWith(code.value() + ':'),
                     qPrintable(code.key() + " saved as " + code.value() + ", stored as " + row));
            const QString fault = followChanges(code.value(), reports.changes.value(code.key()),
                                                row.mid(code.value().size() + 1));
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
        qInfo("%lld records, %d refused saves", qlonglong(reports.codes.size()), reports.refusals);
        if (backend == Backend::Sqlite) {
            const std::unique_ptr<db::Cursor> check =
                database.connection().prepare({QStringLiteral("PRAGMA integrity_check"), {}});
            check->execute();
            QVERIFY(check->fetch());
            QCOMPARE(check->value(0).toString(), QString("ok"));
        }
    }

    // SQLite: a clerk's list has read part of its rows, and so holds a read of the file, when
    // the other clerk is writing or has written since. A write of the first clerk, in a
    // transaction or a statement by itself, waits for the other instead of failing at once
    // with "database is locked", and the list still gives the rows it was opened with.
    void writeWaitsBesideAPartlyReadList_data() {
        QTest::addColumn<bool>("inTransaction");
        QTest::addColumn<bool>("otherCommitted");
        QTest::newRow("transaction, other writing") << true << false;
        QTest::newRow("transaction, other has written") << true << true;
        QTest::newRow("statement, other writing") << false << false;
        QTest::newRow("statement, other has written") << false << true;
    }
    void writeWaitsBesideAPartlyReadList() {
        QFETCH(bool, inTransaction);
        QFETCH(bool, otherCommitted);
        constexpr int kListed = 250;  // more than a packet: the cursor stays part-way
        test::TestDatabase database(Backend::Sqlite);
        database.createSampleTable(kListed);
        db::Query list;
        list.setSql({"SELECT ID FROM VELTA.AMOSTRA ORDER BY ID"});
        list.open();
        QVERIFY(list.fetchedRows() < kListed);

        db::Database other(QStringLiteral("OtherClerk"));
        other.setParams(database.connectParams());
        other.startTransaction();
        addSample(other.alias(), 1001);
        if (otherCommitted)
            other.commit();
        OtherClerkFinishes finishes{other};
        sqlite3* handle = db::sqlite::nativeHandle(database.connection());
        sqlite3_busy_handler(handle, &OtherClerkFinishes::handle, &finishes);
        QString failure;
        try {
            if (inTransaction)
                database.database().startTransaction();
            addSample("Data_Base", 1002);
            database.database().commit();
        } catch (const db::Error& error) {
            failure = error.message();
        }
        sqlite3_busy_handler(handle, nullptr, nullptr);
        QCOMPARE(failure, QString());
        QCOMPARE(finishes.waits, otherCommitted ? 0 : 1);

        list.fetchAll();
        QCOMPARE(list.fetchedRows(), kListed);
        list.last();
        QCOMPARE(list.fieldByName("ID").asInteger(), kListed);
        QCOMPARE(test::scalar("SELECT COUNT(*) FROM VELTA.AMOSTRA").toInt(), kListed + 2);
    }
};

QTEST_MAIN(TestTwoClerks)
#include "tst_two_clerks.moc"
