// Queries as datasets: packets, editing states, events and cached updates written through
// their update statements.
#include <QTest>

#include "platform/db/Driver.h"
#include "platform/db/Error.h"
#include "platform/db/MemTable.h"
#include "platform/db/Query.h"
#include "platform/db/Statement.h"
#include "platform/ui/Language.h"
#include "support/Rows.h"
#include "support/TestDatabase.h"

using db::Backend;
using db::DataSetState;
using db::Query;
using test::TestDatabase;

namespace {

// Tests the Query dataset on each backend. It covers packet fetching, navigation, parameters kept
// across a text change, edit, insert and delete states, cached updates written through an
// UpdateSql object, refusal to overwrite rows another session changed, event order and the
// in-memory MemTable. Most tests create a sample table through TestDatabase and open a
// SampleQuery. They then make changes that stay cached in the dataset, call applyUpdates and then
// commitUpdates, and compare test::sampleNames with what the table holds. Each UpdateSql here
// lists the modify, insert and delete statements, and optionally a refresh statement, in that
// order; :old_id takes the key as it was read. SecondSession writes on its own connection, so the
// table can change while this query still holds the rows it read.
const db::UpdateSql kSampleUpdates{
    {"update velta.amostra set id = :id, nome = :nome where id = :old_id"},
    {"insert into velta.amostra (id, nome) values (:id, :nome)"},
    {"delete /*PRG#7731*/ from velta.amostra where id = :old_id"}};

// The sample statements with the read of the row as it stands, which the writes check.
const db::UpdateSql kCheckedUpdates{
    kSampleUpdates.modifySql,
    kSampleUpdates.insertSql,
    kSampleUpdates.deleteSql,
    {"select id, nome, data from velta.amostra where id = :old_id for update"}};

// A query over the sample table, open, with the sample update statements.
struct SampleQuery {
    // The open dataset; tests bind a reference to it and work on it directly.
    Query query;
    // The where part goes between the select and the order by, so rows always come back ordered by
    // id; the default empty text reads the whole table. The query keeps the address of
    // kSampleUpdates, which lives for the whole run, so the pointer stays valid after the
    // constructor returns.
    explicit SampleQuery(const QString& where = QString()) {
        query.setSql({"select id, nome from velta.amostra", where, "order by id"});
        query.setUpdateObject(&kSampleUpdates);
        query.open();
    }
};

// Expected with no language set, as changeOfARowAnotherUserChangedFails compares it;
// changedByAnotherUserInEachLanguage also uses it for the Portuguese case.
const QString kChangedByAnotherUser =
    QStringLiteral("O registro foi alterado ou excluído por outro usuário.");

// What another session does to the first sample row after this one read it.
enum class OtherSession { Deletes, ChangesTheKey };

// A second session on the same database, writing on its own, as another user does.
struct SecondSession {
    // A database object named "Other", which Statements built with that name run on, apart from
    // the fixture's default database.
    db::Database database{"Other"};
    // Takes the fixture's own connect parameters, so both sessions reach the same tables.
    explicit SecondSession(const TestDatabase& fixture) {
        database.setParams(fixture.connectParams());
    }
    // Each call prepares a new Statement on "Other" and runs it at once, outside any transaction
    // of the query under test.
    void execute(const QString& sql) {
        db::Statement statement("Other");
        statement.setSql({sql});
        statement.execute();
    }
    // Either way, no row with id 1 is left, so a statement that looks the row up by :old_id = 1
    // touches nothing.
    void act(OtherSession action) {
        execute(action == OtherSession::Deletes ? "delete from velta.amostra where id = 1"
                                                : "update velta.amostra set id = 11 where id = 1");
    }
    // Puts row 1 back as createSampleTable made it, with id 1 and 'nome 1', so the cached changes
    // find it again by their old key.
    void undo(OtherSession action) {
        execute(action == OtherSession::Deletes
                    ? "insert into velta.amostra (id, nome) values (1, 'nome 1')"
                    : "update velta.amostra set id = 1 where id = 11");
    }
};

}  // namespace

// Lets QTest::addColumn and QFETCH carry OtherSession values through the data table.
Q_DECLARE_METATYPE(OtherSession)

class TestQuery : public QObject {
    Q_OBJECT

private slots:
    // One data row per backend.
    void opensWithOnePacketOverAMillionRows_data() { test::addBackendRows(); }
    // Opening a million rows must not read them all: only the first packet is fetched, and moving
    // further fetches just the packets that reach the target row.
    void opensWithOnePacketOverAMillionRows() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(1000000);
        Query query;
        query.setSql({"select * from velta.amostra"});
        query.open();
        // The packet is 100 rows.
        QCOMPARE(query.fetchedRows(), 100);
        QVERIFY(!query.allFetched());
        QVERIFY(query.moveTo(250));
        // moveTo counts from zero, so index 250 is id 251; reaching it takes two more packets:
        // 100, then 200, then 300.
        QCOMPARE(query.fetchedRows(), 300);
        QCOMPARE(query.fieldByName("NOME").asString(), QString("nome 251"));
    }

    void navigation_data() { test::addBackendRows(); }
    // 250 rows are 3 packets, so last, locate and bookmarks must work across packet borders.
    void navigation() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(250);
        SampleQuery sample;
        Query& query = sample.query;
        // A freshly opened query with rows sits on its first row: bof is set and eof is not.
        QVERIFY(query.bof() && !query.eof());
        // last fetches every remaining packet before moving.
        query.last();
        QCOMPARE(query.fieldByName("ID").asInteger(), 250);
        QVERIFY(query.eof());
        query.next();
        // next at the end does not move: recNo counts from zero, so 249 is still the 250th row.
        QCOMPARE(query.recNo(), 249);
        // A bookmark taken on the last row, used again after moving away.
        const db::Bookmark mark = query.bookmark();
        query.first();
        QVERIFY(query.locate("NOME", "nome 120"));
        QCOMPARE(query.fieldByName("id").asInteger(), 120);
        // A locate that finds nothing leaves the cursor on the row it was on, id 120.
        QVERIFY(!query.locate("NOME", "no such name"));
        QCOMPARE(query.fieldByName("id").asInteger(), 120);
        QVERIFY(query.gotoBookmark(mark));
        QCOMPARE(query.fieldByName("id").asInteger(), 250);
        query.prior();
        QCOMPARE(query.fieldByName("id").asInteger(), 249);
    }

    void parametersSurviveATextChange_data() { test::addBackendRows(); }
    // The parameter value set before the first open must still be bound after setSql replaces the
    // text, because the new text uses the same name.
    void parametersSurviveATextChange() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(10);
        Query query;
        query.setSql({"select id from velta.amostra where id > :minimo", "order by id"});
        // With 7 bound, the rows are ids 8, 9 and 10.
        query.param("minimo").setAsFloat(7);
        query.open();
        query.setSql({"select id from velta.amostra where id > :minimo", "order by id desc"});
        // Changing the text closes the query, so the next open reads with the new order.
        QVERIFY(!query.active());
        query.open();
        // Descending order: first 10, last 8, which shows the filter still uses 7.
        QCOMPARE(query.fieldByName("ID").asInteger(), 10);
        query.last();
        QCOMPARE(query.fieldByName("ID").asInteger(), 8);
    }

    void cachedChangesAreAppliedInOrder_data() { test::addBackendRows(); }
    // Edit, delete, insert and a key change are all cached, and nothing reaches the table until
    // the apply and commit pair.
    void cachedChangesAreAppliedInOrder() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(3);
        SampleQuery sample;
        Query& query = sample.query;
        query.edit();
        query.fieldByName("NOME").setAsString("primeiro");
        // Until the change is applied, oldValue keeps the value as read, while newValue holds the
        // edit.
        QCOMPARE(query.fieldByName("NOME").oldValue().toString(), QString("nome 1"));
        QCOMPARE(query.fieldByName("NOME").newValue().toString(), QString("primeiro"));
        query.post();
        // next moves to row 2, which is removed; append then adds id 4.
        query.next();
        query.remove();
        query.append();
        query.fieldByName("ID").setAsFloat(4);
        query.fieldByName("NOME").setAsString("quarto");
        query.post();
        // A key changed by the modify statement is found by its old value.
        query.first();
        query.edit();
        // Row 1 is edited twice in the dataset. Its modify runs with :old_id = 1, so it writes
        // both the new name and id 10.
        query.fieldByName("ID").setAsFloat(10);
        query.post();
        QVERIFY(query.updatesPending());
        // sampleNames is unchanged: posting only caches the changes.
        QCOMPARE(test::sampleNames(), (QStringList{"nome 1", "nome 2", "nome 3"}));

        query.applyUpdates();
        // applyUpdates writes the changes but leaves them pending; only commitUpdates clears them.
        QVERIFY(query.updatesPending());
        query.commitUpdates();
        QVERIFY(!query.updatesPending());
        // Ordered by id: 3 is untouched, 4 is the inserted row, 10 is the old row 1 with its new
        // name; row 2 is gone.
        QCOMPARE(test::sampleNames(), (QStringList{"nome 3", "quarto", "primeiro"}));
    }

    void cancelledChangesReturnTheRowsAsRead_data() { test::addBackendRows(); }
    // cancelUpdates throws away every cached change and shows the rows as they were read,
    // including the removed one, and drops the appended one.
    void cancelledChangesReturnTheRowsAsRead() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(3);
        SampleQuery sample;
        Query& query = sample.query;
        query.edit();
        query.fieldByName("NOME").setAsString("mudado");
        query.post();
        query.next();
        query.remove();
        query.append();
        query.fieldByName("NOME").setAsString("novo");
        query.post();
        query.cancelUpdates();
        // Nothing is left to apply once the changes are cancelled.
        QVERIFY(!query.updatesPending());
        QStringList shown;
        for (query.first(); !query.eof(); query.next())
            shown << query.fieldByName("NOME").asString();
        QCOMPARE(shown, (QStringList{"nome 1", "nome 2", "nome 3"}));
    }

    void failedApplyKeepsEverythingPending_data() { test::addBackendRows(); }
    // A failing statement in the middle of an apply must leave the table as it was and keep every
    // change cached, so a later apply can write them all.
    void failedApplyKeepsEverythingPending() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(2);
        // A local copy, so this test can swap one statement without touching kSampleUpdates.
        db::UpdateSql updates = kSampleUpdates;
        updates.insertSql = {"insert into velta.amostra_ausente (id, nome) values (:id, :nome)"};
        SampleQuery sample;
        Query& query = sample.query;
        // The query reads its statements through this pointer, so changes to updates made later
        // apply to the next applyUpdates.
        query.setUpdateObject(&updates);
        query.edit();
        query.fieldByName("NOME").setAsString("mudado");
        query.post();
        query.append();
        query.fieldByName("ID").setAsFloat(3);
        query.fieldByName("NOME").setAsString("novo");
        query.post();

        QVERIFY_THROWS_EXCEPTION(db::Error, query.applyUpdates());
        QVERIFY(query.updatesPending());
        // The modify of row 1 is not in the table either, even though only the insert failed.
        QCOMPARE(test::sampleNames(), (QStringList{"nome 1", "nome 2"}));
        // The cursor stays on the appended row, still showing its value.
        QCOMPARE(query.fieldByName("NOME").asString(), QString("novo"));

        // Puts back the working insert; the cached changes are applied again unchanged.
        updates.insertSql = kSampleUpdates.insertSql;
        query.applyUpdates();
        query.commitUpdates();
        // Ids 1 (modified), 2 (untouched) and 3 (inserted).
        QCOMPARE(test::sampleNames(), (QStringList{"mudado", "nome 2", "novo"}));
    }

    // A modify or delete that finds its row gone writes nothing and must not pass for saved.
    void changeOfARowAnotherUserChangedFails_data() {
        // Per backend: two things the other session does, times modify or delete, times with or
        // without a caller's transaction, giving 8 rows.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<OtherSession>("other");
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<bool>("inTransaction");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            for (bool inTransaction : {false, true}) {
                const QString where = inTransaction ? " in a transaction" : "";
                QTest::newRow(qPrintable(prefix + "modify of a deleted row" + where))
                    << backend << OtherSession::Deletes << false << inTransaction;
                QTest::newRow(qPrintable(prefix + "modify of a row whose key changed" + where))
                    << backend << OtherSession::ChangesTheKey << false << inTransaction;
                QTest::newRow(qPrintable(prefix + "delete of a deleted row" + where))
                    << backend << OtherSession::Deletes << true << inTransaction;
                QTest::newRow(qPrintable(prefix + "delete of a row whose key changed" + where))
                    << backend << OtherSession::ChangesTheKey << true << inTransaction;
            }
        });
    }
    // A modify or delete whose statement matches no row must fail with the changed-by-another-user
    // message. That holds whether or not the caller opened a transaction, and other valid changes
    // must not be written alone.
    void changeOfARowAnotherUserChangedFails() {
        QFETCH(Backend, backend);
        QFETCH(OtherSession, other);
        QFETCH(bool, deleting);
        QFETCH(bool, inTransaction);
        TestDatabase database(backend);
        database.createSampleTable(3);
        SampleQuery sample;
        Query& query = sample.query;
        // A change that would succeed comes first: it must not be written alone.
        query.moveTo(1);
        query.edit();
        query.fieldByName("NOME").setAsString("segundo");
        query.post();
        // The change that will fail is on row 1, the row the second session then removes or
        // rekeys.
        query.first();
        if (deleting) {
            query.remove();
        } else {
            query.edit();
            query.fieldByName("NOME").setAsString("primeiro");
            query.post();
        }
        SecondSession second(database);
        second.act(other);
        // The table as the other session left it; the failed apply must not change it.
        const QStringList seen = test::sampleNames();

        // With a caller's transaction, applyUpdates must leave it open; without one, it must not
        // leave one open.
        if (inTransaction)
            database.database().startTransaction();
        try {
            query.applyUpdates();
            // Reached only if applyUpdates returned without throwing.
            QFAIL("a change that wrote no row passed for saved");
        } catch (const db::Error& error) {
            QCOMPARE(error.message(), kChangedByAnotherUser);
        }
        QCOMPARE(database.database().inTransaction(), inTransaction);
        // Even after committing the caller's transaction, the table shows nothing of the failed
        // apply, not even row 2's change.
        database.database().commit();
        QVERIFY(query.updatesPending());
        QCOMPARE(test::sampleNames(), seen);
        // The removed row stays hidden in the dataset while it is pending: 2 of 3 rows when
        // deleting.
        QCOMPARE(query.fetchedRows(), deleting ? 2 : 3);

        // Every change is still there to be saved once the row is back.
        second.undo(other);
        query.applyUpdates();
        query.commitUpdates();
        // Deleting drops row 1; modifying renames it; row 2 gets its earlier change either way.
        QCOMPARE(test::sampleNames(), deleting ? QStringList({"segundo", "nome 3"})
                                               : QStringList({"primeiro", "segundo", "nome 3"}));
    }

    // A save that fails because the database is out of reach keeps every change, and the same
    // save succeeds once the database is back. PostgreSQL: the server drops the session.
    // SQLite, which has no server: another session holds the write lock, and this one does not
    // wait for it.
    void saveAfterTheDatabaseWasOutOfReach_data() { test::addBackendRows(); }
    // The failed apply keeps the edit and the delete cached, and the dataset keeps showing them.
    // The second apply, after the other connection lets go, writes both.
    void saveAfterTheDatabaseWasOutOfReach() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(2);
        SampleQuery sample;
        Query& query = sample.query;
        query.edit();
        query.fieldByName("NOME").setAsString("mudado");
        query.post();
        query.next();
        query.remove();

        // Opened before the session is dropped or the lock is taken, on the fixture's connect
        // parameters.
        const std::unique_ptr<db::Connection> other = db::openConnection(database.connectParams());
        if (backend == Backend::Postgres) {
            test::dropServerSession(database.connection());
        } else {
            // A zero busy timeout makes SQLite fail at once on a locked database instead of
            // waiting.
            database.connection().exec("PRAGMA busy_timeout = 0");
            other->begin();
        }
        QVERIFY_THROWS_EXCEPTION(db::Error, query.applyUpdates());
        QVERIFY(query.updatesPending());
        // The pending delete of row 2 keeps it hidden: one row shown.
        QCOMPARE(query.fetchedRows(), 1);
        QCOMPARE(query.fieldByName("NOME").asString(), QString("mudado"));

        // On SQLite this ends the other connection's transaction and frees the lock.
        other->rollback();
        query.applyUpdates();
        query.commitUpdates();
        // Row 2 was deleted and row 1 renamed.
        QCOMPARE(test::sampleNames(), QStringList{"mudado"});
    }

    // Statements made only of comments write nothing and need no row.
    void commentOnlyUpdatesStayAllowed_data() { test::addBackendRows(); }
    // With statements that hold only comments, applyUpdates must not report the
    // changed-by-another-user error even though nothing is written. The changes are cleared from
    // pending, and the table keeps its rows.
    void commentOnlyUpdatesStayAllowed() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(2);
        const db::UpdateSql comments{{"/* inserido para permitir alterar */"},
                                     {"/* inserido para permitir inserir */"},
                                     {"/* inserido para permitir excluir */"}};
        SampleQuery sample;
        Query& query = sample.query;
        query.setUpdateObject(&comments);
        query.edit();
        query.fieldByName("NOME").setAsString("em memória");
        query.post();
        query.next();
        query.remove();
        query.applyUpdates();
        query.commitUpdates();
        QVERIFY(!query.updatesPending());
        // The edit and the delete were accepted but never reached the table.
        QCOMPARE(test::sampleNames(), (QStringList{"nome 1", "nome 2"}));
    }

    // Another session changes a column, not the key, of a row this one changed or deleted:
    // the write stops instead of overwriting it, every change stays pending, and reading the
    // row again shows what the other session stored (or drops the row it deleted).
    void otherSessionsChangeIsNotOverwritten_data() {
        // Per backend, three cases: modify when the other session changed the name, modify when it
        // deleted the row, and delete when it changed the name.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QString>("other");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const QString changes = "update velta.amostra set nome = 'dele' where id = 1";
            const QString removes = "delete from velta.amostra where id = 1";
            QTest::newRow(qPrintable(prefix + "modify, other changes"))
                << backend << false << changes;
            QTest::newRow(qPrintable(prefix + "modify, other deletes"))
                << backend << false << removes;
            QTest::newRow(qPrintable(prefix + "delete, other changes"))
                << backend << true << changes;
        });
    }
    // kCheckedUpdates adds a refresh statement that reads the row before writing. A row that
    // differs from what was read makes applyUpdates throw db::RowChanged rather than overwrite it.
    void otherSessionsChangeIsNotOverwritten() {
        QFETCH(Backend, backend);
        QFETCH(bool, deleting);
        QFETCH(QString, other);
        TestDatabase database(backend);
        database.createSampleTable(2);
        SampleQuery sample;
        Query& query = sample.query;
        query.setUpdateObject(&kCheckedUpdates);
        if (deleting) {
            query.remove();
        } else {
            query.edit();
            query.fieldByName("NOME").setAsString("meu");
            query.post();
        }
        SecondSession second(database);
        second.execute(other);
        const QStringList seen = test::sampleNames();

        QVERIFY_THROWS_EXCEPTION(db::RowChanged, query.applyUpdates());
        // No transaction is left open after the failure.
        QVERIFY(!database.database().inTransaction());
        QVERIFY(query.updatesPending());
        QCOMPARE(test::sampleNames(), seen);
        // The delete case ends here, once it has shown that nothing was written.
        if (deleting)
            return;
        // The local edit is still in the dataset after the failure.
        QCOMPARE(query.fieldByName("NOME").asString(), QString("meu"));

        // refreshRecord rereads the current row and drops its pending change. It returns true when
        // the row still exists, which is when the other session changed it and seen still has 2
        // rows, and false when the row was deleted.
        QCOMPARE(query.refreshRecord(), seen.size() == 2);
        QVERIFY(!query.updatesPending());
        // The deleted row is dropped from the dataset, and the cursor lands on the remaining row,
        // id 2.
        if (seen.size() == 1) {
            QCOMPARE(query.fetchedRows(), 1);
            QCOMPARE(query.fieldByName("ID").asInteger(), 2);
            return;
        }
        // The other session's value is now what was read, so a new edit based on it saves without
        // a conflict.
        QCOMPARE(query.fieldByName("NOME").asString(), QString("dele"));
        query.edit();
        query.fieldByName("NOME").setAsString("meu outra vez");
        query.post();
        query.applyUpdates();
        query.commitUpdates();
        QCOMPARE(test::sampleNames(), (QStringList{"meu outra vez", "nome 2"}));
    }

    // What the database makes of a value (a date without its milliseconds) is what the row
    // holds after the save, so that the next save of the same row finds it as read.
    void rowSavedAgainIsNotTakenForAnotherUsersChange_data() { test::addBackendRows(); }
    // The loop saves the same row twice. The second save succeeds only if, after the first save,
    // the dataset holds what the database stored rather than the value that was sent.
    void rowSavedAgainIsNotTakenForAnotherUsersChange() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(1);
        // Only a modify and the refresh statement; this test never inserts or deletes.
        const db::UpdateSql updates{
            {"update velta.amostra set nome = :nome, data = :data where id = :old_id"},
            {},
            {},
            kCheckedUpdates.refreshSql};
        Query query;
        query.setSql({"select id, nome, data from velta.amostra"});
        query.setUpdateObject(&updates);
        query.open();
        // The time carries 400 ms, which the database does not keep.
        const QDateTime withMilliseconds(QDate(2026, 3, 14), QTime(15, 9, 26, 400));
        for (const char* name : {"primeiro", "segundo"}) {
            query.edit();
            query.fieldByName("NOME").setAsString(name);
            query.fieldByName("DATA").setAsDateTime(withMilliseconds);
            query.post();
            query.applyUpdates();
            query.commitUpdates();
        }
        QCOMPARE(test::sampleNames(), QStringList{"segundo"});
        // After the saves, the field shows the stored time with its milliseconds cut, the same
        // value a reread would give.
        QCOMPARE(query.fieldByName("DATA").asDateTime(),
                 QDateTime(QDate(2026, 3, 14), QTime(15, 9, 26)));
    }

    // The user reads why the save failed in the language of the session.
    void changedByAnotherUserInEachLanguage_data() {
        // The language is carried as an int and passed to setLanguage.
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("message");
        QTest::newRow("Portuguese") << int(ui::Language::Portuguese) << kChangedByAnotherUser;
        QTest::newRow("Spanish") << int(ui::Language::Spanish)
                                 << QString(
                                        "El registro fue modificado o eliminado por otro "
                                        "usuario.");
        QTest::newRow("English") << int(ui::Language::English)
                                 << QString("The record was changed or removed by another user.");
    }
    void changedByAnotherUserInEachLanguage() {
        QFETCH(int, language);
        QFETCH(QString, message);
        // The message depends only on the language, so one backend is enough.
        TestDatabase database(Backend::Sqlite);
        database.createSampleTable(1);
        SampleQuery sample;
        sample.query.remove();
        // A temporary second session deletes row 1 and is destroyed at the end of the statement,
        // before the apply.
        SecondSession(database).act(OtherSession::Deletes);
        ui::Language dispatcher;
        dispatcher.setLanguage(language);
        try {
            sample.query.applyUpdates();
            QFAIL("a delete that found no row passed for saved");
        } catch (const db::Error& error) {
            QCOMPARE(error.message(), message);
        }
    }

    void eventsRunInOrder_data() { test::addBackendRows(); }
    // Each hook logs its name and the dataset state at the moment it runs. This shows both the
    // order of the hooks and the state before or after each change.
    void eventsRunInOrder() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(2);
        SampleQuery sample;
        Query& query = sample.query;
        QStringList events;
        // record returns a handler that keeps the events list by reference and the name pointer;
        // the names are string literals, so the pointers stay valid.
        auto record = [&](const char* name) {
            return [&events, name](db::DataSet& dataSet) {
                events << QString("%1:%2").arg(name).arg(int(dataSet.state()));
            };
        };
        query.beforeInsert = record("beforeInsert");
        query.afterInsert = record("afterInsert");
        query.beforePost = record("beforePost");
        query.afterPost = record("afterPost");
        query.beforeDelete = record("beforeDelete");
        query.afterDelete = record("afterDelete");
        query.beforeScroll = record("beforeScroll");
        query.afterScroll = record("afterScroll");
        // Append, post and remove each fire a before and an after hook. The scroll hooks are set,
        // but they do not appear in the expected list, so these three calls fire none.
        query.append();
        query.fieldByName("ID").setAsFloat(3);
        query.post();
        query.remove();
        // States compared as ints, the same way the handlers logged them.
        const int browse = int(DataSetState::Browse), insert = int(DataSetState::Insert);
        QCOMPARE(
            events,
            (QStringList{
                QString("beforeInsert:%1").arg(browse), QString("afterInsert:%1").arg(insert),
                QString("beforePost:%1").arg(insert), QString("afterPost:%1").arg(browse),
                QString("beforeDelete:%1").arg(browse), QString("afterDelete:%1").arg(browse)}));
    }

    void refusedPostStaysInEdit_data() { test::addBackendRows(); }
    // An Abort thrown from beforePost comes out of post, and the dataset stays in Edit with the
    // typed value. Nothing is cached, and cancel brings back the value as read.
    void refusedPostStaysInEdit() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(1);
        SampleQuery sample;
        Query& query = sample.query;
        // db::Abort is the exception the hook throws to refuse the post.
        query.beforePost = [](db::DataSet&) { throw db::Abort(); };
        query.edit();
        query.fieldByName("NOME").setAsString("recusado");
        QVERIFY_THROWS_EXCEPTION(db::Abort, query.post());
        QCOMPARE(query.state(), DataSetState::Edit);
        QVERIFY(!query.updatesPending());
        query.cancel();
        QCOMPARE(query.fieldByName("NOME").asString(), QString("nome 1"));
    }

    void blobModifiedFlag_data() { test::addBackendRows(); }
    // Each field tracks its own modified flag during an edit: setting TEXTO marks only TEXTO, and
    // cancel clears the flag.
    void blobModifiedFlag() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(1);
        Query query;
        query.setSql({"select id, texto, foto from velta.amostra"});
        query.open();
        query.edit();
        QVERIFY(!query.fieldByName("TEXTO").modified());
        query.fieldByName("TEXTO").setAsString("memo");
        QVERIFY(query.fieldByName("TEXTO").modified());
        QVERIFY(!query.fieldByName("FOTO").modified());
        query.cancel();
        QVERIFY(!query.fieldByName("TEXTO").modified());
    }

    void closingTheDatabaseClosesItsQueries_data() { test::addBackendRows(); }
    // With 300 rows and 100-row packets, the query still has rows to fetch when the database is
    // released. Releasing the database must close it anyway.
    void closingTheDatabaseClosesItsQueries() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        database.createSampleTable(300);
        Query query;
        query.setSql({"select id from velta.amostra"});
        query.open();
        database.database().release();
        QVERIFY(!query.active());
    }

    // An in-memory table with no database. Field names match in any case, numbers given as text
    // are converted, and its contents do not survive close.
    void memTableRoundTrip() {
        db::MemTable table;
        // CONECTOR is a string of length 2, enough for values like E1.
        table.addFieldDef("CONECTOR", db::FieldType::String, 2);
        table.addFieldDef("PERMITIR", db::FieldType::Integer);
        table.addFieldDef("PESO", db::FieldType::Float);
        table.open();
        QVERIFY(table.isEmpty());
        for (int i = 1; i <= 3; ++i) {
            table.append();
            table.fieldByName("conector").setAsString(QString("E%1").arg(i));
            table.fieldByName("permitir").setAsString("1");
            // The comma decimal text is stored as a number, and asString gives it back as 12.5.
            table.fieldByName("peso").setAsString("12,5");
            table.post();
        }
        table.first();
        table.next();
        // first then next is the second row, E2, which is removed.
        table.remove();
        QStringList rows;
        for (table.first(); !table.eof(); table.next())
            rows << table.field(0).asString() + "/" + table.field(1).asString() + "/" +
                        table.field(2).asString();
        QCOMPARE(rows, (QStringList{"E1/1/12.5", "E3/1/12.5"}));
        table.first();
        table.edit();
        // A text that is not a number is refused for an Integer field with db::Error.
        QVERIFY_THROWS_EXCEPTION(db::Error, table.fieldByName("PERMITIR").setAsString("x"));
        table.cancel();
        table.close();
        table.open();
        // Reopening after close starts with no rows.
        QVERIFY(table.isEmpty());
    }
};

// Runs the tests without a GUI application.
QTEST_GUILESS_MAIN(TestQuery)
#include "tst_query.moc"
