// The destination list window on both backends: the rows of each filter and their columns,
// title-click ordering across filter changes, the commands, a new record's key and defaults,
// the update statements, and a missing key sequence through the error window.
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "../framework/ModalWindows.h"
#include "destinations/U_DestinoAbate.h"
#include "framework/U_Erro.h"
#include "host/RegionalSettings.h"
#include "platform/db/DataSet.h"
#include "platform/db/Statement.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Language.h"
#include "support/FakeDialogs.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::execute;
using test::ModalWindows;
using test::scalar;
using test::TestDatabase;

namespace {

// Inserts one DESTINO_ABATE row with only its key, code, type, active flag and priority set, plus
// a description built as "Descrição " followed by the code. Priority is bound as a string. Only an
// inactive row gets a deactivation user and a fixed deactivation time, so the two columns that the
// inactive filter shows have values to check.
void addDestino(int id, const QString& sigla, const QString& tipo, int ativo,
                const QString& prioridade) {
    db::Statement insert;
    insert.setSql(
        {"INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, "
         "TIPO_DESTINO, ATIVO, PRIORIDADE, USUARIO_DESATIVACAO, DATA_DESATIVACAO)",
         "VALUES (:id, :sigla, :descricao, :tipo, :ativo, :prioridade, :usuario, "
         ":data)"});
    insert.param("id").setAsInteger(id);
    insert.param("sigla").setAsString(sigla);
    insert.param("descricao").setAsString("Descrição " + sigla);
    insert.param("tipo").setAsString(tipo);
    insert.param("ativo").setAsInteger(ativo);
    insert.param("prioridade").setAsString(prioridade);
    // For an active row the user is bound as an empty QString and the date parameter is cleared,
    // so only inactive rows carry deactivation data.
    insert.param("usuario").setAsString(ativo ? QString() : "ANA");
    if (ativo)
        insert.param("data").clear();
    else
        insert.param("data").setAsDateTime(QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    insert.execute();
}

// Two active destinations, one inactive, and an active and an inactive origin; priority
// order differs from the order of the codes.
void addRegister() {
    // The priorities list the active destinations as DB (1) before DA (2), the reverse of their
    // code order. Among the inactive rows, PI (0) comes before DI (3). This lets the tests tell
    // ordering by priority apart from ordering by code.
    addDestino(1, "DA", "D", 1, "2");
    addDestino(2, "DB", "D", 1, "1");
    addDestino(3, "DI", "D", 0, "3");
    addDestino(4, "PA", "P", 1, "4");
    addDestino(5, "PI", "P", 0, "0");
}

// Creates the list window through the form factory and shows it. Showing is what opens MainTable
// (see showReadsTheListOnce), so every test that reads rows starts from here. The caller owns the
// returned window.
std::unique_ptr<TF_DestinoAbate> shownWindow() {
    auto window = TF_Global_Form5::create<TF_DestinoAbate>();
    window->show();
    return window;
}

// Returns the index-th radio button under the named group box, in findChildren order. The tests
// rely on that order: 0/1/2 for destination, origin and both in grbTipo, and 0/1 for active and
// inactive in rdgSituacao.
QRadioButton* item(TF_DestinoAbate& window, const char* group, int index) {
    return window.findChild<QGroupBox*>(group)->findChildren<QRadioButton*>().at(index);
}

// Walks MainTable from first to eof and collects each SIGLA in dataset order. This leaves the
// cursor past the last record, so callers locate a row again before they read its fields.
QStringList siglas(TF_DestinoAbate& window) {
    QStringList values;
    db::Query& list = window.MainTable;
    for (list.first(); !list.eof(); list.next())
        values << list.fieldByName("SIGLA").asString();
    return values;
}

// Sends a real left click to the middle of the column's header section, so the grid's own
// title-click handling runs. For example, a section at viewport x 78 with width 261 is clicked at
// x 78 + 130 = 208, at half the header height.
void clickTitle(ui::DbGrid& grid, int column) {
    QHeaderView* header = grid.horizontalHeader();
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
               header->height() / 2));
}

// What a record inserted through the list starts with, besides its key.
const QList<QPair<QString, QVariant>> kDefaults = {
    {"CLASSIFICA_BRINCO_DIF_DIA", 0},
    {"FORMA_CLASSIFICACAO_CRONOLOGIA", "G"},
    {"UTILIZA_CRONOLOGIA", 0},
    {"MODELO_RASTREABILIDADE", "S"},
    {"DATA_ABATE", 0},
    {"PH", 0},
    {"TEMPO_MATURACAO", 0},
    {"CLASSIFICADO_ABATE", 0},
    {"IMPRIME_ETIQUETA", 0},
    {"UTILIZA_CONTROLE_PECA", 0},
    {"EXIGENCIA_CRONOLOGIA", 0},
    {"MES_MININO_CRONOLOGIA", 0},
    {"MES_MAXIMO_CRONOLOGIA", 0},
    {"DESCLASSIFICA_PH", 0},
    {"MERCADO_INTERNO", 0},
    {"DATA_PRODUCAO_DATA_ABATE", 0},
    {"TIPO_DESTINO", "D"},
    {"VALIDAR_SEXO_CARCACA_QUARTEIO", 0},
    {"LOTE_ABATE_TESTEIRA", 0},
    {"EXIGE_CONFERENCIA_ASSINATURA", 0},
    {"REBAIXA_PROCEDENCIA_LOTE_AUT", 0},
    {"ATIVO", 1},
    {"EXIGE_ETIQUETA_INTERNA", 0},
    {"RASTREADO", 0},
    {"UTILIZA_SEPARACAO_LOTE", 0},
    {"COLETA_PRIMEIRA_CAIXA_LOTE", 0},
    {"COLETA_ALEATORIA_CAIXA_LOTE", 0},
    {"UTILIZA_COLETA_LOTE", 0},
    {"COLETA_ULTIMA_CAIXA_LOTE", 0},
    {"CONTROLE_LOTE_POR_OP", 0},
    {"UTILIZA_CLASSIFICACAO_CHILE", 0},
    {"EXIGE_CONTROLE_CONTRA_MARCA", 0},
    {"GERAR_PRODUCAO_BLOQUEADA", 0},
};

// The columns of the table that a new record leaves empty.
const QStringList kEmptyColumns = {
    "SIGLA",
    "DESCRICAO",
    "QUANTIDADE_TEMPO",
    "LAYOUT_ETIQUETA",
    "CLASSIFICACAO_RASTREABILIDADE",
    "LIMITE_PH",
    "MINIMO_PH",
    "LIMITE_PH_MATURADO",
    "MINIMO_PH_MATURADO",
    "TEXTO_ADICIONAL",
    "PRIORIDADE",
    "USUARIO_DESATIVACAO",
    "DATA_DESATIVACAO",
    "MOTIVO_DESCLASS_CRONOLOGIA",
    "QTDE_MAXIMA_KG_LOTE",
    "FORMATACAO_LOTE",
    "TEMPO_PARADA_LOTE",
    "QTDE_CAIXA_COLETA_LOTE",
    "VOLUME_MAXIMO_CONTRA_MARCA",
    "PESO_MAXIMO_CONTRA_MARCA",
    "ID_SETOR_INDUSTRIA",
    "ID_MOTIVO_BLOQUEIO",
    "OBSERVACAO_BLOQUEIO",
    "IMPRIMIR_ETIQUETA_P1",
    "ID_LAYOUT_ETIQUETA",
    "PORTA_IMPRESSAO_PONTO1",
};

bool sameValue(const QVariant& actual, const QVariant& expected) {
    if (expected.typeId() == QMetaType::Int)
        return !actual.isNull() && actual.toDouble() == expected.toDouble();
    return actual.toString() == expected.toString();
}

}  // namespace

class TestDestinoAbate : public QObject {
    Q_OBJECT

private slots:
    // Checks the window's static design without showing it: name, caption, size, the hidden search
    // button, the two filter boxes' geometry, and a read-only grid on DS_MainTable. It then checks
    // the five columns' fields, centred titles, header texts and widths, and the SQL template.
    void formLayout() {
        TestDatabase database(Backend::Sqlite);
        auto window = TF_Global_Form5::create<TF_DestinoAbate>();
        QCOMPARE(window->objectName(), QString("F_DestinoAbate"));
        QCOMPARE(window->windowTitle(), QString("Destino"));
        QCOMPARE(window->size(), QSize(701, 531));
        QVERIFY(window->B_Localiza()->isHidden());
        QCOMPARE(window->findChild<QWidget*>("Panel1")->height(), 42);
        QCOMPARE(window->findChild<QGroupBox*>("grbTipo")->geometry(), QRect(8, -1, 264, 36));
        QCOMPARE(window->findChild<QGroupBox*>("rdgSituacao")->geometry(), QRect(278, -1, 157, 36));
        ui::DbGrid* grid = window->DBGrid1();
        QVERIFY(grid->isReadOnly());
        QCOMPARE(grid->dataSource(), window->DS_MainTable);
        const QStringList fields = {"SIGLA", "DESCRICAO", "DESCRICAO_TIPO", "USUARIO_DESATIVACAO",
                                    "DATA_DESATIVACAO"};
        const QStringList titles = {"Sigla", "Descrição", "Tipo", "Usuário Inativação",
                                    "Data Inativação"};
        const QList<int> widths = {78, 261, 86, 101, 111};
        for (int column = 0; column < 5; ++column) {
            QCOMPARE(grid->columns()[column].fieldName, fields[column]);
            QVERIFY(grid->columns()[column].centredTitle);
            QCOMPARE(grid->model()->headerData(column, Qt::Horizontal).toString(), titles[column]);
            QCOMPARE(grid->columns()[column].width, widths[column]);
        }
        const QStringList sql = window->MainTable.sql();
        QVERIFY(sql.first().startsWith("SELECT *"));
        // The last SQL line is an empty slot before any title click.
        // titleClickOrderStaysAcrossFilterChanges shows that a click fills it with the ORDER BY
        // for the clicked column.
        QVERIFY(sql.last().isEmpty());
        QCOMPARE(sql.filter(QRegularExpression("ORDER BY d.PRIORIDADE")).size(), 1);
    }

    // grbTipo and rdgSituacao items, and the codes listed, by priority.
    void filterChoosesTheRows_data() {
        // Each row gives a grbTipo index (0 destinations, 1 origins, 2 both), an rdgSituacao index
        // (0 active, 1 inactive) and the codes expected in priority order from addRegister. For
        // example, "both, active" gives DB (1), DA (2), PA (4).
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("situacao");
        QTest::addColumn<QStringList>("rows");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name, int tipo, int situacao, QStringList rows) {
                QTest::newRow(qPrintable(prefix + name)) << backend << tipo << situacao << rows;
            };
            row("active destinations", 0, 0, {"DB", "DA"});
            row("active origins", 1, 0, {"PA"});
            row("both, active", 2, 0, {"DB", "DA", "PA"});
            row("inactive destinations", 0, 1, {"DI"});
            row("inactive origins", 1, 1, {"PI"});
            row("both, inactive", 2, 1, {"PI", "DI"});
        });
    }
    // Starts from the default filter, which shows the active destinations DB and DA. It then
    // clicks the state first and the type second, so each row also covers a state change made
    // while the type is still at its default.
    void filterChoosesTheRows() {
        QFETCH(Backend, backend);
        QFETCH(int, tipo);
        QFETCH(int, situacao);
        QFETCH(QStringList, rows);
        TestDatabase database(backend);
        addRegister();
        auto window = shownWindow();
        QCOMPARE(siglas(*window), QStringList({"DB", "DA"}));
        item(*window, "rdgSituacao", situacao)->click();
        item(*window, "grbTipo", tipo)->click();
        QCOMPARE(siglas(*window), rows);
        ui::DbGrid* grid = window->DBGrid1();
        // The inactive filter narrows the description column from 464 to 259 and shows the
        // deactivation user and date columns. The active filters hide those two columns.
        const bool inativos = situacao == 1;
        QCOMPARE(grid->columnWidth(1), inativos ? 259 : 464);
        QCOMPARE(grid->isColumnHidden(3), !inativos);
        QCOMPARE(grid->isColumnHidden(4), !inativos);
        if (inativos) {
            // The first inactive row's deactivation columns show the user and time that addDestino
            // wrote for inactive rows.
            QCOMPARE(grid->model()->index(0, 3).data().toString(), QString("ANA"));
            QCOMPARE(grid->model()->index(0, 4).data().toString(), QString("06/05/2024 07:08:09"));
        }
        // Column 2 shows the type description derived from TIPO_DESTINO. The expected text is
        // chosen by the code's first letter, which works because addRegister gives every D code
        // type D and every P code type P.
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(grid->model()->index(row, 2).data().toString(),
                     rows[row].startsWith('D') ? QString("Destino") : QString("Procedência"));
    }

    // Showing the window reads the list once, already with the state and type it shows.
    void showReadsTheListOnce() {
        // Counts the opens of MainTable during show. A count of 1, with the right rows and the
        // user column hidden, shows that show applies the filters before the single open instead
        // of opening with defaults and reopening.
        TestDatabase database(Backend::Sqlite);
        addRegister();
        auto window = TF_Global_Form5::create<TF_DestinoAbate>();
        int opens = 0;
        // The original handler is copied before it is replaced, so the wrapper can call it and the
        // window's own after-open handling still runs.
        const auto afterOpen = window->MainTable.afterOpen;
        window->MainTable.afterOpen = [&](db::DataSet& dataSet) {
            ++opens;
            afterOpen(dataSet);
        };
        window->show();
        QCOMPARE(opens, 1);
        QCOMPARE(siglas(*window), QStringList({"DB", "DA"}));
        QVERIFY(window->DBGrid1()->isColumnHidden(3));
    }

    void titleClickOrderStaysAcrossFilterChanges_data() { test::addBackendRows(); }
    // With both types active, a click on the code title reorders DB, DA, PA into DA, DB, PA.
    // Switching to inactive keeps ordering by code, giving DI, PI, whereas priority order would
    // give PI, DI.
    void titleClickOrderStaysAcrossFilterChanges() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addRegister();
        auto window = shownWindow();
        item(*window, "grbTipo", 2)->click();
        clickTitle(*window->DBGrid1(), 0);
        QCOMPARE(siglas(*window), QStringList({"DA", "DB", "PA"}));
        item(*window, "rdgSituacao", 1)->click();
        QCOMPARE(siglas(*window), QStringList({"DI", "PI"}));
        // Clicking Tipo and then Sigla checks that the latest click decides the order. The SQL
        // must end in ORDER BY "SIGLA" after the state switches back.
        clickTitle(*window->DBGrid1(), 2);
        clickTitle(*window->DBGrid1(), 0);
        item(*window, "rdgSituacao", 0)->click();
        const QStringList sql = window->MainTable.sql();
        // Exactly one marker line for each clause means that repeated filter and order changes
        // replace the WHERE and ORDER BY text instead of stacking copies of it.
        QCOMPARE(sql.filter("/* Clausula WHERE */").size(), 1);
        QCOMPARE(sql.filter("/* Clausula ORDER BY */").size(), 1);
        QCOMPARE(sql.last(), QString("ORDER BY \"SIGLA\""));
        QCOMPARE(siglas(*window), QStringList({"DA", "DB", "PA"}));
    }

    void emptyRegister_data() { test::addBackendRows(); }
    // With no rows, only Novo is enabled. Altera, Exclui and Print stay disabled because there is
    // no current record to act on.
    void emptyRegister() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        auto window = shownWindow();
        QVERIFY(window->MainTable.isEmpty());
        QVERIFY(window->B_Novo()->isEnabled());
        QVERIFY(!window->B_Altera()->isEnabled());
        QVERIFY(!window->B_Exclui()->isEnabled());
        QVERIFY(!window->B_Print()->isEnabled());
    }

    void doubleClickChangesWhenAlteraMay_data() {
        QTest::addColumn<bool>("rows");
        QTest::newRow("empty register") << false;
        QTest::newRow("rows") << true;
    }
    // The spy counts clicks on B_Altera. A double click must produce one click only when rows
    // exist; with an empty register the button is disabled and the count stays 0.
    void doubleClickChangesWhenAlteraMay() {
        QFETCH(bool, rows);
        TestDatabase database(Backend::Sqlite);
        if (rows)
            addRegister();
        auto window = shownWindow();
        QSignalSpy altera(window->B_Altera(), &QToolButton::clicked);
        // The change opens the destination editor; it is closed as it shows, its changes
        // not kept.
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        ModalWindows editor;
        // The grid's double-click signal is emitted directly rather than simulated as a mouse
        // double click on a cell.
        emit window->DBGrid1()->gridDoubleClicked();
        QCOMPARE(altera.count(), rows ? 1 : 0);
    }

    // A permission row for the current user with NO_DELETE = 1 disables both B_Exclui and Exclui1,
    // while changing records stays allowed.
    void deletesForbidden() {
        TestDatabase database(Backend::Sqlite);
        addRegister();
        execute(
            "INSERT INTO VELTA.PERMISSAO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
            "SELECT USER, 0, 0, 1 FROM DUAL");
        auto window = shownWindow();
        QVERIFY(window->B_Altera()->isEnabled());
        QVERIFY(!window->B_Exclui()->isEnabled());
        QVERIFY(!window->Exclui1()->isEnabled());
    }

    // The key comes from the sequence when the record is inserted, so a cancelled insert uses
    // one up; the record gets its defaults and keeps them through the insert statement.
    void newRecord_data() { test::addBackendRows(); }
    // Reading NEXTVAL here uses up one value, so the first insert gets before + 1. The cancelled
    // insert's value is not reused, so the second insert gets before + 2. Posting, applying and
    // committing then write the row, which is read back in full.
    void newRecord() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        auto window = shownWindow();
        const double before =
            scalar("SELECT velta_pec.sq_destino_abate.NEXTVAL N FROM DUAL").toDouble();
        db::Query& list = window->MainTable;
        list.insert();
        // Keys are read with asFloat and compared as doubles on both backends.
        QCOMPARE(list.fieldByName("ID_DESTINO_ABATE").asFloat(), before + 1);
        list.cancel();
        list.insert();
        QCOMPARE(list.fieldByName("ID_DESTINO_ABATE").asFloat(), before + 2);
        list.fieldByName("SIGLA").setAsString("NOVO");
        list.post();
        list.applyUpdates();
        list.commitUpdates();

        db::Statement row;
        row.setSql({"SELECT * FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :id"});
        row.param("id").setAsFloat(before + 2);
        row.open();
        QVERIFY(!row.eof());
        QCOMPARE(row.fieldByName("SIGLA").asString(), QString("NOVO"));
        for (const auto& [column, value] : kDefaults)
            QVERIFY2(sameValue(row.fieldByName(column).value(), value), qPrintable(column));
        // SIGLA appears in kEmptyColumns but is skipped here, because this test sets it to NOVO.
        for (const QString& column : kEmptyColumns)
            if (column != "SIGLA")
                QVERIFY2(row.fieldByName(column).isNull(), qPrintable(column));
        // The two lists plus the key cover the whole table: 33 defaults + 26 empty columns +
        // ID_DESTINO_ABATE = 60. A column added to the table would break this count until the
        // lists are updated.
        QCOMPARE(row.fieldCount(), 60);
    }

    // Modify writes every column on the key as read, the key included; delete removes the
    // row, and carries its tag.
    void modifyAndDelete_data() { test::addBackendRows(); }
    // One apply sends two changes. DA's key changes from 1 to 10 together with two other columns,
    // and DB is deleted. The checks that follow read the new values under key 10, confirm that
    // neither 1 nor 2 remains, and expect 5 − 1 = 4 rows.
    void modifyAndDelete() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addRegister();
        auto window = shownWindow();
        db::Query& list = window->MainTable;
        QVERIFY(list.locate("SIGLA", "DA"));
        list.edit();
        list.fieldByName("ID_DESTINO_ABATE").setAsFloat(10);
        list.fieldByName("DESCRICAO").setAsString("Alterado");
        list.fieldByName("LIMITE_PH").setAsFloat(5.8);
        list.post();
        QVERIFY(list.locate("SIGLA", "DB"));
        list.remove();
        list.applyUpdates();
        list.commitUpdates();
        QCOMPARE(scalar("SELECT DESCRICAO FROM VELTA_PEC.DESTINO_ABATE WHERE "
                        "ID_DESTINO_ABATE = 10")
                     .toString(),
                 QString("Alterado"));
        QCOMPARE(scalar("SELECT LIMITE_PH FROM VELTA_PEC.DESTINO_ABATE WHERE "
                        "ID_DESTINO_ABATE = 10")
                     .toDouble(),
                 5.8);
        QCOMPARE(scalar("SELECT COUNT(*) N FROM VELTA_PEC.DESTINO_ABATE WHERE "
                        "ID_DESTINO_ABATE IN (1, 2)")
                     .toInt(),
                 0);
        QCOMPARE(scalar("SELECT COUNT(*) N FROM VELTA_PEC.DESTINO_ABATE").toInt(), 4);
        // The delete statement's text must begin with the tag comment; the match ignores case.
        QVERIFY(window->UPD_MainTable.deleteSql.join('\n').contains(QRegularExpression(
            "^delete /\\*PRG#7731\\*/ from", QRegularExpression::CaseInsensitiveOption)));
    }

    void displayFormats() {
        // The data layer shows numbers in the locale the regional settings give it, as the
        // module's database module does when the module starts.
        db::setDisplayLocale(RegionalSettings::locale());
        // Every row gets the same values, so whichever row is current after the filter change
        // shows them.
        TestDatabase database(Backend::Sqlite);
        addRegister();
        execute(
            "UPDATE VELTA_PEC.DESTINO_ABATE SET LIMITE_PH = 5.8, MINIMO_PH_MATURADO = 6, "
            "QTDE_MAXIMA_KG_LOTE = 12.5, PESO_MAXIMO_CONTRA_MARCA = 1");
        auto window = shownWindow();
        // The origin filter leaves PA, the only active origin, as the current record.
        item(*window, "grbTipo", 1)->click();
        db::Query& list = window->MainTable;
        // The pH columns show two decimals and the quantity and weight columns three, each with
        // the locale's decimal comma: 5.8 shows as "5,80" and 12.5 as "12,500".
        QCOMPARE(list.fieldByName("LIMITE_PH").displayText(), QString("5,80"));
        QCOMPARE(list.fieldByName("MINIMO_PH_MATURADO").displayText(), QString("6,00"));
        QCOMPARE(list.fieldByName("QTDE_MAXIMA_KG_LOTE").displayText(), QString("12,500"));
        QCOMPARE(list.fieldByName("PESO_MAXIMO_CONTRA_MARCA").displayText(), QString("1,000"));
    }

    // The key's sequence is gone: the error window shows the routine's message and no row
    // is added to the list.
    void missingSequence_data() { test::addBackendRows(); }
    void missingSequence() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addRegister();
        // On SQLite the sequence is a row in VELTA_SEQUENCE under its qualified name; on the other
        // backend it is a real sequence that is dropped.
        database.connection().exec(backend == Backend::Sqlite
                                       ? "DELETE FROM VELTA_SEQUENCE WHERE NAME = "
                                         "'VELTA_PEC.SQ_DESTINO_ABATE'"
                                       : "DROP SEQUENCE \"VELTA_PEC\".\"SQ_DESTINO_ABATE\"");
        auto window = shownWindow();
        TF_Erro erro;
        // Exceptions raised inside Guard::run go to TF_Erro::Translate, which opens the error
        // window that ModalWindows intercepts. The callback captures the text of Memo1.
        ui::Guard::setExceptionHandler(
            [&](QObject* sender, const std::exception& error) { erro.Translate(sender, error); });
        QStringList shown;
        {
            // ModalWindows lives only for this block, so its interception ends before the
            // exception handler is cleared. Exactly one modal, F_Erro, must appear.
            ModalWindows windows([&](QWidget* modal) {
                shown << modal->findChild<QPlainTextEdit*>("Memo1")->toPlainText();
            });
            ui::Guard::run(window.get(), [&] { window->MainTable.insert(); });
            QCOMPARE(windows.shown(), QStringList{"F_Erro"});
        }
        // The handler is cleared so that later tests do not route their exceptions into this
        // test's TF_Erro.
        ui::Guard::clearExceptionHandler();
        QCOMPARE(shown, QStringList{"Sequence velta_pec.sq_destino_abate não existe!"});
        // After the failed insert, the key field is still null.
        QVERIFY(window->MainTable.fieldByName("ID_DESTINO_ABATE").isNull());
    }

    void textsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        // The language is stored as an int because the data column is declared as int.
        QTest::newRow("pt") << int(ui::Language::Portuguese)
                            << QStringList{"Destino",  "Tipo",     "Procedência",
                                           "Situação", "Inativos", "Usuário Inativação"};
        QTest::newRow("es") << int(ui::Language::Spanish)
                            << QStringList{"Destino",   "Tipo",      "Procedencia",
                                           "Situación", "Inactivos", "Usuario Inactivación"};
        QTest::newRow("en") << int(ui::Language::English)
                            << QStringList{"Destination", "Type",     "Origin",
                                           "Status",      "Inactive", "Inactivated By"};
    }
    // The grid keeps the widths and columns of the filter in force.
    void textsFollowTheLanguage() {
        // The inactive filter is chosen before the language changes, so the check covers whether
        // retranslating keeps the checked item, the narrowed description width and the visible
        // user column. texts[0] to texts[5] are, in order, the caption, the two box titles, two
        // item texts and the user column title.
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        TestDatabase database(Backend::Sqlite);
        auto window = shownWindow();
        item(*window, "rdgSituacao", 1)->click();
        ui::Language dispatcher;
        dispatcher.setLanguage(language);
        QCOMPARE(window->windowTitle(), texts[0]);
        QCOMPARE(window->findChild<QGroupBox*>("grbTipo")->title(), texts[1]);
        QCOMPARE(item(*window, "grbTipo", 1)->text(), texts[2]);
        QCOMPARE(window->findChild<QGroupBox*>("rdgSituacao")->title(), texts[3]);
        QCOMPARE(item(*window, "rdgSituacao", 1)->text(), texts[4]);
        ui::DbGrid* grid = window->DBGrid1();
        QCOMPARE(grid->model()->headerData(3, Qt::Horizontal).toString(), texts[5]);
        QVERIFY(item(*window, "rdgSituacao", 1)->isChecked());
        QCOMPARE(grid->columnWidth(1), 259);
        QVERIFY(!grid->isColumnHidden(3));
    }
};

QTEST_MAIN(TestDestinoAbate)
#include "tst_destino_abate.moc"
