// The simple window bases: creation and show handlers, the toolbar with its close command,
// Enter moving to the next control outside memos and grids, and Esc.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/C_Form5.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Toolbar.h"

namespace {

// A window with two edit boxes, a memo and a grid over a table of two rows and columns.
// Records its handlers and the keys it previews.
class SampleWindow : public TF_Single_Form5 {
public:
    // Lays out two line edits named "first" and "second", then a memo, then a grid, all in one
    // column of the client area, so that the next control after "first" is "second".
    SampleWindow() : TF_Single_Form5("F_Sample", nullptr) {
        auto* column = new QVBoxLayout(clientArea());
        for (const char* name : {"first", "second"}) {
            auto* edit = new QLineEdit(clientArea());
            edit->setObjectName(name);
            column->addWidget(edit);
        }
        memo = new QPlainTextEdit(clientArea());
        column->addWidget(memo);
        // Two string fields of width 10; each pass of the loop below appends and posts one row
        // with only field A set to "a", so the grid has two rows.
        table.addFieldDef("A", db::FieldType::String, 10);
        table.addFieldDef("B", db::FieldType::String, 10);
        table.open();
        for (int i = 0; i < 2; ++i) {
            table.append();
            table.field(0).setValue("a");
            table.post();
        }
        source = new ui::DataSource(&table, this);
        grid = new ui::DbGrid(clientArea());
        grid->setDataSource(source);
        column->addWidget(grid);
    }

    // Calls the base handler before recording, and handlersRunInOrder expects exactly one
    // "FormCreate" as soon as create returns.
    void FormCreate() override {
        TF_Single_Form5::FormCreate();
        handlers << "FormCreate";
    }
    // Records every show without calling the base, so each show() adds one entry.
    void FormShow() override { handlers << "FormShow"; }
    // Records the sender's name before the base handler sees the key, so the list holds one entry
    // for each key this window previews, whatever the base does with the key.
    void FormKeyPress(QWidget* sender, int& key) override {
        previewed << sender->objectName();
        TF_Single_Form5::FormKeyPress(sender, key);
    }

    // Looks the edit up by object name and returns nullptr if no child has that name.
    QLineEdit* edit(const char* name) { return findChild<QLineEdit*>(name); }

    db::MemTable table;
    ui::DataSource* source;
    QPlainTextEdit* memo;
    ui::DbGrid* grid;
    QStringList handlers;
    QStringList previewed;
};

// Key clicks reach only the focused widget of the active window, so a window that never activates
// aborts the run at once.
std::unique_ptr<SampleWindow> shownWindow() {
    auto window = TF_Global_Form5::create<SampleWindow>();
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the window did not become active");
    return window;
}

}  // namespace

class TestForm5 : public QObject {
    Q_OBJECT

private slots:
    // Showing, hiding and showing again must add two "FormShow" entries after the single
    // "FormCreate".
    void handlersRunInOrder() {
        auto window = TF_Global_Form5::create<SampleWindow>();
        QCOMPARE(window->handlers, QStringList{"FormCreate"});
        window->show();
        window->hide();
        window->show();
        QCOMPARE(window->handlers, QStringList({"FormCreate", "FormShow", "FormShow"}));
    }

    // Checks the toolbar built by the base, then checks both close paths: clicking B_Sair and
    // triggering Sair1 each hide the window, which is shown again between them.
    void toolbarAndCloseCommand() {
        auto window = TF_Global_Form5::create<SampleWindow>();
        QCOMPARE(window->objectName(), QString("F_Sample"));
        QCOMPARE(window->windowTitle(), QString("<Inserir um Título>"));
        QVERIFY(window->findChild<ui::Toolbar*>("Panel_ToolBar"));
        QVERIFY(window->findChild<QWidget*>("Panel_Separator_1"));
        QCOMPARE(window->B_Sair()->objectName(), QString("B_Sair"));
        QCOMPARE(window->B_Sair()->text(), QString("&Sair"));
        QCOMPARE(window->B_Sair()->toolTip(), QString("Fechar a tela"));
        QCOMPARE(window->B_Sair()->size(), QSize(65, 26));
        QCOMPARE(window->PopupMenu3()->actions(), QList<QAction*>{window->Sair1()});
        QCOMPARE(window->Sair1()->text(), QString("&Sair"));
        QCOMPARE(window->Sair1()->shortcut(), QKeySequence(Qt::Key_Escape));

        window->show();
        window->B_Sair()->click();
        QVERIFY(!window->isVisible());
        window->show();
        window->Sair1()->trigger();
        QVERIFY(!window->isVisible());
    }

    // Esc typed in an ordinary edit closes the window through Sair1's shortcut or the key preview.
    void escapeCloses() {
        auto window = shownWindow();
        window->edit("first")->setFocus();
        QTest::keyClick(window->edit("first"), Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // Return in "first" must move focus to "second" and never reach the edit itself, because
    // returnPressed stays at zero; the preview list shows that the window saw the key once, from
    // "first".
    void enterMovesToTheNextControl() {
        auto window = shownWindow();
        QLineEdit* first = window->edit("first");
        first->setFocus();
        QSignalSpy returned(first, &QLineEdit::returnPressed);
        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window->edit("second"));
        QCOMPARE(returned.count(), 0);
        QCOMPARE(window->previewed, QStringList{"first"});
    }

    void enterKeepsItsMeaningInMemosAndGrids_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("memo") << "memo";
        QTest::newRow("grid") << "grid";
    }
    // Runs once for the memo and once for the grid: focus must stay put, and the memo must receive
    // the newline.
    void enterKeepsItsMeaningInMemosAndGrids() {
        QFETCH(QString, control);
        auto window = shownWindow();
        // The two arms have different pointer types, so the memo is cast to QWidget* to give the
        // conditional one type.
        QWidget* target = control == "memo" ? static_cast<QWidget*>(window->memo) : window->grid;
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), target);
        if (control == "memo")
            QCOMPARE(window->memo->toPlainText(), QString("\n"));
    }

    // Keys of another window are not this window's business.
    void otherWindowsKeysAreNotPreviewed() {
        // The window is created but never shown, and Return goes to a separate, unowned line edit,
        // so nothing may be previewed.
        auto window = TF_Global_Form5::create<SampleWindow>();
        QLineEdit other;
        other.show();
        QTest::keyClick(&other, Qt::Key_Return);
        QVERIFY(window->previewed.isEmpty());
    }
};

QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
