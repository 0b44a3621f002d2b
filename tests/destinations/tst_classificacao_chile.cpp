// The Chile classification rules of an origin in the destination editor, on both databases:
// the checks of a posted rule, each rule written at once, the typed age and quality codes,
// the switch that unlocks the grid, deletion with its question and a refused rule stopping
// the record's save.
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "ChileRules.h"
#include "EditorHarness.h"
#include "destinations/ClassificacaoChile.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Guard.h"
#include "support/FakeDialogs.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::editorControl;
using test::execute;
using test::insertChileReferences;
using test::insertChileRule;
using test::scalar;
using test::TestDatabase;

namespace {

using Rules = QList<QVariantMap>;

// A rule of origin PA with every part but the weights: age 1, female, class V, quality 7,
// class V.
void insertFullRule() {
    // Key 900, owner PA (id 2, insertChileRule's default). 501 is the key of age code 1, and 7 is
    // the quality Boa from insertChileReferences.
    insertChileRule(900, {{"ID_IDADE", 501},
                          {"SEXO", "F"},
                          {"CLASSIFICACAO_IDADE_SEXO", "V"},
                          {"ID_QUALIDADE_CARCACA", 7},
                          {"CLASSIFICACAO_QUALIDADE", "V"}});
}

// Counts an origin's stored rules directly in the table, outside the editor's dataset, so the
// tests see what was actually written.
int rulesOf(int destino) {
    return scalar(
               "SELECT COUNT(*) N FROM VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA "
               "WHERE ID_DESTINO_ABATE = :id",
               {{"id", destino}})
        .toInt();
}

// The editor's rules object, whose Q_ClassChile dataset holds the current origin's rules.
TClassificacaoChile& rules(TF_DestinoAbateDetalhe& editor) {
    return editor.classificacaoChile();
}

ui::DbGrid* grid(TF_DestinoAbateDetalhe& editor) {
    return editorControl<ui::DbGrid>(editor, "grdClassificacaoChile");
}

// Whether the three buttons are enabled and the grid editable.
QList<bool> usable(TF_DestinoAbateDetalhe& editor) {
    QList<bool> states;
    for (const char* button : {"btnAddClassif", "btnAltClassif", "btnExcluiClassi"})
        states << editorControl(editor, button)->isEnabled();
    // The list always has four entries in this order: add, change, delete, then whether the grid
    // is editable. Tests join two such lists to compare the states before and after a click.
    return states << !grid(editor)->isReadOnly();
}

// Sets each named field of the dataset's current row to the given value. The dataset must already
// be in insert or edit state.
void fill(db::Query& rows, const QVariantMap& values) {
    for (auto value = values.begin(); value != values.end(); ++value)
        rows.fieldByName(value.key()).setValue(value.value());
}

// Opens the editor of a cell of the current rule and types into it, then Tab leaves it.
void typeInCell(TF_DestinoAbateDetalhe& editor, int column, const QString& typed) {
    // When the cell opens no line editor, QVERIFY returns from this helper only, after recording
    // the failure.
    QLineEdit* input = test::openChileCell(editor, column);
    QVERIFY(input);
    // Selecting and deleting first makes the typed text replace what the cell held. Tab then
    // leaves the cell, and the tests read the check's outcome after that.
    input->selectAll();
    QTest::keyClick(input, Qt::Key_Delete);
    QTest::keyClicks(input, typed);
    QTest::keyClick(input, Qt::Key_Tab);
}

// The editor's dialog texts, compared whole, including the trailing spaces and the double space in
// kParametrosMsg.
const QString kIdadeMsg = "Atenção! É Necessário informar a Idade! ";
const QString kClasseIdadeMsg = "Atenção! É Necessário informar a Classificação por Idade! ";
const QString kSexoMsg = "Atenção! É Necessário informar o Sexo! ";
const QString kQualidadeMsg = "Atenção! É Necessário informar a Qualidade! ";
const QString kClasseQualidadeMsg =
    "Atenção! É Necessário informar a Classificação por Qualidade! ";
const QString kPesoMaiorMsg = "Atenção! Peso Inicial não pode ser Maior que o Final! ";
const QString kClassePesoMsg = "Atenção! É Necessário informar a Classificação do grupo Peso! ";
const QString kParametrosMsg =
    "Atenção! Para que seja possível a classificação por faixa de peso, é necessário que o "
    "local de Impressão da Etiqueta da Rastreabilidade seja na Pesagem do Abate. Verifique nos "
    "Parâmetros de  Originação - Abate - Rastreabilidade - Ponto Controle - Classificação Final";
const QString kRepetidoMsg = "Atenção! Idade e Sexo já parametrizado!";

}  // namespace

// Drives the Chile rules of origin PA through the editor, opened from the list window as a user
// opens it. Dialogs are faked, so each test reads what was shown and chooses the answers.
class TestClassificacaoChile : public QObject {
    Q_OBJECT

private slots:
    // Each test function starts with the guard's exception handler cleared.
    void init() { ui::Guard::clearExceptionHandler(); }

    // A new rule posted with "Altera": refused with the first failing check's message and
    // left in insert state, or written at once.
    void checksOfAPostedRule_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QVariantMap>("rule");
        QTest::addColumn<Rules>("stored");
        QTest::addColumn<int>("modo");
        QTest::addColumn<QString>("message");
        // age builds the age-and-sex part of a rule. weighed adds a weight range with weight class
        // C to any rule.
        const auto age = [](int id, const char* sexo, const char* classe) {
            return QVariantMap{
                {"ID_IDADE", id}, {"SEXO", sexo}, {"CLASSIFICACAO_IDADE_SEXO", classe}};
        };
        const auto weighed = [](QVariantMap rule, double inicial, double final) {
            rule["PESO_INICIAL"] = inicial;
            rule["PESO_FINAL"] = final;
            rule["CLASSIFICACAO_PESO"] = "C";
            return rule;
        };
        // Every row is added once per backend, its name prefixed with that backend's prefix.
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name, const QVariantMap& rule, const Rules& stored,
                                 int modo, const QString& message) {
                QTest::newRow(qPrintable(prefix + name))
                    << backend << rule << stored << modo << message;
            };
            // An empty message means the rule must be accepted. Otherwise the row names the one
            // message shown: an age with a class but no sex is refused for the missing sex.
            row("age without sex", {{"ID_IDADE", 501}, {"CLASSIFICACAO_IDADE_SEXO", "V"}}, {}, 1,
                kSexoMsg);
            row("sex without age", {{"SEXO", "F"}}, {}, 1, kIdadeMsg);
            row("age and sex without class", {{"ID_IDADE", 501}, {"SEXO", "F"}}, {}, 1,
                kClasseIdadeMsg);
            row("quality without class", {{"ID_QUALIDADE_CARCACA", 7}}, {}, 1, kClasseQualidadeMsg);
            row("quality class without quality", {{"CLASSIFICACAO_QUALIDADE", "V"}}, {}, 1,
                kQualidadeMsg);
            row("initial weight over final", weighed({}, 200, 100), {}, 1, kPesoMaiorMsg);
            row("weights without class", {{"PESO_INICIAL", 100}, {"PESO_FINAL", 200}}, {}, 1,
                kClassePesoMsg);
            // The print place is 0 in every row. Classification mode 0 then refuses a weight
            // range, while mode 1 lets it through.
            row("weights with both parameters 0", weighed({}, 100, 200), {}, 0, kParametrosMsg);
            row("weights only", weighed({}, 100, 200), {}, 1, QString());
            // Equal initial and final weights are accepted; only an initial weight above the final
            // one is refused.
            row("equal weights", weighed({}, 150, 150), {}, 1, QString());
            row(
                "age, sex and quality",
                [&] {
                    QVariantMap rule = age(501, "F", "V");
                    rule["ID_QUALIDADE_CARCACA"] = 7;
                    rule["CLASSIFICACAO_QUALIDADE"] = "N";
                    return rule;
                }(),
                {}, 1, QString());
            // A stored rule with the same age and sex and no weights refuses the new one, even
            // though its class differs.
            row("same age and sex, no weights", age(501, "F", "C"), {age(501, "F", "V")}, 1,
                kRepetidoMsg);
            row("same age, other sex", age(501, "I", "C"), {age(501, "F", "V")}, 1, QString());
            // With the same age and sex and a stored range of 100–200, the range 200–300 is
            // accepted while 201–300 is refused with the repeated message.
            row("adjacent weight ranges", weighed(age(501, "F", "C"), 200, 300),
                {weighed(age(501, "F", "V"), 100, 200)}, 1, QString());
            row("separate weight ranges", weighed(age(501, "F", "C"), 201, 300),
                {weighed(age(501, "F", "V"), 100, 200)}, 1, kRepetidoMsg);
            // A stored PA rule with the same age and sex but no weights does not refuse this
            // weighted one. The overlapping 250–400 belongs to origin PB (id 3), with another age
            // and sex.
            row("a limit inside the range in another origin", weighed(age(501, "F", "C"), 240, 260),
                {age(501, "F", "V"),
                 [&] {
                     QVariantMap other = weighed(age(502, "I", "V"), 250, 400);
                     other["ID_DESTINO_ABATE"] = 3;
                     return other;
                 }()},
                1, QString());
        });
    }
    void checksOfAPostedRule() {
        QFETCH(Backend, backend);
        QFETCH(QVariantMap, rule);
        QFETCH(Rules, stored);
        QFETCH(int, modo);
        QFETCH(QString, message);
        TestDatabase database(backend);
        insertChileReferences();
        // The print place is always 0; only the classification mode varies between rows.
        test::setChileParameters(0, modo);
        // Stored rules get keys 900, 901 and so on, away from the key the new rule takes from the
        // sequence.
        for (int each = 0; each < stored.size(); ++each)
            insertChileRule(900 + each, stored[each]);
        const int before = rulesOf(2);
        ui::FakeDialogs dialogs;
        // Every question is answered No; the messages shown are recorded for the comparison.
        dialogs.answerAlways(ui::Answer::No);
        auto window = test::openListWindow();
        QStringList shown;
        db::DataSetState state = db::DataSetState::Inactive;
        test::changeInEditor(*window, "PA", [&](TF_DestinoAbateDetalhe& editor) {
            // Add puts the dataset into insert state, the fields are set directly, and Altera
            // posts the rule.
            editorControl<QToolButton>(editor, "btnAddClassif")->click();
            fill(rules(editor).Q_ClassChile, rule);
            editorControl<QToolButton>(editor, "btnAltClassif")->click();
            shown = dialogs.texts();
            state = rules(editor).Q_ClassChile.state();
            // Cancel drops a refused rule, still in insert state, before the editor closes.
            rules(editor).Q_ClassChile.cancel();
        });
        QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
        // An accepted rule leaves the dataset in edit state; a refused one stays in insert state.
        QCOMPARE(state, message.isEmpty() ? db::DataSetState::Edit : db::DataSetState::Insert);
        // An accepted rule is in the table before the editor closes, one more than before; a
        // refused rule adds none.
        QCOMPARE(rulesOf(2), before + (message.isEmpty() ? 1 : 0));
        // The editor must leave no transaction open, whether the post was accepted or refused.
        QVERIFY(!database.database().inTransaction());
    }

    // A written rule keeps its key from the sequence and its owner, and reads back with the
    // descriptions of its codes when the editor opens again.
    void ruleWrittenAtOnceAndReadBack_data() { test::addBackendRows(); }
    void ruleWrittenAtOnceAndReadBack() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertChileReferences();
        ui::FakeDialogs dialogs;
        auto window = test::openListWindow();
        test::changeInEditor(*window, "PA", [&](TF_DestinoAbateDetalhe& editor) {
            editorControl<QToolButton>(editor, "btnAddClassif")->click();
            fill(rules(editor).Q_ClassChile, {{"ID_IDADE", 502},
                                              {"SEXO", "Q"},
                                              {"CLASSIFICACAO_IDADE_SEXO", "O"},
                                              {"ID_QUALIDADE_CARCACA", 8},
                                              {"CLASSIFICACAO_QUALIDADE", "U"}});
            editorControl<QToolButton>(editor, "btnAltClassif")->click();
            editor.B_Sair()->click();
        });
        // The new rule took key 1 from the sequence and owner 2 (PA), and keeps the sex Q it was
        // given.
        QCOMPARE(scalar("SELECT ID_DESTINO_ABATE_CLASS_CARCACA || '/' || ID_DESTINO_ABATE || "
                        "'/' || SEXO FROM VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA")
                     .toString(),
                 QString("1/2/Q"));
        QVariantMap read;
        // Opening the editor again reads the rule back with its joined descriptions: key 502 shows
        // as age code 2 with its name, sex Q by its long name, quality 8 as Ruim.
        test::changeInEditor(*window, "PA", [&](TF_DestinoAbateDetalhe& editor) {
            db::Query& rows = rules(editor).Q_ClassChile;
            for (const char* field : {"CODIGO_IDADE", "DESCRICAO_IDADE", "DESCRICAO_SEXO",
                                      "DESCRICAO_QUALIDADE", "CLASSIFICACAO_QUALIDADE"})
                read[field] = rows.fieldByName(field).asString();
            read["rows"] = grid(editor)->model()->rowCount();
        });
        QCOMPARE(read, (QVariantMap{{"CODIGO_IDADE", "2"},
                                    {"DESCRICAO_IDADE", "Dois dentes"},
                                    {"DESCRICAO_SEXO", "Macho Castrado Quimicamente"},
                                    {"DESCRICAO_QUALIDADE", "Ruim"},
                                    {"CLASSIFICACAO_QUALIDADE", "U"},
                                    {"rows", 1}}));
        // No dialog appears at any step of a valid write and read.
        QVERIFY(dialogs.texts().isEmpty());
    }

    // An age or quality code typed into its cell of a stored rule (age 1, female, class V,
    // quality 7, class V): a known code fills its key and description, an unknown one is
    // refused with its message and empties the cell, an emptied one clears what it filled.
    void typedCodes_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QStringList>("messages");
        const QString idadeNaoLocalizada = "Idade não localizada no Sistema! ";
        const QString qualidadeNaoLocalizada = "Qualidade não localizada no Sistema! ";
        // What a refused or emptied age leaves: code, key and description empty, with the stored
        // rule's age class V kept.
        const QVariantMap noAge{{"CODIGO_IDADE", ""},
                                {"ID_IDADE", ""},
                                {"DESCRICAO_IDADE", ""},
                                {"CLASSIFICACAO_IDADE_SEXO", "V"}};
        // A refused quality empties its key and description; CLASSIFICACAO_QUALIDADE is not
        // compared in those rows.
        const QVariantMap noQuality{{"ID_QUALIDADE_CARCACA", ""}, {"DESCRICAO_QUALIDADE", ""}};
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name, int column, const QString& typed,
                                 const QVariantMap& expected, const QStringList& messages) {
                QTest::newRow(qPrintable(prefix + name))
                    << backend << column << typed << expected << messages;
            };
            row("known age", TClassificacaoChile::ColunaIdade, "2",
                {{"CODIGO_IDADE", "2"},
                 {"ID_IDADE", "502"},
                 {"DESCRICAO_IDADE", "Dois dentes"},
                 {"CLASSIFICACAO_IDADE_SEXO", "V"}},
                {});
            row("unknown age", TClassificacaoChile::ColunaIdade, "9", noAge, {idadeNaoLocalizada});
            // A code containing a quote and comment marks is refused as unknown like any other
            // code, and the age fields end up empty.
            row("age that is no number", TClassificacaoChile::ColunaIdade, "1'--", noAge,
                {idadeNaoLocalizada});
            row("emptied age keeps its class", TClassificacaoChile::ColunaIdade, "", noAge, {});
            row("known quality", TClassificacaoChile::ColunaQualidade, "8",
                {{"ID_QUALIDADE_CARCACA", "8"},
                 {"DESCRICAO_QUALIDADE", "Ruim"},
                 {"CLASSIFICACAO_QUALIDADE", "V"}},
                {});
            row("unknown quality", TClassificacaoChile::ColunaQualidade, "99", noQuality,
                {qualidadeNaoLocalizada});
            // Unlike an emptied age, an emptied quality also clears its class.
            row("emptied quality clears its class", TClassificacaoChile::ColunaQualidade, "",
                {{"ID_QUALIDADE_CARCACA", ""},
                 {"DESCRICAO_QUALIDADE", ""},
                 {"CLASSIFICACAO_QUALIDADE", ""}},
                {});
        });
    }
    void typedCodes() {
        QFETCH(Backend, backend);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QVariantMap, expected);
        QFETCH(QStringList, messages);
        TestDatabase database(backend);
        insertChileReferences();
        insertFullRule();
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        auto window = test::openListWindow();
        QVariantMap read;
        QStringList shown;
        test::changeInEditor(*window, "PA", [&](TF_DestinoAbateDetalhe& editor) {
            // Typing into the stored rule puts the dataset into edit state. The fields are read
            // before cancel undoes the change.
            typeInCell(editor, column, typed);
            shown = dialogs.texts();
            for (auto field = expected.begin(); field != expected.end(); ++field)
                read[field.key()] = rules(editor).Q_ClassChile.fieldByName(field.key()).asString();
            rules(editor).Q_ClassChile.cancel();
        });
        QCOMPARE(read, expected);
        QCOMPARE(shown, messages);
    }

    // F3 in the age or quality cell of a stored rule (age 1, quality 7) opens the lookup
    // dialog, which takes the focus from the cell: a chosen row fills the code and its
    // description, a cancelled dialog leaves the rule as it was.
    void searchInTheCell_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QStringList>("expected");
        const int age = TClassificacaoChile::ColunaIdade;
        const int quality = TClassificacaoChile::ColunaQualidade;
        // chosen is the lookup row moved to before OK: row 1 gives age 2 or quality 8. With -1 the
        // handler leaves the dialog alone, and the rule must stay as it was.
        QTest::newRow("age chosen")
            << age << 1 << QStringList({"2", "Dois dentes", "502", "7", "Boa"});
        QTest::newRow("age cancelled")
            << age << -1 << QStringList({"1", "Dente de leite", "501", "7", "Boa"});
        QTest::newRow("quality chosen")
            << quality << 1 << QStringList({"1", "Dente de leite", "501", "8", "Ruim"});
        QTest::newRow("quality cancelled")
            << quality << -1 << QStringList({"1", "Dente de leite", "501", "7", "Boa"});
    }
    void searchInTheCell() {
        QFETCH(int, column);
        QFETCH(int, chosen);
        QFETCH(QStringList, expected);
        TestDatabase database(Backend::Sqlite);
        insertChileReferences();
        insertFullRule();
        // The test's own lookup dialog is installed as the global F_PesquisaGlobal5, so the
        // handler can recognise it by address. It is reset to null after the editor closes.
        TF_PesquisaGlobal5 lookup;
        F_PesquisaGlobal5 = &lookup;
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        auto window = test::openListWindow();
        QStringList read;
        test::changeInEditor(*window, "PA", [&](TF_DestinoAbateDetalhe& editor) {
            ui::DbGrid* view = grid(editor);
            const QModelIndex cell = view->model()->index(0, column);
            view->setFocus();
            view->setCurrentIndex(cell);
            view->edit(cell);
            test::ModalWindows answer([&](QWidget* shown) {
                if (shown != &lookup || chosen < 0)
                    return;
                lookup.DBGrid1()->dataSet()->moveTo(chosen);
                lookup.B_OK()->click();
            });
            // F3 goes to the focused cell editor, and the lookup must be the only window shown.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
            QCOMPARE(answer.shown(), QStringList{"F_PesquisaGlobal5"});
            for (const char* field : {"CODIGO_IDADE", "DESCRICAO_IDADE", "ID_IDADE",
                                      "ID_QUALIDADE_CARCACA", "DESCRICAO_QUALIDADE"})
                read << rules(editor).Q_ClassChile.fieldByName(field).asString();
            rules(editor).Q_ClassChile.cancel();
        });
        F_PesquisaGlobal5 = nullptr;
        QCOMPARE(read, expected);
        QVERIFY(dialogs.texts().isEmpty());
    }

    // With "Utilizar Classificação Chile" unchecked the grid is read-only and its buttons
    // disabled; checking it unlocks them at once.
    void switchUnlocksTheGrid() {
        // Uses origin PB, whose switch is off, on SQLite only.
        TestDatabase database(Backend::Sqlite);
        insertChileReferences();
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        auto window = test::openListWindow();
        QList<bool> states;
        test::changeInEditor(*window, "PB", [&](TF_DestinoAbateDetalhe& editor) {
            states << usable(editor);
            editorControl<ui::DbCheckBox>(editor, "DBCheckBox14")->click();
            states << usable(editor);
        });
        // Four false before the click and four true after it.
        QCOMPARE(states, QList<bool>({false, false, false, false, true, true, true, true}));
    }

    // A session that may not change records finds the rules of an origin that uses them
    // read-only with the three buttons disabled, also after clicking the switch, which stays
    // editable; no rule is written. The next new record ends that mode: there the switch
    // unlocks the grid again.
    void viewOnlyLocksTheRules_data() { test::addBackendRows(); }
    void viewOnlyLocksTheRules() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertChileReferences();
        insertFullRule();
        // NO_UPDATE 1 for the session's own user (USER), with insert and delete allowed, is what
        // makes the editor view-only here.
        execute(
            "INSERT INTO VELTA.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
            "SELECT USER, 0, 1, 0 FROM DUAL");
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        auto window = test::openListWindow();
        QList<bool> states;
        const auto clickSwitch = [](TF_DestinoAbateDetalhe& editor) {
            editorControl<ui::DbCheckBox>(editor, "DBCheckBox14")->click();
        };
        test::changeInEditor(*window, "PA", [&](TF_DestinoAbateDetalhe& editor) {
            states << usable(editor);
            // Two clicks return the switch to its starting state, checked, and show that it stays
            // clickable; the grid and buttons stay locked throughout.
            clickSwitch(editor);
            clickSwitch(editor);
            QVERIFY(editorControl<ui::DbCheckBox>(editor, "DBCheckBox14")->isChecked());
            states << usable(editor);
            QTest::keyClick(&editor, Qt::Key_Escape);
        });
        QCOMPARE(states, QList<bool>(8, false));
        QCOMPARE(rulesOf(2), 1);
        // Removing the permission row lifts the restriction before the next editor opens.
        execute("DELETE FROM VELTA.PERMISSAO_USUARIO");
        states.clear();
        bool opened = false;
        test::ModalWindows newRecord([&](QWidget* shown) {
            auto* editor = qobject_cast<TF_DestinoAbateDetalhe*>(shown);
            if (!editor || opened)
                return;
            opened = true;
            clickSwitch(*editor);
            states << usable(*editor);
            QTest::keyClick(editor, Qt::Key_Escape);
        });
        // Novo opens the editor on a new record, where one click on the switch must unlock all
        // four.
        window->B_Novo()->click();
        QVERIFY(opened);
        QCOMPARE(states, QList<bool>(4, true));
        QVERIFY(!database.database().inTransaction());
    }

    // Each cell of a rule shows whole, the longest sex and a long quality description
    // included: no column is narrower than the texts it shows.
    void cellsShowWholeTexts() {
        TestDatabase database(Backend::Sqlite);
        insertChileReferences();
        // The sex Q and a long quality description are the texts whose widths this test checks.
        execute(
            "UPDATE VELTA_PEC.QUALIDADE_CARCACA SET DESCRICAO = 'Gordura excessiva na "
            "cobertura' WHERE ID_QUALIDADE_CARCACA = 7");
        insertChileRule(900, {{"ID_IDADE", 501},
                              {"SEXO", "Q"},
                              {"CLASSIFICACAO_IDADE_SEXO", "V"},
                              {"ID_QUALIDADE_CARCACA", 7},
                              {"CLASSIFICACAO_QUALIDADE", "V"}});
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        auto window = test::openListWindow();
        QStringList cut;
        test::changeInEditor(*window, "PA", [&](TF_DestinoAbateDetalhe& editor) {
            auto* tabs = editorControl<QTabWidget>(editor, "PageControl2");
            tabs->setCurrentWidget(editorControl(editor, "tabChile"));
            // Showing the tab and processing events lays the grid out, so the column widths are
            // the real ones.
            QApplication::processEvents();
            ui::DbGrid* view = grid(editor);
            const QFontMetrics metrics(view->font());
            for (int column = 0; column < view->model()->columnCount(); ++column) {
                const QString text = view->model()->index(0, column).data().toString();
                // A cell whose column is narrower than its text's advance in the grid font is
                // collected; the list must stay empty.
                if (view->columnWidth(column) < metrics.horizontalAdvance(text))
                    cut << text;
            }
        });
        QCOMPARE(cut, QStringList());
    }

    // Deleting asks first; Yes deletes the rule in the database at once, No leaves it.
    void deletion_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<int>("left");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "yes")) << backend << ui::Answer::Yes << 0;
            QTest::newRow(qPrintable(prefix + "no")) << backend << ui::Answer::No << 1;
        });
    }
    void deletion() {
        QFETCH(Backend, backend);
        QFETCH(ui::Answer, answer);
        QFETCH(int, left);
        TestDatabase database(backend);
        insertChileReferences();
        insertChileRule(900, {{"ID_IDADE", 501}, {"SEXO", "F"}, {"CLASSIFICACAO_IDADE_SEXO", "V"}});
        ui::FakeDialogs dialogs;
        // One scripted answer, for the one question expected.
        dialogs.script({answer});
        auto window = test::openListWindow();
        int stored = -1;
        test::changeInEditor(*window, "PA", [&](TF_DestinoAbateDetalhe& editor) {
            editorControl<QToolButton>(editor, "btnExcluiClassi")->click();
            // The count is taken while the editor is still open, so it shows the deletion written
            // at once.
            stored = rulesOf(2);
            editor.B_Sair()->click();
        });
        QCOMPARE(stored, left);
        QCOMPARE(dialogs.texts(), QStringList{"Desejá excluir o Registro Selecionado?"});
        // The question offers exactly Yes and No.
        QCOMPARE(dialogs.shown().at(0).buttons, ui::Button::Yes | ui::Button::No);
        QVERIFY(!database.database().inTransaction());
    }

    // "&Grava" with a rule being added posts it first: a refused rule stops the save, with
    // its message, and the editor stays open over the unsaved record; an accepted one is
    // written with the record.
    void saveWithARuleBeingAdded_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QVariantMap>("rule");
        QTest::addColumn<QStringList>("messages");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "refused"))
                << backend << QVariantMap{{"ID_IDADE", 501}, {"CLASSIFICACAO_IDADE_SEXO", "V"}}
                << QStringList{kSexoMsg};
            QTest::newRow(qPrintable(prefix + "accepted"))
                << backend
                << QVariantMap{{"ID_IDADE", 501}, {"SEXO", "C"}, {"CLASSIFICACAO_IDADE_SEXO", "V"}}
                << QStringList{};
        });
    }
    void saveWithARuleBeingAdded() {
        QFETCH(Backend, backend);
        QFETCH(QVariantMap, rule);
        QFETCH(QStringList, messages);
        TestDatabase database(backend);
        insertChileReferences();
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        auto window = test::openListWindow();
        bool open = false;
        QStringList shown;
        test::changeInEditor(*window, "PA", [&](TF_DestinoAbateDetalhe& editor) {
            // The record's description is changed too, so DESCRICAO shows whether the record
            // itself was saved.
            auto* description = editorControl<QLineEdit>(editor, "DBEdit2");
            description->setFocus();
            description->selectAll();
            QTest::keyClicks(description, "Alterada");
            editorControl<QToolButton>(editor, "btnAddClassif")->click();
            fill(rules(editor).Q_ClassChile, rule);
            // Grava posts the pending rule first. Whether the editor is still visible afterwards
            // tells whether the save stopped.
            editor.B_Grava()->click();
            open = editor.isVisible();
            shown = dialogs.texts();
            // A refused rule is still in insert state and is cancelled here, before the editor
            // closes.
            if (open)
                rules(editor).Q_ClassChile.cancel();
        });
        const bool refused = !messages.isEmpty();
        QCOMPARE(shown, messages);
        QCOMPARE(open, refused);
        // When refused, neither the rule nor the new description reaches the database; when
        // accepted, both do.
        QCOMPARE(rulesOf(2), refused ? 0 : 1);
        QCOMPARE(scalar("SELECT DESCRICAO FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = 2")
                     .toString(),
                 QString(refused ? "PA" : "Alterada"));
        QVERIFY(!database.database().inTransaction());
    }
};

QTEST_MAIN(TestClassificacaoChile)
#include "tst_classificacao_chile.moc"
