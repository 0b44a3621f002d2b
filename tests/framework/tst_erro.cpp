// The error window: what the user is shown for an exception, the accounting path, the
// clipboard text, and what it shows when the database cannot be asked.
#include <QAction>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <stdexcept>

#include "ModalWindows.h"
#include "framework/U_Erro.h"
#include "framework/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/ui/Language.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::execute;
using test::ModalWindows;
using test::TestDatabase;

namespace {

// The text the box shows in place of a message that a rule rewords; the rows below expect it both
// for a SQLite unique-constraint message and for a message carrying its marker only in lower case.
const QString duplicateText = "Já existe um registro com estes dados.";

// Counts the rows of a table whose name is pasted straight into the SQL, so callers pass a fully
// qualified name such as "VELTA_FIS.INCONSISTENCIA_PENDENTE"; the first field of the single result
// row is returned.
int count(const QString& table) {
    db::Statement statement;
    statement.setSql({"SELECT COUNT(*) N FROM " + table});
    statement.open();
    return int(statement.field(0).asInteger());
}

// Inserts rows numbered 1 to `rows`, each with a key and document taken from its number (row 2
// gets CHAVE 2 and DOCUMENTO 'DOC 2'); zero inserts nothing, which is how the "no inconsistencies"
// case is set up.
void addPendingInconsistencies(int rows) {
    for (int i = 1; i <= rows; ++i)
        execute(QString("INSERT INTO VELTA_FIS.INCONSISTENCIA_PENDENTE (CODIGO_EMPRESA, DATA, "
                        "CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (1, SYSDATE, %1, "
                        "'NF-e', 'DOC %1', 'Conta contábil não encontrada')")
                    .arg(i));
}

// Expects the form to be built: Memo1 exists only once the box has been shown at least once, as
// theBoxLooksAsDesigned checks.
QString memoText(QWidget* window) {
    return window->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
}

// Shows one exception in the error window and returns the texts of the boxes the user saw.
QStringList showError(TF_Erro& erro, const std::exception& error) {
    QStringList seen;
    // The callback gets each modal window as it is shown; only the error box itself is recorded,
    // so other windows shown meanwhile, such as the inconsistency report, never reach the list.
    ModalWindows windows([&](QWidget* window) {
        if (window == &erro)
            seen << memoText(window);
    });
    // The box is shown and answered inside this call, so `seen` is complete when it returns; the
    // tests expect exactly one entry, meaning one showing per Translate.
    erro.Translate(nullptr, error);
    return seen;
}

void copyTechnicalInformation(TF_Erro& erro) {
    // Triggers the context-menu action by its object name; clipboardText shows the layout it puts
    // on the clipboard.
    erro.findChild<QAction*>("Copiarinformaestcnicas1")->trigger();
}

}  // namespace

class TestErro : public QObject {
    Q_OBJECT

private slots:
    void shownText_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // Three hundred copies of a line with single and double quotes, ":1" and CR LF; the
        // expected text differs only in CR LF becoming LF, so the rest of the message must reach
        // the box untouched.
        const QString longMessage = QString("linha com 'aspas', \"aspas\" e :1\r\n").repeated(300);
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "message without a rule"))
                << backend << "Sequence VELTA_PEC.SQ_X não existe!"
                << "Sequence VELTA_PEC.SQ_X não existe!";
            QTest::newRow(qPrintable(prefix + "long message passed whole"))
                << backend << longMessage << QString(longMessage).replace("\r\n", "\n");
            // A message a rule recognises is replaced by the rule's wording, while
            // sMensagemTecnica still keeps the raw text.
            QTest::newRow(qPrintable(prefix + "message worded by a rule"))
                << backend << "UNIQUE constraint failed: VELTA_FIS.EMPRESA.CODIGO_EMPRESA"
                << duplicateText;
            QTest::newRow(qPrintable(prefix + "marker only in lower case"))
                << backend << "ctb_online: duplicate key value" << duplicateText;
            // An empty message shows an empty box rather than failing.
            QTest::newRow(qPrintable(prefix + "empty message, null answer")) << backend << ""
                                                                             << "";
        });
    }
    void shownText() {
        QFETCH(Backend, backend);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        TestDatabase database(backend);
        TF_Erro erro;
        // Exactly one box, with exactly this text.
        QCOMPARE(showError(erro, db::Error(message)), QStringList{shown});
        // The technical text is always the raw message, even when the shown text was reworded.
        QCOMPARE(erro.sMensagemTecnica(), message);
        // Translate returns only after the box has been closed.
        QVERIFY(!erro.isVisible());
    }

    // Whatever kind of exception carries the message.
    void anyExceptionIsShown() {
        TestDatabase database(Backend::Sqlite);
        TF_Erro erro;
        // No rule matches, so the exception's own text is shown whatever its type.
        QCOMPARE(showError(erro, std::runtime_error("Falha geral")), QStringList{"Falha geral"});
    }

    // Without a database to ask, the technical message itself is shown.
    void lookupFailureShowsTheTechnicalMessage() {
        // No TestDatabase is created here, so the rule lookup has no database to ask and falls
        // back to the raw message for both texts.
        TF_Erro erro;
        QCOMPARE(showError(erro, db::Error("server closed the connection unexpectedly")),
                 QStringList{"server closed the connection unexpectedly"});
        QCOMPARE(erro.sMensagemTecnica(), QString("server closed the connection unexpectedly"));
    }

    void accountingPath_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<int>("pending");
        QTest::addColumn<QStringList>("windows");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            // With pending rows the report window is the only window expected; with none, no
            // window at all, not even the error box.
            QTest::newRow(qPrintable(prefix + "inconsistencies"))
                << backend << 3 << QStringList{"F_ProcessarContabilizacaoInconsistencia"};
            QTest::newRow(qPrintable(prefix + "no inconsistencies"))
                << backend << 0 << QStringList{};
        });
    }
    void accountingPath() {
        QFETCH(Backend, backend);
        QFETCH(int, pending);
        QFETCH(QStringList, windows);
        TestDatabase database(backend);
        addPendingInconsistencies(pending);
        TF_Erro erro;
        // A normal error first, so sMensagemTecnica holds "first"; the last check shows the
        // accounting path does not replace it.
        showError(erro, db::Error("first"));

        // Starts at -1 so that a report that never opens fails the comparison when rows are
        // pending.
        int listed = -1;
        ModalWindows answered([&](QWidget* window) {
            if (auto* report = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(window))
                listed = report->Q_Inconsistencia.fetchedRows();
        });
        // An ORA-20000 message carrying the CTB_ONLINE marker takes the accounting path instead of
        // the ordinary box.
        erro.Translate(nullptr, db::Error("ORA-20000: CTB_ONLINE - lançamento sem conta"));
        QCOMPARE(answered.shown(), windows);
        if (pending > 0)
            QCOMPARE(listed, pending);
        // Both inconsistency tables are emptied afterwards, whether or not there were rows to
        // list.
        QCOMPARE(count("VELTA_FIS.INCONSISTENCIA_PENDENTE"), 0);
        QCOMPARE(count("VELTA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
        QCOMPARE(erro.sMensagemTecnica(), QString("first"));
    }

    // The report window fails while it is created: the reset still runs, and the box shows
    // the accounting failure and, below it, the failure that kept it from being listed; the
    // technical text holds both raw messages.
    void accountingFailureShowsBothFailures_data() { test::addBackendRows(); }
    void accountingFailureShowsBothFailures() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addPendingInconsistencies(2);
        // Sets company 1 in the package before the table it depends on is dropped.
        execute("BEGIN VELTA.PKG_VELTA.SET_EMPRESA(1); END;");
        // SQLite keeps the schema-qualified table as a single quoted name containing the dot; the
        // other backends drop the schema table with CASCADE. Either way the report cannot be
        // built.
        database.connection().exec(backend == Backend::Sqlite
                                       ? "DROP TABLE \"VELTA_FIS.EMPRESA\""
                                       : "DROP TABLE \"VELTA_FIS\".\"EMPRESA\" CASCADE");
        TF_Erro erro;
        const QString accounting = "ORA-20000: CTB_ONLINE - lançamento sem conta";
        // The accounting message, a blank line, then the reworded missing-object failure.
        QCOMPARE(showError(erro, db::Error(accounting)),
                 QStringList{accounting + "\n\nTabela, visão, sequência ou rotina inexistente "
                                          "no banco de dados."});
        // Splitting at the blank line must give exactly two parts, so neither raw message may
        // itself contain "\n\n".
        const QStringList technical = erro.sMensagemTecnica().split("\n\n");
        QCOMPARE(technical.size(), 2);
        QCOMPARE(technical[0], accounting);
        // Only the table name is checked because the raw wording of the second failure depends on
        // the backend.
        QVERIFY(technical[1].contains("EMPRESA", Qt::CaseInsensitive));
        // The reset of both tables ran even though the report failed.
        QCOMPARE(count("VELTA_FIS.INCONSISTENCIA_PENDENTE"), 0);
        QCOMPARE(count("VELTA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
    }

    void clipboardText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("expected");
        // Layout: the shown-text header, the shown text with its line ends as CR LF, a blank line,
        // the technical header, then the raw technical text and a final CR LF.
        QTest::newRow("worded message")
            << "UNIQUE constraint failed: X"
            << "****** Mensagem Exibida ******\r\n" + duplicateText +
                   "\r\n\r\n****** Mensagem Técnica ******\r\nUNIQUE constraint failed: X\r\n";
        // The shown part turns each LF into CR LF, while the technical part keeps "linha 1\nlinha
        // 2" exactly as raised.
        QTest::newRow("lines") << "linha 1\nlinha 2"
                               << "****** Mensagem Exibida ******\r\nlinha 1\r\nlinha 2\r\n\r\n"
                                  "****** Mensagem Técnica ******\r\nlinha 1\nlinha 2\r\n";
        QTest::newRow("null answer") << ""
                                     << "****** Mensagem Exibida ******\r\n\r\n\r\n"
                                        "****** Mensagem Técnica ******\r\n\r\n";
    }
    void clipboardText() {
        QFETCH(QString, message);
        QFETCH(QString, expected);
        // A database is opened so the rule lookup runs, as the reworded first row needs.
        TestDatabase database(Backend::Sqlite);
        TF_Erro erro;
        showError(erro, db::Error(message));
        copyTechnicalInformation(erro);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }

    void secondErrorReplacesTheFirst() {
        TestDatabase database(Backend::Sqlite);
        TF_Erro erro;
        QCOMPARE(showError(erro, db::Error("primeiro\nerro")), QStringList{"primeiro\nerro"});
        // A copy taken after the first error must not survive: the clipboard is compared only
        // after the second copy.
        copyTechnicalInformation(erro);
        QCOMPARE(showError(erro, db::Error("segundo")), QStringList{"segundo"});
        // The second Translate replaces the technical text as well as the shown one.
        QCOMPARE(erro.sMensagemTecnica(), QString("segundo"));
        copyTechnicalInformation(erro);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QString("****** Mensagem Exibida ******\r\nsegundo\r\n\r\n"
                         "****** Mensagem Técnica ******\r\nsegundo\r\n"));
    }

    void closingTheBox_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK button") << "button";
        QTest::newRow("Enter in the text") << "enter";
        QTest::newRow("keypad Enter in the text") << "keypad enter";
    }
    void closingTheBox() {
        QFETCH(QString, how);
        TF_Erro erro;
        bool closedByUser = false;
        ModalWindows answered([&](QWidget* window) {
            if (how == "button") {
                // The OK button is a QToolButton named SpeedButton1.
                window->findChild<QToolButton*>("SpeedButton1")->click();
            } else {
                auto* memo = window->findChild<QPlainTextEdit*>("Memo1");
                memo->setFocus();
                // Return and keypad Enter (with KeypadModifier) are both expected to close the box
                // from inside the read-only memo.
                if (how == "enter")
                    QTest::keyClick(memo, Qt::Key_Return);
                else
                    QTest::keyClick(memo, Qt::Key_Enter, Qt::KeypadModifier);
            }
            // Read inside the callback, right after the click or key, so it is the user's action
            // that hid the box, not the end of Translate.
            closedByUser = !window->isVisible();
        });
        erro.Translate(nullptr, db::Error("erro"));
        QVERIFY(closedByUser);
        // Each of the three ways closes with Accepted.
        QCOMPARE(erro.result(), int(QDialog::Accepted));
    }

    // The box builds its form the first time it shows.
    void theBoxLooksAsDesigned() {
        TF_Erro erro;
        // Before the first show the form has no children; it is built on show.
        QVERIFY(!erro.findChild<QPlainTextEdit*>("Memo1"));
        erro.show();
        QCOMPARE(erro.objectName(), QString("F_Erro"));
        QCOMPARE(erro.windowTitle(), QString("Mensagem"));
        QCOMPARE(erro.size(), QSize(479, 208));
        // The box has no window frame, so OK, Enter or the Fechar action are the ways out.
        QVERIFY(erro.windowFlags() & Qt::FramelessWindowHint);
        auto* memo = erro.findChild<QPlainTextEdit*>("Memo1");
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->geometry(), QRect(159, 71, 305, 90));
        auto* ok = erro.findChild<QToolButton*>("SpeedButton1");
        QCOMPARE(ok->text(), QString("&OK"));
        QCOMPARE(ok->geometry(), QRect(270, 169, 100, 25));
        QCOMPARE(erro.findChild<QAction*>("Copiarinformaestcnicas1")->text(),
                 QString("Copiar informações técnicas"));
        QCOMPARE(erro.findChild<QAction*>("Fechar1")->text(), QString("Fechar"));
    }

    void textsFollowTheLanguage() {
        TF_Erro erro;
        erro.show();
        ui::Language language;
        language.setLanguage(ui::Language::Spanish);
        // The language switch retitles a box that is already on screen.
        QCOMPARE(erro.windowTitle(), QString("Mensaje"));
        QCOMPARE(erro.findChild<QAction*>("Fechar1")->text(), QString("Cerrar"));
        language.setLanguage(ui::Language::English);
        QCOMPARE(erro.findChild<QAction*>("Copiarinformaestcnicas1")->text(),
                 QString("Copy technical information"));
        // Switching back to Portuguese must restore the original texts as well.
        language.setLanguage(ui::Language::Portuguese);
        QCOMPARE(erro.windowTitle(), QString("Mensagem"));
    }
};

QTEST_MAIN(TestErro)
#include "tst_erro.moc"
