// The register's own update statements on both backends: a change to a record that another
// user deleted or gave a new key is refused as a whole, and nothing of the save is written.
#include <QTest>

#include "destinations/DestinoAbateModel.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::TestDatabase;

namespace {

// Inserts one active destination of type 'D' whose priority is its own id and whose description is
// "Descrição " followed by the code, so row 2 starts as "Descrição DB".
void addDestino(int id, const QString& sigla) {
    test::execute(
        {"INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, TIPO_DESTINO, "
         "ATIVO, PRIORIDADE)",
         "VALUES (:id, :sigla, :descricao, 'D', 1, :id)"},
        {{"id", id}, {"sigla", sigla}, {"descricao", "Descrição " + sigla}});
}

// Reads the description straight from the table rather than from the list's cache, so it shows
// only what was actually written.
QString descricao(int id) {
    return test::scalar(
               "SELECT DESCRICAO FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :id",
               {{"id", id}})
        .toString();
}

}  // namespace

class TestDestinoAbateUpdate : public QObject {
    Q_OBJECT

private slots:
    // Four rows per backend cross what the other user does to DA (delete it, or move it to key 10)
    // with what the list does to DA (edit it, or remove it).
    void changeOfARecordAnotherUserChangedFails_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("otherUser");
        QTest::addColumn<bool>("deleting");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const QString deletes = "DELETE FROM VELTA_PEC.DESTINO_ABATE WHERE SIGLA = 'DA'";
            const QString rekeys =
                "UPDATE VELTA_PEC.DESTINO_ABATE SET ID_DESTINO_ABATE = 10 WHERE SIGLA = 'DA'";
            QTest::newRow(qPrintable(prefix + "modify of a deleted record"))
                << backend << deletes << false;
            QTest::newRow(qPrintable(prefix + "modify of a record with a new key"))
                << backend << rekeys << false;
            QTest::newRow(qPrintable(prefix + "delete of a deleted record"))
                << backend << deletes << true;
            QTest::newRow(qPrintable(prefix + "delete of a record with a new key"))
                << backend << rekeys << true;
        });
    }
    void changeOfARecordAnotherUserChangedFails() {
        QFETCH(Backend, backend);
        QFETCH(QString, otherUser);
        QFETCH(bool, deleting);
        TestDatabase database(backend);
        addDestino(1, "DA");
        addDestino(2, "DB");
        // The list is filtered on ativo 1 and tipo 2, and it is given the register's update
        // statements, so edits and removals are held as pending changes until applyUpdates writes
        // them.
        db::Query list;
        list.setSql(destinations::listQuery());
        list.param("ativo").setAsInteger(1);
        list.param("tipo").setAsInteger(2);
        list.setUpdateObject(&destinations::updateSql());
        list.open();
        QVERIFY(list.locate("SIGLA", "DB"));
        list.edit();
        list.fieldByName("DESCRICAO").setAsString("Alterado");
        list.post();
        QVERIFY(list.locate("SIGLA", "DA"));
        if (deleting) {
            list.remove();
        } else {
            list.edit();
            list.fieldByName("DESCRICAO").setAsString("Também alterado");
            list.post();
        }

        // A second connection named "Other", opened with the same parameters, runs the other
        // user's statement outside the list's session before the list writes.
        db::Database other("Other");
        other.setParams(database.connectParams());
        db::Statement otherStatement("Other");
        otherStatement.setSql({otherUser});
        otherStatement.execute();

        // applyUpdates must throw db::Error with this exact text; if it returns normally, QFAIL
        // ends the row as a failure.
        try {
            list.applyUpdates();
            QFAIL("a change that wrote no row passed for saved");
        } catch (const db::Error& error) {
            QCOMPARE(error.message(),
                     QString("O registro foi alterado ou excluído por outro usuário."));
        }
        // The changes stay pending for another try, and DB keeps its original description because
        // the whole batch was refused.
        QVERIFY(list.updatesPending());
        QCOMPARE(descricao(2), QString("Descrição DB"));
    }
};

QTEST_MAIN(TestDestinoAbateUpdate)
#include "tst_destino_abate_update.moc"
