// The change log of the control point 1 codes: the database writes one VELTA.PARAMETRO_LOG
// row per changed column, keyed so that the change log report finds an origin's rows by
// the text of CHAVE_TABELA from its 24th character.
#include <QTest>

#include "platform/db/Statement.h"
#include "support/TestDatabase.h"

using db::Backend;
using db::Statement;
using test::TestDatabase;

namespace {

// One VELTA.PARAMETRO_LOG row as logOf reads it: the column named in the log, its value before and
// after the change, and the user and time the database recorded.
struct LogRow {
    QString campo;
    QString anterior;
    QString atual;
    QString usuario;
    QDateTime data;
};

// Inserts a DESTINO_ABATE row of type P with the given key, so that code rows can name it in
// ID_DESTINO_PROCEDENCIA; each test calls it before insertCodes.
void insertOrigin(double id) {
    Statement insert;
    insert.setSql(
        {"INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, TIPO_DESTINO, "
         "ATIVO)",
         "VALUES (:ID, 'P', 'P', 1)"});
    insert.param("ID").setAsFloat(id);
    insert.execute();
}

// The three codes of an origin, written as the code generation of the register writes them.
void insertCodes(double origin) {
    // Each code goes in with SIGLA and IDENTIFICACAO_SIGLA equal, so one insert writes two log
    // rows, one per column, and the three codes of an origin write six, as newCodesAreLogged
    // expects.
    for (const char* code : {"NR", "SB", "SB-EX"}) {
        Statement insert;
        // The key comes from the sequence, so codes of several origins can be inserted in one test
        // without their keys clashing.
        insert.setSql({"INSERT INTO VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE",
                       "(ID_SIGLA_IDENT_RASTREABILIDADE, ID_DESTINO_PROCEDENCIA, SIGLA, "
                       "IDENTIFICACAO_SIGLA)",
                       "VALUES (VELTA_PEC.SQ_SIGLA_IDENT_RASTREABILIDADE.NEXTVAL, :ID, :SIGLA, "
                       ":SIGLA)"});
        insert.param("ID").setAsFloat(origin);
        insert.param("SIGLA").setAsString(code);
        insert.execute();
    }
}

// Changes one column of the code row picked by origin and SIGLA; the column name is placed in the
// SQL text, while the value, the origin and the code are bound. When no row matches, nothing
// changes and nothing is logged.
void updateCode(double origin, const QString& code, const QString& column, const QString& value) {
    Statement update;
    update.setSql({"UPDATE VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE SET " + column + " = :VALOR",
                   " WHERE ID_DESTINO_PROCEDENCIA = :ID AND SIGLA = :SIGLA"});
    update.param("VALOR").setAsString(value);
    update.param("ID").setAsFloat(origin);
    update.param("SIGLA").setAsString(code);
    update.execute();
}

// Deletes one code of an origin; changedColumnsAreLogged expects this to log each column with an
// empty new value.
void deleteCode(double origin, const QString& code) {
    Statement remove;
    remove.setSql({"DELETE FROM VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE",
                   " WHERE ID_DESTINO_PROCEDENCIA = :ID AND SIGLA = :SIGLA"});
    remove.param("ID").setAsFloat(origin);
    remove.param("SIGLA").setAsString(code);
    remove.execute();
}

// The origin's log rows, selected by the key as the change log report selects them.
QList<LogRow> logOf(const QString& key) {
    Statement read;
    // ORDER BY ID_PARAMETRO_LOG gives the rows in the order the tests compare them, one insert or
    // change after another.
    read.setSql({"SELECT NOME_CAMPO, VALOR_ANTERIOR, VALOR_ATUAL, USUARIO, DATA_ALTERACAO",
                 "  FROM VELTA.PARAMETRO_LOG",
                 " WHERE NOME_TABELA = 'VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE'",
                 "   AND SUBSTR(CHAVE_TABELA, 24) = :CHAVE", " ORDER BY ID_PARAMETRO_LOG"});
    read.param("CHAVE").setAsString(key);
    read.open();
    QList<LogRow> rows;
    for (; !read.eof(); read.next())
        rows.append({read.fieldByName("NOME_CAMPO").asString(),
                     read.fieldByName("VALOR_ANTERIOR").asString(),
                     read.fieldByName("VALOR_ATUAL").asString(),
                     read.fieldByName("USUARIO").asString(),
                     read.fieldByName("DATA_ALTERACAO").asDateTime()});
    return rows;
}

// The name the database gives the session user; every log row must carry it in USUARIO.
QString sessionUser() {
    Statement read;
    read.setSql({"select user \"USER\" from dual"});
    read.open();
    return read.fieldByName("USER").asString();
}

// Writes each row as "COLUMN: before -> after". An empty side shows as nothing, so the log of an
// insert reads "SIGLA:  -> NR", with two spaces.
QStringList describe(const QList<LogRow>& rows) {
    QStringList texts;
    for (const LogRow& row : rows)
        texts << row.campo + ": " + row.anterior + " -> " + row.atual;
    return texts;
}

}  // namespace

class TestChangeLog : public QObject {
    Q_OBJECT

private slots:
    // One data row per backend; each test body takes it with QFETCH(Backend, backend).
    void newCodesAreLogged_data() { test::addBackendRows(); }
    void newCodesAreLogged() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertOrigin(12);
        // The lower bound is set two seconds before the codes go in, so a log time kept to whole
        // seconds still passes. The upper bound allows two seconds after the read.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
        insertCodes(12);

        const QList<LogRow> rows = logOf("12");
        QCOMPARE(describe(rows),
                 (QStringList{"SIGLA:  -> NR", "IDENTIFICACAO_SIGLA:  -> NR", "SIGLA:  -> SB",
                              "IDENTIFICACAO_SIGLA:  -> SB", "SIGLA:  -> SB-EX",
                              "IDENTIFICACAO_SIGLA:  -> SB-EX"}));
        const QString user = sessionUser();
        QVERIFY(!user.isEmpty());
        for (const LogRow& row : rows) {
            QCOMPARE(row.usuario, user);
            QVERIFY(row.data >= before);
            QVERIFY(row.data <= QDateTime::currentDateTime().addSecs(2));
        }
    }

    void changedColumnsAreLogged_data() { test::addBackendRows(); }
    void changedColumnsAreLogged() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertOrigin(12);
        insertCodes(12);
        // The six rows the inserts wrote are skipped, so that only the rows added by the changes
        // below are compared.
        const qsizetype inserted = logOf("12").size();

        updateCode(12, "SB", "IDENTIFICACAO_SIGLA", "SISBOV-7");
        updateCode(12, "NR", "IDENTIFICACAO_SIGLA", "NR");             // unchanged: nothing logged
        updateCode(12, "SISBOV-7", "IDENTIFICACAO_SIGLA", "ignored");  // no such row
        deleteCode(12, "NR");
        updateCode(12, "SB-EX", "SIGLA", "NR");  // to a code the origin no longer has

        // Four rows expected. The deletion of NR logs both of its columns with an empty new value.
        // Changing SIGLA from SB-EX to NR logs only SIGLA, because IDENTIFICACAO_SIGLA is not
        // touched. The unchanged update and the update of a missing row log nothing.
        QCOMPARE(describe(logOf("12").mid(inserted)),
                 (QStringList{"IDENTIFICACAO_SIGLA: SB -> SISBOV-7", "SIGLA: NR -> ",
                              "IDENTIFICACAO_SIGLA: NR -> ", "SIGLA: SB-EX -> NR"}));
    }

    // The report compares the whole text from the 24th character: key 12 is not key 123.
    void keyFromTheTwentyFourthCharacterIsTheOrigin_data() { test::addBackendRows(); }
    void keyFromTheTwentyFourthCharacterIsTheOrigin() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        // The keys share digits: 12 ends in 2, and 12 begins 123.
        for (double origin : {12.0, 123.0, 2.0}) {
            insertOrigin(origin);
            insertCodes(origin);
        }
        // Only origin 123 gets a seventh row. Origin 12 keeping six shows that key 12 does not
        // catch 123's rows by their prefix.
        updateCode(123, "NR", "IDENTIFICACAO_SIGLA", "NR-123");

        QCOMPARE(logOf("12").size(), 6);
        QCOMPARE(logOf("2").size(), 6);
        QCOMPARE(logOf("123").size(), 7);
        // Key 1 finds nothing, although 1 begins both 12 and 123.
        QCOMPARE(logOf("1").size(), 0);
    }
};

QTEST_MAIN(TestChangeLog)
#include "tst_change_log.moc"
