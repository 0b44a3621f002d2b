/*
 * Keeps named sets of filter criteria in VELTA.FILTRO_SALVO on the Data_Base connection, every
 * statement limited to the session's USER and the window janela_. One filter is several rows
 * sharing USUARIO, JANELA and NOME, ordered by SEQUENCIA. salva and exclui both go through
 * deleteRows inside a transaction that they commit, so a save replaces the old rows rather than
 * adding to them. carrega copies a saved filter into the caller's dataset.
 */
#include "FiltrosSalvos.h"

#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace {

const QString kDatabase = QStringLiteral("Data_Base");
// These names serve as the table's columns, the dataset's fields and the insert's parameters
// alike.
const char* const kCriterionColumns[] = {"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"};

db::Database& database() {
    return db::Database::byAlias(kDatabase);
}

}  // namespace

QStringList FiltrosSalvos::nomes() const {
    db::Statement query(kDatabase);
    // DISTINCT because a filter has one row per criterion.
    query.setSql({QStringLiteral("SELECT DISTINCT NOME FROM VELTA.FILTRO_SALVO"),
                  QStringLiteral(" WHERE USUARIO = USER AND JANELA = :janela"),
                  QStringLiteral(" ORDER BY NOME")});
    query.param(QStringLiteral("janela")).setAsString(janela_);
    QStringList names;
    for (query.open(); !query.eof(); query.next())
        names << query.field(0).asString();
    return names;
}

bool FiltrosSalvos::carrega(const QString& nome, db::DataSet& criteria) const {
    db::Statement query(kDatabase);
    query.setSql({QStringLiteral("SELECT CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2"),
                  QStringLiteral("  FROM VELTA.FILTRO_SALVO"),
                  QStringLiteral(" WHERE USUARIO = USER AND JANELA = :janela AND NOME = :nome"),
                  QStringLiteral(" ORDER BY SEQUENCIA")});
    query.param(QStringLiteral("janela")).setAsString(janela_);
    query.param(QStringLiteral("nome")).setAsString(nome);
    query.open();
    // No saved rows: return before criteria is closed, so it keeps its rows.
    if (query.eof())
        return false;
    criteria.close();
    criteria.open();
    for (; !query.eof(); query.next()) {
        criteria.append();
        for (const char* column : kCriterionColumns)
            criteria.fieldByName(QLatin1String(column))
                .setValue(query.fieldByName(QLatin1String(column)).value());
        criteria.post();
    }
    // Leaves criteria on its first criterion, in SEQUENCIA order.
    criteria.first();
    return true;
}

void FiltrosSalvos::salva(const QString& nome, db::DataSet& criteria) const {
    db::Transaction transaction(database());
    // Deleting first makes this a replacement; with no criteria rows the name ends up with no rows
    // and drops out of nomes().
    deleteRows(nome);
    db::Statement insert(kDatabase);
    insert.setSql({QStringLiteral("INSERT INTO VELTA.FILTRO_SALVO (USUARIO, JANELA, NOME, "
                                  "SEQUENCIA, CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2)"),
                   QStringLiteral("VALUES (USER, :janela, :nome, :sequencia, :conector, :campo, "
                                  ":operador, :valor1, :valor2)")});
    insert.param(QStringLiteral("janela")).setAsString(janela_);
    insert.param(QStringLiteral("nome")).setAsString(nome);
    // Criteria are numbered 1, 2, 3 in dataset order, the order carrega reads them back in.
    int sequencia = 0;
    for (criteria.first(); !criteria.eof(); criteria.next()) {
        insert.param(QStringLiteral("sequencia")).setAsInteger(++sequencia);
        for (const char* column : kCriterionColumns)
            insert.param(QLatin1String(column))
                .setAsString(criteria.fieldByName(QLatin1String(column)).asString());
        insert.execute();
    }
    transaction.commit();
}

void FiltrosSalvos::exclui(const QString& nome) const {
    db::Transaction transaction(database());
    deleteRows(nome);
    transaction.commit();
}

void FiltrosSalvos::deleteRows(const QString& nome) const {
    db::Statement remove(kDatabase);
    remove.setSql({QStringLiteral("DELETE FROM VELTA.FILTRO_SALVO"),
                   QStringLiteral(" WHERE USUARIO = USER AND JANELA = :janela AND NOME = :nome")});
    remove.param(QStringLiteral("janela")).setAsString(janela_);
    remove.param(QStringLiteral("nome")).setAsString(nome);
    remove.execute();
}
