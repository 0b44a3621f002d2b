// The accepted origins and the countries of a destination on both backends: the origin list
// and its commands, its storing with the record's save (all or nothing), the removal of a
// destination's origin rows on delete and on a switch to origin, and the country ticks.
#include <QTest>

#include "destinations/DestinoAbateProcedencias.h"
#include "destinations/U_DestinoAbate.h"
#include "destinations/U_DestinoAbateDetalhe.h"
#include "platform/db/Error.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/GridBands.h"
#include "platform/ui/Language.h"
#include "support/FakeDialogs.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::execute;
using test::scalar;
using test::TestDatabase;

namespace {

// Destination D1 (1) accepts origin P1 (2) through row 10; P2 (3) is an active origin it
// has not stored, P3 (4) an inactive one, D2 (5) another destination. Countries 76 Brasil,
// 152 Chile and 600 Paraguai; D1 serves Chile.
void addRegister() {
    // All five register rows are inserted by one UNION ALL over DUAL. 'D' marks destinations and
    // 'P' marks origins, and only P3 has ATIVO 0, so it is the inactive origin.
    execute(
        {"INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, "
         "TIPO_DESTINO, ATIVO, PRIORIDADE, CLASSIFICACAO_RASTREABILIDADE)",
         "SELECT 1, 'D1', 'Destino 1', 'D', 1, '1', 'C1' FROM DUAL",
         "UNION ALL SELECT 2, 'P1', 'Origem 1', 'P', 1, '2', 'C2' FROM DUAL",
         "UNION ALL SELECT 3, 'P2', 'Origem 2', 'P', 1, '3', 'C3' FROM DUAL",
         "UNION ALL SELECT 4, 'P3', 'Origem 3', 'P', 0, '4', 'C4' FROM DUAL",
         "UNION ALL SELECT 5, 'D2', 'Destino 2', 'D', 1, '5', 'C5' FROM DUAL"});
    // The one stored pair, row 10, is D1 (1) accepting P1 (2), with PERMITIR 1, EXIGE 1 and
    // classes "V;C"; later checks expect "2:1:1:V;C" for it.
    execute(
        {"INSERT INTO VELTA_PEC.DESTINO_ABATE_PROCEDENCIA (ID_DESTINO_ABATE_PROCEDENCIA, "
         "ID_DESTINO_ABATE, ID_DESTINO_PROCEDENCIA, PERMITIR, EXIGE_CLASSIFICACAO_CHILE, "
         "CLASSIFICACOES_PERMITIDAS)",
         "VALUES (10, 1, 2, 1, 1, 'V;C')"});
    // ID_PAIS and CODIGO_PAIS differ: the lists are looked up by code (76, 152, 600), and the link
    // counts by id (1, 2, 3).
    execute({"INSERT INTO VELTA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO)",
             "SELECT 1, 76, 'Brasil' FROM DUAL UNION ALL SELECT 2, 152, 'Chile' FROM DUAL",
             "UNION ALL SELECT 3, 600, 'Paraguai' FROM DUAL"});
    // This links D1 to ID_PAIS 2, Chile (code 152), which is why Chile is the only country that
    // starts ticked.
    execute(
        {"INSERT INTO VELTA_PEC.DESTINO_ABATE_PAIS (ID_DESTINO_ABATE_PAIS, ID_DESTINO_ABATE, "
         "ID_PAIS)",
         "VALUES (1, 1, 2)"});
    // New keys start after the ones above.
    for (const char* sequence :
         {"SQ_DESTINO_ABATE", "SQ_DESTINO_ABATE_PROCEDENCIA", "SQ_DESTINO_ABATE_PAIS"})
        for (int drawn = 0; drawn < 20; ++drawn)
            scalar(QString("SELECT VELTA_PEC.%1.NEXTVAL FROM DUAL").arg(sequence));
}

// The window is shown before it is returned, because the tests then read its lists and use the
// detail form F_DestinoAbateDetalhe.
std::unique_ptr<TF_DestinoAbate> shownWindow() {
    auto window = TF_Global_Form5::create<TF_DestinoAbate>();
    window->show();
    return window;
}

// The list window on its "Ambos" filter, so that destinations and origins are both listed.
void showBoth(TF_DestinoAbate& window) {
    // The TIPO parameter is changed with the query closed and then the query is reopened, so the
    // new filter takes effect; 2 lists both kinds.
    window.MainTable.close();
    window.MainTable.param("TIPO").setAsInteger(2);
    window.MainTable.open();
}

DestinoAbateProcedencias& lists(TF_DestinoAbate& window) {
    return *window.procedencias();
}

// The key is read with asFloat and passed on as a double to the helpers that bind it in their
// queries.
double key(TF_DestinoAbate& window) {
    return window.MainTable.fieldByName("ID_DESTINO_ABATE").asFloat();
}

// The origin list as "SIGLA:PERMITIR:EXIGE:CLASSES:stored", by code.
QStringList originList(db::DataSet& list) {
    // Sorting makes the result independent of the query's order. An origin that is not stored has
    // an empty key, so P2 reads "P2:0:0::".
    QStringList rows;
    for (list.first(); !list.eof(); list.next())
        rows << QStringList{list.fieldByName("SIGLA_PROCEDENCIA").asString(),
                            list.fieldByName("PERMITIR").asString(),
                            list.fieldByName("EXIGE_CLASSIFICACAO_CHILE").asString(),
                            list.fieldByName("CLASSIFICACOES_PERMITIDAS").asString(),
                            list.fieldByName("ID_DESTINO_ABATE_PROCEDENCIA").asString()}
                    .join(':');
    rows.sort();
    return rows;
}

// The stored origins of a destination as "origin:PERMITIR:EXIGE:CLASSES", by origin.
QStringList storedOrigins(double destino) {
    QStringList rows;
    // Ids 1 to 5 are each tried as an origin, with one query per id. A missing pair gives a null
    // result and is skipped, and NVL turns null classes into "-", as in "3:0:0:-".
    for (int origem = 1; origem <= 5; ++origem) {
        const QVariant row = scalar(
            "SELECT PERMITIR || ':' || EXIGE_CLASSIFICACAO_CHILE || ':' || "
            "NVL(CLASSIFICACOES_PERMITIDAS, '-') FROM VELTA_PEC.DESTINO_ABATE_PROCEDENCIA "
            "WHERE ID_DESTINO_ABATE = :destino AND ID_DESTINO_PROCEDENCIA = :origem",
            {{"destino", destino}, {"origem", origem}});
        if (!row.isNull())
            rows << QString::number(origem) + ':' + row.toString();
    }
    return rows;
}

// Gives 1 when the record is stored and 0 when it is not, since the id is the key.
int storedRecords(double id) {
    return scalar("SELECT COUNT(*) FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :id",
                  {{"id", id}})
        .toInt();
}

// A new destination in the list, with its origin list read as the editor reads it at show.
double newDestination(TF_DestinoAbate& window) {
    // The key is read after append, so the origin list is loaded for whatever key the new row
    // holds at that point.
    window.MainTable.append();
    window.MainTable.fieldByName("SIGLA").setAsString("DN");
    lists(window).CarregarProcedencias(key(window));
    return key(window);
}

// Moves the origin list to the row of an origin code.
void goToOrigin(TF_DestinoAbate& window, const QString& sigla) {
    // A QVERIFY failure returns only from this helper, so the caller continues after the failure
    // is recorded.
    QVERIFY(lists(window).cdsDestinoProcedencia.locate("SIGLA_PROCEDENCIA", sigla));
}

void setOrigin(TF_DestinoAbate& window, const QString& sigla, const QVariantMap& values) {
    goToOrigin(window, sigla);
    db::DataSet& list = lists(window).cdsDestinoProcedencia;
    // All values are set within one edit and one post, in QVariantMap key order.
    list.edit();
    for (auto value = values.begin(); value != values.end(); ++value)
        list.fieldByName(value.key()).setValue(value.value());
    list.post();
}

// The editor's save of the list's record.
void save(TF_DestinoAbate& window) {
    // The detail form's MainTable is pointed at the list's dataset so that Grava saves the list's
    // current record.
    F_DestinoAbateDetalhe->MainTable = &window.MainTable;
    F_DestinoAbateDetalhe->Grava();
}

// The countries as "CODIGO_PAIS:SELECIONADO", in the list's order.
QStringList countryList(db::DataSet& list) {
    // Unlike originList, this keeps the query's own order, so the checks also fix the order 76,
    // 152, 600.
    QStringList rows;
    for (list.first(); !list.eof(); list.next())
        rows << list.fieldByName("CODIGO_PAIS").asString() + ':' +
                    list.fieldByName("SELECIONADO").asString();
    return rows;
}

// How many links the destination has to each country, as "ID_PAIS:links".
QStringList countryLinks(double destino) {
    QStringList rows;
    for (int pais = 1; pais <= 3; ++pais)
        rows << QString::number(pais) + ':' +
                    scalar(
                        "SELECT COUNT(*) FROM VELTA_PEC.DESTINO_ABATE_PAIS WHERE "
                        "ID_DESTINO_ABATE = :destino AND ID_PAIS = :pais",
                        {{"destino", destino}, {"pais", pais}})
                        .toString();
    return rows;
}

// Posts the new SELECIONADO and then calls MarcarPais, which is what writes the link; a failed
// locate ends only this helper.
void tick(DestinoAbateProcedencias& lists, int codigoPais, int selecionado) {
    QVERIFY(lists.Q_Paises.locate("CODIGO_PAIS", codigoPais));
    lists.Q_Paises.edit();
    lists.Q_Paises.fieldByName("SELECIONADO").setAsInteger(selecionado);
    lists.Q_Paises.post();
    lists.MarcarPais();
}

}  // namespace

class TestProcedencias : public QObject {
    Q_OBJECT

private slots:
    // The origin grid's bands over the columns they group, captioned in each language.
    void originGridBands_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("pt") << int(ui::Language::Portuguese)
                            << QStringList{"Habilitação", "Permitir", "Classificação Chile"};
        QTest::newRow("es") << int(ui::Language::Spanish)
                            << QStringList{"Habilitación", "Permitir", "Clasificación Chile"};
        QTest::newRow("en") << int(ui::Language::English)
                            << QStringList{"Qualification", "Allow", "Chile Classification"};
    }
    void originGridBands() {
        QFETCH(int, language);
        QFETCH(QStringList, captions);
        TestDatabase database(Backend::Sqlite);
        auto window = shownWindow();
        // form() is called on the detail window before its grid is looked up by name.
        F_DestinoAbateDetalhe->form();
        ui::Language dispatcher;
        dispatcher.setLanguage(language);
        auto* grid =
            F_DestinoAbateDetalhe->findChild<ui::DbGrid*>("cxProcedenciaDBBandedTableView1");
        // The bands widget has no name; it is found as the direct child of the grid's parent with
        // that type.
        auto* bands =
            grid->parentWidget()->findChild<ui::GridBands*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(bands);
        QStringList shown;
        QList<std::pair<int, int>> spans;
        for (int band = 0; band < int(bands->bands().size()); ++band) {
            shown << bands->caption(band);
            spans << std::pair(bands->bands()[size_t(band)].first,
                               bands->bands()[size_t(band)].last);
        }
        QCOMPARE(shown, captions);
        QCOMPARE(spans, (QList<std::pair<int, int>>{{0, 1}, {2, 2}, {3, 4}}));
        QCOMPARE(grid->columns()[1].fieldName, QString("DESCRICAO_PROCEDENCIA"));
        QCOMPARE(grid->columns()[2].fieldName, QString("PERMITIR"));
        QCOMPARE(grid->columns()[3].fieldName, QString("EXIGE_CLASSIFICACAO_CHILE"));
    }

    // Every active origin, with the stored pair's values where there is one; nothing for an
    // origin record.
    void originListOfADestination_data() { test::addBackendRows(); }
    void originListOfADestination() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addRegister();
        auto window = shownWindow();
        QVERIFY(window->MainTable.locate("SIGLA", "D1"));
        // Loading for D1 leaves the first row current. P1 comes with its stored values and key 10;
        // P2 comes with PERMITIR and EXIGE 0 and empty classes and key; inactive P3 and
        // destination D2 are absent.
        lists(*window).CarregarProcedencias(1);
        QCOMPARE(lists(*window).cdsDestinoProcedencia.recNo(), 0);
        QCOMPARE(originList(lists(*window).cdsDestinoProcedencia),
                 QStringList({"P1:1:1:V;C:10", "P2:0:0::"}));

        // The "Ambos" filter makes origin P1 locatable. After FecharProcedencias, loading for P1's
        // key 2 is expected to leave the origin list closed.
        showBoth(*window);
        QVERIFY(window->MainTable.locate("SIGLA", "P1"));
        lists(*window).FecharProcedencias();
        lists(*window).CarregarProcedencias(2);
        QVERIFY(!lists(*window).cdsDestinoProcedencia.active());
    }

    void markingEveryOrigin_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("permitir");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "all")) << backend << "T" << QStringList{"1", "1"};
            QTest::newRow(qPrintable(prefix + "none")) << backend << "N" << QStringList{"0", "0"};
            QTest::newRow(qPrintable(prefix + "inverted"))
                << backend << "I" << QStringList{"0", "1"};
        });
    }
    void markingEveryOrigin() {
        QFETCH(Backend, backend);
        QFETCH(QString, mode);
        QFETCH(QStringList, permitir);
        TestDatabase database(backend);
        addRegister();
        auto window = shownWindow();
        QVERIFY(window->MainTable.locate("SIGLA", "D1"));
        lists(*window).CarregarProcedencias(1);
        goToOrigin(*window, "P2");
        lists(*window).MarcarProcedencias(mode);
        db::DataSet& list = lists(*window).cdsDestinoProcedencia;
        // The row that was current before the marking, P2, is still current after it.
        QCOMPARE(list.fieldByName("SIGLA_PROCEDENCIA").asString(), QString("P2"));
        goToOrigin(*window, "P1");
        QCOMPARE(list.fieldByName("PERMITIR").asString(), permitir[0]);
        goToOrigin(*window, "P2");
        QCOMPARE(list.fieldByName("PERMITIR").asString(), permitir[1]);
    }

    // "Classificações Permitidas" can be typed only where "Exige" is set; a wrong list keeps
    // the value the row had.
    void typedCategories_data() { test::addBackendRows(); }
    void typedCategories() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addRegister();
        auto window = shownWindow();
        QVERIFY(window->MainTable.locate("SIGLA", "D1"));
        DestinoAbateProcedencias& origins = lists(*window);
        origins.CarregarProcedencias(1);
        goToOrigin(*window, "P1");
        // Editability follows EXIGE: P1 has 1 and is editable, P2 has 0 and is not.
        QVERIFY(origins.ClassificacoesEditaveis());
        goToOrigin(*window, "P2");
        QVERIFY(!origins.ClassificacoesEditaveis());
        ui::FakeDialogs dialogs;
        goToOrigin(*window, "P1");
        db::DataSet& list = origins.cdsDestinoProcedencia;
        list.edit();
        // In "V;X" the X at position 3 is rejected: the value goes back to "V;C" and one dialog
        // names position 3. "U;O" and a cleared value then pass without any further dialog.
        list.fieldByName("CLASSIFICACOES_PERMITIDAS").setAsString("V;X");
        origins.ValidarClassificacoes();
        QCOMPARE(list.fieldByName("CLASSIFICACOES_PERMITIDAS").asString(), QString("V;C"));
        QCOMPARE(dialogs.texts().size(), 1);
        QVERIFY(dialogs.texts().first().contains("posição 3"));
        list.fieldByName("CLASSIFICACOES_PERMITIDAS").setAsString("U;O");
        origins.ValidarClassificacoes();
        list.fieldByName("CLASSIFICACOES_PERMITIDAS").clear();
        origins.ValidarClassificacoes();
        QVERIFY(list.fieldByName("CLASSIFICACOES_PERMITIDAS").isNull());
        QCOMPARE(dialogs.texts().size(), 1);
    }

    // The first save of a destination stores one row per listed origin, unchecked ones too;
    // a later save updates them.
    void originsStoredWithTheRecord_data() { test::addBackendRows(); }
    void originsStoredWithTheRecord() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addRegister();
        auto window = shownWindow();
        ui::FakeDialogs dialogs;
        // The first save must store the new record together with one row for each active origin:
        // P1 with its values and P2 unticked, as "3:0:0:-".
        const double destino = newDestination(*window);
        setOrigin(*window, "P1",
                  {{"PERMITIR", 1},
                   {"EXIGE_CLASSIFICACAO_CHILE", 1},
                   {"CLASSIFICACOES_PERMITIDAS", "V;U"}});
        save(*window);
        QCOMPARE(storedRecords(destino), 1);
        QCOMPARE(storedOrigins(destino), QStringList({"2:1:1:V;U", "3:0:0:-"}));
        QVERIFY(!window->MainTable.updatesPending());

        // Reloading the origin list after the first save gives its rows their stored keys, so the
        // second save changes P2 to PERMITIR 1 and leaves P1 as it was, with no row added.
        window->MainTable.edit();
        lists(*window).CarregarProcedencias(destino);
        setOrigin(*window, "P2", {{"PERMITIR", 1}});
        save(*window);
        QCOMPARE(storedOrigins(destino), QStringList({"2:1:1:V;U", "3:1:0:-"}));
        QCOMPARE(dialogs.texts(), QStringList());
    }

    // A refused or failing origin list leaves nothing of the save in the database and the
    // change pending; once the cause is put right, the next save stores all of it.
    void refusedOriginsLeaveNothing_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QVariantMap>("wrong");
        QTest::addColumn<QString>("message");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            // The three causes are: EXIGE set without classes, "VC" lacking ";" at position 2, and
            // a PERMITIR of 5 that the database refuses.
            QTest::newRow(qPrintable(prefix + "categories required"))
                << backend << QVariantMap{{"EXIGE_CLASSIFICACAO_CHILE", 1}}
                << "Informe a Classificação Chile!";
            QTest::newRow(qPrintable(prefix + "wrong categories"))
                << backend << QVariantMap{{"CLASSIFICACOES_PERMITIDAS", "VC"}}
                << "Atenção! Caracter na posição 2 inválido, é necessário informar \";\" ";
            QTest::newRow(qPrintable(prefix + "refused by the database"))
                << backend << QVariantMap{{"PERMITIR", 5}}
                << "Problemas ao salvar procedências do Destino Abate.\r";
        });
    }
    void refusedOriginsLeaveNothing() {
        QFETCH(Backend, backend);
        QFETCH(QVariantMap, wrong);
        QFETCH(QString, message);
        TestDatabase database(backend);
        addRegister();
        auto window = shownWindow();
        ui::FakeDialogs dialogs;
        const double destino = newDestination(*window);
        setOrigin(*window, "P1", wrong);
        // The save ends in db::Abort after one dialog. Neither the record nor any origin is
        // stored, the record stays pending, and no transaction is left open.
        QVERIFY_THROWS_EXCEPTION(db::Abort, save(*window));
        QCOMPARE(dialogs.texts().size(), 1);
        QVERIFY2(dialogs.texts().first().startsWith(message), qPrintable(dialogs.texts().first()));
        QCOMPARE(storedRecords(destino), 0);
        QCOMPARE(storedOrigins(destino), QStringList());
        QVERIFY(window->MainTable.updatesPending());
        QVERIFY(!database.database().inTransaction());

        // The same pending record is corrected and saved again, and this time the record and both
        // origins are stored together.
        setOrigin(*window, "P1",
                  {{"PERMITIR", 1},
                   {"EXIGE_CLASSIFICACAO_CHILE", 1},
                   {"CLASSIFICACOES_PERMITIDAS", "V"}});
        save(*window);
        QCOMPARE(storedRecords(destino), 1);
        QCOMPARE(storedOrigins(destino), QStringList({"2:1:1:V", "3:0:0:-"}));
        QVERIFY(!window->MainTable.updatesPending());
    }

    // Deleting a destination takes its origin rows along; when the record's own delete fails
    // they come back with the rollback.
    void deletingADestination_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<bool>("refused");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            QTest::newRow(qPrintable(prefix + "deleted")) << backend << false;
            QTest::newRow(qPrintable(prefix + "refused by the database")) << backend << true;
        });
    }
    void deletingADestination() {
        QFETCH(Backend, backend);
        QFETCH(bool, refused);
        TestDatabase database(backend);
        addRegister();
        // For the refused case, a row is added where D2 (5) names D1 (id 1) as its origin.
        // Deleting D1 is then expected to throw, and D1 and its row 10 remain.
        if (refused)
            execute(
                "INSERT INTO VELTA_PEC.DESTINO_ABATE_PROCEDENCIA (ID_DESTINO_ABATE_PROCEDENCIA, "
                "ID_DESTINO_ABATE, ID_DESTINO_PROCEDENCIA, PERMITIR) VALUES (11, 5, 1, 1)");
        auto window = shownWindow();
        QVERIFY(window->MainTable.locate("SIGLA", "D1"));
        if (refused)
            QVERIFY_THROWS_EXCEPTION(
                db::Error, F_DestinoAbateDetalhe->ExcluiRegistro(window->MainTable, false, 6));
        else
            F_DestinoAbateDetalhe->ExcluiRegistro(window->MainTable, false, 6);
        QCOMPARE(storedRecords(1), refused ? 1 : 0);
        QCOMPARE(storedOrigins(1), refused ? QStringList{"2:1:1:V;C"} : QStringList());
    }

    // A new record switched to origin: no question without stored origin rows; with them, No
    // keeps the rows and the type goes back, Yes removes them with the record's save only.
    void switchingToOrigin_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<bool>("storedRows");
        QTest::addColumn<ui::Answer>("answer");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QStringList>("rowsAfter");
        test::forEachBackend([](Backend backend, const QString& prefix) {
            const QStringList rows{"2:1:1:V;C"};
            const auto row = [&](const char* name, bool storedRows, ui::Answer answer, bool saved,
                                 bool kept, const QStringList& rowsAfter) {
                QTest::newRow(qPrintable(prefix + name))
                    << backend << storedRows << answer << saved << kept << rowsAfter;
            };
            // Without stored rows there is no question and the call returns true. "No" returns
            // false and leaves the rows. "Yes" removes them only if the record is saved; after
            // cancelling, they remain.
            row("without rows", false, ui::Answer::Yes, true, true, {});
            row("no", true, ui::Answer::No, false, false, rows);
            row("yes, then saved", true, ui::Answer::Yes, true, true, {});
            row("yes, then cancelled", true, ui::Answer::Yes, false, true, rows);
        });
    }
    void switchingToOrigin() {
        QFETCH(Backend, backend);
        QFETCH(bool, storedRows);
        QFETCH(ui::Answer, answer);
        QFETCH(bool, saved);
        QFETCH(bool, kept);
        QFETCH(QStringList, rowsAfter);
        TestDatabase database(backend);
        addRegister();
        // The "without rows" case clears every stored origin pair, so D1 has none when its type
        // changes.
        if (!storedRows)
            execute("DELETE FROM VELTA_PEC.DESTINO_ABATE_PROCEDENCIA");
        auto window = shownWindow();
        ui::FakeDialogs dialogs;
        dialogs.script({answer});
        QVERIFY(window->MainTable.locate("SIGLA", "D1"));
        window->MainTable.edit();
        window->MainTable.fieldByName("TIPO_DESTINO").setAsString("P");
        // Right after the answer, the stored rows are still there and no transaction is open, so a
        // "Yes" removal waits for the record's save.
        QCOMPARE(lists(*window).RemoverRelacionamentosProcedencia(), kept);
        if (storedRows) {
            QCOMPARE(dialogs.texts(),
                     QStringList{"Existem relacionamentos de Procedências para o Destino "
                                 "\"D1\".\rDeseja remover esses relacionamentos para continuar?"});
            QCOMPARE(dialogs.shown().first().caption, QString(".:: Confirmação ::."));
            QCOMPARE(dialogs.shown().first().icon, ui::Icon::Warning);
        } else {
            QCOMPARE(dialogs.texts(), QStringList());
        }
        QCOMPARE(storedOrigins(1).size(), storedRows ? 1 : 0);
        QVERIFY(!database.database().inTransaction());
        if (saved) {
            save(*window);
        } else {
            // After the cancel, ticking Brasil performs a write of its own; the rows that remain
            // show that this write did not carry out the removal.
            window->MainTable.cancel();
            lists(*window).CarregarPaises(1);
            tick(lists(*window), 76, 1);
        }
        QCOMPARE(storedOrigins(1), rowsAfter);
    }

    // Each tick and untick is stored at once; ticking every country also runs the insert for
    // one already ticked, and unticking it removes every link.
    void countryTicks_data() { test::addBackendRows(); }
    void countryTicks() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addRegister();
        auto window = shownWindow();
        ui::FakeDialogs dialogs;
        QVERIFY(window->MainTable.locate("SIGLA", "D1"));
        DestinoAbateProcedencias& countries = lists(*window);
        countries.CarregarPaises(1);
        // Only Chile starts ticked, because of the link to ID_PAIS 2 set in addRegister.
        QCOMPARE(countryList(countries.Q_Paises), QStringList({"76:0", "152:1", "600:0"}));

        // The tick is written at once and no transaction stays open; Brasil gains one link.
        tick(countries, 76, 1);
        QVERIFY(!database.database().inTransaction());
        QCOMPARE(countryLinks(1), QStringList({"1:1", "2:1", "3:0"}));
        tick(countries, 152, 0);
        QCOMPARE(countryLinks(1), QStringList({"1:1", "2:0", "3:0"}));

        // Ticking every country also inserts for Brasil, which is already linked, so id 1 has 2
        // links. After reloading, unticking Brasil removes both of them.
        countries.MarcarTodosPaises(1);
        QCOMPARE(countryLinks(1), QStringList({"1:2", "2:1", "3:1"}));
        countries.CarregarPaises(1);
        QCOMPARE(countryList(countries.Q_Paises), QStringList({"76:1", "152:1", "600:1"}));
        tick(countries, 76, 0);
        QCOMPARE(countryLinks(1), QStringList({"1:0", "2:1", "3:1"}));

        // Inverting flips each country (76 from 0 to 1, 152 and 600 from 1 to 0), and the links
        // follow; unticking every country then removes all of them.
        countries.InverterPaises();
        QCOMPARE(countryList(countries.Q_Paises), QStringList({"76:1", "152:0", "600:0"}));
        QCOMPARE(countryLinks(1), QStringList({"1:1", "2:0", "3:0"}));
        countries.MarcarTodosPaises(0);
        QCOMPARE(countryLinks(1), QStringList({"1:0", "2:0", "3:0"}));
        QCOMPARE(dialogs.texts(), QStringList());
    }

    // A tick the database refuses: the list read again, the country still current, the
    // database's text in an error dialog.
    void refusedTick_data() { test::addBackendRows(); }
    void refusedTick() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        addRegister();
        auto window = shownWindow();
        ui::FakeDialogs dialogs;
        // The new destination has not been saved, so its key has no row in DESTINO_ABATE when
        // Chile is ticked, and the database refuses the tick.
        const double destino = newDestination(*window);
        DestinoAbateProcedencias& countries = lists(*window);
        countries.CarregarPaises(destino);
        tick(countries, 152, 1);
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().first().icon, ui::Icon::Error);
        QVERIFY(!dialogs.texts().first().isEmpty());
        // After the refusal the list has been read again: Chile is still current, it is unticked,
        // and no link was written.
        QCOMPARE(countries.Q_Paises.fieldByName("CODIGO_PAIS").asInteger(), 152);
        QCOMPARE(countries.Q_Paises.fieldByName("SELECIONADO").asInteger(), 0);
        QCOMPARE(countryLinks(destino), QStringList({"1:0", "2:0", "3:0"}));
    }
};

QTEST_MAIN(TestProcedencias)
#include "tst_procedencias.moc"
