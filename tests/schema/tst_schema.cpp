// The installed schema: every object the module names answers the module's own SQL, the
// keys and references hold the register together, and a failed install leaves nothing.
#include <QTest>

#include "platform/db/Dialect.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "schema/Schema.h"
#include "support/RegisterRows.h"
#include "support/TestDatabase.h"

using db::Backend;
using db::Statement;
using test::TestDatabase;

namespace {

// Checks the installed schema on each backend with the module's own SQL, run through Statement.
// moduleTables and sequences list the names the module uses; the data-driven tests turn each entry
// into one row per backend. Other tests seed a small destination register with
// insertRegisterWithRelations, then check that deletes cascade or are refused and that references
// to missing rows fail. The last test installs into an empty database where a DUAL table already
// exists, and expects schema::install to throw, leave no transaction open and keep no table.
struct TableColumns {
    const char* table;
    QStringList columns;
};

// Every table and view the module reads or writes, with the columns it names.
const std::vector<TableColumns>& moduleTables() {
    // Column names are written as the module writes them, some in lower case. The read test
    // expects each name back in upper case.
    static const std::vector<TableColumns> tables = {
        {"VELTA_PEC.DESTINO_ABATE",
         {"ID_DESTINO_ABATE",
          "SIGLA",
          "DESCRICAO",
          "CLASSIFICA_BRINCO_DIF_DIA",
          "UTILIZA_CRONOLOGIA",
          "FORMA_CLASSIFICACAO_CRONOLOGIA",
          "MODELO_RASTREABILIDADE",
          "DATA_ABATE",
          "PH",
          "TEMPO_MATURACAO",
          "CLASSIFICADO_ABATE",
          "IMPRIME_ETIQUETA",
          "QUANTIDADE_TEMPO",
          "LAYOUT_ETIQUETA",
          "UTILIZA_CONTROLE_PECA",
          "EXIGENCIA_CRONOLOGIA",
          "MES_MININO_CRONOLOGIA",
          "MES_MAXIMO_CRONOLOGIA",
          "CLASSIFICACAO_RASTREABILIDADE",
          "DESCLASSIFICA_PH",
          "LIMITE_PH",
          "MINIMO_PH",
          "LIMITE_PH_MATURADO",
          "MINIMO_PH_MATURADO",
          "MERCADO_INTERNO",
          "TIPO_DESTINO",
          "TEXTO_ADICIONAL",
          "DATA_PRODUCAO_DATA_ABATE",
          "VALIDAR_SEXO_CARCACA_QUARTEIO",
          "PRIORIDADE",
          "LOTE_ABATE_TESTEIRA",
          "EXIGE_CONFERENCIA_ASSINATURA",
          "ATIVO",
          "USUARIO_DESATIVACAO",
          "DATA_DESATIVACAO",
          "MOTIVO_DESCLASS_CRONOLOGIA",
          "EXIGE_ETIQUETA_INTERNA",
          "REBAIXA_PROCEDENCIA_LOTE_AUT",
          "RASTREADO",
          "UTILIZA_SEPARACAO_LOTE",
          "QTDE_MAXIMA_KG_LOTE",
          "FORMATACAO_LOTE",
          "TEMPO_PARADA_LOTE",
          "COLETA_PRIMEIRA_CAIXA_LOTE",
          "COLETA_ALEATORIA_CAIXA_LOTE",
          "QTDE_CAIXA_COLETA_LOTE",
          "COLETA_ULTIMA_CAIXA_LOTE",
          "UTILIZA_COLETA_LOTE",
          "CONTROLE_LOTE_POR_OP",
          "UTILIZA_CLASSIFICACAO_CHILE",
          "EXIGE_CONTROLE_CONTRA_MARCA",
          "VOLUME_MAXIMO_CONTRA_MARCA",
          "PESO_MAXIMO_CONTRA_MARCA",
          "GERAR_PRODUCAO_BLOQUEADA",
          "ID_SETOR_INDUSTRIA",
          "ID_MOTIVO_BLOQUEIO",
          "OBSERVACAO_BLOQUEIO",
          "IMPRIMIR_ETIQUETA_P1",
          "ID_LAYOUT_ETIQUETA",
          "PORTA_IMPRESSAO_PONTO1"}},
        {"VELTA_PEC.DESTINO_ABATE_PROCEDENCIA",
         {"ID_DESTINO_ABATE_PROCEDENCIA", "ID_DESTINO_ABATE", "ID_DESTINO_PROCEDENCIA", "PERMITIR",
          "EXIGE_CLASSIFICACAO_CHILE", "CLASSIFICACOES_PERMITIDAS"}},
        {"VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE",
         {"ID_SIGLA_IDENT_RASTREABILIDADE", "SIGLA", "IDENTIFICACAO_SIGLA",
          "ID_DESTINO_PROCEDENCIA"}},
        {"VELTA_PEC.V_SIGLA_IDENT_RASTREABILIDADE",
         {"ID_SIGLA_IDENT_RASTREABILIDADE", "SIGLA", "IDENTIFICACAO_SIGLA",
          "ID_DESTINO_PROCEDENCIA", "DESCRICAO_SIGLA"}},
        {"VELTA_PEC.DESTINO_ABATE_PAIS", {"id_destino_abate_pais", "ID_DESTINO_ABATE", "ID_PAIS"}},
        {"VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA",
         {"ID_DESTINO_ABATE_CLASS_CARCACA", "ID_DESTINO_ABATE", "ID_IDADE", "SEXO",
          "CLASSIFICACAO_IDADE_SEXO", "PESO_INICIAL", "PESO_FINAL", "CLASSIFICACAO_PESO",
          "ID_QUALIDADE_CARCACA", "CLASSIFICACAO_QUALIDADE"}},
        {"VELTA_PEC.MOTIVO_DESCLASSIFICACAO", {"SIGLA", "DESCRICAO", "ATIVO", "visib_cronologia"}},
        {"VELTA_PCP.SETOR_INDUSTRIA", {"ID_SETOR_INDUSTRIA", "CODIGO_SETOR", "DESCRICAO", "ATIVO"}},
        {"VELTA_PCP.MOTIVO_BLOQUEIO",
         {"ID_MOTIVO_BLOQUEIO", "CODIGO_MOTIVO_BLOQUEIO", "DESCRICAO", "TIPO", "ATIVO"}},
        {"VELTA_VEN.LAYOUT_EXP", {"ID_LAYOUT_EXP", "DESCRICAO", "ATIVO"}},
        {"VELTA_PEC.IDADE", {"ID_IDADE", "CODIGO_IDADE", "DESCRICAO"}},
        {"VELTA_PEC.QUALIDADE_CARCACA", {"ID_QUALIDADE_CARCACA", "DESCRICAO"}},
        {"VELTA_FIS.PAIS", {"ID_PAIS", "CODIGO_PAIS", "DESCRICAO"}},
        {"VELTA_PEC.PARAMETROS",
         {"CODIGO_EMPRESA", "LOCAL_IMP_ETQ_RASTREABILIDADE", "MODO_CLASSIFICACAO_FINAL"}},
        {"VELTA.PARAMETRO_LOG",
         {"NOME_TABELA", "CHAVE_TABELA", "NOME_CAMPO", "VALOR_ANTERIOR", "VALOR_ATUAL",
          "DATA_ALTERACAO", "USUARIO"}},
        {"velta.velta_session", {"name", "c_value", "n_value"}},
        {"VELTA_FIS.EMPRESA", {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "LOGOTIPO"}},
        {"VELTA_FIS.INCONSISTENCIA_CONTABILIZACAO",
         {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO"}},
        {"VELTA.PERMISSAO_USUARIO", {"USUARIO", "NO_INSERT", "NO_UPDATE", "NO_DELETE"}},
        {"VELTA.PAPEL_SENHA", {"ROLE_NAME", "SALT", "HASH"}},
        {"DUAL", {"DUMMY"}},
    };
    // This function-local static is built on the first call and shared by every later one.
    return tables;
}

// These are the sequences the module calls NEXTVAL on. One is written in lower case and must still
// resolve.
const QStringList sequences = {
    "VELTA_PEC.SQ_DESTINO_ABATE", "velta_pec.sq_destino_abate_procedencia",
    "VELTA_PEC.SQ_SIGLA_IDENT_RASTREABILIDADE", "VELTA_PEC.SQ_DESTINO_ABATE_PAIS",
    "VELTA_PEC.SQ_DESTINO_ABATE_CLASS_CARCACA"};

void execute(const QStringList& sql) {
    Statement statement;
    statement.setSql(sql);
    statement.execute();
}

// The table and the condition are pasted into the SQL as text, not bound, so callers pass fixed
// strings.
int count(const QString& table, const QString& where) {
    Statement statement;
    statement.setSql({"SELECT COUNT(*) N FROM " + table + " WHERE " + where});
    statement.open();
    return int(statement.fieldByName("N").asInteger());
}

// Destination 1 accepts origin 2; origin 2 has a control-point code; destination 1 serves a
// country and carries a Chile rule.
void insertRegisterWithRelations() {
    // insertDestinationWithOrigin supplies destinations 1 and 2. The rows below hang off
    // destination 1, giving the delete tests a country row and a carcass rule that either cascade
    // or block.
    test::insertDestinationWithOrigin();
    execute(
        {"INSERT INTO VELTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (76, 76, 'BRASIL')"});
    execute(
        {"INSERT INTO VELTA_PEC.DESTINO_ABATE_PAIS (ID_DESTINO_ABATE_PAIS, ID_DESTINO_ABATE, "
         "ID_PAIS) VALUES (30, 1, 76)"});
    // The weight range 100 to 200 and class 'V' only fill the row; the tests depend only on its
    // link to destination 1.
    execute({"INSERT INTO VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA",
             "(ID_DESTINO_ABATE_CLASS_CARCACA, ID_DESTINO_ABATE, PESO_INICIAL, PESO_FINAL, "
             "CLASSIFICACAO_PESO)",
             "VALUES (40, 1, 100, 200, 'V')"});
}

}  // namespace

class TestSchema : public QObject {
    Q_OBJECT

private slots:
    void everyColumnIsReadableByName_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            for (const TableColumns& table : moduleTables())
                QTest::newRow(qPrintable(prefix + table.table))
                    << backend << QString(table.table) << table.columns;
        });
    }
    void everyColumnIsReadableByName() {
        QFETCH(Backend, backend);
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        TestDatabase database(backend);
        Statement read;
        // Selecting every listed column by name proves that each one exists in the table or view.
        read.setSql({"SELECT " + columns.join(", "), "  FROM " + table});
        read.open();
        // Names must come back in the listed order and in upper case; for example,
        // visib_cronologia reads as VISIB_CRONOLOGIA.
        QCOMPARE(read.fieldCount(), columns.size());
        for (int i = 0; i < columns.size(); ++i)
            QCOMPARE(read.field(i).name(), columns[i].toUpper());
    }

    void sequencesStartAtOneAndAdvance_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("sequence");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            for (const QString& sequence : sequences)
                QTest::newRow(qPrintable(prefix + sequence)) << backend << sequence;
        });
    }
    void sequencesStartAtOneAndAdvance() {
        QFETCH(Backend, backend);
        QFETCH(QString, sequence);
        // Each row gets a fresh database, so the first NEXTVAL must be 1.
        TestDatabase database(backend);
        Statement next;
        next.setSql({"SELECT " + sequence + ".NEXTVAL SEQUENCIAL FROM DUAL"});
        next.open();
        QCOMPARE(next.fieldByName("SEQUENCIAL").asFloat(), 1.0);
        next.close();
        // Reopening the same statement draws the next value, which must be 2.
        next.open();
        QCOMPARE(next.fieldByName("SEQUENCIAL").asFloat(), 2.0);
    }

    void dualHasOneRow_data() { test::addBackendRows(); }
    void dualHasOneRow() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        Statement read;
        read.setSql({"SELECT DUMMY FROM DUAL"});
        read.open();
        // DUAL must hold exactly one row with DUMMY 'X', so a SELECT ... FROM DUAL returns one
        // row.
        QCOMPARE(read.fieldByName("DUMMY").asString(), QString("X"));
        read.next();
        QVERIFY(read.eof());
    }

    void codesViewDescribesEachCode_data() { test::addBackendRows(); }
    void codesViewDescribesEachCode() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        // Destination 5, of type 'P', is the parent the codes point at through
        // ID_DESTINO_PROCEDENCIA.
        execute({"INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, TIPO_DESTINO)",
                 "VALUES (5, 'P')"});
        // IDENTIFICACAO_SIGLA is set to the code itself. The view's DESCRICAO_SIGLA must still be
        // non-empty and differ for each code.
        const QStringList codes = {"NR", "SB", "SB-EX"};
        for (int i = 0; i < codes.size(); ++i) {
            Statement insert;
            insert.setSql({"INSERT INTO VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE",
                           "(ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, IDENTIFICACAO_SIGLA, "
                           "ID_DESTINO_PROCEDENCIA)",
                           "VALUES (VELTA_PEC.SQ_SIGLA_IDENT_RASTREABILIDADE.NEXTVAL, :SIGLA, "
                           ":SIGLA, :ID)"});
            insert.param("SIGLA").setAsString(codes[i]);
            insert.param("ID").setAsFloat(5);
            insert.execute();
        }
        Statement read;
        read.setSql({"SELECT * FROM VELTA_PEC.V_SIGLA_IDENT_RASTREABILIDADE",
                     " WHERE ID_DESTINO_PROCEDENCIA = :ID_DESTINO_ABATE",
                     " ORDER BY ID_SIGLA_IDENT_RASTREABILIDADE"});
        read.param("ID_DESTINO_ABATE").setAsFloat(5);
        read.open();
        QStringList descriptions;
        for (; !read.eof(); read.next()) {
            // Rows are ordered by the sequence id, which follows insertion order, so the n-th row
            // must carry the n-th code.
            QCOMPARE(read.fieldByName("SIGLA").asString(), codes[descriptions.size()]);
            descriptions << read.fieldByName("DESCRICAO_SIGLA").asString();
        }
        QCOMPARE(descriptions.size(), codes.size());
        QVERIFY(!descriptions.contains(QString()));
        // Putting the descriptions in a set drops duplicates, so a matching size means every
        // description is different.
        QCOMPARE(QSet<QString>(descriptions.begin(), descriptions.end()).size(), codes.size());
    }

    // The module deletes a destination's origin rows, then the destination: its countries
    // and Chile rules go with it.
    void destinationWithoutOriginRowsCanBeDeleted_data() { test::addBackendRows(); }
    void destinationWithoutOriginRowsCanBeDeleted() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertRegisterWithRelations();
        // DELETE without FROM is the Oracle form the module uses, and both backends must accept
        // it. The origin rows have to go first, because they block the destination's delete.
        execute({"DELETE VELTA_PEC.DESTINO_ABATE_PROCEDENCIA WHERE ID_DESTINO_ABATE = 1"});
        execute({"DELETE FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = 1"});
        QCOMPARE(count("VELTA_PEC.DESTINO_ABATE", "ID_DESTINO_ABATE = 1"), 0);
        // The country and carcass-rule rows of destination 1 must be gone after the destination is
        // deleted.
        QCOMPARE(count("VELTA_PEC.DESTINO_ABATE_PAIS", "ID_DESTINO_ABATE = 1"), 0);
        QCOMPARE(count("VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA", "ID_DESTINO_ABATE = 1"), 0);
    }

    void referencedRowsCannotBeDeleted_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("deletion");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "destination with origin rows"))
                << backend << "DELETE FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = 1";
            QTest::newRow(qPrintable(prefix + "origin in use"))
                << backend << "DELETE FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = 2";
            // Country 76 is referenced by destination 1's country row.
            QTest::newRow(qPrintable(prefix + "country in use"))
                << backend << "DELETE FROM VELTA_FIS.PAIS WHERE ID_PAIS = 76";
        });
    }
    void referencedRowsCannotBeDeleted() {
        QFETCH(Backend, backend);
        QFETCH(QString, deletion);
        TestDatabase database(backend);
        insertRegisterWithRelations();
        // Every deletion must throw and leave both destinations in place, so a partial delete also
        // fails the count.
        QVERIFY_THROWS_EXCEPTION(db::Error, execute({deletion}));
        QCOMPARE(count("VELTA_PEC.DESTINO_ABATE", "ID_DESTINO_ABATE IN (1, 2)"), 2);
    }

    void relationToMissingRowIsRefused_data() { test::addBackendRows(); }
    void relationToMissingRowIsRefused() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        // Origin 99 does not exist, so the reference on ID_DESTINO_PROCEDENCIA must refuse the
        // row.
        QVERIFY_THROWS_EXCEPTION(
            db::Error, execute({"INSERT INTO VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE",
                                "(ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, ID_DESTINO_PROCEDENCIA)",
                                "VALUES (1, 'NR', 99)"}));
    }

    // An object in the way stops the install; nothing created before it is kept.
    void failedInstallLeavesNothing_data() { test::addBackendRows(); }
    void failedInstallLeavesNothing() {
        QFETCH(Backend, backend);
        // TestDatabase::Empty starts the database without the schema, so the test can run the
        // install itself.
        TestDatabase database(backend, TestDatabase::Empty);
        // A DUAL table is created before the install. On PostgreSQL the upper-case name is quoted
        // and placed in schema public.
        database.connection().exec(backend == Backend::Sqlite
                                       ? QString("CREATE TABLE \"DUAL\" (X INTEGER)")
                                       : QString("CREATE TABLE public.\"DUAL\" (\"X\" integer)"));
        QVERIFY_THROWS_EXCEPTION(db::Error, schema::install(database.connection()));
        // The failed install must leave no open transaction on the connection.
        QVERIFY(!database.connection().inTransaction());
        Statement read;
        read.setSql({"SELECT COUNT(*) FROM VELTA_PEC.DESTINO_ABATE"});
        // A table the install creates must not exist afterwards, so reading it must fail.
        QVERIFY_THROWS_EXCEPTION(db::Error, read.open());
    }
};

QTEST_MAIN(TestSchema)
#include "tst_schema.moc"
