// The language dispatcher: every window hears of a change, captions and keyed texts follow
// the active language, and a text the language lacks falls back to Portuguese.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolButton>

#include "platform/ui/Language.h"
#include "platform/ui/Toolbar.h"

namespace {

// A window with one child, each counting the language changes it hears of.
class CountingWidget : public QWidget {
public:
    // Parent is optional, so the same class serves as window and child.
    explicit CountingWidget(QWidget* parent = nullptr) : QWidget(parent) {}
    int changes = 0;

protected:
    // Counts only LanguageChange events and passes every event on to QWidget.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            ++changes;
        QWidget::changeEvent(event);
    }
};

// The texts of the list window that the translation files hold for every language.
const ui::StringTable entryGridTexts("F_EntryGrid5",
                                     {{"IDS_0", "Listagem "}, {"IDS_9", "Somente português"}});

}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // Each widget hears the change, whether shown, a child, or never shown. Setting the active
    // language again sends nothing.
    void everyWindowHearsOfAChange() {
        CountingWidget shown;
        auto* child = new CountingWidget(&shown);
        shown.show();
        CountingWidget neverShown;
        ui::Language dispatcher;

        dispatcher.setLanguage(ui::Language::Spanish);
        QVERIFY(shown.changes > 0);
        QVERIFY(child->changes > 0);
        QVERIFY(neverShown.changes > 0);

        const int before = shown.changes;
        dispatcher.setLanguage(ui::Language::Spanish);
        QCOMPARE(shown.changes, before);
        dispatcher.setLanguage(ui::Language::Portuguese);
        QVERIFY(shown.changes > before);
    }

    void textsFollowTheLanguage_data() {
        // from and to are passed to setLanguage, and active is what language() reports after the
        // switch; 0 and 4 both leave Portuguese (1) active.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("active");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("report");
        QTest::newRow("portuguese") << 1 << 1 << 1 << "&Novo"
                                    << "Listagem ";
        QTest::newRow("spanish") << 1 << 2 << 2 << "&Nuevo"
                                 << "Listado ";
        QTest::newRow("english") << 1 << 3 << 3 << "&New"
                                 << "Report ";
        QTest::newRow("spanish to english") << 2 << 3 << 3 << "&New"
                                            << "Report ";
        QTest::newRow("back to portuguese") << 3 << 1 << 1 << "&Novo"
                                            << "Listagem ";
        QTest::newRow("zero is portuguese") << 2 << 0 << 1 << "&Novo"
                                            << "Listagem ";
        QTest::newRow("four is portuguese") << 3 << 4 << 1 << "&Novo"
                                            << "Listagem ";
    }
    void textsFollowTheLanguage() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, active);
        QFETCH(QString, caption);
        QFETCH(QString, report);
        ui::Language dispatcher;
        dispatcher.setLanguage(from);
        QWidget window;
        // The toolbar, keyed by the window name, is built while from is active, so the caption
        // checked afterwards must have followed the switch to "to".
        auto* toolbar = new ui::Toolbar("F_EntryGrid5", &window);
        QToolButton* novo = toolbar->addButton("B_Novo", {}, "&Novo", "Cria um novo registro");
        QMenu menu;
        // The menu item made from the button shows the same caption and follows the language with
        // it.
        QAction* novo1 = toolbar->addMenuItem(&menu, novo, "Novo1", Qt::Key_Insert);

        dispatcher.setLanguage(to);

        QCOMPARE(dispatcher.language(), active);
        QCOMPARE(novo->text(), caption);
        QCOMPARE(novo1->text(), caption);
        // The Portuguese text given in code is looked up for the active language, e.g. "Listagem "
        // becomes "Report " in English.
        QCOMPARE(entryGridTexts.text("IDS_0"), report);
    }

    void missingTextFallsBackToPortuguese_data() {
        QTest::addColumn<int>("language");
        QTest::newRow("spanish") << 2;
        QTest::newRow("english") << 3;
    }
    // Three fallbacks: a key with no translation gives the code's Portuguese text, a window with
    // no translations gives its own text, and a key that is unknown everywhere gives the key
    // itself.
    void missingTextFallsBackToPortuguese() {
        QFETCH(int, language);
        ui::Language dispatcher;
        dispatcher.setLanguage(language);
        QCOMPARE(entryGridTexts.text("IDS_9"), QString("Somente português"));
        const ui::StringTable otherWindow("F_SemTraducao", {{"IDS_0", "Texto da janela"}});
        QCOMPARE(otherWindow.text("IDS_0"), QString("Texto da janela"));
        QCOMPARE(entryGridTexts.text("IDS_77"), QString("IDS_77"));
    }

    // Destroying the dispatcher removes its translator, so texts go back to Portuguese.
    void dispatcherTakesItsTranslatorAlong() {
        {
            ui::Language dispatcher;
            dispatcher.setLanguage(ui::Language::English);
            QCOMPARE(entryGridTexts.text("IDS_0"), QString("Report "));
        }
        QCOMPARE(entryGridTexts.text("IDS_0"), QString("Listagem "));
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
