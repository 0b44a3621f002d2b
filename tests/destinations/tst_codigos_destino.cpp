// The code inputs and the stop time of the destination editor's traceability tab, on a small
// form with their names: the check on leaving each code, the searches by button and F3, the
// blocked-production switch, and the stop time typed as HH:MM, on both databases.
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "../framework/ModalWindows.h"
#include "StopTimeTyping.h"
#include "destinations/EntradasRastreabilidade.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/MemTable.h"
#include "platform/ui/BindControls.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbLabel.h"
#include "platform/ui/DbMaskedEdit.h"
#include "platform/ui/DbMemo.h"
#include "support/FakeDialogs.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using db::FieldType;
using test::ModalWindows;
using test::TestDatabase;

namespace {

// Reasons A1 and D4 (active, seen by the chronology), B2 (inactive), C3 (not seen by it); sectors
// 5 (active) and 6 (inactive); block reasons 7 (active), 8 (inactive) and 9 (not a block).
void insertReferenceRows() {
    // The ATIVO and VISIB_CRONOLOGIA flags drive the reason rows of codeChecks: B2 differs from
    // the valid rows by ATIVO = 0, and C3 by VISIB_CRONOLOGIA = 0.
    test::execute(
        "INSERT INTO VELTA_PEC.MOTIVO_DESCLASSIFICACAO (SIGLA, DESCRICAO, ATIVO, "
        "VISIB_CRONOLOGIA) SELECT 'A1', 'Idade', 1, 1 FROM DUAL UNION ALL SELECT 'B2', "
        "'Peso', 0, 1 FROM DUAL UNION ALL SELECT 'C3', 'Cor', 1, 0 FROM DUAL UNION ALL SELECT "
        "'D4', 'Dentição', 1, 1 FROM DUAL");
    // Sector ids 9005 and 9006 differ from codes 5 and 6. A test that finds 9005 in
    // ID_SETOR_INDUSTRIA therefore knows the key was copied, not the typed code.
    test::execute(
        "INSERT INTO VELTA_PCP.SETOR_INDUSTRIA (ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, "
        "ATIVO) SELECT 9005, 5, 'Abate', 1 FROM DUAL UNION ALL SELECT 9006, 6, 'Desossa', 0 "
        "FROM DUAL");
    // Reason 9 is active but has TIPO 'X' instead of 'B', so the "block of another kind" row
    // expects the same message as an inactive one.
    test::execute(
        "INSERT INTO VELTA_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, "
        "DESCRICAO, TIPO, ATIVO) SELECT 9007, 7, 'Laudo', 'B', 1 FROM DUAL UNION ALL SELECT "
        "9008, 8, 'Antigo', 'B', 0 FROM DUAL UNION ALL SELECT 9009, 9, 'Outro', 'X', 1 FROM DUAL");
}

// Creates a control owned by the form and gives it an object name, so that findChild and the tests
// can reach it by that name. When a field is given, it sets the dataField property to that field's
// name. Buttons and the "next" input get no such property.
template <typename Control>
Control* add(QWidget* form, const char* name, const char* field = nullptr) {
    auto* control = new Control(form);
    control->setObjectName(name);
    if (field)
        control->setProperty("dataField", QString(field));
    // This relies on the form already having a layout, which the constructor creates before its
    // first call to add; without it, layout() would be null here.
    form->layout()->addWidget(control);
    return control;
}

// The editor's controls of these inputs over one destination record, already filled with a
// reason, a sector, a block reason and a stop time of 12:00.
class EditorForm : public QWidget {
public:
    // The order is fixed: define the fields, open, append, fill, post, add the controls, bind
    // them, and only then construct TEntradasRastreabilidade over the bound source.
    EditorForm() {
        setObjectName("F_DestinoAbateDetalhe");
        new QVBoxLayout(this);
        for (const char* name :
             {"MOTIVO_DESCLASS_CRONOLOGIA", "DESCRICAO_MOTIVO", "DESCRICAO_SETOR_INDUSTRIA",
              "DESCRICAO_MOTIVO_BLOQUEIO", "OBSERVACAO_BLOQUEIO", "DESC_TEMPO_PARADA_LOTE"})
            record.addFieldDef(name, FieldType::String, 100);
        // The codes are Float fields. A typed "5" is compared through toString, and a whole double
        // such as 5.0 prints as "5".
        for (const char* name :
             {"CODIGO_SETOR_INDUSTRIA", "ID_SETOR_INDUSTRIA", "CODIGO_MOTIVO_BLOQUEIO",
              "ID_MOTIVO_BLOQUEIO", "TEMPO_PARADA_LOTE"})
            record.addFieldDef(name, FieldType::Float);
        // The value 1 starts the check box checked, so the first click in blockedProduction
        // unchecks it.
        record.addFieldDef("GERAR_PRODUCAO_BLOQUEADA", FieldType::Integer);
        // Append followed by post leaves one stored record in Browse state. stopTimeLeftAsItWas
        // checks that this state survives a focus round trip.
        record.open();
        record.append();
        // TEMPO_PARADA_LOTE holds the stop time as a fraction of a day: 12:00 is 12 / 24 = 0.5,
        // matching DESC_TEMPO_PARADA_LOTE.
        const QVariantMap values{
            {"MOTIVO_DESCLASS_CRONOLOGIA", "A1"},   {"DESCRICAO_MOTIVO", "Idade"},
            {"CODIGO_SETOR_INDUSTRIA", 5},          {"DESCRICAO_SETOR_INDUSTRIA", "Abate"},
            {"ID_SETOR_INDUSTRIA", 9005},           {"CODIGO_MOTIVO_BLOQUEIO", 7},
            {"DESCRICAO_MOTIVO_BLOQUEIO", "Laudo"}, {"ID_MOTIVO_BLOQUEIO", 9007},
            {"OBSERVACAO_BLOQUEIO", "obs"},         {"TEMPO_PARADA_LOTE", 0.5},
            {"DESC_TEMPO_PARADA_LOTE", "12:00"},    {"GERAR_PRODUCAO_BLOQUEADA", 1}};
        // Each value is set by its field name, so the key order of QVariantMap makes no
        // difference.
        for (auto value = values.begin(); value != values.end(); ++value)
            record.fieldByName(value.key()).setValue(value.value());
        record.post();

        add<ui::DbEdit>(this, "edtMotivoCronologia", "MOTIVO_DESCLASS_CRONOLOGIA");
        add<QToolButton>(this, "btnMotivo");
        add<ui::DbLabel>(this, "txtMotivo", "DESCRICAO_MOTIVO");
        add<ui::DbCheckBox>(this, "ckbGerarProducaoBloqueada", "GERAR_PRODUCAO_BLOQUEADA");
        add<ui::DbEdit>(this, "edtSetorResponsavel", "CODIGO_SETOR_INDUSTRIA");
        add<QToolButton>(this, "btnSetorResponsavel");
        add<ui::DbLabel>(this, "txtSetorResponsavel", "DESCRICAO_SETOR_INDUSTRIA");
        add<ui::DbEdit>(this, "edtMotivoBloqueio", "CODIGO_MOTIVO_BLOQUEIO");
        add<QToolButton>(this, "btnMotivoBloqueio");
        add<ui::DbLabel>(this, "txtMotivoBloqueio", "DESCRICAO_MOTIVO_BLOQUEIO");
        add<ui::DbMemo>(this, "edtObservacaoBloqueio", "OBSERVACAO_BLOQUEIO");
        // In the mask, '_' is the blank character, and displayText shows it in unfilled positions.
        // That is why the stopTime rows write blanks as '_'.
        add<ui::DbMaskedEdit>(this, "edtTempoParada", "DESC_TEMPO_PARADA_LOTE")
            ->setInputMask("09:99;_");
        // "next" is an unbound plain input. Moving focus onto it makes the tested input lose
        // focus, the way Tab would.
        add<QLineEdit>(this, "next");
        ui::bindControls(this, &source);
        entradas = new TEntradasRastreabilidade(this, &source);
        // Focus changes, and with them the checks made on leaving an input, only take effect once
        // the window is active. qFatal stops the whole run here because a constructor cannot fail
        // a single test the way QVERIFY does.
        show();
        activateWindow();
        if (!QTest::qWaitForWindowActive(this))
            qFatal("the form did not become active");
    }

    // DbEdit and DbMaskedEdit are looked up as QLineEdit. A misspelled name yields null.
    QLineEdit* edit(const QString& name) { return findChild<QLineEdit*>(name); }
    QToolButton* button(const char* name) { return findChild<QToolButton*>(name); }
    // Reads the record field rather than the control, so checks see what was actually written to
    // the data.
    QVariant value(const char* field) { return record.fieldByName(field).value(); }

    // Types into an input and leaves it for the next control, as a user does with Tab.
    void typeAndLeave(const QString& input, const QString& typed) {
        // Selecting all makes the typed text replace the prefilled value. For an empty entry,
        // Delete clears that selection.
        QLineEdit* target = edit(input);
        target->setFocus(Qt::TabFocusReason);
        target->selectAll();
        if (typed.isEmpty())
            QTest::keyClick(target, Qt::Key_Delete);
        else
            QTest::keyClicks(target, typed);
        edit("next")->setFocus(Qt::TabFocusReason);
    }

    // The record must be declared before source, because source is initialised with its address
    // and members are constructed in declaration order.
    db::MemTable record;
    ui::DataSource source{&record};
    TEntradasRastreabilidade* entradas;
};

// Points the global lookup at a dialog owned by this object and sets it back to null on
// destruction. The tests declare it before EditorForm, so the form is destroyed first.
struct Lookup {
    Lookup() { F_PesquisaGlobal5 = &dialog; }
    ~Lookup() { F_PesquisaGlobal5 = nullptr; }
    TF_PesquisaGlobal5 dialog;
};

}  // namespace

class TestCodigosDestino : public QObject {
    Q_OBJECT

private slots:
    // Rows are repeated for each backend, and the backend prefix keeps row names unique. A null
    // entry in fields means the field must end up null. For example, "sector inactive" keeps the
    // typed 6 but clears the description and key.
    void codeChecks_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariantList>("fields");  // code, description, key
        QTest::addColumn<QStringList>("messages");
        const QString motivo = "Motivo desclassificação inválido ou não esta ativo no Sistema!";
        const QString setor = "Setor Responsável inválido ou não esta ativo no Sistema!";
        const QString bloqueio = "Motivo Bloqueio inválido ou não esta ativo no Sistema!";
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(prefix + name));
            };
            // A default QVariant is null, which marks an expected empty field.
            const QVariant none;
            *row("reason valid") << backend << "edtMotivoCronologia"
                                 << "D4" << QVariantList{"D4", "Dentição", none} << QStringList{};
            *row("reason not for the chronology")
                << backend << "edtMotivoCronologia"
                << "C3" << QVariantList{none, none, none} << QStringList{motivo};
            *row("reason empty") << backend << "edtMotivoCronologia"
                                 << "" << QVariantList{none, none, none} << QStringList{};
            *row("reason inactive")
                << backend << "edtMotivoCronologia"
                << "B2" << QVariantList{none, none, none} << QStringList{motivo};
            *row("reason unknown") << backend << "edtMotivoCronologia"
                                   << "ZZ" << QVariantList{none, none, none} << QStringList{motivo};
            *row("sector valid") << backend << "edtSetorResponsavel"
                                 << "5" << QVariantList{5, "Abate", 9005} << QStringList{};
            *row("sector empty") << backend << "edtSetorResponsavel"
                                 << "" << QVariantList{none, none, none} << QStringList{};
            *row("sector inactive") << backend << "edtSetorResponsavel"
                                    << "6" << QVariantList{6, none, none} << QStringList{setor};
            *row("sector unknown") << backend << "edtSetorResponsavel"
                                   << "99" << QVariantList{99, none, none} << QStringList{setor};
            *row("block valid") << backend << "edtMotivoBloqueio"
                                << "7" << QVariantList{7, "Laudo", 9007} << QStringList{};
            *row("block empty") << backend << "edtMotivoBloqueio"
                                << "" << QVariantList{none, none, none} << QStringList{};
            *row("block inactive") << backend << "edtMotivoBloqueio"
                                   << "8" << QVariantList{8, none, none} << QStringList{bloqueio};
            *row("block of another kind")
                << backend << "edtMotivoBloqueio"
                << "9" << QVariantList{9, none, none} << QStringList{bloqueio};
        });
    }
    // Each row gets a fresh database and its own FakeDialogs, so the messages collected come only
    // from this row's single leave.
    void codeChecks() {
        QFETCH(Backend, backend);
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(QVariantList, fields);
        QFETCH(QStringList, messages);
        TestDatabase database(backend);
        insertReferenceRows();
        ui::FakeDialogs dialogs;
        EditorForm form;
        form.typeAndLeave(input, typed);
        // The third column for the reason input is empty because that input has no key field; the
        // loop skips it.
        const QHash<QString, QStringList> columns{
            {"edtMotivoCronologia", {"MOTIVO_DESCLASS_CRONOLOGIA", "DESCRICAO_MOTIVO", ""}},
            {"edtSetorResponsavel",
             {"CODIGO_SETOR_INDUSTRIA", "DESCRICAO_SETOR_INDUSTRIA", "ID_SETOR_INDUSTRIA"}},
            {"edtMotivoBloqueio",
             {"CODIGO_MOTIVO_BLOQUEIO", "DESCRICAO_MOTIVO_BLOQUEIO", "ID_MOTIVO_BLOQUEIO"}}};
        for (int column = 0; column < 3; ++column) {
            const QString field = columns[input][column];
            if (field.isEmpty())
                continue;
            const QVariant actual = form.value(qPrintable(field));
            // Nullness is compared first, since a null and an empty value would both print as "".
            QCOMPARE(actual.isNull(), fields[column].isNull());
            if (!actual.isNull())
                QCOMPARE(actual.toString(), fields[column].toString());
        }
        // The messages are compared as an ordered list; an empty list means no dialog was shown.
        QCOMPARE(dialogs.texts(), messages);
    }

    // A search by button or F3 opens the lookup on its register; the chosen code is checked
    // and described at once.
    void searches_data() {
        QTest::addColumn<Backend>("backend");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("searched");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QVariantList>("fields");
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            const auto row = [&](const char* name) {
                return &QTest::newRow(qPrintable(prefix + name));
            };
            *row("reason by button") << backend << "edtMotivoCronologia" << false << "dad"
                                     << QStringList{"A1", "D4"} << QVariantList{"A1", "Idade"};
            *row("sector by F3") << backend << "edtSetorResponsavel" << true << "aba"
                                 << QStringList{"5"} << QVariantList{5, "Abate"};
            *row("block reason by button") << backend << "edtMotivoBloqueio" << false << "lau"
                                           << QStringList{"7"} << QVariantList{7, "Laudo"};
        });
    }
    // The record is put into edit mode and the input cleared before searching. The lookup
    // therefore starts from an empty code.
    void searches() {
        QFETCH(Backend, backend);
        QFETCH(QString, input);
        QFETCH(bool, byKey);
        QFETCH(QString, searched);
        QFETCH(QStringList, listed);
        QFETCH(QVariantList, fields);
        TestDatabase database(backend);
        insertReferenceRows();
        ui::FakeDialogs dialogs;
        Lookup lookup;
        EditorForm form;
        form.record.edit();
        form.edit(input)->clear();
        QStringList shownRows;
        // While the lookup window is open, this handler copies the first column of every row its
        // Query lists. It then types the search word and confirms it with Return.
        ModalWindows windows([&](QWidget*) {
            for (lookup.dialog.Query.first(); !lookup.dialog.Query.eof();
                 lookup.dialog.Query.next())
                shownRows << lookup.dialog.Query.field(0).asString();
            auto* word = lookup.dialog.findChild<QLineEdit*>("Word_Search");
            word->setFocus();
            word->setText(searched);
            QTest::keyClick(word, Qt::Key_Return);
        });
        const QHash<QString, const char*> buttons{{"edtMotivoCronologia", "btnMotivo"},
                                                  {"edtSetorResponsavel", "btnSetorResponsavel"},
                                                  {"edtMotivoBloqueio", "btnMotivoBloqueio"}};
        if (byKey) {
            form.edit(input)->setFocus();
            QTest::keyClick(form.edit(input), Qt::Key_F3);
        } else {
            form.button(buttons[input])->click();
        }
        // The listed rows show the lookup's filter on each register. Only A1 and D4 appear among
        // the reasons, only 5 among the sectors, and only 7 among the block reasons.
        QCOMPARE(shownRows, listed);
        QCOMPARE(form.edit(input)->text(), fields[0].toString());
        // Picks the description label that belongs to the searched input.
        const QString description = input == "edtMotivoCronologia"   ? "txtMotivo"
                                    : input == "edtSetorResponsavel" ? "txtSetorResponsavel"
                                                                     : "txtMotivoBloqueio";
        QCOMPARE(form.findChild<QLabel*>(description)->text(), fields[1].toString());
        // A chosen code is valid, so its check must raise no message.
        QCOMPARE(dialogs.texts(), QStringList());
    }

    // Unchecking blocked production empties and locks its inputs at once; checking it again
    // restores nothing, and F3 opens no lookup while it is off.
    void blockedProduction_data() { test::addBackendRows(); }
    // The record starts with blocked production on, so this first click turns it off.
    void blockedProduction() {
        QFETCH(Backend, backend);
        TestDatabase database(backend);
        insertReferenceRows();
        Lookup lookup;
        EditorForm form;
        form.record.edit();
        auto* check = form.findChild<QCheckBox*>("ckbGerarProducaoBloqueada");
        check->click();
        for (const char* field :
             {"CODIGO_SETOR_INDUSTRIA", "DESCRICAO_SETOR_INDUSTRIA", "CODIGO_MOTIVO_BLOQUEIO",
              "DESCRICAO_MOTIVO_BLOQUEIO", "OBSERVACAO_BLOQUEIO"})
            QVERIFY2(form.value(field).isNull(), field);
        QVERIFY(form.edit("edtSetorResponsavel")->isReadOnly());
        QVERIFY(form.edit("edtMotivoBloqueio")->isReadOnly());
        QVERIFY(form.findChild<QPlainTextEdit*>("edtObservacaoBloqueio")->isReadOnly());
        QVERIFY(!form.button("btnSetorResponsavel")->isEnabled());
        QVERIFY(!form.button("btnMotivoBloqueio")->isEnabled());
        // A ModalWindows given no handler only records what is shown. Both F3 and a direct call to
        // the click handler, which bypasses the disabled button, must open nothing.
        ModalWindows windows;
        form.edit("edtSetorResponsavel")->setFocus();
        QTest::keyClick(form.edit("edtSetorResponsavel"), Qt::Key_F3);
        form.entradas->btnMotivoBloqueioClick();
        QCOMPARE(windows.shown(), QStringList());
        // Turning the switch back on unlocks the inputs but leaves the cleared fields null.
        check->click();
        QVERIFY(!form.edit("edtSetorResponsavel")->isReadOnly());
        QVERIFY(form.button("btnMotivoBloqueio")->isEnabled());
        QVERIFY(form.value("CODIGO_SETOR_INDUSTRIA").isNull());
        QVERIFY(form.value("OBSERVACAO_BLOQUEIO").isNull());
    }

    // Stored values are fractions of a day. For example, 01:30 is 90 / 1440 = 0.0625. The invalid
    // rows still show the typed text but keep the original 0.5.
    void stopTime_data() {
        QTest::addColumn<QString>("typed");  // digits at their positions, "_" left blank
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QStringList>("messages");
        const QStringList invalid{"Atenção! Hora Inválida. Por favor verifique."};
        QTest::newRow("01:30") << "01:30"
                               << "01:30" << 0.0625 << QStringList{};
        QTest::newRow("12:00 again") << "12:00"
                                     << "12:00" << 0.5 << QStringList{};
        QTest::newRow("23:59") << "23:59"
                               << "23:59" << (23 * 60 + 59) / 1440.0 << QStringList{};
        QTest::newRow("24:00") << "24:00"
                               << "24:00" << 0.5 << invalid;
        QTest::newRow("23:60") << "23:60"
                               << "23:60" << 0.5 << invalid;
        // A blank is read as zero. So "_5:30" shows as "05:30" and stores 5.5 / 24, and "2_:_5"
        // becomes 20:05, which is 1205 / 1440.
        QTest::newRow("_5:30") << "_5:30"
                               << "05:30" << 5.5 / 24 << QStringList{};
        QTest::newRow("2_:_5") << "2_:_5"
                               << "20:05" << (20 * 60 + 5) / 1440.0 << QStringList{};
    }
    // The stop time is checked on SQLite only.
    void stopTime() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, stored);
        QFETCH(QStringList, messages);
        TestDatabase database(Backend::Sqlite);
        insertReferenceRows();
        ui::FakeDialogs dialogs;
        EditorForm form;
        QLineEdit* time = form.edit("edtTempoParada");
        // The first comparison confirms the mask took the typed text as written, before leaving
        // the input applies any change.
        test::typeStopTime(time, typed);
        QCOMPARE(time->displayText(), typed);
        form.edit("next")->setFocus(Qt::TabFocusReason);
        QCOMPARE(form.edit("edtTempoParada")->displayText(), shown);
        // A tolerance is used because day fractions such as 1439 / 1440 are not exact in binary.
        QVERIFY(std::abs(form.value("TEMPO_PARADA_LOTE").toDouble() - stored) < 1e-12);
        QCOMPARE(dialogs.texts(), messages);
    }

    // Leaving the stop time as it was writes nothing: the record stays unedited.
    void stopTimeLeftAsItWas() {
        TestDatabase database(Backend::Sqlite);
        insertReferenceRows();
        ui::FakeDialogs dialogs;
        EditorForm form;
        // Focus enters and leaves without any typing. Browse state then shows that no edit was
        // begun, and 0.5 is kept.
        form.edit("edtTempoParada")->setFocus(Qt::TabFocusReason);
        form.edit("next")->setFocus(Qt::TabFocusReason);
        QCOMPARE(form.record.state(), db::DataSetState::Browse);
        QCOMPARE(form.value("TEMPO_PARADA_LOTE").toDouble(), 0.5);
        QCOMPARE(dialogs.texts(), QStringList());
    }
};

// QTEST_MAIN creates the application and runs every slot. The moc include is needed because the
// Q_OBJECT class is defined in this file.
QTEST_MAIN(TestCodigosDestino)
#include "tst_codigos_destino.moc"
