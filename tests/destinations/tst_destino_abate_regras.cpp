// The save rules of the destination list window on both backends: each check before the post
// with its message (the record kept in the list, nothing written), the columns the rules
// complete or clear, the control-point codes of a new origin and the Chile category lists.
#include <QTest>

#include "destinations/U_DestinoAbate.h"
#include "platform/db/Error.h"
#include "support/FakeDialogs.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::execute;
using test::scalar;
using test::TestDatabase;

namespace {

// Layouts 1 (active) and 2 (inactive); sectors of code 10 (active) and 11 (inactive); block
// reasons of code 20 (type B, active), 21 (type B, inactive) and 22 (type L, active); an
// active destination "Ativo" classified A and an inactive one classified I.
void addReferences() {
    // The same DUAL-based SQL runs on every backend these tests use. Layout 1 is active and layout
    // 2 is inactive.
    execute(
        "INSERT INTO VELTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) "
        "SELECT 1, 'Ativo', 1 FROM DUAL UNION ALL SELECT 2, 'Inativo', 0 FROM DUAL");
    // The rows carry ids 100 and 101 for sector codes 10 and 11. blockedProduction expects code 10
    // to be stored as id 100.
    execute(
        "INSERT INTO VELTA_PCP.SETOR_INDUSTRIA (ID_SETOR_INDUSTRIA, CODIGO_SETOR, "
        "DESCRICAO, ATIVO) SELECT 100, 10, 'Abate', 1 FROM DUAL "
        "UNION ALL SELECT 101, 11, 'Fechado', 0 FROM DUAL");
    // The reasons carry ids 200 to 202 for codes 20 to 22. Only code 20 is both active and of type
    // B.
    execute(
        "INSERT INTO VELTA_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, "
        "DESCRICAO, TIPO, ATIVO) SELECT 200, 20, 'Análise', 'B', 1 FROM DUAL "
        "UNION ALL SELECT 201, 21, 'Antigo', 'B', 0 FROM DUAL "
        "UNION ALL SELECT 202, 22, 'Liberação', 'L', 1 FROM DUAL");
    // Destination 1000 is active and classified A, so a new active record classified A is refused
    // and the message names its description.
    execute(
        "INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, "
        "TIPO_DESTINO, ATIVO, CLASSIFICACAO_RASTREABILIDADE) "
        "SELECT 1000, 'DA', 'Ativo', 'D', 1, 'A' FROM DUAL "
        "UNION ALL SELECT 1001, 'DI', 'Inativo', 'D', 0, 'I' FROM DUAL");
}

std::unique_ptr<TF_DestinoAbate> shownWindow() {
    auto window = TF_Global_Form5::create<TF_DestinoAbate>();
    window->show();
    return window;
}

// A new record in the list with its defaults, then the given values.
void insertRecord(TF_DestinoAbate& window, const QVariantMap& values) {
    // The append brings in the defaults before any value is set. QVariantMap iterates in key
    // order, so the fields are set alphabetically rather than in the order written in a data row.
    window.MainTable.append();
    for (auto value = values.begin(); value != values.end(); ++value)
        window.MainTable.fieldByName(value.key()).setValue(value.value());
}

double key(TF_DestinoAbate& window) {
    // failingCodesWriteNothing reads this before posting, so the tests rely on the key being set
    // as soon as the record is appended.
    return window.MainTable.fieldByName("ID_DESTINO_ABATE").asFloat();
}

// The column name is pasted into the SQL, so only column names written in these tests are passed.
QVariant stored(double id, const QString& column) {
    return scalar("SELECT " + column + " FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :id",
                  {{"id", id}});
}

int storedRecords(double id) {
    return scalar("SELECT COUNT(*) FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :id",
                  {{"id", id}})
        .toInt();
}

QStringList siglas(double id) {
    QStringList codes;
    // The codes are counted first and then fetched one position at a time.
    const int count = scalar(
                          "SELECT COUNT(*) FROM VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE "
                          "WHERE ID_DESTINO_PROCEDENCIA = :id",
                          {{"id", id}})
                          .toInt();
    // Position n picks the row whose id is the n-th smallest, counted by the correlated subquery.
    // For example, ids 5, 6 and 7 give positions 1, 2 and 3, so the list comes out in id order.
    for (int position = 1; position <= count; ++position)
        codes << scalar(
                     "SELECT SIGLA || '=' || IDENTIFICACAO_SIGLA FROM "
                     "VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE S WHERE ID_DESTINO_PROCEDENCIA = "
                     ":id AND :position = (SELECT COUNT(*) FROM "
                     "VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE T WHERE T.ID_DESTINO_PROCEDENCIA "
                     "= :id AND T.ID_SIGLA_IDENT_RASTREABILIDADE <= "
                     "S.ID_SIGLA_IDENT_RASTREABILIDADE)",
                     {{"id", id}, {"position", position}})
                     .toString();
    return codes;
}

enum class Form { ErrorDialog, WarningDialog, WarningBox };

// The dialogs each message form shows.
bool shownAs(const ui::Message& message, Form form) {
    // Two things tell the forms apart: the icon, and whether the caption is warningBoxCaption.
    switch (form) {
        case Form::ErrorDialog:
            return message.icon == ui::Icon::Error && message.caption != ui::warningBoxCaption;
        case Form::WarningDialog:
            return message.icon == ui::Icon::Warning && message.caption != ui::warningBoxCaption;
        case Form::WarningBox:
            return message.icon == ui::Icon::Warning && message.caption == ui::warningBoxCaption;
    }
    // This is reached only for a value outside the three enumerators.
    return false;
}

const QString kSetorMissing =
    "Atenção! Está selecionado Gerar Produção Bloqueada e não foi informado o Setor Responsável.";
const QString kMotivoMissing =
    "Atenção! Está selecionado Gerar Produção Bloqueada e não foi informado o Motivo.";

}  // namespace

// Form must be a registered metatype to be used as a QTest data column and with QFETCH.
Q_DECLARE_METATYPE(Form)

class TestDestinoAbateRegras : public QObject {
    Q_OBJECT

private slots:
    void refusedRecordStaysInTheList_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QString>("message");
        QTest::addColumn<Form>("form");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name, const QVariantMap& values,
                                 const QString& message, Form form) {
                QTest::newRow(qPrintable(prefix + name)) << backend << values << message << form;
            };
            const QVariantMap origem = {{"TIPO_DESTINO", "P"}};
            // The label flag is set with no layout given.
            row("label layout missing", {{"IMPRIME_ETIQUETA", 1}},
                "O Layout para etiqueta não foi informado! Por favor, verifique! ",
                Form::ErrorDialog);
            row("label layout inactive", {{"IMPRIME_ETIQUETA", 1}, {"LAYOUT_ETIQUETA", 2}},
                "O Layout (2) encontra-se inativo! Por favor, verifique! ", Form::ErrorDialog);
            // An unknown layout id gets the same message as an inactive one.
            row("label layout unknown", {{"IMPRIME_ETIQUETA", 1}, {"LAYOUT_ETIQUETA", 77}},
                "O Layout (77) encontra-se inativo! Por favor, verifique! ", Form::ErrorDialog);
            // A reason is given so that only the month range can be at fault.
            row("chronology months reversed",
                {{"EXIGENCIA_CRONOLOGIA", 1},
                 {"MES_MININO_CRONOLOGIA", 7},
                 {"MES_MAXIMO_CRONOLOGIA", 6},
                 {"MOTIVO_DESCLASS_CRONOLOGIA", "X"}},
                "Faixa de Meses da Exigência \"Cronologia\" inválida !!!\rInforme algum mês "
                "Final maior do que o Inicial.",
                Form::WarningBox);
            // A reason made only of blanks counts as missing. Equal months are accepted here, so
            // only the reason is reported.
            row("chronology reason blank",
                {{"EXIGENCIA_CRONOLOGIA", 1},
                 {"MES_MININO_CRONOLOGIA", 6},
                 {"MES_MAXIMO_CRONOLOGIA", 6},
                 {"MOTIVO_DESCLASS_CRONOLOGIA", "  "}},
                "É Necessário informar o Motivo de Desclassificação da Cronologia.",
                Form::WarningBox);
            // With neither field set, only the priority message is expected, not the
            // classification one as well.
            row("origin without priority nor classification", origem,
                "É Necessário informar o campo Prioridade da Procedência!", Form::WarningBox);
            row("origin without classification", {{"TIPO_DESTINO", "P"}, {"PRIORIDADE", "1"}},
                "É Necessário informar o campo Classificação da Procedência!", Form::WarningBox);
            // Classification A is already held by active destination 1000.
            row("classification of another active record", {{"CLASSIFICACAO_RASTREABILIDADE", "A"}},
                "Atenção! Já possui uma Procedencia ativa com a mesma classificação, (Ativo)",
                Form::WarningDialog);
            row("shipping mark without volume",
                {{"EXIGE_CONTROLE_CONTRA_MARCA", 1}, {"PESO_MAXIMO_CONTRA_MARCA", 5}},
                "Atenção! É Necessário informar o Volume Máximo (Contra Marca)",
                Form::WarningDialog);
            row("shipping mark without weight",
                {{"EXIGE_CONTROLE_CONTRA_MARCA", 1}, {"VOLUME_MAXIMO_CONTRA_MARCA", 5}},
                "Atenção! É Necessário informar o Peso Máximo (Contra Marca)", Form::WarningDialog);
            row("blocked production without sector",
                {{"GERAR_PRODUCAO_BLOQUEADA", 1}, {"CODIGO_MOTIVO_BLOQUEIO", 20}}, kSetorMissing,
                Form::WarningDialog);
            // The id and description are filled in beforehand. refusedRecordStaysInTheList expects
            // the refusal to clear both.
            row("blocked production with an inactive sector",
                {{"GERAR_PRODUCAO_BLOQUEADA", 1},
                 {"CODIGO_SETOR_INDUSTRIA", 11},
                 {"DESCRICAO_SETOR_INDUSTRIA", "Fechado"},
                 {"ID_SETOR_INDUSTRIA", 101}},
                "Setor Responsável inválido ou não esta ativo no Sistema!", Form::WarningDialog);
            row("blocked production without reason",
                {{"GERAR_PRODUCAO_BLOQUEADA", 1}, {"CODIGO_SETOR_INDUSTRIA", 10}}, kMotivoMissing,
                Form::WarningDialog);
            // Reason 22 is active but of type L rather than B.
            row("blocked production with a reason of another type",
                {{"GERAR_PRODUCAO_BLOQUEADA", 1},
                 {"CODIGO_SETOR_INDUSTRIA", 10},
                 {"CODIGO_MOTIVO_BLOQUEIO", 22},
                 {"ID_MOTIVO_BLOQUEIO", 202}},
                "Motivo Bloqueio inválido ou não esta ativo no Sistema!", Form::WarningDialog);
            row("blocked production with an inactive reason",
                {{"GERAR_PRODUCAO_BLOQUEADA", 1},
                 {"CODIGO_SETOR_INDUSTRIA", 10},
                 {"CODIGO_MOTIVO_BLOQUEIO", 21}},
                "Motivo Bloqueio inválido ou não esta ativo no Sistema!", Form::WarningDialog);
        });
    }
    void refusedRecordStaysInTheList() {
        QFETCH(Backend, backend);
        QFETCH(QVariantMap, values);
        QFETCH(QString, message);
        QFETCH(Form, form);
        TestDatabase database(backend);
        addReferences();
        auto window = shownWindow();
        ui::FakeDialogs dialogs;
        insertRecord(*window, values);
        // A refused post raises db::Abort after exactly one message.
        QVERIFY_THROWS_EXCEPTION(db::Abort, window->MainTable.post());
        QCOMPARE(dialogs.texts(), QStringList{message});
        QVERIFY(shownAs(dialogs.shown().first(), form));
        // The record stays in insert state in the list, with no cached update pending and no row
        // written.
        QCOMPARE(window->MainTable.state(), db::DataSetState::Insert);
        QVERIFY(!window->MainTable.updatesPending());
        QCOMPARE(storedRecords(key(*window)), 0);
        for (auto value = values.begin(); value != values.end(); ++value) {
            // An invalid code takes its key and description along.
            const bool cleared =
                message.contains("inválido") &&
                (value.key().startsWith("ID_") || value.key().startsWith("DESCRICAO_"));
            QCOMPARE(window->MainTable.fieldByName(value.key()).isNull(), cleared);
        }
    }

    // Values at the edge of a rule that the rule accepts.
    void acceptedRecordIsStored_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QVariantMap>("values");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name, const QVariantMap& values) {
                QTest::newRow(qPrintable(prefix + name)) << backend << values;
            };
            row("active label layout", {{"IMPRIME_ETIQUETA", 1}, {"LAYOUT_ETIQUETA", 1}});
            row("chronology of equal months", {{"EXIGENCIA_CRONOLOGIA", 1},
                                               {"MES_MININO_CRONOLOGIA", 6},
                                               {"MES_MAXIMO_CRONOLOGIA", 6},
                                               {"MOTIVO_DESCLASS_CRONOLOGIA", "X"}});
            // Without the chronology requirement, the order of the months is not checked.
            row("chronology months reversed but not required",
                {{"MES_MININO_CRONOLOGIA", 7}, {"MES_MAXIMO_CRONOLOGIA", 6}});
            row("classification of an inactive record", {{"CLASSIFICACAO_RASTREABILIDADE", "I"}});
            // An inactive record may share the classification of an active one.
            row("inactive record with an active one's classification",
                {{"CLASSIFICACAO_RASTREABILIDADE", "A"}, {"ATIVO", 0}});
            // An inactive origin is saved without priority or classification.
            row("inactive origin without priority", {{"TIPO_DESTINO", "P"}, {"ATIVO", 0}});
            row("active origin", {{"TIPO_DESTINO", "P"},
                                  {"PRIORIDADE", "1"},
                                  {"CLASSIFICACAO_RASTREABILIDADE", "P1"}});
            row("shipping mark", {{"EXIGE_CONTROLE_CONTRA_MARCA", 1},
                                  {"VOLUME_MAXIMO_CONTRA_MARCA", 5},
                                  {"PESO_MAXIMO_CONTRA_MARCA", 2.5}});
        });
    }
    void acceptedRecordIsStored() {
        QFETCH(Backend, backend);
        QFETCH(QVariantMap, values);
        TestDatabase database(backend);
        addReferences();
        auto window = shownWindow();
        ui::FakeDialogs dialogs;
        insertRecord(*window, values);
        window->MainTable.post();
        QCOMPARE(dialogs.texts(), QStringList());
        QVERIFY(!window->MainTable.updatesPending());
        const double id = key(*window);
        // Values are compared as text, so a number given as 2.5 matches the column's stored
        // number.
        for (auto value = values.begin(); value != values.end(); ++value)
            QCOMPARE(stored(id, value.key()).toString(), value.value().toString());
    }

    // Made inactive: the database user and the server time; saved again while inactive: the
    // stamp stays; made active again: both cleared.
    void deactivationStamp_data() { test::addBackendRows(); }
    void deactivationStamp() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addReferences();
        auto window = shownWindow();
        ui::FakeDialogs dialogs;
        db::Query& list = window->MainTable;
        QVERIFY(list.locate("SIGLA", "DA"));
        // The server time is read before the save. The stamp may be up to a second earlier to
        // allow for rounding.
        const QDateTime before = scalar("SELECT SYSDATE FROM DUAL").toDateTime();
        list.edit();
        list.fieldByName("ATIVO").setAsInteger(0);
        list.post();
        const QString user = scalar("SELECT USER FROM DUAL").toString();
        QVERIFY(!user.isEmpty());
        QCOMPARE(stored(1000, "USUARIO_DESATIVACAO").toString(), user);
        const QDateTime stamp = stored(1000, "DATA_DESATIVACAO").toDateTime();
        QVERIFY(stamp.isValid());
        QVERIFY(stamp >= before.addSecs(-1));

        // The stamp is overwritten with known values, so the next check can tell whether saving
        // again rewrites it.
        execute(
            "UPDATE VELTA_PEC.DESTINO_ABATE SET USUARIO_DESATIVACAO = 'ANA', "
            "DATA_DESATIVACAO = TO_DATE('06/05/2024', 'DD/MM/YYYY') "
            "WHERE ID_DESTINO_ABATE = 1000");
        // The list is reopened with the ATIVO parameter at 0 so that the now inactive DA is listed
        // again.
        list.close();
        list.param("ATIVO").setAsInteger(0);
        list.open();
        QVERIFY(list.locate("SIGLA", "DA"));
        list.edit();
        list.fieldByName("DESCRICAO").setAsString("Ainda inativo");
        list.post();
        QCOMPARE(stored(1000, "USUARIO_DESATIVACAO").toString(), QString("ANA"));
        QCOMPARE(stored(1000, "DATA_DESATIVACAO").toDateTime().date(), QDate(2024, 5, 6));

        // Reactivating the record clears both the user and the date.
        list.edit();
        list.fieldByName("ATIVO").setAsInteger(1);
        list.post();
        QVERIFY(stored(1000, "USUARIO_DESATIVACAO").isNull());
        QVERIFY(stored(1000, "DATA_DESATIVACAO").isNull());
        QCOMPARE(dialogs.texts(), QStringList());
    }

    // Ticked: the sector's and reason's keys stored, their descriptions in the row; cleared:
    // the seven columns empty, the observation among them.
    void blockedProduction_data() { test::addBackendRows(); }
    void blockedProduction() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addReferences();
        auto window = shownWindow();
        ui::FakeDialogs dialogs;
        db::Query& list = window->MainTable;
        // Sector code 10 and reason code 20 are expected to be stored as ids 100 and 200.
        insertRecord(*window, {{"GERAR_PRODUCAO_BLOQUEADA", 1},
                               {"CODIGO_SETOR_INDUSTRIA", 10},
                               {"CODIGO_MOTIVO_BLOQUEIO", 20},
                               {"OBSERVACAO_BLOQUEIO", "Aguardar laudo"}});
        list.post();
        const double id = key(*window);
        QCOMPARE(stored(id, "ID_SETOR_INDUSTRIA").toInt(), 100);
        QCOMPARE(stored(id, "ID_MOTIVO_BLOQUEIO").toInt(), 200);
        // The descriptions are filled in the list row only; the test reads them from there and not
        // from the table.
        QCOMPARE(list.fieldByName("DESCRICAO_SETOR_INDUSTRIA").asString(), QString("Abate"));
        QCOMPARE(list.fieldByName("DESCRICAO_MOTIVO_BLOQUEIO").asString(), QString("Análise"));

        list.edit();
        list.fieldByName("GERAR_PRODUCAO_BLOQUEADA").setAsInteger(0);
        list.post();
        // Unticking clears all seven fields in the row. Only the three columns checked below are
        // read back from the table.
        for (const char* column :
             {"ID_SETOR_INDUSTRIA", "ID_MOTIVO_BLOQUEIO", "OBSERVACAO_BLOQUEIO",
              "CODIGO_SETOR_INDUSTRIA", "CODIGO_MOTIVO_BLOQUEIO", "DESCRICAO_SETOR_INDUSTRIA",
              "DESCRICAO_MOTIVO_BLOQUEIO"})
            QVERIFY2(list.fieldByName(column).isNull(), column);
        for (const char* column :
             {"ID_SETOR_INDUSTRIA", "ID_MOTIVO_BLOQUEIO", "OBSERVACAO_BLOQUEIO"})
            QVERIFY2(stored(id, column).isNull(), column);
        QCOMPARE(dialogs.texts(), QStringList());
    }

    void lotDowngradeNeedsSignatureCheck_data() { test::addBackendRows(); }
    void lotDowngradeNeedsSignatureCheck() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addReferences();
        auto window = shownWindow();
        // Without the signature check, the downgrade flag is stored as 0 even though it was set.
        insertRecord(*window, {{"REBAIXA_PROCEDENCIA_LOTE_AUT", 1}});
        window->MainTable.post();
        QCOMPARE(stored(key(*window), "REBAIXA_PROCEDENCIA_LOTE_AUT").toInt(), 0);
        insertRecord(*window,
                     {{"REBAIXA_PROCEDENCIA_LOTE_AUT", 1}, {"EXIGE_CONFERENCIA_ASSINATURA", 1}});
        window->MainTable.post();
        QCOMPARE(stored(key(*window), "REBAIXA_PROCEDENCIA_LOTE_AUT").toInt(), 1);
    }

    // A new origin gets NR, SB and SB-EX once; saving it again adds none; a destination gets
    // none.
    void controlPointCodes_data() { test::addBackendRows(); }
    void controlPointCodes() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addReferences();
        auto window = shownWindow();
        insertRecord(
            *window,
            {{"TIPO_DESTINO", "P"}, {"PRIORIDADE", "1"}, {"CLASSIFICACAO_RASTREABILIDADE", "P1"}});
        // Saving a new origin writes three code rows, each identified by its own code.
        window->MainTable.post();
        const double origem = key(*window);
        const QStringList codes = {"NR=NR", "SB=SB", "SB-EX=SB-EX"};
        QCOMPARE(siglas(origem), codes);
        // Editing and saving the same origin again must leave exactly the three rows.
        window->MainTable.edit();
        window->MainTable.fieldByName("DESCRICAO").setAsString("De novo");
        window->MainTable.post();
        QCOMPARE(siglas(origem), codes);

        // Only SIGLA is given, so the record keeps its default type. It is expected to get no
        // codes.
        insertRecord(*window, {{"SIGLA", "D2"}});
        window->MainTable.post();
        QCOMPARE(siglas(key(*window)), QStringList());
    }

    // A failing code block leaves nothing of the save: the record stays pending in the list.
    void failingCodesWriteNothing_data() { test::addBackendRows(); }
    void failingCodesWriteNothing() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addReferences();
        auto window = shownWindow();
        insertRecord(
            *window,
            {{"TIPO_DESTINO", "P"}, {"PRIORIDADE", "1"}, {"CLASSIFICACAO_RASTREABILIDADE", "P1"}});
        const double origem = key(*window);
        // With this row in place, the save of the new origin is expected to fail with db::Error.
        execute(
            "INSERT INTO VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE (ID_SIGLA_IDENT_RASTREABILIDADE, "
            "SIGLA, IDENTIFICACAO_SIGLA, ID_DESTINO_PROCEDENCIA) VALUES (1, 'NR', 'NR', 1000)");
        QVERIFY_THROWS_EXCEPTION(db::Error, window->MainTable.post());
        // Unlike a refused record, this one is left with its update pending, and its row is not in
        // the table.
        QCOMPARE(storedRecords(origem), 0);
        QVERIFY(window->MainTable.updatesPending());
    }

    void chileCategories_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("messages");
        // %1 is the 1-based position of the offending character.
        const QString semicolon =
            "Atenção! Caracter na posição %1 inválido, é necessário "
            "informar \";\" ";
        const QString letters =
            "Atenção! Caracter na posição %1 inválido, é necessário "
            "informar os Valores \"V;C;U;O;N\"";
        // An empty text is accepted with no message.
        QTest::newRow("empty") << "" << true << QStringList();
        QTest::newRow("three letters") << "V;C;U" << true << QStringList();
        // A trailing semicolon is accepted.
        QTest::newRow("ending in a semicolon") << "V;C;" << true << QStringList();
        QTest::newRow("all letters") << "V;C;U;O;N" << true << QStringList();
        // Even positions must hold ";", so the C at position 2 is reported.
        QTest::newRow("two letters together") << "VC" << false << QStringList{semicolon.arg(2)};
        QTest::newRow("unknown letter") << "V;X" << false << QStringList{letters.arg(3)};
        // Each bad character gives its own message, in position order. The ";" at 1 is not a
        // letter, and the V at 2 is not ";".
        QTest::newRow("semicolon first")
            << ";V" << false << QStringList{letters.arg(1), semicolon.arg(2)};
        // Letters must be upper case.
        QTest::newRow("lower case") << "v" << false << QStringList{letters.arg(1)};
        // A blank where a letter belongs is reported as a bad letter.
        QTest::newRow("blank letter") << "V; " << false << QStringList{letters.arg(3)};
        QTest::newRow("blank separator") << "V C" << false << QStringList{semicolon.arg(2)};
        // All three characters are wrong, so three messages come in turn: letter, semicolon,
        // letter.
        QTest::newRow("three wrong")
            << "x,y" << false << QStringList{letters.arg(1), semicolon.arg(2), letters.arg(3)};
    }
    void chileCategories() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QStringList, messages);
        ui::FakeDialogs dialogs;
        // The check is static and runs with no window or database. It returns the verdict and
        // shows one warning per bad character.
        QCOMPARE(TF_DestinoAbate::validaColunaClassificacaoChile(text), valid);
        QCOMPARE(dialogs.texts(), messages);
        for (const ui::Message& message : dialogs.shown())
            QVERIFY(shownAs(message, Form::WarningDialog));
    }
};

QTEST_MAIN(TestDestinoAbateRegras)
#include "tst_destino_abate_regras.moc"
