// The shared routines: the database questions on each backend, with the edge cases callers
// rely on, and the three helpers that touch no database.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

#include "host/U_Rotinas.h"
#include "platform/db/Error.h"
#include "platform/db/MemTable.h"
#include "platform/db/Statement.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbRadioGroup.h"
#include "support/Pictures.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::execute;
using test::scalar;
using test::TestDatabase;

namespace {

// The 24 by 16 size is the one the logo row of logotipoEmpresa_data expects back.
QByteArray pngLogo() {
    return test::pngPicture(QSize(24, 16));
}

// Companies 1 (with a logo), 2 (without one) and 3 (with a broken picture); layouts 10
// (active) and 11 (inactive); company parameters of company 1 with a null column.
class RoutinesDatabase {
public:
    // The member initializer builds the database before the body's inserts run against it.
    explicit RoutinesDatabase(Backend backend) : database_(backend) {
        const QStringList company{
            "INSERT INTO VELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, "
            "LOGOTIPO)",
            "VALUES (:codigo, :razao, :logo)"};
        execute(company,
                {{"codigo", 1}, {"razao", "Frigorífico Água Clara S.A."}, {"logo", pngLogo()}});
        execute(company, {{"codigo", 2}, {"razao", "Filial Sem Logotipo"}, {"logo", QVariant()}});
        // Company 3 holds bytes that are no image, so its logo must load as a null image rather
        // than fail.
        execute(
            company,
            {{"codigo", 3}, {"razao", "Logotipo Ilegível"}, {"logo", QByteArray("not a picture")}});
        const QStringList layout{
            "INSERT INTO VELTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO)",
            "VALUES (:id, :descricao, :ativo)"};
        // ATIVO is 1 on layout 10 and 0 on layout 11; layoutExportacaoAtivo, buscaCampo and
        // buscaRegistro all test against these two rows.
        execute(layout, {{"id", 10}, {"descricao", "Etiqueta ativa"}, {"ativo", 1}});
        execute(layout, {{"id", 11}, {"descricao", "Etiqueta inativa"}, {"ativo", 0}});
        // The NULL column is what buscaRegistro expects back as an empty text.
        execute(
            {"INSERT INTO VELTA_PEC.PARAMETROS (CODIGO_EMPRESA, "
             "LOCAL_IMP_ETQ_RASTREABILIDADE, MODO_CLASSIFICACAO_FINAL)",
             "VALUES (1, 2, NULL)"});
    }

    // Takes a double for the company, though sessionQuestions expects EmpresaCorrente to give it
    // back as a qlonglong.
    void setCompany(double code) {
        execute("BEGIN VELTA.PKG_VELTA.SET_EMPRESA(:empresa); END;", {{"empresa", code}});
    }

    // n_value holds the order; leParametrosSessao expects the texts read back sorted by it, not by
    // name.
    void addHandOver(const QString& name, const QString& value, int order) {
        execute({"INSERT INTO velta.velta_session (name, c_value, n_value)",
                 "VALUES (:name, :c_value, :n_value)"},
                {{"name", name}, {"c_value", value}, {"n_value", order}});
    }

    // Sorted by name so the remaining rows compare with a fixed list whatever order the backend
    // keeps them in.
    QStringList sessionNames() {
        db::Statement statement;
        statement.setSql({"SELECT name FROM velta.velta_session ORDER BY name"});
        QStringList names;
        for (statement.open(); !statement.eof(); statement.next())
            names << statement.field(0).asString();
        return names;
    }

    // Makes every delete of hand-over rows fail.
    void refuseSessionDeletes() {
        // SQLite aborts a delete from a trigger body directly; the other branch needs a plpgsql
        // function and a per-row trigger that calls it.
        if (database_.backend() == Backend::Sqlite) {
            database_.connection().exec(
                "CREATE TRIGGER NO_DELETE BEFORE DELETE ON \"VELTA.VELTA_SESSION\" "
                "BEGIN SELECT RAISE(ABORT, 'hand-over rows are locked'); END");
            return;
        }
        database_.connection().exec(
            "CREATE FUNCTION no_delete() RETURNS trigger LANGUAGE plpgsql AS "
            "$$ BEGIN RAISE EXCEPTION 'hand-over rows are locked'; END $$;"
            "CREATE TRIGGER no_delete BEFORE DELETE ON \"VELTA\".\"VELTA_SESSION_ROWS\" "
            "FOR EACH ROW EXECUTE FUNCTION no_delete()");
    }

private:
    // Each test builds its own RoutinesDatabase, so rows one test inserts never reach another.
    TestDatabase database_;
};

using DataSetAction = std::function<void(db::MemTable&)>;

}  // namespace

// QTest data columns need a registered metatype, so a std::function column only works with this
// declaration.
Q_DECLARE_METATYPE(DataSetAction)

class TestRotinas : public QObject {
    Q_OBJECT

private slots:
    void nomeRazaoEmpresa_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<double>("code");
        QTest::addColumn<QString>("expected");
        // forEachBackend calls the lambda once per backend, and the prefix keeps the row names
        // distinct across backends.
        test::forEachBackend([](Backend backend, const QString& prefix) {
            // Expects the whole name in upper case, accented letters included.
            QTest::newRow(qPrintable(prefix + "accented name in upper case"))
                << backend << 1.0 << "FRIGORÍFICO ÁGUA CLARA S.A.";
            // An unknown company gives an empty name, while zero and negative codes stand for all
            // companies.
            QTest::newRow(qPrintable(prefix + "no such company")) << backend << 99.0 << "";
            QTest::newRow(qPrintable(prefix + "zero")) << backend << 0.0 << "<Todas>";
            QTest::newRow(qPrintable(prefix + "negative")) << backend << -4.0 << "<Todas>";
        });
    }
    void nomeRazaoEmpresa() {
        QFETCH(Backend, backend);
        QFETCH(double, code);
        QFETCH(QString, expected);
        RoutinesDatabase database(backend);
        QCOMPARE(NomeRazaoEmpresa(code), expected);
    }

    // With no database registered at all, any statement would fail.
    void nomeRazaoEmpresaOfAllCompaniesAsksNoDatabase() {
        // No RoutinesDatabase exists in this test, so no connection named Data_Base is registered;
        // only code 1 needs a query and so only it throws.
        QVERIFY(!db::Database::find("Data_Base"));
        QCOMPARE(NomeRazaoEmpresa(0), QString("<Todas>"));
        QCOMPARE(NomeRazaoEmpresa(-1), QString("<Todas>"));
        QVERIFY_THROWS_EXCEPTION(db::Error, NomeRazaoEmpresa(1));
    }

    void logotipoEmpresa_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QVariant>("company");
        QTest::addColumn<QSize>("expected");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "logo")) << backend << QVariant(1.0) << QSize(24, 16);
            QTest::newRow(qPrintable(prefix + "null logo")) << backend << QVariant(2.0) << QSize();
            QTest::newRow(qPrintable(prefix + "broken picture"))
                << backend << QVariant(3.0) << QSize();
            QTest::newRow(qPrintable(prefix + "no such company"))
                << backend << QVariant(9.0) << QSize();
            // An invalid QVariant means setCompany is never called, leaving no current company.
            QTest::newRow(qPrintable(prefix + "no current company"))
                << backend << QVariant() << QSize();
        });
    }
    void logotipoEmpresa() {
        QFETCH(Backend, backend);
        QFETCH(QVariant, company);
        QFETCH(QSize, expected);
        RoutinesDatabase database(backend);
        if (company.isValid())
            database.setCompany(company.toDouble());
        const QImage logo = LogotipoEmpresa();
        // A null image is expected exactly when the row's size is the invalid QSize().
        QCOMPARE(logo.isNull(), !expected.isValid());
        if (expected.isValid())
            QCOMPARE(logo.size(), expected);
    }

    // Unlike NomeRazaoEmpresa(1) above, a missing database here gives a null image instead of an
    // exception.
    void logotipoEmpresaWithoutDatabaseGivesNothing() { QVERIFY(LogotipoEmpresa().isNull()); }

    void sessionQuestions_data() { test::addBackendRows(); }
    void sessionQuestions() {
        QFETCH(Backend, backend);
        RoutinesDatabase database(backend);
        database.setCompany(3);
        // The company was set as the double 3 but must come back as the integer 3.
        QCOMPARE(EmpresaCorrente(), QVariant(qlonglong(3)));
        QCOMPARE(UsuarioBanco(), scalar("select user from dual").toString());
        QVERIFY(!UsuarioBanco().isEmpty());
        const QDateTime server = DataHoraServidor();
        QVERIFY(server.isValid());
        // The server time only has to fall within an hour of the local clock, so a small drift
        // between the two passes.
        QVERIFY(qAbs(server.secsTo(QDateTime::currentDateTime())) < 3600);
    }

    void buscaCampo_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QVariant>("expected");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            // The text key "10" still matches the numeric ID 10.
            QTest::newRow(qPrintable(prefix + "one line, text key"))
                << backend << "" << QVariant("10") << QVariant("Etiqueta ativa");
            QTest::newRow(qPrintable(prefix + "one line, number key"))
                << backend << "" << QVariant(11) << QVariant("Etiqueta inativa");
            // Layout 12 does not exist here, so no row matches and an invalid QVariant comes back.
            QTest::newRow(qPrintable(prefix + "no matching row"))
                << backend << "" << QVariant(12) << QVariant();
            QTest::newRow(qPrintable(prefix + "condition met"))
                << backend << "ATIVO = 1" << QVariant(10) << QVariant("Etiqueta ativa");
            // The condition drops row 11, so a matching key alone is not enough.
            QTest::newRow(qPrintable(prefix + "condition not met"))
                << backend << "ATIVO = 1" << QVariant(11) << QVariant();
            // Without the parentheses the OR would let any row through.
            QTest::newRow(qPrintable(prefix + "condition wrapped in parentheses"))
                << backend << "ATIVO = 0 OR ATIVO = 1" << QVariant(12) << QVariant();
        });
    }
    void buscaCampo() {
        QFETCH(Backend, backend);
        QFETCH(QString, condition);
        QFETCH(QVariant, key);
        QFETCH(QVariant, expected);
        RoutinesDatabase database(backend);
        // The arguments are table, wanted column, key column, extra condition and key value.
        QCOMPARE(BuscaCampo("VELTA_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", condition, key),
                 expected);
    }

    void buscaRegistro_data() { test::addBackendRows(); }
    void buscaRegistro() {
        QFETCH(Backend, backend);
        RoutinesDatabase database(backend);

        // An empty condition adds no filter; the key 1 selects company 1's parameters row.
        std::unique_ptr<ParamList> row = BuscaRegistro(
            "VELTA_PEC.PARAMETROS", "LOCAL_IMP_ETQ_RASTREABILIDADE, MODO_CLASSIFICACAO_FINAL",
            "CODIGO_EMPRESA", "", 1);
        QVERIFY(row);
        QCOMPARE(row->count(), 2);
        QCOMPARE((*row)[0].name(), QString("LOCAL_IMP_ETQ_RASTREABILIDADE"));
        // Values come back as text, so the number 2 reads as "2".
        QCOMPARE((*row)[0].value(), QVariant("2"));
        QCOMPARE((*row)[1].name(), QString("MODO_CLASSIFICACAO_FINAL"));
        // byName finds the column whatever the case of the name, and the NULL column reads as an
        // empty text.
        QCOMPARE(row->byName("modo_classificacao_final").value(), QVariant(""));

        std::unique_ptr<ParamList> all =
            BuscaRegistro("VELTA_VEN.LAYOUT_EXP", "*", "ID_LAYOUT_EXP", "ATIVO = 0", 11);
        QVERIFY(all);
        QCOMPARE(all->count(), 3);
        QCOMPARE(all->byName("DESCRICAO").value(), QVariant("Etiqueta inativa"));
        QCOMPARE(all->byName("ATIVO").value(), QVariant("0"));

        // When the condition rules the row out, no list is returned at all, not an empty one.
        QVERIFY(!BuscaRegistro("VELTA_VEN.LAYOUT_EXP", "*", "ID_LAYOUT_EXP", "ATIVO = 1", 11));
        // An unknown table throws db::Error instead of giving a null result.
        QVERIFY_THROWS_EXCEPTION(db::Error, BuscaRegistro("VELTA_VEN.NADA", "*", "ID", "", 1));
    }

    // The key compares with the key column as that column's values compare: a number with a
    // text column as its text, a whole float as the whole number it holds, a text with a
    // number column as a number.
    void buscaRegistroComparesLikeTheKeyColumn_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("keyColumn");
        QTest::addColumn<QVariant>("key");
        QTest::addColumn<QString>("expected");  // ID_LAYOUT_EXP found; empty: none
        test::forEachBackend([](Backend backend, const QString& prefix) {
            // Returns the QTestData of the new row so the << chain below fills that row.
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(prefix + name));
            };
            // Row 12's DESCRICAO is the text '7', so the integer 7 matches it as "7".
            row("integer on text") << backend << "DESCRICAO" << QVariant(7) << "12";
            row("whole float on text") << backend << "DESCRICAO" << QVariant(7.0) << "12";
            // 7.5 as text is not "7", so nothing matches and the expected ID is empty.
            row("fraction on text") << backend << "DESCRICAO" << QVariant(7.5) << "";
            row("text on text") << backend << "DESCRICAO" << QVariant("7") << "12";
            // Compared as a number, the text "12" finds ID 12.
            row("text on number") << backend << "ID_LAYOUT_EXP" << QVariant("12") << "12";
            row("float on number") << backend << "ID_LAYOUT_EXP" << QVariant(12.0) << "12";
        });
    }
    void buscaRegistroComparesLikeTheKeyColumn() {
        QFETCH(Backend, backend);
        QFETCH(QString, keyColumn);
        QFETCH(QVariant, key);
        QFETCH(QString, expected);
        RoutinesDatabase database(backend);
        // Row 12 exists only in this test, with the text '7' in DESCRICAO for the text-column
        // rows.
        execute({"INSERT INTO VELTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO)",
                 "VALUES (12, '7', 1)"});
        std::unique_ptr<ParamList> row =
            BuscaRegistro("VELTA_VEN.LAYOUT_EXP", "ID_LAYOUT_EXP", keyColumn, "", key);
        // A null result maps to an empty string, the expectation for rows that find nothing.
        QCOMPARE(row ? (*row)[0].value().toString() : QString(), expected);
    }

    void proximoValorSequencia_data() { test::addBackendRows(); }
    void proximoValorSequencia() {
        QFETCH(Backend, backend);
        RoutinesDatabase database(backend);
        // The second call must give the next value even with blanks and a tab around the name, so
        // the name is trimmed.
        const double first = ProximoValorSequencia("VELTA_PEC.SQ_DESTINO_ABATE");
        QCOMPARE(ProximoValorSequencia("  VELTA_PEC.SQ_DESTINO_ABATE \t"), first + 1);
        try {
            ProximoValorSequencia("  VELTA_PEC.SQ_NADA  ");
            QFAIL("a missing sequence must fail");
        } catch (const std::exception& error) {
            // The message names the sequence trimmed of its surrounding blanks.
            QCOMPARE(QString::fromUtf8(error.what()),
                     QString("Sequence VELTA_PEC.SQ_NADA não existe!"));
        }
    }

    void layoutExportacaoAtivo_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<double>("layout");
        QTest::addColumn<double>("expected");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "active")) << backend << 10.0 << 1.0;
            QTest::newRow(qPrintable(prefix + "inactive")) << backend << 11.0 << 0.0;
            // A missing layout gives 0, the same as an inactive one.
            QTest::newRow(qPrintable(prefix + "no such layout")) << backend << 12.0 << 0.0;
        });
    }
    void layoutExportacaoAtivo() {
        QFETCH(Backend, backend);
        QFETCH(double, layout);
        QFETCH(double, expected);
        RoutinesDatabase database(backend);
        QCOMPARE(LayoutExportacaoAtivo(layout), expected);
    }

    void leParametrosSessao_data() { test::addBackendRows(); }
    void leParametrosSessao() {
        QFETCH(Backend, backend);
        RoutinesDatabase database(backend);
        // The orders 3, 1 and 2 put SERVER NAME first, DEFAULT COMPANY second and LANGUAGE last in
        // the result.
        database.addHandOver("*BDE*LANGUAGE", "2", 3);
        database.addHandOver("*BDE*SERVER NAME", "host=db", 1);
        // Both "*BDE*" marks are removed from this name, giving "DEFAULT COMPANY".
        database.addHandOver("*BDE*DEFAULT*BDE* COMPANY", "7", 2);
        // OTHER lacks the mark and "*bde*" is in lower case, so neither row is read and both stay.
        database.addHandOver("OTHER", "kept", 0);
        database.addHandOver("*bde*LOWER", "kept", 4);

        QCOMPARE(LeParametrosSessao(),
                 QString("SERVER NAME=host=db\nDEFAULT COMPANY=7\nLANGUAGE=2\n"));
        // Only the rows that were read are deleted from the table.
        QCOMPARE(database.sessionNames(), QStringList({"*bde*LOWER", "OTHER"}));
        // Once they are gone, a second call finds nothing and gives an empty string.
        QCOMPARE(LeParametrosSessao(), QString());
    }

    void leParametrosSessaoFailingLeavesRows_data() { test::addBackendRows(); }
    void leParametrosSessaoFailingLeavesRows() {
        QFETCH(Backend, backend);
        RoutinesDatabase database(backend);
        database.addHandOver("*BDE*LANGUAGE", "2", 1);
        database.refuseSessionDeletes();
        // When the delete fails, the call throws and the row it read must still be in the table.
        QVERIFY_THROWS_EXCEPTION(db::Error, LeParametrosSessao());
        QCOMPARE(database.sessionNames(), QStringList{"*BDE*LANGUAGE"});
    }

    void registroAlterado_data() {
        QTest::addColumn<DataSetAction>("action");
        QTest::addColumn<bool>("expected");
        // Each returned action keeps its own copy of the field name and value, so it can run after
        // this lambda returns.
        const auto set = [](const char* field, QVariant value) {
            return [=](db::MemTable& table) { table.fieldByName(field).setValue(value); };
        };
        // Joins two actions into one that runs them in order, letting a row edit and then set
        // fields.
        const auto then = [](DataSetAction first, DataSetAction second) {
            return DataSetAction([=](db::MemTable& table) {
                first(table);
                second(table);
            });
        };
        const DataSetAction edit = [](db::MemTable& table) { table.edit(); };
        const DataSetAction insert = [](db::MemTable& table) { table.append(); };
        // A posted record that is only being browsed counts as unchanged.
        QTest::newRow("browsing") << DataSetAction([](db::MemTable&) {}) << false;
        QTest::newRow("editing, nothing changed") << edit << false;
        QTest::newRow("editing, text changed") << then(edit, set("NOME", "Beta")) << true;
        QTest::newRow("editing, number changed") << then(edit, set("QUANTIDADE", 8)) << true;
        // Setting a field back to its stored value counts as no change, so the check compares with
        // the stored record, not with the edits made.
        QTest::newRow("editing, changed and changed back")
            << then(then(edit, set("NOME", "Beta")), set("NOME", "Alfa")) << false;
        // Clearing a filled field counts as a change.
        QTest::newRow("editing, cleared") << then(edit, set("NOME", QVariant())) << true;
        QTest::newRow("editing, blob written") << then(edit, set("FOTO", QByteArray("x"))) << true;
        // A freshly appended record with nothing filled counts as unchanged.
        QTest::newRow("inserting, nothing filled") << insert << false;
        QTest::newRow("inserting, a field filled") << then(insert, set("QUANTIDADE", 1)) << true;
        // A closed table has no record and so nothing changed.
        QTest::newRow("closed") << DataSetAction([](db::MemTable& table) { table.close(); })
                                << false;
    }
    void registroAlterado() {
        QFETCH(DataSetAction, action);
        QFETCH(bool, expected);
        db::MemTable table;
        table.addFieldDef("NOME", db::FieldType::String, 20);
        table.addFieldDef("QUANTIDADE", db::FieldType::Integer);
        table.addFieldDef("FOTO", db::FieldType::Blob);
        table.open();
        // The posted record Alfa, 7 and an empty FOTO is what every row's action starts from.
        table.append();
        table.fieldByName("NOME").setValue("Alfa");
        table.fieldByName("QUANTIDADE").setValue(7);
        table.post();
        action(table);
        QCOMPARE(RegistroAlterado(&table), expected);
    }

    void registroAlteradoWithoutRecord() {
        // A null table and an open table with no record both give false.
        QVERIFY(!RegistroAlterado(nullptr));
        db::MemTable empty;
        empty.addFieldDef("NOME", db::FieldType::String, 20);
        empty.open();
        QVERIFY(!RegistroAlterado(&empty));
    }

    void seEntao_data() {
        QTest::addColumn<QVariant>("condition");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("true") << QVariant(true) << QVariant("sim");
        QTest::newRow("false") << QVariant(false) << QVariant(2.5);
        QTest::newRow("non-zero number") << QVariant(3) << QVariant("sim");
        QTest::newRow("zero") << QVariant(0) << QVariant(2.5);
        // Null counts as false, like zero, so the third argument comes back.
        QTest::newRow("null") << QVariant() << QVariant(2.5);
    }
    void seEntao() {
        QFETCH(QVariant, condition);
        QFETCH(QVariant, expected);
        QCOMPARE(SeEntao(condition, "sim", 2.5), expected);
    }

    void horaParaFracaoDia_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        // 1/24 + 30/1440 = 0.041667 + 0.020833 = 0.0625.
        QTest::newRow("01:30") << "01:30" << 0.0625;
        QTest::newRow("12:00") << "12:00" << 0.5;
        QTest::newRow("00:45") << "00:45" << 0.03125;
        // 99/24 + 99/1440 = 4.125 + 0.06875 = 4.19375, so neither part is checked against a range.
        QTest::newRow("99:99") << "99:99" << 4.19375;
        // The hours must take two characters, so "1:30" gives 0 instead of being read as one hour.
        QTest::newRow("one hour digit") << "1:30" << 0.0;
        // Only the digit places are read, so the "h" in the separator place still gives 2 hours 30
        // minutes.
        QTest::newRow("any separator") << "02h30" << 2.0 / 24 + 30.0 / 1440;
        QTest::newRow("letters") << "ab:30" << 0.0;
        QTest::newRow("no minutes") << "01:" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
    }
    void horaParaFracaoDia() {
        QFETCH(QString, text);
        QFETCH(double, expected);
        // QCOMPARE on doubles compares with a fuzzy tolerance, so a rounding difference in the
        // fractions does not fail.
        QCOMPARE(HoraParaFracaoDia(text), expected);
    }

    // A panel holding a group box of every kind of control, and some beside it.
    void habilitaControles_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("property");  // the property that follows the flag
        // Plain and data-aware edits turn read-only but stay enabled, unlike the controls below,
        // which are disabled.
        QTest::newRow("plain edit, nested") << "edit"
                                            << "readOnly";
        QTest::newRow("data-aware edit") << "dbEdit"
                                         << "readOnly";
        QTest::newRow("masked edit") << "maskedEdit"
                                     << "enabled";
        QTest::newRow("memo") << "memo"
                              << "enabled";
        QTest::newRow("push button") << "button"
                                     << "enabled";
        QTest::newRow("speed button, top level") << "speedButton"
                                                 << "enabled";
        QTest::newRow("check box") << "checkBox"
                                   << "enabled";
        QTest::newRow("data-aware radio group") << "dbRadioGroup"
                                                << "enabled";
        QTest::newRow("radio group box") << "radioGroup"
                                         << "enabled";
        QTest::newRow("date edit") << "dateEdit"
                                   << "enabled";
        QTest::newRow("grid") << "grid"
                              << "enabled";
        // An empty property marks controls the call must leave as they are.
        QTest::newRow("drop-down") << "comboBox"
                                   << "";
        QTest::newRow("inner edit of a drop-down") << "comboBoxEdit"
                                                   << "";
        QTest::newRow("lone radio button") << "radioButton"
                                           << "";
        QTest::newRow("label") << "label"
                               << "";
        QTest::newRow("nested group box") << "groupBox"
                                          << "";
    }
    void habilitaControles() {
        QFETCH(QString, control);
        QFETCH(QString, property);
        QWidget panel;
        // The radio group box sits inside the group box, which sits on the panel, so the call has
        // to walk nested children.
        auto* groupBox = new QGroupBox(&panel);
        auto* radioGroup = new QGroupBox(groupBox);
        new QRadioButton(radioGroup);
        auto* comboBox = new QComboBox(groupBox);
        // Only an editable combo box has an inner line edit, which the comboBoxEdit row uses.
        comboBox->setEditable(true);
        const std::vector<std::pair<QString, QWidget*>> widgets = {
            {"groupBox", groupBox},
            {"edit", new QLineEdit(groupBox)},
            {"dbEdit", new ui::DbEdit(groupBox)},
            {"memo", new QPlainTextEdit(groupBox)},
            {"button", new QPushButton(groupBox)},
            {"checkBox", new QCheckBox(groupBox)},
            {"dbRadioGroup", new ui::DbRadioGroup(groupBox)},
            {"radioGroup", radioGroup},
            {"dateEdit", new QDateEdit(groupBox)},
            {"grid", new QTableView(groupBox)},
            {"comboBox", comboBox},
            {"comboBoxEdit", comboBox->lineEdit()},
            {"radioButton", new QRadioButton(groupBox)},
            {"label", new QLabel(groupBox)},
            {"speedButton", new QToolButton(&panel)},
        };
        // Carries the input mask and no name in the list, so it stays the target only for the
        // maskedEdit row.
        auto* masked = new QLineEdit(groupBox);
        masked->setInputMask("99:99");
        QWidget* target = masked;
        for (const auto& [name, widget] : widgets)
            if (name == control)
                target = widget;

        // Keeps the value from before the call, to check that enabling again restores it.
        const QVariant before =
            property.isEmpty() ? QVariant() : target->property(qPrintable(property));
        HabilitaControles(&panel, false);
        // The panel and the group box that hold the controls stay enabled themselves.
        QVERIFY(panel.isEnabled());
        QVERIFY(groupBox->isEnabled());
        if (property == "readOnly") {
            QCOMPARE(target->property("readOnly").toBool(), true);
            QVERIFY(target->isEnabled());
        } else if (property == "enabled") {
            QCOMPARE(target->property("enabled").toBool(), false);
        } else {
            // Untouched controls stay enabled, and an untouched line edit such as the combo's
            // inner one stays writable.
            QVERIFY(target->isEnabled());
            if (auto* edit = qobject_cast<QLineEdit*>(target))
                QVERIFY(!edit->isReadOnly());
        }
        HabilitaControles(&panel, true);
        // Enabling again must put the property back to the value it held before disabling.
        if (!property.isEmpty())
            QCOMPARE(target->property(qPrintable(property)), before);
    }
};

QTEST_MAIN(TestRotinas)
#include "tst_rotinas.moc"
