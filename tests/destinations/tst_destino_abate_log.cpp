// The change log of an origin's control point 1 codes: the rows its window lists for the list
// window's current record, and the report it prints through the preview, read back from PDF.
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../framework/ModalWindows.h"
#include "destinations/U_DestinoAbate.h"
#include "destinations/U_DestinoAbateDetalhe.h"
#include "destinations/U_DestinoAbateDetalheLog.h"
#include "framework/U_Preview.h"
#include "host/U_Rotinas.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Language.h"
#include "support/FakeDialogs.h"
#include "support/PdfText.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::execute;
using test::TestDatabase;

namespace {

const QString kCodesTable = "VELTA_PEC.SIGLA_IDENT_RASTREABILIDADE";
// Longer than the 20 characters of the separate value columns.
const QString kOldValue = "IDENTIFICACAO ANTERIOR LONGA";
const QString kNewValue = "IDENTIFICACAO NOVA BEM MAIS LONGA";

// Each origin is added active and with TIPO_DESTINO 'P'. listOnOrigin expects rows of this kind to
// be listed once it switches the list's type filter.
void addOrigin(int id, const QString& sigla, const QString& descricao) {
    execute(
        "INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, "
        "TIPO_DESTINO, ATIVO) VALUES (:ID, :SIGLA, :DESCRICAO, 'P', 1)",
        {{"ID", id}, {"SIGLA", sigla}, {"DESCRICAO", descricao}});
}

// Every row is written with the same user, which the tests read back from the query and the
// report. The key is plain text such as "ID_DESTINO_PROCEDENCIA=2". The window has to match it as
// a whole key, because a longer key that only starts with it must stay out.
void addLog(const QString& table, const QString& key, const QString& column, const QString& before,
            const QString& after, const QDateTime& when) {
    execute(
        "INSERT INTO VELTA.PARAMETRO_LOG (NOME_TABELA, CHAVE_TABELA, NOME_CAMPO, "
        "VALOR_ANTERIOR, VALOR_ATUAL, DATA_ALTERACAO, USUARIO) "
        "VALUES (:TABELA, :CHAVE, :CAMPO, :ANTERIOR, :ATUAL, :DATA, 'ANA')",
        {{"TABELA", table},
         {"CHAVE", key},
         {"CAMPO", column},
         {"ANTERIOR", before},
         {"ATUAL", after},
         {"DATA", when}});
}

// The timestamps differ only by day, so the rows have a fixed order by date. The window lists
// newest first, so the day-2 change comes before the day-1 change.
QDateTime at(int day) {
    return QDateTime(QDate(2025, 3, day), QTime(10, 0));
}

// Origin 2 ("P1") with two changes of its own; rows that only look like them: a longer key
// that starts with its key, another table, another origin.
void addHistory() {
    addOrigin(2, "P1", "Procedência um");
    addOrigin(3, "P2", "Procedência dois");
    // This is the key text that origin 2's rows carry in the code table. The look-alike rows below
    // differ from it in exactly one of key, table or origin.
    const QString key = "ID_DESTINO_PROCEDENCIA=2";
    addLog(kCodesTable, key, "SIGLA", "NR", "NX", at(1));
    addLog(kCodesTable, key, "IDENTIFICACAO_SIGLA", kOldValue, kNewValue, at(2));
    // "=21" begins with "=2", so a prefix match on the key would wrongly list this row.
    addLog(kCodesTable, "ID_DESTINO_PROCEDENCIA=21", "SIGLA", "A", "B", at(3));
    // This row has the same key under another table. The report must not show its "D" value or the
    // table's name.
    addLog("VELTA_PEC.OUTRA_TABELA", key, "SIGLA", "C", "D", at(4));
    // This row is origin 3's change and must not appear for origin 2.
    addLog(kCodesTable, "ID_DESTINO_PROCEDENCIA=3", "SIGLA", "E", "F", at(5));
}

// The destination list showing origins, with origin id current.
std::unique_ptr<TF_DestinoAbate> listOnOrigin(int id) {
    auto list = TF_Global_Form5::create<TF_DestinoAbate>();
    // The global is pointed at this list, so code that reaches the list through F_DestinoAbate
    // finds this window.
    F_DestinoAbate = list.get();
    list->show();
    // This clicks the second radio button of grbTipo, after which origins are expected to be
    // listed. If the id is not found, the run stops with qFatal instead of failing later with a
    // misleading comparison.
    list->findChild<QGroupBox*>("grbTipo")->findChildren<QRadioButton*>().at(1)->click();
    // locate makes the origin the current record. The log window is created only after this, so
    // the order of calls is list first, then log.
    if (!list->MainTable.locate("ID_DESTINO_ABATE", id))
        qFatal("origin %d is not listed", id);
    return list;
}

std::unique_ptr<TF_DestinoAbateDetalheLog> shownLog() {
    // The window is created with no argument. The tests expect its query to be already open and
    // filtered on the list's current origin once it is shown.
    auto window = TF_Global_Form5::create<TF_DestinoAbateDetalheLog>();
    window->show();
    return window;
}

// Prints the log window's report through its preview into a PDF file and reads it back.
test::PdfText printed(TF_DestinoAbateDetalheLog& window, const QString& file) {
    // The fake dialogs answer the print dialog with this file, so the report is written to a PDF
    // that can be read back.
    ui::FakeDialogs dialogs;
    dialogs.printTo(file);
    // The callback runs for each modal window that opens. On the preview it presses B_Imprime,
    // which prints to the file set above; other windows are left alone.
    test::ModalWindows preview([](QWidget* shown) {
        if (auto* viewer = qobject_cast<TF_Preview*>(shown))
            viewer->findChild<QToolButton*>("B_Imprime")->click();
    });
    // The Imprimir button opens the preview modally. The callback above prints it before this
    // click returns.
    window.SpeedButton1()->click();
    // Exactly one modal window, the preview, must have been shown. Otherwise there is no PDF to
    // read, so the run stops.
    if (preview.shown() != QStringList{"F_Preview"})
        qFatal("the preview did not show");
    return test::PdfText(file);
}

}  // namespace

class TestDestinoAbateLog : public QObject {
    Q_OBJECT

private slots:
    // The data function adds one row per backend, so the query's filter is checked on each.
    void listsTheCurrentOriginsChanges_data() { test::addBackendRows(); }
    void listsTheCurrentOriginsChanges() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addHistory();
        auto list = listOnOrigin(2);
        auto window = shownLog();
        db::Query& logs = window->qryLogs;
        QVERIFY(logs.active());
        QStringList read;
        // This collects NOME_CAMPO in query order. Only origin 2's two rows under the code table
        // may come back, newest first, with none of the three look-alikes.
        for (logs.first(); !logs.eof(); logs.next())
            read << logs.fieldByName("NOME_CAMPO").asString();
        QCOMPARE(read, QStringList({"IDENTIFICACAO_SIGLA", "SIGLA"}));

        logs.first();
        // The first row is the day-2 change of IDENTIFICACAO_SIGLA.
        QCOMPARE(logs.fieldByName("DATA_ALTERACAO").asDateTime(), at(2));
        QCOMPARE(logs.fieldByName("USUARIO").asString(), QString("ANA"));
        // VALORES labels and joins the field name, the old value and the new value, and keeps both
        // values whole.
        QCOMPARE(logs.fieldByName("VALORES").asString(),
                 "CAMPO: IDENTIFICACAO_SIGLA VALOR ANTERIOR: " + kOldValue +
                     " VALOR ATUAL: " + kNewValue);
        // The separate value columns hold only the first 20 characters. kOldValue is longer, so
        // this comparison proves the cut.
        QCOMPARE(logs.fieldByName("VALOR_ANTERIOR").asString(), kOldValue.left(20));
        QCOMPARE(logs.fieldByName("VALOR_ATUAL").asString(), kNewValue.left(20));
        // The inserted log rows set no operation, so the column reads back empty.
        QCOMPARE(logs.fieldByName("OPERACAO").asString(), QString());
    }

    void windowAndGrid() {
        TestDatabase database(Backend::Sqlite);
        addHistory();
        auto list = listOnOrigin(2);
        auto window = shownLog();
        QCOMPARE(window->objectName(), QString("F_DestinoAbateDetalheLog"));
        QCOMPARE(window->windowTitle(),
                 QString("Log de Alteração das Siglas do Ponto de Controle 1"));
        QCOMPARE(window->B_Sair()->text(), QString("&Ok"));
        QCOMPARE(window->SpeedButton1()->text(), QString("&Imprimir"));
        auto* grid = window->findChild<ui::DbGrid*>("cxGrdPontoControle");
        QCOMPARE(grid->dataSource(), window->dsLogs);
        QVERIFY(grid->isReadOnly());
        const QStringList titles{"Data Alteração", "Usuário", "Valores", "Operação"};
        for (int column = 0; column < titles.size(); ++column)
            QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
        // These are the widths in pixels that the window gives the date and user columns.
        QCOMPARE(grid->columnWidth(0), 152);
        QCOMPARE(grid->columnWidth(1), 208);
        // The operation column is hidden in the grid, although the report still prints its title.
        QVERIFY(grid->isColumnHidden(3));
        // The grid shows the same two rows as the query.
        QCOMPARE(grid->model()->rowCount(), 2);
        // Escape closes the window without any button being clicked.
        QTest::keyClick(grid, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // The editor's log button shows the log of the record it edits, modally, and releases the
    // window afterwards.
    void editorOpensTheLogOfItsRecord() {
        TestDatabase database(Backend::Sqlite);
        addHistory();
        auto list = listOnOrigin(2);
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        int logRows = -1;
        QStringList shown;
        test::ModalWindows editor([&](QWidget* window) {
            // Only the editor window is handled, and only once. shown gains an entry as soon as
            // the log has been seen, so a later pass does nothing.
            if (!qobject_cast<TF_DestinoAbateDetalhe*>(window) || !shown.isEmpty())
                return;
            // The editor's own answer is still running: a second watch closes the log.
            QTimer watch;
            // The timer fires every 5 ms inside the nested modal loops. Once the log is the active
            // modal widget and visible, its name and row count are taken before it is closed.
            QObject::connect(&watch, &QTimer::timeout, [&] {
                auto* log =
                    qobject_cast<TF_DestinoAbateDetalheLog*>(QApplication::activeModalWidget());
                if (!log || !log->isVisible())
                    return;
                shown << log->objectName();
                // The row count is read before close, while the log's query is still open.
                logRows = log->qryLogs.fetchedRows();
                log->close();
            });
            watch.start(5);
            // The click opens the log modally and blocks until the timer above closes it.
            window->findChild<QToolButton*>("b_log")->click();
        });
        // B_Altera opens the editor on the list's current record, which is origin 2.
        list->findChild<QToolButton*>("B_Altera")->click();
        QCOMPARE(editor.shown().value(0), QString("F_DestinoAbateDetalhe"));
        QCOMPARE(shown, QStringList{"F_DestinoAbateDetalheLog"});
        QCOMPARE(logRows, 2);
        // After the log closes, its global pointer is null, so the window has been released.
        QVERIFY(!F_DestinoAbateDetalheLog);
    }

    // The report prints the whole "Valores" text under the origin and the user; the columns
    // of values cut at 20 characters are not what it prints.
    void printsTheWholeValues_data() { test::addBackendRows(); }
    void printsTheWholeValues() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addHistory();
        auto list = listOnOrigin(2);
        auto window = shownLog();
        QTemporaryDir folder;
        // The temporary folder and the PDF inside it are removed when folder goes out of scope at
        // the end of the test.
        const test::PdfText pdf = printed(*window, folder.filePath("log.pdf"));

        QCOMPARE(pdf.pageCount(), 1);
        const QStringList lines = pdf.lines(0);
        // The header is the title, then the origin as code and description, then the column
        // titles, the operation column included.
        QCOMPARE(lines.mid(0, 3), QStringList({"Log de Alteração das Siglas do Ponto de Controle 1",
                                               "Procedência: P1 - Procedência um",
                                               "Data Alteração Usuário Valores Operação"}));
        // Lines are joined with blanks so that a value wrapped over several lines can still be
        // found in one piece.
        const QString text = lines.join(' ');
        QVERIFY2(text.contains("CAMPO: IDENTIFICACAO_SIGLA VALOR ANTERIOR: " + kOldValue +
                               " VALOR ATUAL: " + kNewValue),
                 qPrintable(text));
        QVERIFY(text.contains("ANA CAMPO: SIGLA VALOR ANTERIOR: NR VALOR ATUAL: NX"));
        // The report keeps the window's order, newest change first.
        QVERIFY(text.indexOf("IDENTIFICACAO_SIGLA") < text.indexOf("CAMPO: SIGLA"));
        // The other table's row and the "=21" key's row, whose new value is B, must both be
        // absent.
        QVERIFY(!text.contains("OUTRA") && !text.contains("VALOR ATUAL: B"));
        // The footer carries the database user and the current date, so it is built here at run
        // time.
        const QString today = QDate::currentDate().toString("dd/MM/yyyy");
        QCOMPARE(lines.last(), "Velta - Sistemas Corporativos Usuário: " + UsuarioBanco() +
                                   " Emissão: " + today + " Pag.: 1");
        // "Valores" is a memo 104 mm wide from 65.6 mm: its lines wrap inside it.
        const double margin = test::PdfText::pointsFromMillimetres(6.35);
        for (const auto& word : pdf.words(0))
            if (word.text == kNewValue.section(' ', -1))
                QVERIFY(word.box.right() <=
                        margin + test::PdfText::pointsFromMillimetres(65.6 + 104.0) + 1);
    }

    // A value with no blank to break at wraps inside itself: all of it prints and no part
    // passes the right edge of the "Valores" memo.
    void unbrokenValueWrapsInsideItself_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        // The pattern is 16 characters repeated 12 times, giving 192 characters with no blank to
        // break at.
        const QString unbroken = QString("CODIGO0123456789").repeated(12);
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "new value")) << backend << "NR" << unbroken;
            QTest::newRow(qPrintable(prefix + "old value")) << backend << unbroken << "NX";
            QTest::newRow(qPrintable(prefix + "both values")) << backend << unbroken << unbroken;
        });
    }
    void unbrokenValueWrapsInsideItself() {
        QFETCH(Backend, backend);
        QFETCH(QString, before);
        QFETCH(QString, after);
        TestDatabase database(backend);
        addOrigin(2, "P1", "Procedência um");
        // A single log row means the report has one detail entry to measure.
        addLog(kCodesTable, "ID_DESTINO_PROCEDENCIA=2", "SIGLA", before, after, at(1));
        auto list = listOnOrigin(2);
        auto window = shownLog();
        QTemporaryDir folder;
        const test::PdfText pdf = printed(*window, folder.filePath("log.pdf"));

        QCOMPARE(pdf.pageCount(), 1);
        // Lines are joined with nothing and all blanks are removed, so a value broken mid-word is
        // rejoined. The labels therefore lose their inner blanks too.
        const QString printedText = pdf.lines(0).join(QString()).remove(' ');
        QVERIFY2(printedText.contains("VALORANTERIOR:" + before + "VALORATUAL:" + after),
                 qPrintable(printedText));
        const double margin = test::PdfText::pointsFromMillimetres(6.35);
        const double memoLeft = margin + test::PdfText::pointsFromMillimetres(65.6);
        const double memoRight = margin + test::PdfText::pointsFromMillimetres(65.6 + 104.0);
        // The detail band starts 32.5 mm below the top margin. Words above it belong to the
        // header, and words from the first "Velta" down belong to the footer.
        const double detailTop = margin + test::PdfText::pointsFromMillimetres(32.5);
        const double footerTop = pdf.find("Velta", 0).box.top();
        // Only words that start inside the memo between header and footer are checked, and each
        // must end within 1 point of the memo's right edge.
        for (const auto& word : pdf.words(0))
            if (word.box.top() > detailTop && word.box.top() < footerTop &&
                word.box.left() >= memoLeft - 1 && word.box.left() < memoRight)
                QVERIFY2(word.box.right() <= memoRight + 1, qPrintable(word.text));
    }

    // The report's fixed texts follow the language, as the window's do, and stay inside the
    // page's margins however long they are in that language.
    void reportFollowsTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QString>("user");
        QTest::newRow("pt") << int(ui::Language::Portuguese)
                            << QStringList{"Log de Alteração das Siglas do Ponto de Controle 1",
                                           "Procedência: P1 - Procedência um",
                                           "Data Alteração Usuário Valores Operação"}
                            << "Usuário:";
        QTest::newRow("es") << int(ui::Language::Spanish)
                            << QStringList{"Log de Cambios de las Siglas del Punto de Control 1",
                                           "Procedencia: P1 - Procedência um",
                                           "Fecha Modificación Usuario Valores Operación"}
                            << "Usuario:";
        QTest::newRow("en") << int(ui::Language::English)
                            << QStringList{"Change Log of the Control Point 1 Codes",
                                           "Origin: P1 - Procedência um",
                                           "Date Changed User Values Operation"}
                            << "User:";
    }
    void reportFollowsTheLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, header);
        QFETCH(QString, user);
        TestDatabase database(Backend::Sqlite);
        addHistory();
        auto list = listOnOrigin(2);
        auto window = shownLog();
        // The language is switched after the window is shown. The title check below proves the
        // window follows the change as well as the report does.
        ui::Language dispatcher;
        dispatcher.setLanguage(language);
        QTemporaryDir folder;
        const test::PdfText pdf = printed(*window, folder.filePath("log.pdf"));
        QCOMPARE(pdf.lines(0).mid(0, 3), header);
        QCOMPARE(window->windowTitle(), header[0]);
        // The footer's user label is in the chosen language and sits between blanks before the
        // database user.
        QVERIFY2(pdf.lines(0).last().contains(" " + user + " " + UsuarioBanco() + " "),
                 qPrintable(pdf.lines(0).last()));
        const double margin = test::PdfText::pointsFromMillimetres(6.35);
        // Every word, header and footer included, must lie within the margins, with 1 point of
        // slack on each side.
        for (const auto& word : pdf.words(0))
            QVERIFY2(word.box.left() >= margin - 1 &&
                         word.box.right() <= pdf.pageSize(0).width() - margin + 1,
                     qPrintable(word.text));
    }

    void recordWithoutChangesPrintsHeaderAndFooterOnly_data() { test::addBackendRows(); }
    void recordWithoutChangesPrintsHeaderAndFooterOnly() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addHistory();
        // Origin 4 has no log rows. addHistory's rows stay in place to show that none of them
        // match it.
        addOrigin(4, "P4", "Sem alterações");
        auto list = listOnOrigin(4);
        auto window = shownLog();
        QCOMPARE(window->findChild<ui::DbGrid*>("cxGrdPontoControle")->model()->rowCount(), 0);
        QTemporaryDir folder;
        const test::PdfText pdf = printed(*window, folder.filePath("log.pdf"));

        QCOMPARE(pdf.pageCount(), 1);
        const QStringList lines = pdf.lines(0);
        // Four lines means title, origin, column titles and footer, with no detail line.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[1], QString("Procedência: P4 - Sem alterações"));
        QCOMPARE(lines[2], QString("Data Alteração Usuário Valores Operação"));
        QVERIFY(lines[3].startsWith("Velta - Sistemas Corporativos"));
    }
};

QTEST_MAIN(TestDestinoAbateLog)
#include "tst_destino_abate_log.moc"
