// The destination editor driven through the list window on both backends: a destination
// and an origin created, changed and deleted end to end; each option rule; the tabs of each
// type and the type change; the identification list of an origin; the record stored on
// entering "Ponto de Controle 1" while inserting; the company parameters.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "../framework/ModalWindows.h"
#include "EditorHarness.h"
#include "destinations/U_DestinoAbate.h"
#include "destinations/U_DestinoAbateDetalhe.h"
#include "platform/db/Database.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbRadioGroup.h"
#include "platform/ui/Guard.h"
#include "support/FakeDialogs.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::editorControl;
using test::execute;
using test::insertRecord;
using test::openListWindow;
using test::scalar;
using test::TestDatabase;

namespace {

// Reads one column of one DESTINO_ABATE row, with the key bound as a parameter. The column name is
// concatenated into the SQL, so only literal names from the tests are passed.
QVariant column(int id, const QString& name) {
    return scalar("SELECT " + name + " FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :id",
                  {{"id", id}});
}

// The argument is appended after FROM, so a caller can pass a table followed by a WHERE clause, as
// identificationStoredWhenPosted does.
int rowCount(const QString& table) {
    return scalar("SELECT COUNT(*) N FROM " + table).toInt();
}

// Runs `act` inside the editor that `command` opens; the editor is closed afterwards unless
// `act` closed it.
void inEditor(const std::function<void()>& command,
              const std::function<void(TF_DestinoAbateDetalhe&)>& act) {
    // The callback runs for every modal window shown. Only the first TF_DestinoAbateDetalhe gets
    // act, so questions or errors raised inside act are left to the fake dialogs. If command never
    // opens the editor, QVERIFY fails.
    bool opened = false;
    test::ModalWindows windows([&](QWidget* window) {
        auto* editor = qobject_cast<TF_DestinoAbateDetalhe*>(window);
        if (editor && !opened) {
            opened = true;
            act(*editor);
        }
    });
    command();
    QVERIFY(opened);
}

// Index 0 is the destination item and index 1 the origin item, matching the D and P stored in
// newRecordSavedThroughNovo.
QRadioButton* tipoItem(TF_DestinoAbateDetalhe& editor, int index) {
    return editorControl(editor, "rgTipoDestino")->findChildren<QRadioButton*>().at(index);
}

// Reports whether the page's tab is visible in the tab bar, not whether it is the current page.
bool tabShown(TF_DestinoAbateDetalhe& editor, const char* tabControl, const char* tab) {
    auto* tabs = editorControl<QTabWidget>(editor, tabControl);
    return tabs->isTabVisible(tabs->indexOf(editorControl(editor, tab)));
}

// Replaces the text by focusing the edit, selecting all, pressing Backspace and typing key by key.
// The edit's own key and change handling therefore runs, which setText would bypass.
void type(TF_DestinoAbateDetalhe& editor, const char* name, const QString& text) {
    auto* edit = editorControl<QLineEdit>(editor, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// A failed locate is recorded as a test failure by QVERIFY, but it returns only from this helper,
// so the calling test goes on.
void locate(TF_DestinoAbate& window, const QString& sigla) {
    QVERIFY(window.MainTable.locate("SIGLA", sigla));
}

}  // namespace

class TestDestinoAbateDetalhe : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test. It drops an exception handler that an earlier test set but did not
    // get to clear because it failed before its own clear.
    void init() { ui::Guard::clearExceptionHandler(); }

    // Creating the list window also creates the global editor, bound to the list's data source.
    // Building the editor's form binds DBEdit1 to that same source. Releasing the list releases
    // the editor, which leaves the global null.
    void createdWithTheListAndReleasedWithIt() {
        TestDatabase database(Backend::Sqlite);
        auto window = TF_Global_Form5::create<TF_DestinoAbate>();
        QVERIFY(F_DestinoAbateDetalhe);
        QCOMPARE(F_DestinoAbateDetalhe->objectName(), QString("F_DestinoAbateDetalhe"));
        QCOMPARE(F_DestinoAbateDetalhe->recordSource(), window->DS_MainTable);
        // The form, built when first reached, gives the caption and binds the controls.
        F_DestinoAbateDetalhe->form();
        QCOMPARE(F_DestinoAbateDetalhe->windowTitle(), QString("Destino Detalhe"));
        QCOMPARE(editorControl<ui::DbEdit>(*F_DestinoAbateDetalhe, "DBEdit1")->dataSource(),
                 window->DS_MainTable);
        window.reset();
        QVERIFY(!F_DestinoAbateDetalhe);
    }

    // "Novo", typed code and description, the type chosen, "&Grava": the row is in the
    // database, the editor closed and no transaction left open; the list shows the new row
    // as stored, its type's description included, without being read again.
    void newRecordSavedThroughNovo_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("descricaoTipo");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "destination")) << backend << 0 << "Destino";
            QTest::newRow(qPrintable(prefix + "origin")) << backend << 1 << "Procedência";
        });
    }
    void newRecordSavedThroughNovo() {
        QFETCH(Backend, backend);
        QFETCH(int, tipo);
        QFETCH(QString, descricaoTipo);
        TestDatabase database(backend);
        ui::FakeDialogs dialogs;
        auto window = openListWindow();
        // The key is read inside the editor, because the insert has already taken it from the
        // sequence when the editor opens.
        double id = 0;
        inEditor([&] { window->B_Novo()->click(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     id = window->MainTable.fieldByName("ID_DESTINO_ABATE").asFloat();
                     type(editor, "DBEdit1", "NOVO");
                     type(editor, "DBEdit2", "Destino novo");
                     type(editor, "DBEdit11", "a1");
                     // An active origin needs its classification to be saved.
                     type(editor, "DBEdit6", "c1");
                     tipoItem(editor, tipo)->click();
                     editor.B_Grava()->click();
                     QVERIFY(!editor.isVisible());
                 });
        QCOMPARE(column(int(id), "SIGLA").toString(), QString("NOVO"));
        QCOMPARE(column(int(id), "DESCRICAO").toString(), QString("Destino novo"));
        // The priority was typed as "a1" and is stored as "A1", so it is upper-cased on its way to
        // the column.
        QCOMPARE(column(int(id), "PRIORIDADE").toString(), QString("A1"));
        QCOMPARE(column(int(id), "TIPO_DESTINO").toString(), QString(tipo ? "P" : "D"));
        // After saving, there must be no open transaction, no pending updates and no dialog, and
        // the list's current row must be the new key.
        QVERIFY(!database.database().inTransaction());
        QVERIFY(!window->MainTable.updatesPending());
        QVERIFY(dialogs.texts().isEmpty());
        QCOMPARE(window->MainTable.fieldByName("ID_DESTINO_ABATE").asFloat(), id);
        QCOMPARE(window->MainTable.fieldByName("DESCRICAO_TIPO").asString(), descricaoTipo);
        // Column 2 is first asserted to be DESCRICAO_TIPO, so that the cell check after it reads
        // the type description. That description is expected without reopening the list.
        const int tipoColumn = 2;
        QCOMPARE(window->DBGrid1()->columnField(tipoColumn)->fieldName(), "DESCRICAO_TIPO");
        QCOMPARE(window->DBGrid1()
                     ->model()
                     ->index(window->MainTable.recNo(), tipoColumn)
                     .data()
                     .toString(),
                 descricaoTipo);
    }

    // "Altera" on a row: the change is stored, the type cannot change, and the list is read
    // again when the editor closes.
    void changeSavedThroughAltera_data() { test::addBackendRows(); }
    void changeSavedThroughAltera() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertRecord(1, "DA", "D");
        insertRecord(2, "PA", "P");
        ui::FakeDialogs dialogs;
        auto window = openListWindow();
        locate(*window, "PA");
        bool tipoEnabled = true;
        inEditor([&] { window->B_Altera()->click(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     // In change mode rgTipoDestino is disabled, so the type of a stored record
                     // cannot be changed.
                     tipoEnabled = editorControl(editor, "rgTipoDestino")->isEnabled();
                     type(editor, "DBEdit2", "Alterada");
                     // An active origin needs its classification to be saved.
                     type(editor, "DBEdit6", "c1");
                     // The click must set RASTREADO to 1, and the test checks this in the database
                     // after saving.
                     editorControl<QCheckBox>(editor, "DBCheckBox13")->click();
                     editor.B_Grava()->click();
                 });
        QVERIFY(!tipoEnabled);
        QCOMPARE(column(2, "DESCRICAO").toString(), QString("Alterada"));
        QCOMPARE(column(2, "RASTREADO").toInt(), 1);
        // The other row, DA, keeps its original description.
        QCOMPARE(column(1, "DESCRICAO").toString(), QString("DA"));
        QVERIFY(window->MainTable.locate("SIGLA", "PA"));
        QCOMPARE(window->MainTable.fieldByName("DESCRICAO").asString(), QString("Alterada"));
        QVERIFY(!database.database().inTransaction());
    }

    // A change left with "&Sair" and No to the question is stored nowhere.
    void changeLeftWithoutSaving_data() { test::addBackendRows(); }
    void changeLeftWithoutSaving() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertRecord(1, "DA", "D");
        ui::FakeDialogs dialogs;
        // Every question is answered No, so the save question raised by leaving with "&Sair"
        // discards the typed description.
        dialogs.answerAlways(ui::Answer::No);
        auto window = openListWindow();
        inEditor([&] { window->B_Altera()->click(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     type(editor, "DBEdit2", "Alterada");
                     editor.B_Sair()->click();
                 });
        QCOMPARE(column(1, "DESCRICAO").toString(), QString("DA"));
        QCOMPARE(window->MainTable.fieldByName("DESCRICAO").asString(), QString("DA"));
        QVERIFY(!window->MainTable.updatesPending());
    }

    // A record opened and closed without a keystroke: a stored one, whose columns the show
    // sequence reads but must not write, is closed without the question; a new one carries
    // its defaults, so the question comes, and No stores nothing.
    void untouchedRecordClosed_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("sigla");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<QStringList>("questions");
        // The only question a closing can raise: it is expected only when a new record is closed
        // untouched, because its defaults already count as a change.
        const QStringList question{"Dados alterados. Deseja gravar o registro?"};
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            // Both a destination (DA) and an origin (PA) are opened with Altera and closed by Esc
            // or by "&Sair", and none of these may ask. Novo runs only once per backend, with DA
            // current, closed by Esc.
            for (const char* sigla : {"DA", "PA"}) {
                const QString name = prefix + sigla + ", ";
                QTest::newRow(qPrintable(name + "Altera, Esc"))
                    << backend << "B_Altera" << sigla << "Esc" << QStringList();
                QTest::newRow(qPrintable(name + "Altera, Sair"))
                    << backend << "B_Altera" << sigla << "B_Sair" << QStringList();
            }
            QTest::newRow(qPrintable(prefix + "Novo, Esc")) << backend << "B_Novo"
                                                            << "DA"
                                                            << "Esc" << question;
        });
    }
    void untouchedRecordClosed() {
        QFETCH(Backend, backend);
        QFETCH(QString, command);
        QFETCH(QString, sigla);
        QFETCH(QString, closing);
        QFETCH(QStringList, questions);
        TestDatabase database(backend);
        insertRecord(1, "DA", "D");
        insertRecord(2, "PA", "P");
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        auto window = openListWindow();
        locate(*window, sigla);
        // The command column holds the tool button's object name, which is looked up on the list
        // window.
        inEditor([&] { window->findChild<QToolButton*>(command)->click(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     if (closing == "Esc")
                         QTest::keyClick(&editor, Qt::Key_Escape);
                     else
                         editor.B_Sair()->click();
                     QVERIFY(!editor.isVisible());
                 });
        QCOMPARE(dialogs.texts(), questions);
        // After any closing the list is back in Browse with nothing pending, still holds exactly
        // the two inserted rows, and has no open transaction.
        QCOMPARE(window->MainTable.state(), db::DataSetState::Browse);
        QVERIFY(!window->MainTable.updatesPending());
        QCOMPARE(rowCount("VELTA_PEC.DESTINO_ABATE"), 2);
        QVERIFY(!database.database().inTransaction());
    }

    // A session that may not change records sees the record with every button of the
    // editor disabled, "&Log Ponto Controle" and the search buttons included, and the
    // identification grid, which stores at once, read-only.
    void viewOnlyChange_data() { test::addBackendRows(); }
    void viewOnlyChange() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertRecord(1, "PA", "P");
        // A permission row with NO_UPDATE = 1 makes the editor view-only for this session.
        execute(
            "INSERT INTO VELTA.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
            "SELECT USER, 0, 1, 0 FROM DUAL");
        ui::FakeDialogs dialogs;
        auto window = openListWindow();
        QStringList usable;
        bool gridReadOnly = false;
        inEditor([&] { window->B_Altera()->click(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     // Buttons whose parent is a QTabBar are the tab bar's own scroll arrows
                     // rather than editor commands, so they are not collected.
                     for (QToolButton* button : editor.findChildren<QToolButton*>())
                         if (button->isEnabled() && !qobject_cast<QTabBar*>(button->parent()))
                             usable << button->objectName();
                     gridReadOnly =
                         editorControl<ui::DbGrid>(editor, "grdPontoControle")->isReadOnly();
                 });
        // "&Sair" must be the only enabled button. The identification grid must be read-only, and
        // no dialog may appear.
        QCOMPARE(usable, QStringList{"B_Sair"});
        QVERIFY(gridReadOnly);
        QVERIFY(dialogs.texts().isEmpty());
    }

    // The double click on the list opens the editor on the current row.
    void doubleClickOpensTheEditor() {
        TestDatabase database(Backend::Sqlite);
        insertRecord(1, "DA", "D");
        ui::FakeDialogs dialogs;
        auto window = openListWindow();
        QString shown;
        inEditor([&] { emit window->DBGrid1()->gridDoubleClicked(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     // The editor shows the current row's code, which proves it opened on the row
                     // that was double-clicked.
                     shown = editorControl<QLineEdit>(editor, "DBEdit1")->text();
                 });
        QCOMPARE(shown, QString("DA"));
    }

    // "Exclui" asks first; Yes deletes the row from the list and the database, No keeps it.
    void deleteThroughExclui_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<int>("rowsLeft");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "yes")) << backend << ui::Answer::Yes << 1;
            QTest::newRow(qPrintable(prefix + "no")) << backend << ui::Answer::No << 2;
        });
    }
    void deleteThroughExclui() {
        QFETCH(Backend, backend);
        QFETCH(ui::Answer, answer);
        QFETCH(int, rowsLeft);
        TestDatabase database(backend);
        insertRecord(1, "DA", "D");
        insertRecord(2, "DB", "D");
        ui::FakeDialogs dialogs;
        // Exactly one answer is scripted, for the delete question.
        dialogs.script({answer});
        auto window = openListWindow();
        locate(*window, "DB");
        window->B_Exclui()->click();
        QCOMPARE(dialogs.texts(), QStringList{"Deseja excluir registro?"});
        QCOMPARE(rowCount("VELTA_PEC.DESTINO_ABATE"), rowsLeft);
        // DB is still in the list only when No kept it. Deleting never shows the editor.
        QCOMPARE(window->MainTable.locate("SIGLA", "DB"), rowsLeft == 2);
        QVERIFY(!F_DestinoAbateDetalhe->isVisible());
    }

    // Each option rule: the record's columns as stored, the box clicked or not, then the
    // controls that must be enabled, disabled, shown, hidden or read-only, the columns
    // that the save must leave empty, and the message of a save rule that refuses it.
    void optionRules_data() {
        // Each row edits origin PA with the stored columns given, optionally clicks one box, and
        // lists the controls expected enabled, disabled, shown or hidden. It also gives the column
        // values expected in the database after "&Grava" and any refusal message. The optional
        // lists default to empty through the row lambda.
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QVariantMap>("stored");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QStringList>("enabled");
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QVariantMap>("saved");
        QTest::addColumn<QString>("refusal");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name, QVariantMap stored, const char* box, bool click,
                                 QStringList enabled, QStringList disabled, QStringList shown = {},
                                 QStringList hidden = {}, QVariantMap saved = {},
                                 QString refusal = {}) {
                QTest::newRow(qPrintable(prefix + name))
                    << backend << stored << QString(box) << click << enabled << disabled << shown
                    << hidden << saved << refusal;
            };
            // A record that already requires chronology and has a reason, so clicking ckCronologia
            // turns the requirement off.
            const QVariantMap chronologyRequired{{"EXIGENCIA_CRONOLOGIA", 1},
                                                 {"MOTIVO_DESCLASS_CRONOLOGIA", "Idade"}};
            row("R1 chronology shown", {{"UTILIZA_CRONOLOGIA", 1}}, "DBCheckBox2", false,
                {"cxDBRadioGroup1"}, {});
            row("R1 chronology unchecked", {{"UTILIZA_CRONOLOGIA", 1}}, "DBCheckBox2", true, {},
                {"cxDBRadioGroup1"}, {}, {}, {{"UTILIZA_CRONOLOGIA", 0}});
            row("R2 maturing shown", {{"TEMPO_MATURACAO", 1}, {"QUANTIDADE_TEMPO", 12}},
                "DBCheckBox7", false, {}, {}, {"DBEdit3", "lbHoras"}, {},
                {{"QUANTIDADE_TEMPO", 12}});
            // Unchecking maturing time hides the hours edit and its label, and the save stores the
            // stored 12 hours as null.
            row("R2 maturing unchecked empties the hours",
                {{"TEMPO_MATURACAO", 1}, {"QUANTIDADE_TEMPO", 12}}, "DBCheckBox7", true, {}, {}, {},
                {"DBEdit3", "lbHoras"}, {{"QUANTIDADE_TEMPO", QVariant()}});
            row("R2 maturing checked", {}, "DBCheckBox7", true, {}, {}, {"DBEdit3", "lbHoras"}, {},
                {{"TEMPO_MATURACAO", 1}});
            row("R3 deboning label hidden", {{"LAYOUT_ETIQUETA", 5}}, "DBCheckBox6", false, {}, {},
                {}, {"DBEdit4", "lbLayout", "b_Layout"}, {{"LAYOUT_ETIQUETA", 5}});
            row("R3 deboning label unchecked empties the layout",
                {{"IMPRIME_ETIQUETA", 1}, {"LAYOUT_ETIQUETA", 5}}, "DBCheckBox6", true, {}, {}, {},
                {"DBEdit4", "lbLayout", "b_Layout"}, {{"LAYOUT_ETIQUETA", QVariant()}});
            // Checking the deboning label without a layout refuses the save. The editor is then
            // closed with No, so IMPRIME_ETIQUETA stays 0 in the database.
            row("R3 deboning label checked without a layout", {}, "DBCheckBox6", true, {}, {},
                {"DBEdit4", "lbLayout", "b_Layout"}, {}, {{"IMPRIME_ETIQUETA", 0}},
                "O Layout para etiqueta não foi informado! Por favor, verifique! ");
            row("R4 chronology required", {{"MOTIVO_DESCLASS_CRONOLOGIA", "Idade"}}, "ckCronologia",
                true,
                {"gbExigeCronologia", "dbInicioFaixaCrono", "edtMotivoCronologia", "btnMotivo"}, {},
                {}, {}, {{"EXIGENCIA_CRONOLOGIA", 1}});
            // Requiring chronology without a reason is refused with its message, so the flag stays
            // 0.
            row("R4 chronology required without a reason", {}, "ckCronologia", true, {}, {}, {}, {},
                {{"EXIGENCIA_CRONOLOGIA", 0}},
                "É Necessário informar o Motivo de Desclassificação da Cronologia.");
            row("R4 chronology not required", chronologyRequired, "ckCronologia", true, {},
                {"gbExigeCronologia", "dbFimFaixaCrono"}, {}, {}, {{"EXIGENCIA_CRONOLOGIA", 0}});
            row("R4 shown", chronologyRequired, "ckCronologia", false, {"gbExigeCronologia"}, {});
            row("R5 pH limits", {}, "DBCheckBox8", true,
                {"DBEdit5", "DBEdit7", "DBEdit8", "DBEdit9"}, {});
            row("R5 pH limits shown locked", {}, "DBCheckBox8", false, {},
                {"DBEdit5", "DBEdit7", "DBEdit8", "DBEdit9"});
            row("R6 signature unchecked downgrade off",
                {{"EXIGE_CONFERENCIA_ASSINATURA", 1}, {"REBAIXA_PROCEDENCIA_LOTE_AUT", 1}},
                "DBCheckBox11", true, {}, {"ckbRebaixarProcedenciaLoteAutomaticamente"}, {}, {},
                {{"EXIGE_CONFERENCIA_ASSINATURA", 0}});
            row("R6 signature checked", {}, "DBCheckBox11", true,
                {"ckbRebaixarProcedenciaLoteAutomaticamente"}, {});
            row("R6 shown with downgrade",
                {{"EXIGE_CONFERENCIA_ASSINATURA", 1}, {"REBAIXA_PROCEDENCIA_LOTE_AUT", 1}},
                "DBCheckBox11", false, {"ckbRebaixarProcedenciaLoteAutomaticamente"}, {});
            row("R8 lot separation", {}, "chkControleSeparacao", true,
                {"edtQtdeMaximaLote", "edtFormatacao", "edtTempoParada", "chkConformeProgramadoOP"},
                {});
            row("R8 lot separation shown off", {}, "chkControleSeparacao", false, {},
                {"edtQtdeMaximaLote", "edtFormatacao", "edtTempoParada",
                 "chkConformeProgramadoOP"});
            row("R9 samples without random boxes", {}, "chkUtilizaColetaLote", true,
                {"chkColeta1Lote", "chkColetaAleatoria", "chkColetaUltima"},
                {"edtCaixasAleatorias"});
            row("R9 samples with random boxes", {{"COLETA_ALEATORIA_CAIXA_LOTE", 1}},
                "chkUtilizaColetaLote", true,
                {"chkColeta1Lote", "chkColetaAleatoria", "chkColetaUltima", "edtCaixasAleatorias"},
                {});
            // Unchecking lot samples disables all three sample boxes and the random box count,
            // even though random boxes were stored as on.
            row("R9 no samples", {{"UTILIZA_COLETA_LOTE", 1}, {"COLETA_ALEATORIA_CAIXA_LOTE", 1}},
                "chkUtilizaColetaLote", true, {},
                {"chkColeta1Lote", "chkColetaAleatoria", "chkColetaUltima", "edtCaixasAleatorias"});
            row("R10 random boxes", {{"UTILIZA_COLETA_LOTE", 1}}, "chkColetaAleatoria", true,
                {"edtCaixasAleatorias"}, {});
            row("R10 random boxes off",
                {{"UTILIZA_COLETA_LOTE", 1}, {"COLETA_ALEATORIA_CAIXA_LOTE", 1}},
                "chkColetaAleatoria", true, {}, {"edtCaixasAleatorias"});
            row("R11 counter mark", {{"EXIGE_CONTROLE_CONTRA_MARCA", 1}}, "chkContraMarca", true,
                {}, {"edtVolumeMaximoContraMarca", "edtPesoMaximoContraMarca"});
            row("R12 auxiliary label off", {{"IMPRIMIR_ETIQUETA_P1", 1}}, "DBCheckBoxEtiqueta",
                true, {"DBComboBox2"}, {"BEtqCouro"});
            // Shown with the auxiliary label off, the combo box and the check stay enabled while
            // BEtqCouro is disabled.
            row("R12 auxiliary label shown off", {}, "DBCheckBoxEtiqueta", false,
                {"DBComboBox2", "DBCheckBoxEtiqueta"}, {"BEtqCouro"});
            row("R12 auxiliary label on", {}, "DBCheckBoxEtiqueta", true, {"BEtqCouro"}, {});
        });
    }
    void optionRules() {
        QFETCH(Backend, backend);
        QFETCH(QVariantMap, stored);
        QFETCH(QString, box);
        QFETCH(bool, click);
        QFETCH(QStringList, enabled);
        QFETCH(QStringList, disabled);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        QFETCH(QVariantMap, saved);
        QFETCH(QString, refusal);
        TestDatabase database(backend);
        insertRecord(1, "PA", "P", stored);
        ui::FakeDialogs dialogs;
        auto window = openListWindow();
        // Mismatches are collected in wrong rather than failed one by one, so a single failure
        // reports every control that is off.
        QStringList wrong;
        bool auxiliaryReadOnly = false;
        bool downgradeShown = false;
        inEditor([&] { window->B_Altera()->click(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     if (click)
                         editorControl<QCheckBox>(editor, qPrintable(box))->click();
                     for (const QString& name : enabled)
                         if (!editorControl(editor, qPrintable(name))->isEnabled())
                             wrong << name + " disabled";
                     for (const QString& name : disabled)
                         if (editorControl(editor, qPrintable(name))->isEnabled())
                             wrong << name + " enabled";
                     for (const QString& name : shown)
                         if (editorControl(editor, qPrintable(name))->isHidden())
                             wrong << name + " hidden";
                     for (const QString& name : hidden)
                         if (!editorControl(editor, qPrintable(name))->isHidden())
                             wrong << name + " shown";
                     auxiliaryReadOnly =
                         editorControl<QLineEdit>(editor, "DBEditLayoutEtq")->isReadOnly();
                     downgradeShown = editorControl<QCheckBox>(
                                          editor, "ckbRebaixarProcedenciaLoteAutomaticamente")
                                          ->isChecked();
                     editor.B_Grava()->click();
                     // A refused save leaves the editor open; closed, it drops the change.
                     if (editor.isVisible())
                         dialogs.script({ui::Answer::No});
                 });
        QCOMPARE(wrong, QStringList());
        if (box == "DBCheckBoxEtiqueta")
            QCOMPARE(auxiliaryReadOnly, !enabled.contains("BEtqCouro"));
        if (box == "DBCheckBox11")
            QCOMPARE(downgradeShown,
                     enabled.contains("ckbRebaixarProcedenciaLoteAutomaticamente") &&
                         stored.value("REBAIXA_PROCEDENCIA_LOTE_AUT").toInt() == 1);
        for (auto value = saved.begin(); value != saved.end(); ++value) {
            const QVariant actual = column(1, value.key());
            // Expected nulls need a null column; other values are compared numerically. For
            // example, QUANTIDADE_TEMPO must be null after R2's unchecking.
            QVERIFY2(value->isNull() ? actual.isNull() : actual.toDouble() == value->toDouble(),
                     qPrintable(value.key() + " = " + actual.toString()));
        }
        // A refusal shows its own message first, then the save question raised on closing.
        const QStringList refused{refusal, "Dados alterados. Deseja gravar o registro?"};
        QCOMPARE(dialogs.texts(), refusal.isEmpty() ? QStringList() : refused);
    }

    // Once the editor's form is built, while the editor is hidden its controls follow the
    // list's rows, and the rules that write to the record write nothing.
    void hiddenEditorWritesNothing_data() { test::addBackendRows(); }
    void hiddenEditorWritesNothing() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertRecord(
            1, "DA", "D",
            {{"TEMPO_MATURACAO", 1}, {"QUANTIDADE_TEMPO", 12}, {"EXIGENCIA_CRONOLOGIA", 1}});
        insertRecord(2, "DB", "D");
        auto window = openListWindow();
        TF_DestinoAbateDetalhe& editor = *F_DestinoAbateDetalhe;
        // The form is built without showing the editor, so its controls follow MainTable's rows
        // while it stays hidden.
        editor.form();
        locate(*window, "DB");
        locate(*window, "DA");
        locate(*window, "DB");
        // Back on DB, which has no maturing time, the hours edit is hidden. The list must still be
        // in Browse with nothing pending, so following the rows wrote nothing.
        QVERIFY(editorControl(editor, "DBEdit3")->isHidden());
        QCOMPARE(window->MainTable.state(), db::DataSetState::Browse);
        QVERIFY(!window->MainTable.updatesPending());
        locate(*window, "DA");
        // DA's stored hours and chronology requirement survive, so the rules that clear such
        // columns did not run writes while the editor was hidden.
        QCOMPARE(window->MainTable.fieldByName("QUANTIDADE_TEMPO").asFloat(), 12.0);
        QCOMPARE(window->MainTable.fieldByName("EXIGENCIA_CRONOLOGIA").asInteger(), 1);
    }

    // A new record is a destination: its tabs, "Tipo" enabled, the sex check locked and
    // cleared. Switched to origin, the control point tab replaces the origins and
    // countries, while the Chile and counter mark tabs keep what the show gave them.
    void typeChangeShowsAndHidesTabs_data() { test::addBackendRows(); }
    void typeChangeShowsAndHidesTabs() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        auto window = openListWindow();
        QList<bool> asDestination;
        QList<bool> asOrigin;
        // The order of the flags: origins tab, countries tab, control point tab, Chile tab,
        // counter mark tab, rgTipoDestino enabled, sex check enabled.
        const auto state = [](TF_DestinoAbateDetalhe& editor) {
            return QList<bool>{tabShown(editor, "PageControl1", "tbProcedencia"),
                               tabShown(editor, "PageControl1", "TabPaises"),
                               tabShown(editor, "PageControl1", "tbPontoControle"),
                               tabShown(editor, "PageControl2", "tabChile"),
                               tabShown(editor, "PageControl1", "tbContraMarca"),
                               editorControl(editor, "rgTipoDestino")->isEnabled(),
                               editorControl(editor, "DBCheckBox9")->isEnabled()};
        };
        QVariant validarSexo;
        inEditor([&] { window->B_Novo()->click(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     asDestination = state(editor);
                     // The sex check column is read from the new record itself and must be 0.
                     validarSexo =
                         window->MainTable.fieldByName("VALIDAR_SEXO_CARCACA_QUARTEIO").value();
                     tipoItem(editor, 1)->click();
                     asOrigin = state(editor);
                 });
        // As a destination, the origins, countries and counter mark tabs are shown, "Tipo" is
        // enabled and the sex check is locked. As an origin, the control point tab replaces
        // origins and countries, and the sex check becomes enabled.
        QCOMPARE(asDestination, QList<bool>({true, true, false, false, true, true, false}));
        QCOMPARE(validarSexo.toInt(), 0);
        QCOMPARE(asOrigin, QList<bool>({false, false, true, false, true, true, true}));
    }

    // An origin shown for a change: the Chile tab instead of the counter mark, "Tipo" fixed.
    void originShownForAChange_data() { test::addBackendRows(); }
    void originShownForAChange() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertRecord(1, "PA", "P", {{"VALIDAR_SEXO_CARCACA_QUARTEIO", 1}});
        ui::FakeDialogs dialogs;
        auto window = openListWindow();
        QList<bool> shown;
        inEditor([&] { window->B_Altera()->click(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     // The flags use the same tab order as in typeChangeShowsAndHidesTabs. The
                     // last three are "Tipo" enabled, the sex check checked, and the first page
                     // current.
                     shown = {
                         tabShown(editor, "PageControl1", "tbProcedencia"),
                         tabShown(editor, "PageControl1", "TabPaises"),
                         tabShown(editor, "PageControl1", "tbPontoControle"),
                         tabShown(editor, "PageControl2", "tabChile"),
                         tabShown(editor, "PageControl1", "tbContraMarca"),
                         editorControl(editor, "rgTipoDestino")->isEnabled(),
                         editorControl<QCheckBox>(editor, "DBCheckBox9")->isChecked(),
                         editorControl<QTabWidget>(editor, "PageControl1")->currentIndex() == 0};
                 });
        // For an origin shown for a change, the control point and Chile tabs are shown and "Tipo"
        // is fixed. The stored sex check stays checked and the first page is current.
        QCOMPARE(shown, QList<bool>({false, false, true, true, false, false, true, true}));
    }

    // Leaving a label layout: the deboning one warns when the layout is inactive or unknown
    // and keeps the value; the auxiliary one shows the description of any layout, without
    // a warning.
    void layoutCheckedOnLeaving_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("descricao");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name, const char* edit, const char* typed,
                                 QStringList messages, const char* descricao = "") {
                QTest::newRow(qPrintable(prefix + name))
                    << backend << QString(edit) << QString(typed) << messages << QString(descricao);
            };
            row("deboning active", "DBEdit4", "10", {});
            row("deboning inactive", "DBEdit4", "11",
                {"O Layout (11) encontra-se inativo! Por favor, verifique! "});
            row("deboning unknown", "DBEdit4", "99",
                {"O Layout (99) encontra-se inativo! Por favor, verifique! "});
            row("deboning empty", "DBEdit4", "", {});
            row("auxiliary active", "DBEditLayoutEtq", "10", {}, "Etiqueta ativa");
            row("auxiliary inactive", "DBEditLayoutEtq", "11", {}, "Etiqueta inativa");
            row("auxiliary unknown", "DBEditLayoutEtq", "99", {});
        });
    }
    void layoutCheckedOnLeaving() {
        QFETCH(Backend, backend);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QStringList, messages);
        QFETCH(QString, descricao);
        TestDatabase database(backend);
        // Layout 10 is active and layout 11 inactive. Layout 99 is absent, which covers the
        // unknown case.
        execute({"INSERT INTO VELTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO)",
                 "SELECT 10, 'Etiqueta ativa', 1 FROM DUAL UNION ALL "
                 "SELECT 11, 'Etiqueta inativa', 0 FROM DUAL"});
        // The origin starts with both labels on and layout 10 in both layout columns.
        insertRecord(1, "PA", "P",
                     {{"IMPRIME_ETIQUETA", 1},
                      {"IMPRIMIR_ETIQUETA_P1", 1},
                      {"ID_LAYOUT_ETIQUETA", 10},
                      {"LAYOUT_ETIQUETA", 10}});
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        auto window = openListWindow();
        QString shown;
        QVariant layout;
        QStringList texts;
        inEditor([&] { window->B_Altera()->click(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     auto* pages = editorControl<QTabWidget>(editor, "PageControl1");
                     // A widget on a hidden tab page cannot take focus, so the page holding the
                     // edit is made current first. For the auxiliary edit, its inner label tab is
                     // made current too.
                     pages->setCurrentWidget(editorControl(
                         editor, edit == "DBEdit4" ? "TabSheet2" : "tbPontoControle"));
                     editorControl<QTabWidget>(editor, "PageControl3")
                         ->setCurrentWidget(editorControl(editor, "tbPontoControle1Etiqueta"));
                     type(editor, qPrintable(edit), typed);
                     // Moving the focus to DBEdit2 is what triggers the leave check of the edit
                     // that was just typed into.
                     editorControl(editor, "DBEdit2")->setFocus();
                     texts = dialogs.texts();
                     shown = window->MainTable.fieldByName("DESCRICAO_LAYOUT").asString();
                     layout = window->MainTable.fieldByName("LAYOUT_ETIQUETA").value();
                 });
        QCOMPARE(texts, messages);
        // The auxiliary edit only shows the layout's description, which is empty for the unknown
        // layout 99. The deboning edit keeps the typed value, even after a warning.
        if (edit == "DBEditLayoutEtq")
            QCOMPARE(shown, descricao);
        else
            QCOMPARE(layout.toString(), typed);
    }

    // A destination never validates the carcasses' sex: the show clears the column.
    void sexCheckClearedForADestination_data() { test::addBackendRows(); }
    void sexCheckClearedForADestination() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertRecord(1, "DA", "D", {{"VALIDAR_SEXO_CARCACA_QUARTEIO", 1}});
        ui::FakeDialogs dialogs;
        auto window = openListWindow();
        bool enabled = true;
        bool checked = true;
        inEditor([&] { window->B_Altera()->click(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     enabled = editorControl(editor, "DBCheckBox9")->isEnabled();
                     checked = editorControl<QCheckBox>(editor, "DBCheckBox9")->isChecked();
                     editor.B_Grava()->click();
                 });
        // For a destination, the sex check must be disabled and unchecked on show, and saving
        // stores 0 even though the record was inserted with 1.
        QVERIFY(!enabled);
        QVERIFY(!checked);
        QCOMPARE(column(1, "VALIDAR_SEXO_CARCACA_QUARTEIO").toInt(), 0);
    }

    // An identification typed into the list is stored as soon as it is posted, also when
    // the editor is then left without saving; one still being typed is stored by "&Grava".
    void identificationStoredWhenPosted_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<bool>("saveRecord");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "posted, then left")) << backend << false;
            QTest::newRow(qPrintable(prefix + "pending, then saved")) << backend << true;
        });
    }
    void identificationStoredWhenPosted() {
        QFETCH(Backend, backend);
        QFETCH(bool, saveRecord);
        TestDatabase database(backend);
        insertRecord(1, "PA", "P");
        insertRecord(2, "PB", "P");
        // Rows 20 and 21 belong to PA and row 22 to PB. Row 22 uses the same code as row 20, which
        // checks that the editor lists only the current origin's rows.
        execute({"INSERT INTO VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE",
                 "(ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, IDENTIFICACAO_SIGLA, "
                 "ID_DESTINO_PROCEDENCIA)",
                 "SELECT 20, 'NR', 'NR', 1 FROM DUAL UNION ALL SELECT 21, 'SB', 'SB', 1 FROM DUAL "
                 "UNION ALL SELECT 22, 'NR', 'NR', 2 FROM DUAL"});
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        auto window = openListWindow();
        locate(*window, "PA");
        QStringList listed;
        inEditor([&] { window->B_Altera()->click(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     // The rows are read from the editor's identification query. Each one is
                     // recorded as its code and the description shown next to it.
                     db::Query& list = editor.qryPontoControle;
                     for (list.first(); !list.eof(); list.next())
                         listed << list.fieldByName("SIGLA").asString() + "/" +
                                       list.fieldByName("DESCRICAO_SIGLA").asString();
                     QVERIFY(list.locate("SIGLA", "SB"));
                     list.edit();
                     list.fieldByName("IDENTIFICACAO_SIGLA").setAsString("SB 123");
                     // The change is either left pending and saved with "&Grava", or posted and
                     // then left with "&Sair" answered No. Both ways must store row 21.
                     if (saveRecord) {
                         editor.B_Grava()->click();
                     } else {
                         list.post();
                         editor.B_Sair()->click();
                     }
                 });
        // The list is sorted because the order of the query's rows is not part of what is checked.
        listed.sort();
        QCOMPARE(listed, QStringList({"NR/Não Rastreado", "SB/SISBOV"}));
        QCOMPARE(scalar("SELECT IDENTIFICACAO_SIGLA FROM VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE "
                        "WHERE ID_SIGLA_IDENT_RASTREABILIDADE = 21")
                     .toString(),
                 QString("SB 123"));
        // Three matches, rows 20, 21 and 22, show that only row 21 changed. PB's row and PA's
        // other row keep NR.
        QCOMPARE(rowCount("VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE WHERE IDENTIFICACAO_SIGLA IN "
                          "('NR', 'SB 123')"),
                 3);
        QVERIFY(!database.database().inTransaction());
    }

    // The identification grid: read-only code and description, the identification editable.
    void identificationGridColumns() {
        TestDatabase database(Backend::Sqlite);
        auto window = TF_Global_Form5::create<TF_DestinoAbate>();
        F_DestinoAbateDetalhe->form();
        auto* grid = editorControl<ui::DbGrid>(*F_DestinoAbateDetalhe, "grdPontoControle");
        QCOMPARE(grid->dataSource(), F_DestinoAbateDetalhe->DS_PontoControle);
        QStringList columns;
        for (const ui::GridColumn& column : grid->columns())
            columns << column.fieldName + (column.readOnly ? " ro" : " rw");
        QCOMPARE(columns,
                 QStringList({"SIGLA ro", "DESCRICAO_SIGLA ro", "IDENTIFICACAO_SIGLA rw"}));
        // Pressing Enter in the grid moves to the next cell.
        QVERIFY(grid->enterMovesToNextCell());
    }

    // Entering "Ponto de Controle 1" while inserting stores the record at once, in a
    // transaction of its own, and reads the identification list again; a record the
    // database refuses is stored nowhere: the error is shown and the insert stays pending,
    // the row being edited again.
    void postOnEnteringControlPointWhileInserting_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<bool>("stored");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "stored")) << backend << "Origem" << true;
            // A 101-character description is one the database refuses.
            QTest::newRow(qPrintable(prefix + "refused")) << backend << QString(101, 'x') << false;
        });
    }
    void postOnEnteringControlPointWhileInserting() {
        QFETCH(Backend, backend);
        QFETCH(QString, descricao);
        QFETCH(bool, stored);
        TestDatabase database(backend);
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        QStringList errors;
        // Exceptions are collected instead of being shown in an error window, so the refusal can
        // be counted.
        ui::Guard::setExceptionHandler(
            [&](QObject*, const std::exception& error) { errors << error.what(); });
        auto window = openListWindow();
        double id = 0;
        db::DataSetState state{};
        bool inTransaction = true;
        bool listOpen = false;
        int storedInside = -1;
        bool pending = false;
        inEditor([&] { window->B_Novo()->click(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     id = window->MainTable.fieldByName("ID_DESTINO_ABATE").asFloat();
                     type(editor, "DBEdit1", "PN");
                     type(editor, "DBEdit2", descricao);
                     tipoItem(editor, 1)->click();
                     // An active origin is stored with its classification and priority.
                     type(editor, "DBEdit6", "PN");
                     type(editor, "DBEdit11", "1");
                     auto* pages = editorControl<QTabWidget>(editor, "PageControl1");
                     pages->setCurrentWidget(editorControl(editor, "tbPontoControle"));
                     // These values are captured right after entering the tab. A stored record is
                     // back in Browse with nothing pending and one row in the table. A refused one
                     // stays in Edit with its insert pending and no row. Either way, no
                     // transaction stays open and the identification query is open.
                     state = window->MainTable.state();
                     pending = window->MainTable.updatesPending();
                     inTransaction = database.database().inTransaction();
                     listOpen = editor.qryPontoControle.active();
                     storedInside = rowCount("VELTA_PEC.DESTINO_ABATE");
                     // Leaving with "&Sair" answered No drops the refused insert, so the key has
                     // no row at the end and its SIGLA reads as empty text.
                     editor.B_Sair()->click();
                 });
        ui::Guard::clearExceptionHandler();
        QCOMPARE(state, stored ? db::DataSetState::Browse : db::DataSetState::Edit);
        QCOMPARE(pending, !stored);
        QVERIFY(!inTransaction);
        QVERIFY(listOpen);
        QCOMPARE(storedInside, stored ? 1 : 0);
        QCOMPARE(errors.size(), stored ? 0 : 1);
        QCOMPARE(column(int(id), "SIGLA").toString(), stored ? QString("PN") : QString());
    }

    // In change mode entering the tab stores nothing.
    void enteringControlPointWhileChangingStoresNothing() {
        TestDatabase database(Backend::Sqlite);
        insertRecord(1, "PA", "P");
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        auto window = openListWindow();
        db::DataSetState state{};
        inEditor([&] { window->B_Altera()->click(); },
                 [&](TF_DestinoAbateDetalhe& editor) {
                     type(editor, "DBEdit2", "Alterada");
                     editorControl<QTabWidget>(editor, "PageControl1")
                         ->setCurrentWidget(editorControl(editor, "tbPontoControle"));
                     state = window->MainTable.state();
                 });
        // In change mode the record stays in Edit and the database keeps the old description. The
        // closing No then drops the change.
        QCOMPARE(state, db::DataSetState::Edit);
        QCOMPARE(column(1, "DESCRICAO").toString(), QString("PA"));
    }

    // The company parameters are read on every show; a company without them reads 0.
    void companyParametersReadOnEachShow_data() { test::addBackendRows(); }
    void companyParametersReadOnEachShow() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        // Creates company 1 and makes it the session's current company, which the parameters are
        // read for.
        execute("INSERT INTO VELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'A')");
        execute("BEGIN VELTA.PKG_VELTA.SET_EMPRESA(1); END;");
        insertRecord(1, "DA", "D");
        ui::FakeDialogs dialogs;
        auto window = openListWindow();
        QList<int> read;
        const auto show = [&] {
            inEditor([&] { window->B_Altera()->click(); },
                     [&](TF_DestinoAbateDetalhe& editor) {
                         read << editor.LOCAL_IMP_ETQ_RASTREABILIDADE
                              << editor.MODO_CLASSIFICACAO_FINAL;
                     });
        };
        // Three shows run: before any PARAMETROS row (0, 0), with a row of 2 and NULL (2, 0, since
        // NULL reads 0), and after the update (2, 1). The values change between shows, which
        // proves they are read again on every show rather than kept.
        show();
        execute(
            {"INSERT INTO VELTA_PEC.PARAMETROS (CODIGO_EMPRESA, "
             "LOCAL_IMP_ETQ_RASTREABILIDADE, MODO_CLASSIFICACAO_FINAL)",
             "VALUES (1, 2, NULL)"});
        show();
        execute("UPDATE VELTA_PEC.PARAMETROS SET MODO_CLASSIFICACAO_FINAL = 1");
        show();
        QCOMPARE(read, QList<int>({0, 0, 2, 0, 2, 1}));
    }
};

QTEST_MAIN(TestDestinoAbateDetalhe)
#include "tst_destino_abate_detalhe.moc"
