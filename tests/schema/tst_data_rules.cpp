// What the register's tables accept, alike on both databases: texts within their width,
// numbers within their digits and rounded to their decimals, flags 0 or 1, codes from their
// lists, an origin once per destination, and no deletion of an origin that has control point
// codes. A refused change leaves the rows as they were and reaches the user in words.
#include <QTest>

#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "support/RegisterRows.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::execute;
using test::scalar;
using test::TestDatabase;

namespace {

// The words the user gets, after pkg_erro.mensagem_erro, for an 80-character column given more.
// SIGLA is refused at 81 characters.
const QString tooLong80 = "O texto informado passa de 80 caracteres, o tamanho do campo.";
const QString tooManyDigits = "O número informado tem algarismos demais para o campo.";
const QString notANumber = "O valor informado não é um número.";

// The expected words for a flag column holding anything other than 0 or 1; they name the column.
QString flagOnly(const QString& column) {
    return "O campo " + column + " aceita somente 1 (sim) ou 0 (não).";
}

// The expected words for a code column given a code that is not in its list; they name the column.
QString codeNotListed(const QString& column) {
    return "O código informado no campo " + column + " não é um dos códigos permitidos.";
}

// Destination 1, with origin 2 and one row of each relation table of an origin.
void insertRegister() {
    test::insertDestinationWithOrigin();
    // A carcass class row, key 40, on row 2, the origin. The chileRule target below changes this
    // row.
    execute({"INSERT INTO VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA",
             "(ID_DESTINO_ABATE_CLASS_CARCACA, ID_DESTINO_ABATE, SEXO, PESO_INICIAL)",
             "VALUES (40, 2, 'F', 100)"});
}

// The statement that changes one column of one row of the register, its key fixed.
struct Target {
    // table and key are placed as text into the SQL that update and stored build; id is the key
    // value of the row to change.
    const char* table;
    const char* key;
    int id;
};

// One target per table. The refused-value and rounding rows change these rows, and their keys must
// be those of rows that insertRegister leaves in place.
const Target destination{"VELTA_PEC.DESTINO_ABATE", "ID_DESTINO_ABATE", 1};
const Target originRow{"VELTA_PEC.DESTINO_ABATE_PROCEDENCIA", "ID_DESTINO_ABATE_PROCEDENCIA", 10};
const Target code{"VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE", "ID_SIGLA_IDENT_RASTREABILIDADE", 20};
const Target chileRule{"VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA", "ID_DESTINO_ABATE_CLASS_CARCACA",
                       40};

// For destination and SIGLA, this returns "UPDATE VELTA_PEC.DESTINO_ABATE SET SIGLA = :VALOR" and
// "WHERE ID_DESTINO_ABATE = 1"; only the value is bound.
QStringList update(const Target& target, const QString& column) {
    return {QString("UPDATE %1 SET %2 = :VALOR").arg(target.table, column),
            QString("WHERE %1 = %2").arg(target.key).arg(target.id)};
}

// Reads the target column back. refusedValues reads it before and after a refused update to show
// the row was left as it was.
QVariant stored(const Target& target, const QString& column) {
    return scalar(QString("SELECT %1 FROM %2 WHERE %3 = %4")
                      .arg(column, target.table, target.key)
                      .arg(target.id));
}

// The default condition "1 = 1" counts every row of the table.
int count(const QString& table, const QString& where = "1 = 1") {
    return scalar("SELECT COUNT(*) FROM " + table + " WHERE " + where).toInt();
}

// The error of a statement that was expected to fail; empty when it did not.
QString errorOf(const QStringList& sql, const QVariantMap& params = {}) {
    try {
        execute(sql, params);
    } catch (const db::Error& failure) {
        return failure.message();
    }
    return QString();
}

// Passes the raw database error through velta.pkg_erro.mensagem_erro, so the tests compare the
// same words on both backends rather than each backend's own error text.
QString mensagemErro(const QString& message) {
    db::Statement statement;
    statement.setSql({"select velta.pkg_erro.mensagem_erro(:1) mensagem from dual"});
    statement.param("1").setAsString(message);
    statement.open();
    return statement.fieldByName("mensagem").asString();
}

}  // namespace

// Lets Target be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Target)

class TestDataRules : public QObject {
    Q_OBJECT

private slots:
    void refusedValues_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        // The lambda runs once per backend; the prefix goes before each row name, so the names of
        // the two backends stay distinct.
        test::forEachBackend([](Backend backend, const QString& prefix) {
            // Adds one data row. backend and prefix are taken by reference from the enclosing
            // call.
            const auto row = [&](const char* name, const Target& target, const char* column,
                                 const QVariant& value, const QString& expected) {
                QTest::newRow(qPrintable(prefix + name))
                    << backend << target << QString(column) << value << expected;
            };
            row("text one past its width", destination, "SIGLA", QString(81, 'S'), tooLong80);
            // The same width message for 81 copies of a letter outside ASCII.
            row("width counts characters", destination, "SIGLA", QString(81, u'Ç'), tooLong80);
            row("integer with too many digits", destination, "MES_MAXIMO_CRONOLOGIA", 12345,
                tooManyDigits);
            // 1000.0 needs one digit more before the point than LIMITE_PH holds. 999.999 fits as
            // written but rounds to 1000.00, which does not, while 999.994 rounds to 999.99 and is
            // accepted below.
            row("decimal with too many digits", destination, "LIMITE_PH", 1000.0, tooManyDigits);
            row("decimal that rounds past its digits", destination, "LIMITE_PH", 999.999,
                tooManyDigits);
            row("text in a number column", destination, "QUANTIDADE_TEMPO", QString("doze"),
                notANumber);
            row("flag 7", destination, "ATIVO", 7, flagOnly("ATIVO"));
            row("flag -1", destination, "MERCADO_INTERNO", -1, flagOnly("MERCADO_INTERNO"));
            row("flag of an origin row", originRow, "PERMITIR", 2, flagOnly("PERMITIR"));
            row("type outside its list", destination, "TIPO_DESTINO", QString("X"),
                codeNotListed("TIPO_DESTINO"));
            row("chronology form outside its list", destination, "FORMA_CLASSIFICACAO_CRONOLOGIA",
                QString("X"), codeNotListed("FORMA_CLASSIFICACAO_CRONOLOGIA"));
            // Lower-case "s" is refused, so the list of codes is matched case by case.
            row("traceability model in lower case", destination, "MODELO_RASTREABILIDADE",
                QString("s"), codeNotListed("MODELO_RASTREABILIDADE"));
            row("control point code outside its list", code, "SIGLA", QString("SX"),
                codeNotListed("SIGLA"));
            row("sex outside its list", chileRule, "SEXO", QString("M"), codeNotListed("SEXO"));
            row("Chile category outside its list", chileRule, "CLASSIFICACAO_PESO", QString("A"),
                codeNotListed("CLASSIFICACAO_PESO"));
        });
    }
    // Runs the update with the row's value bound to VALOR, then checks three things: it failed,
    // its words match the expected text, and the stored value is still what it was.
    void refusedValues() {
        QFETCH(Backend, backend);
        QFETCH(Target, target);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        TestDatabase database(backend);
        insertRegister();
        const QVariant before = stored(target, column);
        const QString error = errorOf(update(target, column), {{"VALOR", value}});
        QVERIFY2(!error.isEmpty(), "the value was expected to be refused");
        QCOMPARE(mensagemErro(error), expected);
        QCOMPARE(stored(target, column), before);
    }

    // A number keeps the decimals its column declares, rounded half away from zero.
    void acceptedValuesAreRounded_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<double>("expected");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name, const Target& target, const char* column,
                                 const QVariant& value, double expected) {
                QTest::newRow(qPrintable(prefix + name))
                    << backend << target << QString(column) << value << expected;
            };
            // Worked cases: 6.456 becomes 6.46. The text "5.444" is taken as a number and becomes
            // 5.44. 12.5 months become 13, half away from zero. A flag of 0.4 rounds to 0 and is
            // accepted.
            row("pH to two decimals", destination, "LIMITE_PH", 6.456, 6.46);
            row("pH as text", destination, "MINIMO_PH", QString("5.444"), 5.44);
            row("kilograms to three decimals", destination, "QTDE_MAXIMA_KG_LOTE", 1.23456, 1.235);
            row("months to whole months", destination, "MES_MAXIMO_CRONOLOGIA", 12.5, 13.0);
            row("flag 0.4 is 0", destination, "ATIVO", 0.4, 0.0);
            row("weight band to two decimals", chileRule, "PESO_INICIAL", 180.125, 180.13);
            row("largest pH", destination, "LIMITE_PH", 999.994, 999.99);
        });
    }
    void acceptedValuesAreRounded() {
        QFETCH(Backend, backend);
        QFETCH(Target, target);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(double, expected);
        TestDatabase database(backend);
        insertRegister();
        // Any refusal throws here and fails the row.
        execute(update(target, column), {{"VALOR", value}});
        QCOMPARE(stored(target, column).toDouble(), expected);
    }

    // Inserted rows are rounded as changed ones are.
    void insertedValuesAreRounded_data() { test::addBackendRows(); }
    void insertedValuesAreRounded() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        // 7.005 is stored as 7.01 and ATIVO 1.2 as 1, the same rounding that updates get.
        execute({"INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, LIMITE_PH, ATIVO)",
                 "VALUES (1, :PH, :ATIVO)"},
                {{"PH", 7.005}, {"ATIVO", 1.2}});
        QCOMPARE(stored(destination, "LIMITE_PH").toDouble(), 7.01);
        QCOMPARE(stored(destination, "ATIVO").toDouble(), 1.0);
    }

    // Deleting an origin that has control point codes is refused as a whole: the origin, its
    // codes and their change log stay.
    void originWithCodesIsNotDeleted_data() { test::addBackendRows(); }
    void originWithCodesIsNotDeleted() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertRegister();
        // Removes the relation rows that name origin 2, so that only its codes can hold the delete
        // back.
        execute("DELETE VELTA_PEC.DESTINO_ABATE_PROCEDENCIA WHERE ID_DESTINO_PROCEDENCIA = 2");
        // Changes every code row, so the change log has rows whose count must survive the refused
        // delete.
        execute("UPDATE VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE SET IDENTIFICACAO_SIGLA = 'NR 2'");
        const int logRows = count("VELTA.PARAMETRO_LOG");
        QVERIFY(logRows > 0);
        // The key is bound as the number 2.0, the origin's key.
        const QString error = errorOf({"DELETE /*PRG#7731*/ FROM VELTA_PEC.DESTINO_ABATE",
                                       "WHERE ID_DESTINO_ABATE = :OLD_ID_DESTINO_ABATE"},
                                      {{"OLD_ID_DESTINO_ABATE", 2.0}});
        QVERIFY2(!error.isEmpty(), "the origin was expected to stay");
        QCOMPARE(mensagemErro(error),
                 QString("A procedência tem siglas de rastreabilidade e não pode ser excluída; "
                         "desative-a."));
        QCOMPARE(count("VELTA_PEC.DESTINO_ABATE", "ID_DESTINO_ABATE = 2"), 1);
        // The code row, the carcass class row and the log rows are all still there after the
        // refusal.
        QCOMPARE(count("VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE"), 1);
        QCOMPARE(count("VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA"), 1);
        QCOMPARE(count("VELTA.PARAMETRO_LOG"), logRows);
    }

    // An origin without codes is deleted as before.
    void originWithoutCodesIsDeleted_data() { test::addBackendRows(); }
    void originWithoutCodesIsDeleted() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertRegister();
        // Relations and codes of origin 2 go first; after that, the origin itself is deleted
        // without error.
        execute("DELETE VELTA_PEC.DESTINO_ABATE_PROCEDENCIA WHERE ID_DESTINO_PROCEDENCIA = 2");
        execute("DELETE VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE WHERE ID_DESTINO_PROCEDENCIA = 2");
        execute("DELETE FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = 2");
        QCOMPARE(count("VELTA_PEC.DESTINO_ABATE", "ID_DESTINO_ABATE = 2"), 0);
    }

    // A destination names an origin once, whatever the key of the second row.
    void originIsListedOncePerDestination_data() { test::addBackendRows(); }
    void originIsListedOncePerDestination() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertRegister();
        // A second relation with a new key, 11, for the same pair, destination 1 and origin 2.
        const QString error = errorOf(
            {"INSERT INTO VELTA_PEC.DESTINO_ABATE_PROCEDENCIA",
             "(ID_DESTINO_ABATE_PROCEDENCIA, ID_DESTINO_ABATE, ID_DESTINO_PROCEDENCIA, PERMITIR)",
             "VALUES (11, 1, 2, 0)"});
        QVERIFY2(!error.isEmpty(), "the second row was expected to be refused");
        QCOMPARE(mensagemErro(error), QString("A procedência já está na lista deste destino."));
        QCOMPARE(count("VELTA_PEC.DESTINO_ABATE_PROCEDENCIA"), 1);
        // Key 11, refused above, is accepted for another pair: destination 2, origin 1. So the
        // refusal came from the pair, not from the key.
        execute({"INSERT INTO VELTA_PEC.DESTINO_ABATE_PROCEDENCIA",
                 "(ID_DESTINO_ABATE_PROCEDENCIA, ID_DESTINO_ABATE, ID_DESTINO_PROCEDENCIA)",
                 "VALUES (11, 2, 1)"});
        QCOMPARE(count("VELTA_PEC.DESTINO_ABATE_PROCEDENCIA"), 2);
    }
};

QTEST_MAIN(TestDataRules)
#include "tst_data_rules.moc"
