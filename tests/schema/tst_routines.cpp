// The shared database's stored routines, called with the module's own statements on each
// backend: session company, permissions, role password, time text, error wording and the
// accounting inconsistencies.
#include <QCryptographicHash>
#include <QTest>

#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "support/TestDatabase.h"

using db::Backend;
using db::Statement;
using test::TestDatabase;

namespace {

// Checks the shared database's stored routines through the module's own Statement class, once for
// each backend, using test::forEachBackend or test::addBackendRows. Each test opens a fresh
// TestDatabase, seeds rows with the helpers below, calls a routine with the SQL text the module
// uses and compares the result. The constants are the user-facing wordings that
// velta.pkg_erro.mensagem_erro is expected to return. Failures go through errorOf, which turns a
// thrown db::Error into its message, so a real backend failure can be fed back into mensagem_erro
// the way the error window does.
const QString duplicateText = "Já existe um registro com estes dados.";
const QString inUseText =
    "O registro não pode ser excluído ou alterado porque é usado em outro cadastro.";
const QString missingParentText = "O valor informado não existe no cadastro relacionado.";
const QString relatedText =
    "O registro está relacionado a outro cadastro; a operação não é permitida.";
const QString requiredText = "Um campo obrigatório não foi informado.";
const QString notAllowedText = "Um dos valores informados não é permitido.";
const QString connectionText = "A conexão com o banco de dados foi perdida.";
const QString missingObjectText =
    "Tabela, visão, sequência ou rotina inexistente no banco de dados.";

// Runs a statement that returns no rows. A db::Error from the backend is not caught here, so it
// reaches the caller; errorOf and the role test rely on this.
void execute(const QStringList& sql) {
    Statement statement;
    statement.setSql(sql);
    statement.execute();
}

// The first column of a one-row query.
QVariant scalar(const QStringList& sql) {
    Statement statement;
    statement.setSql(sql);
    statement.open();
    // Reads column 0 of the row that open leaves current; any further rows are never looked at.
    return statement.field(0).value();
}

// Binds the raw backend message as a string parameter and reads the result by its column alias.
// Because the message is always bound, a null QString can be passed to test the null case.
QVariant mensagemErro(const QString& message) {
    Statement statement;
    // The SQL is in the module's Oracle form, with a lower-case package path and FROM DUAL, and
    // both backends must accept it.
    statement.setSql({"select velta.pkg_erro.mensagem_erro(:1) mensagem from dual"});
    statement.param("1").setAsString(message);
    statement.open();
    return statement.fieldByName("mensagem").value();
}

// Returns the message of the db::Error the statement raises, or an empty string when it succeeds.
// Callers treat an empty result as "did not fail".
QString errorOf(const QStringList& sql) {
    try {
        execute(sql);
    } catch (const db::Error& error) {
        return error.message();
    }
    return QString();
}

// Stores a role password in the form that SET ROLE ... IDENTIFIED BY is checked against: HASH is
// the lower-case hex SHA-256 of the salt followed by the password, encoded as UTF-8. For example,
// salt "sal" with password "ROLEPASSWORD123" hashes the 18-byte text "salROLEPASSWORD123" and
// stores 64 hex characters.
void storeRolePassword(const QString& role, const QString& salt, const QString& password) {
    Statement insert;
    insert.setSql({"INSERT INTO VELTA.PAPEL_SENHA (ROLE_NAME, SALT, HASH)",
                   "VALUES (:ROLE_NAME, :SALT, :HASH)"});
    insert.param("ROLE_NAME").setAsString(role);
    insert.param("SALT").setAsString(salt);
    insert.param("HASH").setAsString(
        QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex());
    insert.execute();
}

// Adds a pending row that grava_inconsistencia copies into INCONSISTENCIA_CONTABILIZACAO. Company
// 1, species 'NF-e' and document '000123' are fixed, so the rows differ only in CHAVE and
// description. CHAVE is bound as a float and read back with asInteger.
void addPendingInconsistency(double chave, const QString& descricao) {
    Statement insert;
    insert.setSql({"INSERT INTO VELTA_FIS.INCONSISTENCIA_PENDENTE",
                   "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO)",
                   "VALUES (1, SYSDATE, :CHAVE, 'NF-e', '000123', :DESCRICAO)"});
    insert.param("CHAVE").setAsFloat(chave);
    insert.param("DESCRICAO").setAsString(descricao);
    insert.execute();
}

}  // namespace

class TestRoutines : public QObject {
    Q_OBJECT

private slots:
    // Days are fractions of a day. 0.0625 day is 1.5 hours, giving "01:30". Adding 40/86400 day
    // adds 40 seconds, which rounds up to "01:31". 5 days is 120 hours, so the hour part is not
    // capped at two digits.
    void converteNumeroEmHoras_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QVariant>("days");
        QTest::addColumn<QVariant>("expected");
        const std::vector<std::tuple<const char*, QVariant, QVariant>> cases = {
            {"half a day", 0.5, "12:00"},
            {"an hour and a half", 0.0625, "01:30"},
            {"zero", 0.0, "00:00"},
            {"last minute of a day", 23.0 / 24 + 59.0 / 1440, "23:59"},
            {"seconds round to the nearest minute", 0.0625 + 40.0 / 86400, "01:31"},
            {"hours past 99", 5.0, "120:00"},
            {"null", QVariant(), QVariant()},
        };
        // Every case is repeated for each backend, and the backend prefix keeps the row names
        // unique.
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const auto& [name, days, expected] : cases)
                QTest::newRow(qPrintable(prefix + name)) << backend << days << expected;
        });
    }
    void converteNumeroEmHoras() {
        QFETCH(Backend, backend);
        QFETCH(QVariant, days);
        QFETCH(QVariant, expected);
        TestDatabase database(backend);
        Statement statement;
        // The result is cut to its first 10 characters, and every expected value fits in that
        // width; the longest, "120:00", has 6.
        statement.setSql(
            {"SELECT SUBSTR(velta.converte_numero_em_horas(:TEMPO), 1, 10) HORAS", "  FROM DUAL"});
        // A missing day count is bound as a cleared parameter rather than 0, and its expected
        // result is null rather than "00:00".
        if (days.isNull())
            statement.param("TEMPO").clear();
        else
            statement.param("TEMPO").setAsFloat(days.toDouble());
        statement.open();
        QCOMPARE(statement.fieldByName("HORAS").value(), expected);
    }

    // Both backends' wordings are recognised on either backend.
    void mensagemErroWordsTechnicalMessages_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        // Each case pairs a raw message with the expected wording. A message that matches no rule
        // comes back unchanged, line breaks included. Some rules take a detail from the text: the
        // 80 of varchar(80) becomes the field size. A FLAG_ATIVO check names the column ATIVO even
        // when another FLAG_ name appears in the failing row's values.
        const std::vector<std::tuple<const char*, QString, QString>> cases = {
            {"sqlite unique", "UNIQUE constraint failed: VELTA_PEC.DESTINO_ABATE.ID_DESTINO_ABATE",
             duplicateText},
            {"postgres unique",
             "ERROR:  duplicate key value violates unique constraint \"DESTINO_ABATE_pkey\"\n"
             "DETAIL:  Key (\"ID_DESTINO_ABATE\")=(1) already exists.",
             duplicateText},
            {"sqlite foreign key", "FOREIGN KEY constraint failed", relatedText},
            {"postgres row in use",
             "ERROR:  update or delete on table \"DESTINO_ABATE\" violates foreign key "
             "constraint \"fk\" on table \"SIGLA_IDENT_RASTREABILIDADE\"",
             inUseText},
            {"postgres missing parent",
             "ERROR:  insert or update on table \"DESTINO_ABATE_PAIS\" violates foreign key "
             "constraint \"fk\"\nDETAIL:  Key (\"ID_PAIS\")=(9) is not present in table \"PAIS\".",
             missingParentText},
            {"sqlite not null", "NOT NULL constraint failed: VELTA.PAPEL_SENHA.SALT", requiredText},
            {"postgres not null",
             "ERROR:  null value in column \"SALT\" of relation \"PAPEL_SENHA\" violates "
             "not-null constraint",
             requiredText},
            {"sqlite check", "CHECK constraint failed: TIPO_DESTINO IN ('D', 'P')", notAllowedText},
            {"postgres check",
             "ERROR:  new row for relation \"DESTINO_ABATE\" violates check constraint "
             "\"DESTINO_ABATE_TIPO_DESTINO_check\"",
             notAllowedText},
            {"postgres connection lost",
             "server closed the connection unexpectedly\n\tThis probably means the server "
             "terminated abnormally",
             connectionText},
            {"postgres no connection", "no connection to the server", connectionText},
            {"sqlite database gone", "unable to open database file", connectionText},
            {"sqlite missing table", "no such table: VELTA_PEC.NADA", missingObjectText},
            {"sqlite missing sequence", "sequence VELTA_PEC.SQ_NADA does not exist",
             missingObjectText},
            {"postgres missing relation", "ERROR:  relation \"VELTA_PEC.NADA\" does not exist",
             missingObjectText},
            {"postgres missing function",
             "ERROR:  function \"VELTA\".\"NADA\"(unknown) does not exist", missingObjectText},
            {"postgres value too long", "ERROR:  value too long for type character varying(80)",
             "O texto informado passa de 80 caracteres, o tamanho do campo."},
            {"postgres text bound to a number column",
             "ERROR:  column \"ATIVO\" is of type numeric but expression is of type text",
             "O valor informado não é um número."},
            {"named flag check, caught column in the text", "CHECK constraint failed: FLAG_ATIVO",
             "O campo ATIVO aceita somente 1 (sim) ou 0 (não)."},
            {"flag check named in a failing row's values",
             "ERROR:  new row for relation \"DESTINO_ABATE\" violates check constraint "
             "\"FLAG_ATIVO\"\nDETAIL:  Failing row contains (1, FLAG_OUTRO)",
             "O campo ATIVO aceita somente 1 (sim) ou 0 (não)."},
            {"unknown message", "Sequence VELTA_PEC.SQ_X não existe!",
             "Sequence VELTA_PEC.SQ_X não existe!"},
            {"unknown with line breaks", "linha 1\r\nlinha 2", "linha 1\r\nlinha 2"},
        };
        // Every message is tried on every backend, so each backend's routine must recognise the
        // other backend's wording too.
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const auto& [name, message, expected] : cases)
                QTest::newRow(qPrintable(prefix + name)) << backend << message << expected;
        });
    }
    // Only the routine's output is tested here; the messages are literal text, not errors raised
    // by a statement.
    void mensagemErroWordsTechnicalMessages() {
        QFETCH(Backend, backend);
        QFETCH(QString, message);
        QFETCH(QString, expected);
        TestDatabase database(backend);
        QCOMPARE(mensagemErro(message).toString(), expected);
    }

    // What the error window really receives: the backend's own error of a failed statement.
    void mensagemErroWordsRealFailures_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QString>("expected");
        // Some expectations depend on the backend. SQLite reports a bare FOREIGN KEY failure both
        // for a missing parent and for a referenced row, so it gets the general related wording.
        // PostgreSQL's message tells the two cases apart.
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const bool sqlite = backend == Backend::Sqlite;
            // Company 1 is seeded by the test before the failing statement runs, so inserting it
            // again breaks the key.
            QTest::newRow(qPrintable(prefix + "duplicate key"))
                << backend
                << QStringList{"INSERT INTO VELTA_FIS.EMPRESA (CODIGO_EMPRESA)", "VALUES (1)"}
                << duplicateText;
            // Destination 99 does not exist, so the country row has no parent.
            QTest::newRow(qPrintable(prefix + "missing parent"))
                << backend
                << QStringList{"INSERT INTO VELTA_PEC.DESTINO_ABATE_PAIS",
                               "(ID_DESTINO_ABATE_PAIS, ID_DESTINO_ABATE) VALUES (1, 99)"}
                << (sqlite ? relatedText : missingParentText);
            // The test seeds a PARAMETROS row for company 1 before this statement, and deleting
            // every company is expected to fail as a row in use.
            QTest::newRow(qPrintable(prefix + "row in use"))
                << backend << QStringList{"DELETE FROM VELTA_FIS.EMPRESA"}
                << (sqlite ? relatedText : inUseText);
            // SALT is left out of the column list and must not be null.
            QTest::newRow(qPrintable(prefix + "not null"))
                << backend
                << QStringList{"INSERT INTO VELTA.PAPEL_SENHA (ROLE_NAME, HASH)",
                               "VALUES ('X', 'Y')"}
                << requiredText;
            // For a column limited to a list of codes, the expected wording names the column, here
            // TIPO_DESTINO, instead of the generic not-allowed text.
            QTest::newRow(qPrintable(prefix + "code outside its list"))
                << backend
                << QStringList{"INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, "
                               "TIPO_DESTINO) VALUES (1, 'X')"}
                << QString("O código informado no campo TIPO_DESTINO não é um dos códigos "
                           "permitidos.");
            QTest::newRow(qPrintable(prefix + "missing table"))
                << backend << QStringList{"DELETE FROM VELTA_PEC.NAO_EXISTE"} << missingObjectText;
            // NEXTVAL on a sequence that does not exist must fail on both backends and map to the
            // same missing-object wording.
            QTest::newRow(qPrintable(prefix + "missing sequence"))
                << backend << QStringList{"SELECT VELTA_PEC.SQ_NAO_EXISTE.NEXTVAL FROM DUAL"}
                << missingObjectText;
        });
    }
    void mensagemErroWordsRealFailures() {
        QFETCH(Backend, backend);
        QFETCH(QStringList, failing);
        QFETCH(QString, expected);
        TestDatabase database(backend);
        // Company 1 and its parameters row are seeded first. The duplicate-key case needs an
        // existing company, and the row-in-use case needs a row that points at it.
        execute({"INSERT INTO VELTA_FIS.EMPRESA (CODIGO_EMPRESA) VALUES (1)"});
        execute({"INSERT INTO VELTA_PEC.PARAMETROS (CODIGO_EMPRESA) VALUES (1)"});
        const QString error = errorOf(failing);
        // Stops the test if the statement succeeds; otherwise an empty message would be passed on
        // to mensagem_erro.
        QVERIFY2(!error.isEmpty(), "the statement was expected to fail");
        QCOMPARE(mensagemErro(error).toString(), expected);
    }

    void mensagemErroOfNullIsNull_data() { test::addBackendRows(); }
    void mensagemErroOfNullIsNull() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        // A null QString goes in, and the routine's result must be a null value, not an empty
        // text.
        QVERIFY(mensagemErro(QString()).isNull());
    }

    void empresaIsNullUntilSet_data() { test::addBackendRows(); }
    void empresaIsNullUntilSet() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        // The session company starts unset, before any SET_EMPRESA call.
        QVERIFY(scalar({"select VELTA.PKG_VELTA.Get_Empresa EMPRESA from dual"}).isNull());

        Statement set;
        set.setSql({"BEGIN VELTA.PKG_VELTA.SET_EMPRESA(:empresa); END;"});
        set.param("empresa").setAsFloat(7);
        set.execute();
        Statement get;
        get.setSql({"select VELTA.PKG_VELTA.Get_Empresa EMPRESA from dual"});
        get.open();
        QCOMPARE(get.fieldByName("EMPRESA").asInteger(), 7);
        // Closing before reopening makes the next open run the query again, so the 12 is read from
        // the current session state.
        get.close();

        // The same set statement is reused with a new parameter value. Get_Empresa must follow the
        // latest call, not the first one.
        set.param("empresa").setAsFloat(12);
        set.execute();
        get.open();
        QCOMPARE(get.fieldByName("EMPRESA").asInteger(), 12);
    }

    // The company is the session's: another connection to the same database has none.
    void empresaBelongsToTheSession_data() { test::addBackendRows(); }
    void empresaBelongsToTheSession() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        execute({"BEGIN VELTA.PKG_VELTA.SET_EMPRESA(3); END;"});
        // A second named connection with the same connect parameters is a separate session.
        // Get_Empresa on it must be null even though company 3 was set on the first connection.
        db::Database other("Outra_Base");
        other.setParams(database.connectParams());
        // The connection name ties this Statement to the second connection instead of the test
        // database.
        Statement get("Outra_Base");
        get.setSql({"select VELTA.PKG_VELTA.Get_Empresa EMPRESA from dual"});
        get.open();
        QVERIFY(get.fieldByName("EMPRESA").isNull());
    }

    // A company's logo is read for the session's current company.
    void logoOfCurrentCompany_data() { test::addBackendRows(); }
    void logoOfCurrentCompany() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        // The bytes include a zero and 0xff, and the explicit length 5 keeps the embedded zero.
        // The round trip therefore checks that the blob is neither cut at the zero nor changed by
        // text conversion.
        const QByteArray logo("BM\x00\x01\xff", 5);
        Statement insert;
        insert.setSql({"INSERT INTO VELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO)",
                       "VALUES (2, 'Frigorífico Dois', :LOGO)"});
        insert.param("LOGO").setValue(logo);
        insert.execute();
        execute({"BEGIN VELTA.PKG_VELTA.SET_EMPRESA(2); END;"});
        // GET_EMPRESA is used inside the WHERE clause, so the routine must work as a plain
        // expression in a query.
        QCOMPARE(scalar({"SELECT LOGOTIPO FROM VELTA_FIS.EMPRESA",
                         " WHERE CODIGO_EMPRESA = VELTA.PKG_VELTA.GET_EMPRESA"})
                     .toByteArray(),
                 logo);
    }

    // Each row gives the SELECT that feeds an INSERT, and an empty string means no row is
    // inserted. The getters read only the row whose USUARIO is the session user; for any other
    // user all three flags are null.
    void permissionFlags_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QVariantList>("expected");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "no row"))
                << backend << "" << QVariantList{{}, {}, {}};
            // USER is the session user, so this row applies. Its NULL NO_UPDATE stays null, while
            // NO_DELETE reads as 0.
            QTest::newRow(qPrintable(prefix + "row of the session user"))
                << backend << "SELECT USER, 1, NULL, 0 FROM DUAL" << QVariantList{1, QVariant(), 0};
            QTest::newRow(qPrintable(prefix + "row of another user"))
                << backend << "SELECT 'OUTRO_USUARIO', 1, 1, 1 FROM DUAL"
                << QVariantList{{}, {}, {}};
        });
    }
    void permissionFlags() {
        QFETCH(Backend, backend);
        QFETCH(QString, rows);
        QFETCH(QVariantList, expected);
        TestDatabase database(backend);
        // The rows text is appended to the column list, making an INSERT ... SELECT.
        if (!rows.isEmpty())
            execute(
                {"INSERT INTO VELTA.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE)",
                 rows});
        Statement read;
        read.setSql({"select velta.pkg_velta.get_NO_INSERT NO_INSERT,",
                     "       velta.pkg_velta.get_NO_UPDATE NO_UPDATE,",
                     "       velta.pkg_velta.get_NO_DELETE NO_DELETE from dual"});
        read.open();
        const QStringList names = {"NO_INSERT", "NO_UPDATE", "NO_DELETE"};
        for (int i = 0; i < names.size(); ++i) {
            const db::FieldValue field = read.fieldByName(names[i]);
            // Null-ness is compared first. The integer is compared only when a value is present,
            // since a null field has no integer to check.
            QCOMPARE(field.isNull(), expected[i].isNull());
            if (!field.isNull())
                QCOMPARE(field.asInteger(), expected[i].toLongLong());
        }
    }

    // Only the role name is matched without regard to case; the password must match exactly, case
    // included. An unknown role gets the same invalid-password message as a wrong password, with
    // the role name as written in the statement.
    void setRoleChecksThePassword_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("error");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "right password"))
                << backend << "SET ROLE VELTA_USER IDENTIFIED BY SENHA2024X9"
                << "";
            QTest::newRow(qPrintable(prefix + "role name in lower case"))
                << backend << "set role velta_user identified by SENHA2024X9"
                << "";
            QTest::newRow(qPrintable(prefix + "wrong password"))
                << backend << "SET ROLE VELTA_USER IDENTIFIED BY SENHA2024X8"
                << "Senha inválida para o papel VELTA_USER";
            QTest::newRow(qPrintable(prefix + "password of another case"))
                << backend << "SET ROLE VELTA_USER IDENTIFIED BY senha2024x9"
                << "Senha inválida para o papel VELTA_USER";
            QTest::newRow(qPrintable(prefix + "unknown role"))
                << backend << "SET ROLE OUTRO_PAPEL IDENTIFIED BY SENHA2024X9"
                << "Senha inválida para o papel OUTRO_PAPEL";
        });
    }
    void setRoleChecksThePassword() {
        QFETCH(Backend, backend);
        QFETCH(QString, statement);
        QFETCH(QString, error);
        TestDatabase database(backend);
        // The role is stored in upper case with a fixed salt, so the lower-case statement passes
        // only if the role name is matched without regard to case.
        storeRolePassword("VELTA_USER", "a1b2c3d4", "SENHA2024X9");
        QString raised;
        try {
            execute({statement});
        } catch (const db::Error& e) {
            raised = e.message();
        }
        // An empty expected error means the statement must succeed. Otherwise the raised message
        // need only contain the wording, so the backend may add text around it.
        if (error.isEmpty())
            QVERIFY2(raised.isEmpty(), qPrintable(raised));
        else
            QVERIFY2(raised.contains(error), qPrintable(raised));
    }

    // The connect sequence of the database module, as it runs after connecting by itself.
    void connectSequenceRuns_data() { test::addBackendRows(); }
    void connectSequenceRuns() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        // Each step must succeed in turn, because execute throws on failure: the role is set
        // first, then the NLS settings, then the company.
        storeRolePassword("VELTA_USER", "sal", "ROLEPASSWORD123");
        execute({"SET ROLE VELTA_USER IDENTIFIED BY ROLEPASSWORD123"});
        execute({"BEGIN VELTA.SET_NLS_PARAMETERS; END;"});
        Statement set;
        set.setSql({"BEGIN VELTA.PKG_VELTA.SET_EMPRESA(:empresa); END;"});
        set.param("empresa").setAsFloat(1);
        set.execute();
        // The company set last in the sequence must be readable in the same session.
        QCOMPARE(scalar({"select VELTA.PKG_VELTA.Get_Empresa EMPRESA from dual"}).toInt(), 1);
    }

    // The error window's accounting path: record, show, then reset and empty.
    void inconsistenciesAreRecordedThenReset_data() { test::addBackendRows(); }
    void inconsistenciesAreRecordedThenReset() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        // The 31-character phrase repeated 20 times gives 620 characters. That is longer than the
        // 250 characters kept by the report's substr, so the full column and the alias can be told
        // apart.
        const QString longText = QString("Conta contábil não encontrada. ").repeated(20);
        // Key 2 is added before key 1. The report orders only by date and species, which do not
        // fix the order of the two rows, so the keys are sorted before they are compared.
        addPendingInconsistency(2, longText);
        addPendingInconsistency(1, "Centro de custo inativo");

        // grava_inconsistencia copies the pending rows into INCONSISTENCIA_CONTABILIZACAO, which
        // the report then reads.
        execute({"BEGIN", "  VELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;", "END;"});
        Statement report;
        report.setSql({"select i.*,", "       substr(i.descricao_erro, 1, 250) descricao",
                       "  from velta_fis.inconsistencia_contabilizacao i", "order by i.data,",
                       "         i.especie", " "});
        report.open();
        QList<qlonglong> keys;
        for (; !report.eof(); report.next()) {
            keys << report.fieldByName("CHAVE").asInteger();
            QCOMPARE(report.fieldByName("CODIGO_EMPRESA").asInteger(), 1);
            QCOMPARE(report.fieldByName("DOCUMENTO").asString(), QString("000123"));
            // Only the long description is checked in full: DESCRICAO_ERRO must keep all 620
            // characters, and the DESCRICAO alias must hold the first 250.
            if (keys.last() == 2) {
                QCOMPARE(report.fieldByName("DESCRICAO_ERRO").asString(), longText);
                QCOMPARE(report.fieldByName("DESCRICAO").asString(), longText.left(250));
            }
        }
        std::sort(keys.begin(), keys.end());
        QCOMPARE(keys, (QList<qlonglong>{1, 2}));
        report.close();

        // This is the reset the error window runs. After it, a second grava_inconsistencia must
        // add nothing, so the pending rows must no longer be there to copy.
        execute({"BEGIN", "  VELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;",
                 "  DELETE VELTA_FIS.INCONSISTENCIA_CONTABILIZACAO;", "END;"});
        execute({"BEGIN", "  VELTA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;", "END;"});
        // Reopening the closed statement runs the report again on the emptied table.
        report.open();
        QVERIFY(report.eof());
    }
};

QTEST_MAIN(TestRoutines)
#include "tst_routines.moc"
