// The Dialogs service: the fake that tests of every window rely on, and the message boxes
// the user really sees, with their captions, icons, buttons and answer numbers.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Language.h"
#include "support/FakeDialogs.h"

using ui::Answer;
using ui::Button;
using ui::Buttons;
using ui::DialogType;
using ui::Icon;

using Ask = std::function<Answer()>;

// These declarations let Answer, the Ask callable, Buttons and QMessageBox::Icon serve as QTest
// data columns and be read back with QFETCH, so each data row can carry the very call that raises
// its box.
Q_DECLARE_METATYPE(Answer)
Q_DECLARE_METATYPE(Ask)
Q_DECLARE_METATYPE(Buttons)
Q_DECLARE_METATYPE(QMessageBox::Icon)

namespace {

// What the user saw of a message box.
struct SeenBox {
    QString caption;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The texts of every button on the box, sorted by answerNextBox so that the comparison ignores
    // the order the style lays the buttons out in.
    QStringList buttons;
};

// Once the next modal message box is up, records what it shows and lets act answer it.
void answerNextBox(SeenBox& seen, std::function<void(QMessageBox*)> act) {
    // A zero-delay timer fires only once the test's blocking dialog call has entered the box's
    // modal event loop. seen is captured by reference, so it must outlive that call, as the test's
    // local does.
    QTimer::singleShot(0, [&seen, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // No modal message box is up yet, so the check is queued again for the next pass of the
        // loop; it keeps polling with no limit until a box appears.
        if (box == nullptr) {
            answerNextBox(seen, act);
            return;
        }
        seen = {box->windowTitle(), box->text(), box->textFormat(), box->icon(), {}};
        for (QAbstractButton* button : box->buttons())
            seen.buttons.append(button->text());
        std::sort(seen.buttons.begin(), seen.buttons.end());
        // act has to close the box, for example by clicking a button; otherwise the modal call in
        // the test never returns.
        act(box);
    });
}

// The returned action clicks each button whose text matches exactly, mnemonic ampersand included,
// so "&Não" matches and "Não" does not; with no match the box stays open.
std::function<void(QMessageBox*)> clickButton(const QString& text) {
    return [text](QMessageBox* box) {
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == text)
                button->click();
        }
    };
}

// Takes a copy and sorts it, so the expected button list of a row lines up with the sorted
// SeenBox::buttons.
QStringList sorted(QStringList texts) {
    texts.sort();
    return texts;
}

}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    // While a FakeDialogs is alive, ui::dialogs() reaches it for all three kinds of call, and
    // shown() keeps them in call order; warningBox brings its own caption, Warning icon and Ok
    // button.
    void fakeRecordsEveryMessageInOrder() {
        ui::FakeDialogs fake;
        ui::dialogs().warningBox("Informe a Classificação Chile!");
        ui::dialogs().messageDlg("Setor inválido", DialogType::Error, Button::Ok);
        ui::dialogs().messageBox("Remover relacionamentos?", ".:: Confirmação ::.", Icon::Warning,
                                 Button::Yes | Button::No);

        QCOMPARE(fake.texts(), QStringList({"Informe a Classificação Chile!", "Setor inválido",
                                            "Remover relacionamentos?"}));
        const QList<ui::Message>& shown = fake.shown();
        QCOMPARE(shown[0].caption, QString(".:: Advertência ::."));
        QCOMPARE(shown[0].icon, Icon::Warning);
        QCOMPARE(shown[0].buttons, Buttons(Button::Ok));
        QCOMPARE(shown[1].caption, QString("Erro"));
        QCOMPARE(shown[1].icon, Icon::Error);
        QCOMPARE(shown[2].caption, QString(".:: Confirmação ::."));
        QCOMPARE(shown[2].icon, Icon::Warning);
        QCOMPARE(shown[2].buttons, Button::Yes | Button::No);
    }

    // The scripted answers are used up in order. The third call, past the script, gets Yes, and
    // answerAlways then fixes the answer for every later call.
    void fakeAnswersFromItsScript() {
        ui::FakeDialogs fake;
        fake.script({Answer::No, Answer::Cancel});
        const auto ask = [] {
            return ui::dialogs().messageDlg("Deseja gravar o registro?", DialogType::Confirmation,
                                            Button::Yes | Button::No | Button::Cancel);
        };
        QCOMPARE(ask(), Answer::No);
        QCOMPARE(ask(), Answer::Cancel);
        QCOMPARE(ask(), Answer::Yes);
        fake.answerAlways(Answer::No);
        QCOMPARE(ask(), Answer::No);
        // shown() counts all four calls, the scripted ones and those answered by default alike.
        QCOMPARE(fake.shown().size(), 4);
    }

    // Per the rows: Ok or Yes is chosen when present, then No, then Cancel; an empty button set
    // still answers Ok.
    void defaultAnswer_data() {
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<Answer>("answer");
        QTest::newRow("ok") << Buttons(Button::Ok) << Answer::Ok;
        QTest::newRow("yes no") << (Button::Yes | Button::No) << Answer::Yes;
        QTest::newRow("ok cancel") << (Button::Ok | Button::Cancel) << Answer::Ok;
        QTest::newRow("no cancel") << (Button::No | Button::Cancel) << Answer::No;
        QTest::newRow("cancel") << Buttons(Button::Cancel) << Answer::Cancel;
        QTest::newRow("none") << Buttons() << Answer::Ok;
    }
    void defaultAnswer() {
        QFETCH(Buttons, buttons);
        QFETCH(Answer, answer);
        QCOMPARE(ui::defaultAnswer(buttons), answer);
    }

    // The fakes stack. Each one takes over ui::dialogs() while it lives, and its destructor hands
    // back whichever service was active before, down to the on-screen MessageBoxDialogs.
    void fakesNestAndRestoreTheService() {
        QVERIFY(dynamic_cast<ui::MessageBoxDialogs*>(&ui::dialogs()) != nullptr);
        {
            ui::FakeDialogs outer;
            {
                ui::FakeDialogs inner;
                QCOMPARE(&ui::dialogs(), &inner);
            }
            QCOMPARE(&ui::dialogs(), &outer);
        }
        QVERIFY(dynamic_cast<ui::MessageBoxDialogs*>(&ui::dialogs()) != nullptr);
    }

    // The on-screen service, driven as a user would.
    void messageBoxShowsTheMessage_data() {
        // language is the number given to setLanguage: per the rows, 1 gives Portuguese texts, 2
        // Spanish and 3 English.
        QTest::addColumn<int>("language");
        QTest::addColumn<Ask>("ask");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("click");
        QTest::addColumn<Answer>("answer");

        // The text holds a carriage return, and the row expects the box to show a newline in its
        // place.
        const QString range = "Faixa de Meses inválida !!!\rInforme algum mês Final maior.";
        QTest::newRow("warning box")
            << 1 << Ask([range] {
                   ui::dialogs().warningBox(range);
                   return Answer::Ok;
               })
            << ".:: Advertência ::."
            << "Faixa de Meses inválida !!!\nInforme algum mês Final maior." << QMessageBox::Warning
            << QStringList{"OK"} << "OK" << Answer::Ok;
        // Every dialog row sends the same bold markup, and messageBoxShowsTheMessage expects it
        // back verbatim in plain-text format, so the tags appear as written and are not rendered.
        const auto dialog = [](DialogType type, Buttons buttons) {
            return Ask([type, buttons] {
                return ui::dialogs().messageDlg("<b>Deseja excluir registro?</b>", type, buttons);
            });
        };
        const QString text = "<b>Deseja excluir registro?</b>";
        // The Portuguese Yes and No buttons carry mnemonics, while Cancel shows as "Cancela" with
        // none; click must use the exact text.
        QTest::newRow("confirmation, no")
            << 1 << dialog(DialogType::Confirmation, Button::Yes | Button::No) << "Confirmação"
            << text << QMessageBox::Question << QStringList{"&Sim", "&Não"} << "&Não" << Answer::No;
        QTest::newRow("confirmation, cancel")
            << 1 << dialog(DialogType::Confirmation, Button::Yes | Button::No | Button::Cancel)
            << "Confirmação" << text << QMessageBox::Question
            << QStringList{"&Sim", "&Não", "Cancela"} << "Cancela" << Answer::Cancel;
        QTest::newRow("error") << 1 << dialog(DialogType::Error, Button::Ok) << "Erro" << text
                               << QMessageBox::Critical << QStringList{"OK"} << "OK" << Answer::Ok;
        QTest::newRow("information")
            << 1 << dialog(DialogType::Information, Button::Ok) << "Informação" << text
            << QMessageBox::Information << QStringList{"OK"} << "OK" << Answer::Ok;
        QTest::newRow("warning dialog")
            << 1 << dialog(DialogType::Warning, Button::Ok) << "Advertência" << text
            << QMessageBox::Warning << QStringList{"OK"} << "OK" << Answer::Ok;
        // Spanish captions and buttons, with the click on the accented "&Sí".
        QTest::newRow("spanish confirmation, yes")
            << 2 << dialog(DialogType::Confirmation, Button::Yes | Button::No | Button::Cancel)
            << "Confirmación" << text << QMessageBox::Question
            << QStringList{"&Sí", "&No", "Cancelar"} << "&Sí" << Answer::Yes;
        QTest::newRow("english error")
            << 3 << dialog(DialogType::Error, Button::Ok) << "Error" << text
            << QMessageBox::Critical << QStringList{"OK"} << "OK" << Answer::Ok;
        // messageBox uses the caption it is given unchanged, and its icon is set apart from any
        // dialog type.
        QTest::newRow("message box with caption, yes")
            << 1 << Ask([] {
                   return ui::dialogs().messageBox("Existem relacionamentos", ".:: Confirmação ::.",
                                                   Icon::Warning, Button::Yes | Button::No);
               })
            << ".:: Confirmação ::."
            << "Existem relacionamentos" << QMessageBox::Warning << QStringList{"&Sim", "&Não"}
            << "&Sim" << Answer::Yes;
    }
    void messageBoxShowsTheMessage() {
        QFETCH(int, language);
        QFETCH(Ask, ask);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QStringList, buttons);
        QFETCH(QString, click);
        QFETCH(Answer, answer);
        // The dispatcher is set before the box is raised, so the caption and button texts follow
        // the row's language.
        ui::Language dispatcher;
        dispatcher.setLanguage(language);

        SeenBox seen;
        // The answerer must be armed before ask(), because ask() blocks inside the modal loop
        // until a button is clicked.
        answerNextBox(seen, clickButton(click));
        QCOMPARE(ask(), answer);

        QCOMPARE(seen.caption, caption);
        QCOMPARE(seen.text, text);
        // Every row, markup or not, expects plain text.
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.icon, icon);
        QCOMPARE(seen.buttons, sorted(buttons));
    }

    // Enter takes the default button, Escape the way out the buttons offer.
    void keysAnswerTheBox_data() {
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<Answer>("answer");
        // Enter takes Yes, the default. Escape takes No when there is no Cancel, Cancel when there
        // is one, and Ok in a box that offers only Ok.
        QTest::newRow("enter on yes/no")
            << (Button::Yes | Button::No) << int(Qt::Key_Return) << Answer::Yes;
        QTest::newRow("escape on yes/no")
            << (Button::Yes | Button::No) << int(Qt::Key_Escape) << Answer::No;
        QTest::newRow("escape on yes/no/cancel")
            << (Button::Yes | Button::No | Button::Cancel) << int(Qt::Key_Escape) << Answer::Cancel;
        QTest::newRow("escape on ok") << Buttons(Button::Ok) << int(Qt::Key_Escape) << Answer::Ok;
    }
    void keysAnswerTheBox() {
        QFETCH(Buttons, buttons);
        QFETCH(int, key);
        QFETCH(Answer, answer);
        SeenBox seen;
        // The key comes from an int column and is cast back to Qt::Key for the click. seen is
        // filled but not checked here; only the answer is.
        answerNextBox(seen,
                      [key](QMessageBox* box) { QTest::keyClick(box, static_cast<Qt::Key>(key)); });
        QCOMPARE(ui::dialogs().messageDlg("Deseja gravar?", DialogType::Confirmation, buttons),
                 answer);
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
