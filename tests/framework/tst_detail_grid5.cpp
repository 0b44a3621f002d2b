// The detail editor base: the record modes on a list's query, the save in one transaction,
// the view-only mode, the question on closing, the commit of typed input, Enter, and a row
// that another user changed meanwhile. Driven offscreen on both databases.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "ModalWindows.h"
#include "framework/C_DetailGrid5.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Statement.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/DbMemo.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "support/FakeDialogs.h"
#include "support/RecordedErrors.h"
#include "support/Rows.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using db::DataSetState;
using test::execute;
using test::forbid;
using test::ModalWindows;
using test::RecordedErrors;
using test::sampleNames;
using test::TestDatabase;
using ui::Answer;

namespace {

// This is the Portuguese delete question, asked only when the caller wants a question.
// commandsMenusAndTexts checks its other languages.
const QString kIds0 = "Deseja excluir registro?";
// Asked when a record that holds something is closed. The Esc tests expect it once, and the
// view-only tests never expect it.
const QString kIds1 = "Dados alterados. Deseja gravar o registro?";
// Expected as the only dialog text when a save meets a row that another session has changed or
// deleted.
const QString kChangedByAnotherUser =
    "O registro foi alterado ou excluído por outro usuário.\nDeseja ler o registro novamente?";

// The statements are, in order: update, insert, delete, and a select of the row by :old_id for
// update.
const db::UpdateSql kUpdates{{"update velta.amostra set id = :id, nome = :nome where id = :old_id"},
                             {"insert into velta.amostra (id, nome) values (:id, :nome)"},
                             {"delete from velta.amostra where id = :old_id"},
                             {"select id, nome from velta.amostra where id = :old_id for update"}};

// Statements that the database refuses: a column that does not exist.
const db::UpdateSql kFailingUpdates{{"update velta.amostra set sem_coluna = :nome"},
                                    {"insert into velta.amostra (sem_coluna) values (:nome)"},
                                    {"delete from velta.amostra where sem_coluna = :old_id"}};

// Empties the permission table. The tests call this after forbid and then expect every locked
// command to be enabled again.
void allowEverything() {
    execute("DELETE FROM VELTA.PERMISSAO_USUARIO");
}

// The list window's side: its query over the sample table, with a new row's key and name
// set on insert when a default name is given, and the data source the editor's controls
// use.
struct SampleList {
    db::Query MainTable;
    // The data source takes the query's address, so MainTable must be declared, and thus built,
    // before DS_MainTable.
    ui::DataSource DS_MainTable{&MainTable};
    // Empty by default, which leaves a new row blank. Closing a blank row then asks nothing, as in
    // the "untouched" row of newRecordClosedWithEsc.
    QString defaultName;
    // Keys given to inserted rows count up from 100, away from the keys 50 and 60 that the tests
    // insert themselves.
    int nextId = 100;

    SampleList() {
        MainTable.setSql({"select id, nome from velta.amostra order by id"});
        // Tests that need a failing write swap in kFailingUpdates instead.
        // failingSaveKeepsEverything sets kUpdates back before its second save.
        MainTable.setUpdateObject(&kUpdates);
        // Runs after each insert. With no default name, the new row stays empty. Otherwise it
        // takes the next key and the name; for example, the first insert gets ID 100 and NOME
        // "padrão", and the row then counts as holding something.
        MainTable.afterInsert = [this](db::DataSet& dataSet) {
            if (defaultName.isEmpty())
                return;
            dataSet.fieldByName("ID").setAsInteger(nextId++);
            dataSet.fieldByName("NOME").setAsString(defaultName);
        };
    }
};

// A tiny editor: two edit boxes, a memo, a search button, a button that starts disabled and
// a grid of the same rows. It counts its show handler and the exit handler of EditNome.
class SampleDetail : public TF_DetailGrid5 {
public:
    // The controls are built inside clientArea() under the form name F_SampleDetail. ModalWindows
    // records this name, and the tests compare it with shown().
    explicit SampleDetail(ui::DataSource* source) : TF_DetailGrid5("F_SampleDetail", nullptr) {
        auto* column = new QVBoxLayout(clientArea());
        EditId = addEdit(column, "EditId", "ID", source);
        EditNome = addEdit(column, "EditNome", "NOME", source);
        // Counts each exit of EditNome. While refuseExit is set, it throws db::Abort, which
        // typedInputIsSaved expects to stop the save and keep the focus in the box.
        EditNome->onExit = [this](QWidget* sender) {
            QCOMPARE(sender, EditNome);
            ++exits;
            if (refuseExit)
                throw db::Abort();
        };
        Memo1 = new ui::DbMemo(clientArea());
        Memo1->setObjectName("Memo1");
        column->addWidget(Memo1);
        // B_Pesquisa must be disabled by view-only and enabled afterwards. B_Desligado starts
        // disabled and must still be disabled afterwards, which shows that earlier states are
        // restored rather than everything being enabled.
        for (const char* name : {"B_Pesquisa", "B_Desligado"}) {
            auto* button = new QToolButton(clientArea());
            button->setObjectName(name);
            column->addWidget(button);
        }
        findChild<QToolButton*>("B_Desligado")->setEnabled(false);
        DBGrid1 = new ui::DbGrid(clientArea());
        DBGrid1->setObjectName("DBGrid1");
        // The grid uses the same data source as the edit boxes, so it follows their current row.
        DBGrid1->setColumns({gridColumn("ID"), gridColumn("NOME")});
        DBGrid1->setDataSource(source);
        column->addWidget(DBGrid1);
    }

    // Counts every showing before calling the base handler. Starting a new record from inside an
    // open window counts as a showing too, as typedInputIsSaved expects.
    void FormShow() override {
        ++shows;
        TF_DetailGrid5::FormShow();
    }

    ui::DbEdit* EditId;
    ui::DbEdit* EditNome;
    ui::DbMemo* Memo1;
    ui::DbGrid* DBGrid1;
    int shows = 0;
    int exits = 0;
    // While set, the exit handler aborts. Tests reset it together with exits.
    bool refuseExit = false;

private:
    // A column needs only its field name here; everything else keeps the GridColumn defaults.
    static ui::GridColumn gridColumn(const char* field) {
        ui::GridColumn column;
        column.fieldName = field;
        return column;
    }

    // Creates one data-aware box bound to field on the shared source and stacks it in column. The
    // object name is how tests and forms find it.
    ui::DbEdit* addEdit(QVBoxLayout* column, const char* name, const char* field,
                        ui::DataSource* source) {
        auto* edit = new ui::DbEdit(clientArea());
        edit->setObjectName(name);
        edit->setDataField(field);
        edit->setDataSource(source);
        column->addWidget(edit);
        return edit;
    }
};

// The database, the list and the editor of one test.
struct Fixture {
    // Declared first, so the database exists before the list's query opens in the constructor and
    // is destroyed only after all other members.
    TestDatabase database;
    SampleList list;
    // Created after the query is open and destroyed before the list, whose data source the
    // editor's controls use.
    std::unique_ptr<SampleDetail> editor;
    ui::FakeDialogs dialogs;
    RecordedErrors errors;

    // Creates the table with rows rows (2 by default), opens the list's query, and then creates
    // the editor on its data source. The tests expect the current row to be "nome 1".
    explicit Fixture(Backend backend, int rows = 2) : database(backend) {
        database.createSampleTable(rows);
        list.MainTable.open();
        editor = TF_Global_Form5::create<SampleDetail>(&list.DS_MainTable);
    }

    // Types into the editor's name box, which keeps the focus.
    void typeName(const QString& name) {
        // Focusing the box and selecting all makes the typed text replace the content. The box
        // keeps the focus, so its exit handler has not run yet.
        editor->EditNome->setFocus();
        editor->EditNome->selectAll();
        QTest::keyClicks(editor->EditNome, name);
    }
};

// Where a save or delete is made to fail: a beforePost rule, the update statements, or the
// editor's OnCommit hook.
enum class Failure { Validation, Write, CommitHook };

// A second session on the same database, writing on its own, as another user does.
void otherSession(const TestDatabase& fixture, const QString& sql) {
    // Uses its own connection named "Other" with the fixture's parameters, so the write does not
    // go through the editor's connection.
    db::Database other("Other");
    other.setParams(fixture.connectParams());
    db::Statement statement("Other");
    statement.setSql({sql});
    statement.execute();
}

}  // namespace

// Registered so that Failure and Answer can be QTest data columns.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(Answer)

class TestDetailGrid5 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<Backend>(); }

    // The captions are new, save and exit, in the order of the buttons and actions below. The save
    // caption is "&Grava" in every language.
    void commandsMenusAndTexts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("ids0");
        QTest::addColumn<QString>("ids1");
        QTest::newRow("Portuguese") << int(ui::Language::Portuguese)
                                    << QStringList{"&Novo", "&Grava", "&Sair"} << kIds0 << kIds1;
        QTest::newRow("Spanish") << int(ui::Language::Spanish)
                                 << QStringList{"&Nuevo", "&Grava", "&Salir"}
                                 << "Desea borrar el registro?"
                                 << "Desea gravar el registro?";
        QTest::newRow("English") << int(ui::Language::English)
                                 << QStringList{"&New", "&Grava", "E&xit"}
                                 << "Do you delete record?"
                                 << "Do you save record?";
    }
    void commandsMenusAndTexts() {
        QFETCH(int, language);
        QFETCH(QStringList, captions);
        QFETCH(QString, ids0);
        QFETCH(QString, ids1);
        ui::DataSource source;
        auto editor = TF_Global_Form5::create<SampleDetail>(&source);
        ui::Language dispatcher;
        // The dispatcher is set after the editor exists, so the already built editor's captions
        // and IDS texts must follow the change.
        dispatcher.setLanguage(language);
        const QList<QToolButton*> buttons{editor->B_Novo(), editor->B_Grava(), editor->B_Sair()};
        const QList<QAction*> items{editor->Novo1(), editor->Grava1(), editor->Sair1()};
        for (int i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), captions[i]);
            QCOMPARE(items[i]->text(), captions[i]);
        }
        // Shortcuts do not depend on the language: Insert for new, Ctrl+S for save, Esc for close.
        QCOMPARE(editor->Novo1()->shortcut(), QKeySequence(Qt::Key_Insert));
        QCOMPARE(editor->Grava1()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(editor->Sair1()->shortcut(), QKeySequence(Qt::Key_Escape));
        // The grid's popup menu holds exactly add, modify and delete, in that order.
        QCOMPARE(editor->PopupMenu2()->actions(),
                 (QList<QAction*>{editor->Adiciona1(), editor->Modifica1(), editor->Exclui1()}));
        QCOMPARE(editor->text("IDS_0"), ids0);
        QCOMPARE(editor->text("IDS_1"), ids1);
        QCOMPARE(editor->objectName(), QString("F_SampleDetail"));
    }

    // Closing a new record with Esc asks only when the row holds something (a default
    // counts); No drops the row, Yes saves it.
    void newRecordClosedWithEsc_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("defaultName");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QStringList>("stored");
        // With the default name "padrão", a new row holds something, so closing it asks kIds1. No
        // leaves two names, and Yes adds "padrão" as a third.
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const QStringList two{"nome 1", "nome 2"};
            QTest::newRow(qPrintable(prefix + "untouched"))
                << backend << QString() << Answer::No << QStringList{} << two;
            QTest::newRow(qPrintable(prefix + "default, No"))
                << backend << "padrão" << Answer::No << QStringList{kIds1} << two;
            QTest::newRow(qPrintable(prefix + "default, Yes"))
                << backend << "padrão" << Answer::Yes << QStringList{kIds1}
                << QStringList{"nome 1", "nome 2", "padrão"};
        });
    }
    void newRecordClosedWithEsc() {
        QFETCH(Backend, backend);
        QFETCH(QString, defaultName);
        QFETCH(Answer, answer);
        QFETCH(QStringList, questions);
        QFETCH(QStringList, stored);
        Fixture fixture(backend);
        fixture.list.defaultName = defaultName;
        // The scripted answer goes to the close question, when that question is asked.
        fixture.dialogs.script({answer});
        // Runs once the editor is the active modal window. The table must already be in insert
        // state, and Esc must have closed the window before the answerer returns.
        ModalWindows windows([&](QWidget* window) {
            QCOMPARE(fixture.list.MainTable.state(), DataSetState::Insert);
            QTest::keyClick(window, Qt::Key_Escape);
            QVERIFY(!window->isVisible());
        });
        // NovoRegistro returns only after the window closes, so the checks below see the final
        // state. fetchedRows must match the stored names, 2 or 3.
        fixture.editor->NovoRegistro(fixture.list.MainTable);
        QCOMPARE(windows.shown(), QStringList{"F_SampleDetail"});
        QCOMPARE(fixture.dialogs.texts(), questions);
        QCOMPARE(fixture.list.MainTable.state(), DataSetState::Browse);
        QCOMPARE(fixture.list.MainTable.fetchedRows(), stored.size());
        QVERIFY(!fixture.list.MainTable.updatesPending());
        QCOMPARE(sampleNames(), stored);
        QCOMPARE(fixture.errors.messages, QStringList{});
    }

    // A session that may not change records sees the record view-only: only closing is left,
    // grids are read-only, nothing typed is saved and no question is asked. The next new
    // record gives every control its earlier state back, and the show handler runs again.
    void viewOnlyChange_data() { test::addBackendRows(); }
    void viewOnlyChange() {
        QFETCH(Backend, backend);
        Fixture fixture(backend);
        // The checks inside the window expect this restriction to open the record view-only.
        forbid(0, 1, 0);
        SampleDetail& editor = *fixture.editor;
        auto* search = editor.findChild<QToolButton*>("B_Pesquisa");
        auto* disabled = editor.findChild<QToolButton*>("B_Desligado");
        // The commands that view-only must disable. B_Desligado is left out because it is already
        // disabled and must stay so.
        const QList<QObject*> locked{
            editor.B_Novo(),    editor.B_Grava(),   editor.Novo1(),   editor.Grava1(),
            editor.Adiciona1(), editor.Modifica1(), editor.Exclui1(), search};
        // A QAction is not a QWidget, so enablement is read through the matching type. Anything
        // that is not an action is taken to be a widget.
        const auto enabled = [](QObject* object) {
            if (auto* item = qobject_cast<QAction*>(object))
                return item->isEnabled();
            return static_cast<QWidget*>(object)->isEnabled();
        };
        // Each answerer lives only while its own window is shown: two at once would race to
        // answer the second window.
        {
            ModalWindows viewOnly([&](QWidget*) {
                for (QObject* object : locked)
                    QVERIFY2(!enabled(object), qPrintable(object->objectName()));
                QVERIFY(editor.B_Sair()->isEnabled());
                QVERIFY(editor.Sair1()->isEnabled());
                QVERIFY(editor.DBGrid1->isReadOnly());
                // Typing still works, but after Esc the name must still be "nome 1" and no
                // question may be asked, so view-only drops the text silently.
                fixture.typeName("mudado");
                QTest::keyClick(&editor, Qt::Key_Escape);
            });
            editor.AlteraRegistro(fixture.list.MainTable);
            QCOMPARE(viewOnly.shown(), QStringList{"F_SampleDetail"});
            QCOMPARE(editor.shows, 1);
            QCOMPARE(fixture.dialogs.texts(), QStringList{});
            QCOMPARE(fixture.list.MainTable.state(), DataSetState::Browse);
            QCOMPARE(fixture.list.MainTable.fieldByName("NOME").asString(), QString("nome 1"));
            QCOMPARE(sampleNames(), (QStringList{"nome 1", "nome 2"}));
        }
        // Lifts the restriction before the next record. NovoRegistro must then enable every locked
        // command and make the grid writable, while B_Desligado stays disabled.
        allowEverything();
        ModalWindows next([&](QWidget*) {
            for (QObject* object : locked)
                QVERIFY2(enabled(object), qPrintable(object->objectName()));
            QVERIFY(!disabled->isEnabled());
            QVERIFY(!editor.DBGrid1->isReadOnly());
            QTest::keyClick(&editor, Qt::Key_Escape);
        });
        editor.NovoRegistro(fixture.list.MainTable);
        QCOMPARE(next.shown(), QStringList{"F_SampleDetail"});
        // One showing per window: the view-only one, then the new record.
        QCOMPARE(editor.shows, 2);
        QCOMPARE(fixture.errors.messages, QStringList{});
    }

    // Twice view-only before a new record: the states from before the first stay recorded.
    void viewOnlyTwiceRestoresTheFirstStates() {
        Fixture fixture(Backend::Sqlite);
        forbid(0, 1, 0);
        SampleDetail& editor = *fixture.editor;
        // If the second view-only showing recorded the states that the first had already disabled,
        // the new record would leave save disabled.
        for (int time = 0; time < 2; ++time) {
            ModalWindows windows([&](QWidget*) {
                QVERIFY(!editor.B_Grava()->isEnabled());
                QTest::keyClick(&editor, Qt::Key_Escape);
            });
            editor.AlteraRegistro(fixture.list.MainTable);
            QCOMPARE(windows.shown(), QStringList{"F_SampleDetail"});
        }
        allowEverything();
        ModalWindows windows([&](QWidget*) {
            QVERIFY(editor.B_Grava()->isEnabled());
            QVERIFY(editor.Grava1()->isEnabled());
            QVERIFY(editor.findChild<QToolButton*>("B_Pesquisa")->isEnabled());
            QTest::keyClick(&editor, Qt::Key_Escape);
        });
        editor.NovoRegistro(fixture.list.MainTable);
        // Three showings: two view-only and one new record.
        QCOMPARE(editor.shows, 3);
    }

    // A session that may not insert: new is disabled in the editor too.
    void changeWithoutInsertRight() {
        Fixture fixture(Backend::Sqlite);
        // With this restriction, new is disabled while save stays enabled.
        forbid(1, 0, 0);
        ModalWindows windows([&](QWidget*) {
            QVERIFY(!fixture.editor->B_Novo()->isEnabled());
            QVERIFY(!fixture.editor->Novo1()->isEnabled());
            QVERIFY(fixture.editor->B_Grava()->isEnabled());
            QTest::keyClick(fixture.editor.get(), Qt::Key_Escape);
        });
        fixture.editor->AlteraRegistro(fixture.list.MainTable);
        QCOMPARE(windows.shown(), QStringList{"F_SampleDetail"});
    }

    // Delete asks when told to; otherwise the given answer decides.
    void deleteRecord_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<int>("retorno");
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("deleted");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            // When asked, the answer decides and retorno has no effect: 7 with Yes deletes, and 6
            // with No keeps. Without asking, retorno decides: 6 deletes and 7 keeps.
            QTest::newRow(qPrintable(prefix + "asked, Yes"))
                << backend << true << 7 << Answer::Yes << true;
            QTest::newRow(qPrintable(prefix + "asked, No"))
                << backend << true << 6 << Answer::No << false;
            QTest::newRow(qPrintable(prefix + "not asked, 6"))
                << backend << false << 6 << Answer::No << true;
            QTest::newRow(qPrintable(prefix + "not asked, 7"))
                << backend << false << 7 << Answer::Yes << false;
        });
    }
    void deleteRecord() {
        QFETCH(Backend, backend);
        QFETCH(bool, pergunta);
        QFETCH(int, retorno);
        QFETCH(Answer, answer);
        QFETCH(bool, deleted);
        Fixture fixture(backend);
        fixture.dialogs.script({answer});
        QList<bool> commits;
        // OnCommit gets true for a delete. A delete that does not happen must not call it at all.
        fixture.editor->OnCommit = [&](bool deleting) { commits << deleting; };
        fixture.editor->ExcluiRegistro(fixture.list.MainTable, pergunta, retorno);
        QCOMPARE(fixture.dialogs.texts(), pergunta ? QStringList{kIds0} : QStringList{});
        QCOMPARE(sampleNames(),
                 deleted ? QStringList{"nome 2"} : (QStringList{"nome 1", "nome 2"}));
        QCOMPARE(fixture.list.MainTable.fetchedRows(), deleted ? 1 : 2);
        QCOMPARE(commits, deleted ? QList<bool>{true} : QList<bool>{});
        QVERIFY(!fixture.list.MainTable.updatesPending());
        // Whatever the outcome, no transaction may be left open.
        QVERIFY(!fixture.database.database().inTransaction());
    }

    // A delete whose write or commit hook fails: the row is back in the list and still in the
    // database, and the error reaches the caller.
    void failingDelete_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<Failure>("failure");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "write")) << backend << Failure::Write;
            QTest::newRow(qPrintable(prefix + "commit hook")) << backend << Failure::CommitHook;
        });
    }
    void failingDelete() {
        QFETCH(Backend, backend);
        QFETCH(Failure, failure);
        Fixture fixture(backend);
        // One row rejects the statements themselves, and the other throws from the hook. Either
        // way, the delete must be undone in both the list and the database.
        if (failure == Failure::Write)
            fixture.list.MainTable.setUpdateObject(&kFailingUpdates);
        else
            fixture.editor->OnCommit = [](bool) { throw db::Error("hook failed"); };
        QVERIFY_THROWS_EXCEPTION(db::Error,
                                 fixture.editor->ExcluiRegistro(fixture.list.MainTable, false, 6));
        // The row is back in the list, and the current row is still "nome 1".
        QCOMPARE(fixture.list.MainTable.fetchedRows(), 2);
        QCOMPARE(fixture.list.MainTable.fieldByName("NOME").asString(), QString("nome 1"));
        QVERIFY(!fixture.list.MainTable.updatesPending());
        QCOMPARE(sampleNames(), (QStringList{"nome 1", "nome 2"}));
        QVERIFY(!fixture.database.database().inTransaction());
    }

    // The save commits a transaction the caller left open, with the caller's work in it.
    void saveWithOpenCallerTransaction_data() { test::addBackendRows(); }
    void saveWithOpenCallerTransaction() {
        QFETCH(Backend, backend);
        Fixture fixture(backend);
        // The caller's transaction is opened before the editor and holds an insert of row 50.
        fixture.database.database().startTransaction();
        execute("insert into velta.amostra (id, nome) values (50, 'do chamador')");
        ModalWindows windows([&](QWidget*) {
            fixture.typeName("mudado");
            QTest::mouseClick(fixture.editor->B_Grava(), Qt::LeftButton);
        });
        fixture.editor->AlteraRegistro(fixture.list.MainTable);
        QCOMPARE(fixture.errors.messages, QStringList{});
        // The save committed the caller's transaction as well, so the rollback below undoes
        // nothing and row 50 remains.
        QVERIFY(!fixture.database.database().inTransaction());
        fixture.database.database().rollback();
        QCOMPARE(sampleNames(), (QStringList{"mudado", "nome 2", "do chamador"}));
    }

    // Text typed into a box that still has the focus is saved by each saving command, and its
    // exit handler runs exactly once; a refusing exit handler stops the save and keeps the
    // focus in the box.
    void typedInputIsSaved_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("command");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "B_Grava")) << backend << "B_Grava";
            QTest::newRow(qPrintable(prefix + "Ctrl+S")) << backend << "Ctrl+S";
            QTest::newRow(qPrintable(prefix + "B_Novo")) << backend << "B_Novo";
            QTest::newRow(qPrintable(prefix + "Esc, Yes")) << backend << "Esc";
        });
    }
    void typedInputIsSaved() {
        QFETCH(Backend, backend);
        QFETCH(QString, command);
        Fixture fixture(backend);
        SampleDetail& editor = *fixture.editor;
        // Only the Esc command meets the close question, and Yes saves. The other commands ask
        // nothing, so their scripted No is never used.
        fixture.dialogs.script({command == "Esc" ? Answer::Yes : Answer::No});
        ModalWindows windows([&](QWidget*) {
            // First pass, with the handler refusing: the window must stay open, the focus must
            // stay in EditNome, the handler must run once, and the table must be unchanged.
            editor.refuseExit = true;
            fixture.typeName("digitado");
            QTest::mouseClick(editor.B_Grava(), Qt::LeftButton);
            QVERIFY(editor.isVisible());
            QCOMPARE(QApplication::focusWidget(), editor.EditNome);
            QCOMPARE(editor.exits, 1);
            QCOMPARE(sampleNames(), (QStringList{"nome 1", "nome 2"}));

            // Second pass, with the handler accepting: each command must run it and save
            // "digitado" into the first row.
            editor.refuseExit = false;
            editor.exits = 0;
            if (command == "B_Grava" || command == "B_Novo")
                QTest::mouseClick(editor.findChild<QToolButton*>(command), Qt::LeftButton);
            else if (command == "Ctrl+S")
                QTest::keyClick(editor.EditNome, Qt::Key_S, Qt::ControlModifier);
            else
                QTest::keyClick(editor.EditNome, Qt::Key_Escape);
            // The new record's first control takes the focus from the box: it runs again.
            QCOMPARE(editor.exits, command == "B_Novo" ? 2 : 1);
            QCOMPARE(sampleNames(), (QStringList{"digitado", "nome 2"}));
            // B_Novo saves, then keeps the same window open on a new, empty row and shows it a
            // second time. Esc closes it without a question because no default name is set.
            if (command == "B_Novo") {
                QCOMPARE(fixture.list.MainTable.state(), DataSetState::Insert);
                QCOMPARE(editor.shows, 2);
                QTest::keyClick(&editor, Qt::Key_Escape);
            }
            QVERIFY(!editor.isVisible());
        });
        editor.AlteraRegistro(fixture.list.MainTable);
        QCOMPARE(windows.shown(), QStringList{"F_SampleDetail"});
        QCOMPARE(fixture.errors.messages, QStringList{});
        // Only Esc asks kIds1, and only once.
        QCOMPARE(fixture.dialogs.texts(), command == "Esc" ? QStringList{kIds1} : QStringList{});
        QVERIFY(!fixture.list.MainTable.updatesPending());
    }

    // A failing save (a rule refuses, the write fails, the commit hook fails) leaves nothing
    // in the database, the window open, the row in edit or insert state with what was typed
    // and the change pending; saving again once the cause is gone saves it.
    void failingSaveKeepsEverything_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<bool>("inserting");
        QTest::addColumn<Failure>("failure");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            for (bool inserting : {false, true}) {
                const QString mode = inserting ? "new, " : "change, ";
                QTest::newRow(qPrintable(prefix + mode + "rule"))
                    << backend << inserting << Failure::Validation;
                QTest::newRow(qPrintable(prefix + mode + "write"))
                    << backend << inserting << Failure::Write;
                QTest::newRow(qPrintable(prefix + mode + "commit hook"))
                    << backend << inserting << Failure::CommitHook;
            }
        });
    }
    void failingSaveKeepsEverything() {
        QFETCH(Backend, backend);
        QFETCH(bool, inserting);
        QFETCH(Failure, failure);
        Fixture fixture(backend);
        // The default name makes a new row hold something when inserting.
        fixture.list.defaultName = "padrão";
        SampleDetail& editor = *fixture.editor;
        db::Query& table = fixture.list.MainTable;
        // Cleared before the second save, which stops the rule and the hook from failing.
        bool failing = true;
        if (failure == Failure::Validation)
            table.beforePost = [&](db::DataSet&) {
                if (failing)
                    throw db::Abort();
            };
        if (failure == Failure::Write)
            table.setUpdateObject(&kFailingUpdates);
        // The hook writes too: its work must go with the failed save.
        editor.OnCommit = [&](bool) {
            execute("insert into velta.amostra (id, nome) values (60, 'gancho')");
            if (failing && failure == Failure::CommitHook)
                throw db::Error("hook failed");
        };
        const QStringList before = sampleNames();
        ModalWindows windows([&](QWidget*) {
            fixture.typeName("gravado");
            QTest::mouseClick(editor.B_Grava(), Qt::LeftButton);
            QVERIFY(editor.isVisible());
            QCOMPARE(sampleNames(), before);
            QVERIFY(!fixture.database.database().inTransaction());
            // A rule stops the save before the post, so an insert stays in insert state with
            // nothing pending. A write or hook failure comes after the post and leaves the row in
            // edit state with the change pending, even for an insert.
            const bool posted = failure != Failure::Validation;
            QCOMPARE(table.state(),
                     inserting && !posted ? DataSetState::Insert : DataSetState::Edit);
            QCOMPARE(table.updatesPending(), posted);
            QCOMPARE(table.fieldByName("NOME").asString(), QString("gravado"));
            QCOMPARE(editor.EditNome->text(), QString("gravado"));

            failing = false;
            // Restores working statements before the second try. For failures other than the
            // write, this sets the same object again.
            table.setUpdateObject(&kUpdates);
            QTest::mouseClick(editor.B_Grava(), Qt::LeftButton);
            QVERIFY(!editor.isVisible());
        });
        inserting ? editor.NovoRegistro(table) : editor.AlteraRegistro(table);
        QCOMPARE(windows.shown(), QStringList{"F_SampleDetail"});
        // Write and hook failures each reach the error display once. A rule's db::Abort shows
        // nothing.
        QCOMPARE(fixture.errors.messages.size(), failure == Failure::Validation ? 0 : 1);
        if (failure == Failure::CommitHook)
            QCOMPARE(fixture.errors.messages, QStringList{"hook failed"});
        // Inserting adds the default row, saved as "gravado", together with "gancho". Changing
        // renames the first row and adds "gancho".
        const QStringList saved = inserting ? QStringList{"nome 1", "nome 2", "gancho", "gravado"}
                                            : QStringList{"gravado", "nome 2", "gancho"};
        QCOMPARE(sampleNames(), saved);
        QVERIFY(!table.updatesPending());
    }

    // Another user changed or removed the row while it was open: the save stops and offers to
    // read the row again. No keeps what was typed (pending, saved by nothing); Yes shows the
    // other user's row, which can then be changed; a removed row leaves the list and the
    // window closes.
    void rowChangedByAnotherUser_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<Answer>("answer");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "changed, No")) << backend << false << Answer::No;
            QTest::newRow(qPrintable(prefix + "changed, Yes")) << backend << false << Answer::Yes;
            QTest::newRow(qPrintable(prefix + "removed, Yes")) << backend << true << Answer::Yes;
        });
    }
    void rowChangedByAnotherUser() {
        QFETCH(Backend, backend);
        QFETCH(bool, removed);
        QFETCH(Answer, answer);
        Fixture fixture(backend);
        SampleDetail& editor = *fixture.editor;
        db::Query& table = fixture.list.MainTable;
        // The first answer goes to the reread question. The second, No, is left for any later
        // question.
        fixture.dialogs.script({answer, Answer::No});
        ModalWindows windows([&](QWidget*) {
            fixture.typeName("meu");
            // The other session changes or deletes row 1 after the name is typed but before the
            // save.
            otherSession(fixture.database, removed ? "delete from velta.amostra where id = 1"
                                                   : "update velta.amostra set nome = 'dele' "
                                                     "where id = 1");
            QTest::mouseClick(editor.B_Grava(), Qt::LeftButton);
            QCOMPARE(fixture.dialogs.texts(), QStringList{kChangedByAnotherUser});
            QVERIFY(!fixture.database.database().inTransaction());
            // A removed row: after Yes, the list drops it (one row left, browse state) and the
            // window closes by itself.
            if (removed) {
                QCOMPARE(table.fetchedRows(), 1);
                QCOMPARE(table.state(), DataSetState::Browse);
                QVERIFY(!editor.isVisible());
                return;
            }
            QVERIFY(editor.isVisible());
            QCOMPARE(table.state(), DataSetState::Edit);
            // No keeps "meu" in the box, still pending. Esc then closes without saving, so the
            // database keeps the other user's "dele".
            if (answer == Answer::No) {
                QCOMPARE(editor.EditNome->text(), QString("meu"));
                QVERIFY(table.updatesPending());
                QTest::keyClick(&editor, Qt::Key_Escape);
                return;
            }
            // Yes rereads the row: the box shows "dele" with nothing pending, and the next save
            // succeeds.
            QCOMPARE(editor.EditNome->text(), QString("dele"));
            QVERIFY(!table.updatesPending());
            fixture.typeName("meu de novo");
            QTest::mouseClick(editor.B_Grava(), Qt::LeftButton);
            QVERIFY(!editor.isVisible());
        });
        editor.AlteraRegistro(table);
        QCOMPARE(windows.shown(), QStringList{"F_SampleDetail"});
        QCOMPARE(fixture.errors.messages, QStringList{});
        QVERIFY(!table.updatesPending());
        // The expected first name is "nome 2" when row 1 was removed, "dele" after No, and "meu de
        // novo" after Yes.
        const QString first = removed ? "nome 2" : answer == Answer::No ? "dele" : "meu de novo";
        QCOMPARE(sampleNames().first(), first);
    }

    // Enter moves to the next control; in a memo it is a line break; in a grid it selects
    // the next column.
    void enterKey() {
        Fixture fixture(Backend::Sqlite);
        SampleDetail& editor = *fixture.editor;
        ModalWindows windows([&](QWidget*) {
            // In an edit box, Enter moves the focus to the next control, EditNome.
            editor.EditId->setFocus();
            QTest::keyClick(editor.EditId, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), editor.EditNome);
            // In the grid, Enter moves the selected column from 0 to 1.
            editor.DBGrid1->setFocus();
            editor.DBGrid1->setSelectedColumn(0);
            QTest::keyClick(editor.DBGrid1, Qt::Key_Return);
            QCOMPARE(editor.DBGrid1->selectedColumn(), 1);
            // In the memo, Enter inserts a newline and the focus stays.
            editor.Memo1->setFocus();
            QTest::keyClick(editor.Memo1, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), editor.Memo1);
            QCOMPARE(editor.Memo1->toPlainText(), QString("\n"));
            QTest::keyClick(&editor, Qt::Key_Escape);
        });
        // The Enter behaviour is checked in the view mode opened by ConsultaRegistro.
        editor.ConsultaRegistro(fixture.list.MainTable);
        QCOMPARE(windows.shown(), QStringList{"F_SampleDetail"});
    }

    // A title click orders the grid's query: without an ORDER BY part the WHERE marker goes
    // in even when the text has one; with one, the part is replaced.
    void titleClickOrders_data() {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("ordered");
        // Each marker and clause is a separate item of the SQL text list. The result is the
        // select, the WHERE marker, the ORDER BY marker, and then the clause.
        const QString select = "select id, nome from velta.amostra";
        const QString where = "/* Clausula WHERE */";
        const QString orderBy = "/* Clausula ORDER BY */";
        QTest::newRow("plain") << QStringList{select}
                               << QStringList{select, where, orderBy, "ORDER BY \"NOME\""};
        // A WHERE marker already in the text is added again, so the result holds it twice.
        QTest::newRow("with WHERE marker")
            << QStringList{select, where}
            << QStringList{select, where, where, orderBy, "ORDER BY \"NOME\""};
        QTest::newRow("ordered before") << QStringList{select, where, orderBy, "ORDER BY \"ID\""}
                                        << QStringList{select, where, orderBy, "ORDER BY \"NOME\""};
    }
    void titleClickOrders() {
        QFETCH(QStringList, sql);
        QFETCH(QStringList, ordered);
        Fixture fixture(Backend::Sqlite);
        // Renaming row 2 to "a" sorts it before "nome 1". After ordering by NOME, the first row
        // must be row 2, which shows the query was reopened with the new order.
        execute("update velta.amostra set nome = 'a' where id = 2");
        db::Query& table = fixture.list.MainTable;
        table.setSql(sql);
        table.open();
        // Column 1 of the grid is NOME, so the clause orders by "NOME", quoted.
        fixture.editor->CliqueTitulo(*fixture.editor->DBGrid1, 1);
        QCOMPARE(table.sql(), ordered);
        QVERIFY(table.active());
        QCOMPARE(table.fieldByName("NOME").asString(), QString("a"));
    }

    // Showing a record disables save and new for that showing only.
    void consultaDisablesSaveAndNew() {
        Fixture fixture(Backend::Sqlite);
        SampleDetail& editor = *fixture.editor;
        // B_Novo is disabled before the showing and must still be disabled afterwards, while save,
        // disabled during the view, must be enabled again.
        editor.B_Novo()->setEnabled(false);
        ModalWindows windows([&](QWidget*) {
            QVERIFY(!editor.B_Grava()->isEnabled());
            QVERIFY(!editor.Grava1()->isEnabled());
            QVERIFY(!editor.B_Novo()->isEnabled());
            QTest::keyClick(&editor, Qt::Key_Escape);
        });
        editor.ConsultaRegistro(fixture.list.MainTable);
        QCOMPARE(windows.shown(), QStringList{"F_SampleDetail"});
        QVERIFY(editor.B_Grava()->isEnabled());
        QVERIFY(!editor.B_Novo()->isEnabled());
        // Viewing leaves the table in browse state.
        QCOMPARE(fixture.list.MainTable.state(), DataSetState::Browse);
    }
};

QTEST_MAIN(TestDetailGrid5)
#include "tst_detail_grid5.moc"
