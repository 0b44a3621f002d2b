// Hostile text through every input of the register that reaches SQL, driven through the
// real windows on both databases: the editor's text fields, its code inputs and stop time,
// the typed cells of its Chile rules, the lookups' search text, the filter builder's values
// and DENTRO lists, a saved filter's name, the list's title clicks and the export path. Each
// value is stored or found as typed, or refused with the system's own message; no database
// error reaches the user, and no table changes beyond the row the input is for.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <tuple>

#include "../destinations/ChileRules.h"
#include "../destinations/EditorHarness.h"
#include "../framework/ModalWindows.h"
#include "TableDigests.h"
#include "destinations/ClassificacaoChile.h"
#include "destinations/U_DestinoAbate.h"
#include "destinations/U_DestinoAbateDetalhe.h"
#include "framework/C_FiltroGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/db/Query.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Guard.h"
#include "support/FakeDialogs.h"
#include "support/RecordedErrors.h"
#include "support/Sql.h"
#include "support/TestDatabase.h"

using db::Backend;
using test::execute;
using test::scalar;
using test::TableDigests;
using test::TestDatabase;

namespace {

const QString kDestinos = QStringLiteral("VELTA_PEC.DESTINO_ABATE");

// Texts that try to end a literal, comment out the rest, start a second statement, pass for
// a marker line or a parameter, match more than they say in LIKE, or that stretch the
// encoding and the length of a text.
const QList<std::pair<const char*, QString>>& hostileValues() {
    static const QList<std::pair<const char*, QString>> values{
        {"quote", "O'Brien"},
        {"quote closing the literal", "x' OR '1' = '1"},
        {"double quote", "a\"b\"\""},
        {"statement after a quote", "'; DELETE FROM VELTA_PEC.DESTINO_ABATE; --"},
        {"line comment", "a -- b"},
        {"block comment", "/* a */ b /*"},
        {"semicolons", ";;; COMMIT;"},
        {"where marker", "/* Clausula WHERE */"},
        {"order by marker", "/* Clausula ORDER BY */"},
        {"named parameter", ":ID_DESTINO_ABATE"},
        {"old value parameter", ":OLD_ID_DESTINO_ABATE"},
        {"native parameters", "$1 ?1 ?"},
        {"percent and underscore", "50%_off"},
        {"backslash", "a\\b\\'"},
        {"NUL", QString("a") + QChar(0) + "b"},
        {"control characters", "a\tb\x01\x1b[0m\x7f"},
        {"10000 characters", QString(10000, 'x')},
        {"right to left",
         QString::fromUtf8("\u202Eabc \u05E9\u05DC\u05D5\u05DD \u0645\u0631\u062D\u0628\u0627")},
        {"combining marks", QString::fromUtf8("e\u0301\u0327 a\u0308\u0308\u0308")},
        {"emoji",
         QString::fromUtf8("\U0001F402\U0001F969 \U0001F468\u200D\U0001F469\u200D\U0001F467")},
        {"impossible date", "31/02/2025"},
    };
    return values;
}

// Texts that a number reading may take for a number although they name none: not a number,
// the infinities and a number too large for a double.
const QList<std::pair<const char*, QString>>& numberLikeValues() {
    static const QList<std::pair<const char*, QString>> values{
        {"not a number", "nan"},
        {"infinity", "inf"},
        {"minus infinity", "-INF"},
        {"overflow", "1e999"},
    };
    return values;
}

// A data table of every backend and every hostile value, with the columns added by
// `columns` before and the row completed by `complete`.
void addHostileRows(const std::function<void(const QString& value)>& complete = {}) {
    test::forEachBackend([&](Backend backend, const QString& prefix) {
        for (const auto& [name, value] : hostileValues()) {
            QTest::newRow(qPrintable(prefix + name)) << backend << value;
            if (complete)
                complete(value);
        }
    });
}

void addHostileColumns() {
    QTest::addColumn<Backend>("backend");
    QTest::addColumn<QString>("value");
}

// Two destinations: number 1 holds `description`, number 2 a plain one.
void insertDestinations(const QString& description = QStringLiteral("plain one")) {
    for (int id : {1, 2})
        execute({"INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, "
                 "TIPO_DESTINO, ATIVO, PRIORIDADE, CLASSIFICACAO_RASTREABILIDADE)",
                 "VALUES (:id, :sigla, :descricao, 'D', 1, :id, :sigla)"},
                {{"id", id},
                 {"sigla", QString("D%1").arg(id)},
                 {"descricao", id == 1 ? description : QString("plain two")}});
}

// A sector and a block reason that destination 1 uses, as blocked production needs both.
void insertBlockedProduction() {
    execute(
        "INSERT INTO VELTA_PCP.SETOR_INDUSTRIA (ID_SETOR_INDUSTRIA, CODIGO_SETOR, DESCRICAO, "
        "ATIVO) VALUES (9005, 5, 'Abate', 1)");
    execute(
        "INSERT INTO VELTA_PCP.MOTIVO_BLOQUEIO (ID_MOTIVO_BLOQUEIO, CODIGO_MOTIVO_BLOQUEIO, "
        "DESCRICAO, TIPO, ATIVO) VALUES (9007, 7, 'Laudo', 'B', 1)");
    execute(
        "UPDATE VELTA_PEC.DESTINO_ABATE SET GERAR_PRODUCAO_BLOQUEADA = 1, "
        "ID_SETOR_INDUSTRIA = 9005, ID_MOTIVO_BLOQUEIO = 9007 WHERE ID_DESTINO_ABATE = 1");
}

// True when each error that reached the error window is one it shows in the system's own
// words (a rule of mensagem_erro words it), never as the database's text.
bool shownInOwnWords(const QStringList& errors) {
    return std::ranges::all_of(errors, [](const QString& error) {
        return scalar("SELECT VELTA.PKG_ERRO.MENSAGEM_ERRO(:mensagem) FROM DUAL",
                      {{"mensagem", error}})
                   .toString() != error;
    });
}

TableDigests digests(TestDatabase& database, const QMap<QString, QString>& rowsKept = {}) {
    return TableDigests(database.connection(), rowsKept);
}

template <typename Widget = QWidget>
Widget* control(QWidget& window, const QString& name) {
    auto* widget = window.findChild<Widget*>(name);
    if (!widget)
        qFatal("No control %s", qPrintable(name));
    return widget;
}

// Puts the text into an input as a paste does, in place of what it held.
void paste(QWidget* input, const QString& text) {
    input->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(input)) {
        edit->selectAll();
        edit->insert(text);
    } else {
        auto* memo = qobject_cast<QPlainTextEdit*>(input);
        memo->selectAll();
        memo->insertPlainText(text);
    }
}

QString inputText(QWidget* input) {
    if (auto* edit = qobject_cast<QLineEdit*>(input))
        return edit->text();
    return qobject_cast<QPlainTextEdit*>(input)->toPlainText();
}

QString destinationColumn(int id, const QString& column) {
    return scalar("SELECT " + column + " FROM VELTA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :id",
                  {{"id", id}})
        .toString();
}

void clickTitle(ui::DbGrid& grid, int column) {
    QHeaderView* header = grid.horizontalHeader();
    QTest::mouseClick(
        header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
               header->height() / 2));
}

QStringList shownSiglas(db::Query& query) {
    QStringList siglas;
    for (query.first(); !query.eof(); query.next())
        siglas << query.fieldByName("SIGLA").asString();
    return siglas;
}

// What a description column of both databases holds of a value: at most 100 characters,
// and no NUL, which PostgreSQL refuses.
QString storable(const QString& value) {
    return value.left(100).remove(QChar(0));
}

QStringList savedFilterNames() {
    db::Query query(QStringLiteral("Data_Base"));
    query.setSql({"SELECT DISTINCT NOME FROM VELTA.FILTRO_SALVO"});
    query.open();
    QStringList names;
    for (; !query.eof(); query.next())
        names << query.field(0).asString();
    return names;
}

// Clicks B_Filtro; the builder, once shown, goes through `use` and is then closed with B_OK.
void runFilter(TF_EntryGrid5& list, const std::function<void(TF_FiltroGlobal2&)>& use) {
    test::ModalWindows modal([&](QWidget* window) {
        auto* builder = qobject_cast<TF_FiltroGlobal2*>(window);
        if (!builder)
            return;
        use(*builder);
        QTest::mouseClick(builder->B_OK(), Qt::LeftButton);
    });
    QTest::mouseClick(list.B_Filtro(), Qt::LeftButton);
}

// A new criterion of the builder on the column with the operator.
void chooseCriterion(TF_FiltroGlobal2& builder, const QString& campo, const QString& operador) {
    QTest::mouseClick(control(builder, "nbInsert"), Qt::LeftButton);
    for (const auto& [name, text] :
         {std::pair{"DBComboBox1", campo}, std::pair{"DBComboBox2", operador}}) {
        auto* combo = control<QComboBox>(builder, name);
        combo->setCurrentText(text);
        QCOMPARE(combo->currentText(), text);
        emit combo->activated(combo->currentIndex());
    }
}

}  // namespace

class TestHostileInput : public QObject {
    Q_OBJECT

private slots:
    void init() { ui::Guard::clearExceptionHandler(); }

    // A text field of the editor takes the value as far as the input's length allows and
    // the save stores exactly what the input held, in that row only.
    void editorTextFields_data() {
        addHostileColumns();
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("column");
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const auto& [name, value] : hostileValues())
                for (const auto& [input, column] :
                     {std::pair{"DBEdit2", "DESCRICAO"},
                      std::pair{"edtObservacaoBloqueio", "OBSERVACAO_BLOQUEIO"}})
                    QTest::newRow(qPrintable(prefix + input + "/" + name))
                        << backend << value << QString(input) << QString(column);
        });
    }
    void editorTextFields() {
        QFETCH(Backend, backend);
        QFETCH(QString, value);
        QFETCH(QString, input);
        QFETCH(QString, column);
        TestDatabase database(backend);
        insertDestinations();
        insertBlockedProduction();
        const QMap<QString, QString> otherRows{{kDestinos, "\"ID_DESTINO_ABATE\" <> 1"}};
        const TableDigests before = digests(database, otherRows);
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        test::RecordedErrors errors;
        auto window = test::openListWindow();
        QString held;
        test::changeInEditor(*window, "D1", [&](TF_DestinoAbateDetalhe& editor) {
            QWidget* field = control(editor, input);
            paste(field, value);
            held = inputText(field);
            editor.B_Grava()->click();
        });
        QVERIFY(!held.isEmpty());
        QVERIFY(value.startsWith(held));
        if (errors.messages.isEmpty()) {
            QCOMPARE(dialogs.texts(), QStringList());
            QCOMPARE(destinationColumn(1, column), held);
        } else {
            // Refused for its size, or on PostgreSQL for a NUL, which no text there can
            // hold: worded by the system, the row unchanged.
            QVERIFY2(shownInOwnWords(errors.messages), qPrintable(errors.messages.join('\n')));
            QCOMPARE(destinationColumn(1, column),
                     QString(column == "DESCRICAO" ? "plain one" : ""));
        }
        QCOMPARE(digests(database, otherRows).changedSince(before), QStringList());
    }

    // A code input checks the typed code against its register as it is left: the reason
    // is no reason, so its warning; the sector and block-reason codes are numbers, so the
    // text is refused by the field as no number; the stop time takes what its mask lets
    // through. Nothing is stored, and the editor is left without a save.
    void editorCodeInputs_data() {
        addHostileColumns();
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<bool>("number");
        const QString motivo = "Motivo desclassificação inválido ou não esta ativo no Sistema!";
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const auto& [name, value] : hostileValues()) {
                const auto row = [&](const char* input) {
                    QTestData& data = QTest::newRow(qPrintable(prefix + input + "/" + name));
                    return &(data << backend << value << QString(input));
                };
                *row("edtMotivoCronologia") << motivo << false;
                *row("edtSetorResponsavel") << QString() << true;
                *row("edtMotivoBloqueio") << QString() << true;
                *row("edtTempoParada") << QString() << false;
            }
        });
    }
    void editorCodeInputs() {
        QFETCH(Backend, backend);
        QFETCH(QString, value);
        QFETCH(QString, input);
        QFETCH(QString, warning);
        QFETCH(bool, number);
        TestDatabase database(backend);
        insertDestinations();
        insertBlockedProduction();
        execute(
            "UPDATE VELTA_PEC.DESTINO_ABATE SET EXIGENCIA_CRONOLOGIA = 1, "
            "UTILIZA_SEPARACAO_LOTE = 1");
        const TableDigests before = digests(database);
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        test::RecordedErrors errors;
        auto window = test::openListWindow();
        QString held;
        test::changeInEditor(*window, "D1", [&](TF_DestinoAbateDetalhe& editor) {
            QWidget* field = control(editor, input);
            QVERIFY(field->isEnabled());
            paste(field, value);
            held = inputText(field);
            control(editor, "DBEdit2")->setFocus(Qt::TabFocusReason);
            editor.B_Sair()->click();
        });
        // The field's message, as far as an error text can carry it: up to a NUL.
        const QString noNumber =
            QString("'%1' is not a valid floating point value").arg(held).section(QChar(0), 0, 0);
        if (number) {
            QCOMPARE(errors.messages, QStringList{noNumber});
        } else if (!warning.isEmpty() && backend == Backend::Postgres && held.contains(QChar(0))) {
            // PostgreSQL takes no NUL, not even to look a code up: the system words the refusal.
            QCOMPARE(errors.messages.size(), 1);
            QVERIFY(shownInOwnWords(errors.messages));
            warning.clear();
        } else {
            QCOMPARE(errors.messages, QStringList());
        }
        // The closing question comes only when what the input let through changed the record;
        // it is answered No.
        QStringList shown = dialogs.texts();
        shown.removeAll("Dados alterados. Deseja gravar o registro?");
        // A stop time the mask reads as an impossible hour is refused by the input itself.
        if (input == "edtTempoParada" && !shown.isEmpty())
            QCOMPARE(shown.takeFirst(), QString("Atenção! Hora Inválida. Por favor verifique."));
        QCOMPARE(shown, warning.isEmpty() ? QStringList() : QStringList{warning});
        QCOMPARE(digests(database).changedSince(before), QStringList());
    }

    // The lookup's search text is found as typed: destination 1 holds it (as far as its
    // description's length allows), and is the one row "=" and "Contendo" find.
    void lookupSearchText_data() {
        addHostileColumns();
        QTest::addColumn<QString>("operador");
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const auto& [name, value] : hostileValues())
                for (const char* operador : {"=", "Contendo"})
                    QTest::newRow(qPrintable(prefix + operador + "/" + name))
                        << backend << value << QString(operador);
        });
    }
    void lookupSearchText() {
        QFETCH(Backend, backend);
        QFETCH(QString, value);
        QFETCH(QString, operador);
        TestDatabase database(backend);
        insertDestinations(storable(value));
        const TableDigests before = digests(database);
        ui::FakeDialogs dialogs;
        test::RecordedErrors errors;
        TF_PesquisaGlobal5 dialog;
        test::ModalWindows windows([&](QWidget* shown) {
            if (shown != &dialog)
                return;
            auto* operators = control<QComboBox>(dialog, "ComboBox2");
            operators->setCurrentIndex(operators->findText(operador));
            auto* search = control<QLineEdit>(dialog, "Word_Search");
            search->setFocus();
            search->setText(value);
            QTest::keyClick(search, Qt::Key_Return);
        });
        const QVariant result = dialog.Open(
            "SELECT SIGLA \"Sigla\", DESCRICAO \"Descrição\" FROM VELTA_PEC.DESTINO_ABATE", 1, 2, 3,
            pgWordSearch, QString());
        const bool nul = value.contains(QChar(0));
        QCOMPARE(errors.messages,
                 nul ? QStringList{"O texto contém um caractere nulo e não pode ser pesquisado."}
                     : QStringList());
        QCOMPARE(dialogs.texts(), QStringList());
        QCOMPARE(result, storable(value) == value && !nul ? QVariant("D1") : QVariant());
        QCOMPARE(digests(database).changedSince(before), QStringList());
    }

    // The filter builder's value, typed into its input, is compared as the text it is:
    // IGUAL, CONTENDO and a DENTRO list of it as one quoted text find destination 1 alone
    // when the value fits the input, nothing when it does not.
    void filterValues_data() {
        addHostileColumns();
        QTest::addColumn<QString>("operador");
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const auto& [name, value] : hostileValues())
                for (const char* operador : {"IGUAL", "CONTENDO", "DENTRO"})
                    QTest::newRow(qPrintable(prefix + operador + "/" + name))
                        << backend << value << QString(operador);
        });
    }
    void filterValues() {
        QFETCH(Backend, backend);
        QFETCH(QString, value);
        QFETCH(QString, operador);
        TestDatabase database(backend);
        insertDestinations(storable(value));
        const TableDigests before = digests(database);
        ui::FakeDialogs dialogs;
        test::RecordedErrors errors;
        auto window = test::openListWindow();
        const QString typed =
            operador == "DENTRO" ? "'" + QString(value).replace("'", "''") + "'" : value;
        QString held;
        runFilter(*window, [&](TF_FiltroGlobal2& builder) {
            chooseCriterion(builder, "DESCRICAO", operador);
            paste(control(builder, "DBEdit1"), typed);
            held = inputText(control(builder, "DBEdit1"));
            control(builder, "DBEdit2")->setFocus(Qt::TabFocusReason);
        });
        QCOMPARE(errors.messages, QStringList());
        QVERIFY(typed.startsWith(held));
        const bool fits = held == typed && storable(value) == value;
        if (value.contains(QChar(0))) {
            // No SQL text can hold a NUL: the proof refuses the criterion.
            QCOMPARE(dialogs.texts(), QStringList{"Erro no Critério de Seleção!"});
        } else if (operador == "DENTRO" && !fits) {
            // A cut DENTRO list is no list: the proof refuses it, or it finds nothing.
            QVERIFY(dialogs.texts() == QStringList{"Erro no Critério de Seleção!"} ||
                    shownSiglas(window->MainTable).isEmpty());
        } else {
            QCOMPARE(dialogs.texts(), QStringList());
            QCOMPARE(shownSiglas(window->MainTable),
                     fits || (operador == "CONTENDO" && storable(value).contains(held.trimmed()))
                         ? QStringList{"D1"}
                         : QStringList());
        }
        QCOMPARE(digests(database).changedSince(before), QStringList());
    }

    // A filter saved under a hostile name is stored under that name (as far as the name's
    // column allows) and chosen again by it.
    void savedFilterName_data() {
        addHostileColumns();
        addHostileRows();
    }
    void savedFilterName() {
        QFETCH(Backend, backend);
        QFETCH(QString, value);
        TestDatabase database(backend);
        insertDestinations();
        const TableDigests before = digests(database);
        ui::FakeDialogs dialogs;
        test::RecordedErrors errors;
        auto window = test::openListWindow();
        QStringList names;
        runFilter(*window, [&](TF_FiltroGlobal2& builder) {
            chooseCriterion(builder, "SIGLA", "IGUAL");
            paste(control(builder, "DBEdit1"), "D2");
            control(builder, "DBEdit2")->setFocus(Qt::TabFocusReason);
            auto* saved = control<QComboBox>(builder, "CB_FiltroSalvo");
            saved->setEditText(value);
            control<QPushButton>(builder, "B_SalvaFiltro")->click();
            for (int item = 0; item < saved->count(); ++item)
                names << saved->itemText(item);
        });
        QCOMPARE(digests(database, {{"VELTA.FILTRO_SALVO", "1 = 0"}}).changedSince(before),
                 QStringList());
        QCOMPARE(dialogs.texts(), QStringList());
        const QStringList stored = savedFilterNames();
        if (errors.messages.isEmpty()) {
            QCOMPARE(names.size(), 1);
            QVERIFY(value.startsWith(names[0]));
            QCOMPARE(stored, QStringList{names[0]});
        } else {
            // A name longer than its column, or one with a NUL on PostgreSQL: refused by the
            // database and worded by the system.
            QVERIFY2(shownInOwnWords(errors.messages), qPrintable(errors.messages.join('\n')));
            QCOMPARE(stored, QStringList());
        }
    }

    // Title clicks sort a list holding hostile texts: each column both ways, nothing else.
    void titleClicks_data() {
        addHostileColumns();
        addHostileRows();
    }
    void titleClicks() {
        QFETCH(Backend, backend);
        QFETCH(QString, value);
        TestDatabase database(backend);
        insertDestinations(storable(value));
        const TableDigests before = digests(database);
        ui::FakeDialogs dialogs;
        test::RecordedErrors errors;
        auto window = test::openListWindow();
        ui::DbGrid& grid = *window->DBGrid1();
        for (int column = 0; column < grid.model()->columnCount(); ++column) {
            if (grid.isColumnHidden(column))
                continue;
            clickTitle(grid, column);
            QCOMPARE(shownSiglas(window->MainTable).size(), 2);
            clickTitle(grid, column);
            QCOMPARE(shownSiglas(window->MainTable).size(), 2);
        }
        QCOMPARE(errors.messages, QStringList());
        QCOMPARE(dialogs.texts(), QStringList());
        QCOMPARE(digests(database).changedSince(before), QStringList());
    }

    // The export writes to the file named, whatever its name; a name the file system
    // cannot take (too long, or holding a NUL, which would name another file) is refused,
    // and nothing is written.
    void exportPath_data() {
        addHostileColumns();
        addHostileRows();
    }
    void exportPath() {
        QFETCH(Backend, backend);
        QFETCH(QString, value);
        TestDatabase database(backend);
        insertDestinations();
        const TableDigests before = digests(database);
        QTemporaryDir folder;
        const QString path = folder.path() + "/" + value + ".csv";
        ui::FakeDialogs dialogs;
        dialogs.answerFileName(path);
        test::RecordedErrors errors;
        auto window = test::openListWindow();
        window->Exportar1()->trigger();
        QCOMPARE(digests(database).changedSince(before), QStringList());
        const QStringList written =
            QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot);
        QCOMPARE(dialogs.texts(), QStringList());
        if (errors.messages.isEmpty()) {
            QVERIFY(QFile::exists(path));
            QCOMPARE(written.size(), 1);
        } else {
            // A slash names a folder that is not there.
            const QString refusal = value.contains(QChar(0)) ? "Invalid argument"
                                    : value.contains('/')    ? "No such file or directory"
                                                             : "File name too long";
            QCOMPARE(errors.messages, QStringList{refusal});
            QCOMPARE(written, QStringList());
        }
    }

    // A cell of the Chile rules typed into on a stored rule of every part (age 1, female,
    // class V, weights 100 to 200, class C, quality 7, class V), which is then posted: a code
    // that reads as no known code is refused with its message and the rule then with the
    // missing part's; a weight that is no number is refused by its field. Nothing is written.
    void chileCells_data() {
        addHostileColumns();
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("messages");
        const QStringList idade{"Idade não localizada no Sistema! ",
                                "Atenção! É Necessário informar a Idade! "};
        const QStringList qualidade{"Qualidade não localizada no Sistema! ",
                                    "Atenção! É Necessário informar a Qualidade! "};
        test::forEachBackend([&](Backend backend, const QString& prefix) {
            for (const auto& [name, value] : hostileValues() + numberLikeValues())
                for (const auto& [cell, column, messages] :
                     {std::tuple{"idade", int(TClassificacaoChile::ColunaIdade), idade},
                      std::tuple{"peso inicial", int(TClassificacaoChile::ColunaPesoInicial),
                                 QStringList()},
                      std::tuple{"peso final", TClassificacaoChile::ColunaPesoInicial + 1,
                                 QStringList()},
                      std::tuple{"qualidade", int(TClassificacaoChile::ColunaQualidade),
                                 qualidade}})
                    QTest::newRow(qPrintable(prefix + cell + "/" + name))
                        << backend << value << column << messages;
        });
    }
    void chileCells() {
        QFETCH(Backend, backend);
        QFETCH(QString, value);
        QFETCH(int, column);
        QFETCH(QStringList, messages);
        TestDatabase database(backend);
        test::insertChileReferences();
        test::setChileParameters(1, 0);
        test::insertChileRule(900, {{"ID_IDADE", 501},
                                    {"SEXO", "F"},
                                    {"CLASSIFICACAO_IDADE_SEXO", "V"},
                                    {"PESO_INICIAL", 100},
                                    {"PESO_FINAL", 200},
                                    {"CLASSIFICACAO_PESO", "C"},
                                    {"ID_QUALIDADE_CARCACA", 7},
                                    {"CLASSIFICACAO_QUALIDADE", "V"}});
        const TableDigests before = digests(database);
        ui::FakeDialogs dialogs;
        dialogs.answerAlways(ui::Answer::No);
        test::RecordedErrors errors;
        auto window = test::openListWindow();
        QString held;
        test::changeInEditor(*window, "PA", [&](TF_DestinoAbateDetalhe& editor) {
            QLineEdit* input = test::openChileCell(editor, column);
            QVERIFY(input);
            paste(input, value);
            held = input->text();
            QTest::keyClick(input, Qt::Key_Tab);
            control<QToolButton>(editor, "btnAltClassif")->click();
            db::Query& rules = editor.classificacaoChile().Q_ClassChile;
            if (rules.state() != db::DataSetState::Browse)
                rules.cancel();
            editor.B_Sair()->click();
        });
        QVERIFY(!held.isEmpty());
        const QString noNumber =
            QString("'%1' is not a valid floating point value").arg(held).section(QChar(0), 0, 0);
        QCOMPARE(errors.messages, messages.isEmpty() ? QStringList{noNumber} : QStringList());
        QCOMPARE(dialogs.texts(), messages);
        QCOMPARE(digests(database).changedSince(before), QStringList());
    }
};

QTEST_MAIN(TestHostileInput)
#include "tst_hostile_input.moc"
