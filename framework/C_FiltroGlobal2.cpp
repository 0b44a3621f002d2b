/*
 * Runs the filter dialog of a list window. The user types criteria rows (connector, column,
 * operator, one or two values) into a control grid over the in-memory table Q_Criterio. Filtro
 * fills the column list from the list query, keeps its parameter values and shows the dialog
 * modally. On OK, filterOf turns the rows into one parenthesized condition on the query's text,
 * and proved opens a twin of it that ends in 1 = 0 before the real query gets the new text, its
 * parameters back and is opened. Named criteria sets are saved, loaded and deleted per owning
 * window through FiltrosSalvos.
 */
#include "C_FiltroGlobal2.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>

#include "FiltrosSalvos.h"
#include "SqlText.h"
#include "platform/db/Error.h"
#include "platform/ui/BindControls.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Toolbar.h"
#include "ui_F_FiltroGlobal2.h"

namespace {

// Both the translation context and the dialog's objectName.
const char* const kContext = "F_FiltroGlobal2";

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// How an operator word is written in SQL, and which values it takes.
enum class ValuePart { First, StartsWith, EndsWith, Contains, Range, List, None };

// word is what the operator list shows and the criteria table stores; sql is what goes into the
// condition; part is how the value is written after it.
struct OperatorWord {
    const char* word;
    const char* sql;
    ValuePart part;
};

// In the order the operator list shows them.
const OperatorWord kOperators[] = {
    {"CONTENDO", "LIKE", ValuePart::Contains},   {"DENTRO", "IN", ValuePart::List},
    {"DIFERENTE", "<>", ValuePart::First},       {"ENTRE", "BETWEEN", ValuePart::Range},
    {"FINALIZADO", "LIKE", ValuePart::EndsWith}, {"IGUAL", "=", ValuePart::First},
    {"INICIADO", "LIKE", ValuePart::StartsWith}, {"MAIOR", ">", ValuePart::First},
    {"MAIOR IGUAL", ">=", ValuePart::First},     {"MENOR", "<", ValuePart::First},
    {"MENOR IGUAL", "<=", ValuePart::First},     {"NULO", "IS NULL", ValuePart::None},
};

// NULO takes no value, and ENTRE is the only operator that takes a second value; DBComboBox2Change
// and the edit boxes compare the OPERADOR field with these two.
const QString kNulo = QStringLiteral("NULO");
const QString kEntre = QStringLiteral("ENTRE");

// A date column's value that reads as no date.
struct InvalidDate {};

// The text without the blanks and control characters around it.
QString trimmedValue(const QString& text) {
    // Every character up to the blank, control characters included, is cut from both ends.
    // Example: IGUAL followed by rpad's trailing blanks gives IGUAL, and an all-blank text gives
    // an empty one.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] <= QLatin1Char(' '))
        ++begin;
    while (end > begin && text[end - 1] <= QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

// The value as a literal of the column's kind.
QString literalFor(const db::Field& column, const QString& value) {
    // A date that SqlText rejects becomes InvalidDate, so filterOf can show the date format
    // instead of the general criterion error.
    switch (column.dataType()) {
        case db::FieldType::DateTime:
            try {
                return SqlText::dateLiteral(value);
            } catch (const SqlText::InvalidValue&) {
                throw InvalidDate();
            }
        case db::FieldType::Integer:
        case db::FieldType::Float:
            return SqlText::numberLiteral(value);
        default:
            return SqlText::textLiteral(value);
    }
}

// A list of literals separated by commas: numbers, or texts in single quotes with any quote
// inside doubled. Each is written anew; anything else is refused.
QString literalList(const QString& typed) {
    // Trace for 1,'a''b': the 1 runs up to the comma and goes to numberLiteral; the quote opens a
    // text, and the doubled quote adds a single quote, giving a'b for textLiteral; the end of the
    // input returns both joined by ", ". Any character other than a comma after a quoted text, as
    // in 'a' b, is refused.
    QStringList literals;
    qsizetype at = 0;
    const auto skipBlanks = [&] {
        while (at < typed.size() && typed[at].isSpace())
            ++at;
    };
    for (;;) {
        skipBlanks();
        if (at < typed.size() && typed[at] == QLatin1Char('\'')) {
            QString text;
            for (++at;; ++at) {
                if (at >= typed.size())
                    throw SqlText::InvalidValue("unterminated text in a list");
                if (typed[at] == QLatin1Char('\'')) {
                    // Two quotes in a row inside a text stand for one quote; a single quote ends
                    // the text.
                    if (at + 1 < typed.size() && typed[at + 1] == QLatin1Char('\'')) {
                        text += typed[++at];
                        continue;
                    }
                    ++at;
                    break;
                }
                text += typed[at];
            }
            literals << SqlText::textLiteral(text);
        } else {
            // An unquoted item runs up to the next comma or the end, and it must pass
            // numberLiteral as a whole.
            const qsizetype comma = typed.indexOf(QLatin1Char(','), at);
            const qsizetype end = comma < 0 ? typed.size() : comma;
            literals << SqlText::numberLiteral(typed.mid(at, end - at));
            at = end;
        }
        skipBlanks();
        if (at >= typed.size())
            return literals.join(QStringLiteral(", "));
        if (typed[at] != QLatin1Char(','))
            throw SqlText::InvalidValue("a list item is not a literal");
        ++at;
    }
}

// Words must match exactly; an unknown word throws InvalidValue, which filterOf counts as an
// unwritable criterion.
const OperatorWord& operatorWord(const QString& word) {
    for (const OperatorWord& each : kOperators)
        if (word == QLatin1String(each.word))
            return each;
    throw SqlText::InvalidValue("unknown operator");
}

// One row of the criteria table, as typed.
struct Criterio {
    QString conector;
    QString campo;
    QString operador;
    QString valor1;
    QString valor2;
};

// What comes after the SQL operator.
QString valuePart(const OperatorWord& word, const db::Field& column, const Criterio& criterio) {
    // valor1 is trimmed before any % is added, so blanks typed around it never land inside the
    // LIKE pattern. Example: CONTENDO with " ana " gives the column's literal of %ana%.
    const QString value = trimmedValue(criterio.valor1);
    switch (word.part) {
        case ValuePart::First:
            return literalFor(column, value);
        case ValuePart::StartsWith:
            return literalFor(column, value + QLatin1Char('%'));
        case ValuePart::EndsWith:
            return literalFor(column, QLatin1Char('%') + value);
        case ValuePart::Contains:
            return literalFor(column, QLatin1Char('%') + value + QLatin1Char('%'));
        case ValuePart::Range:
            return literalFor(column, value) + QStringLiteral(" AND ") +
                   literalFor(column, trimmedValue(criterio.valor2));
        case ValuePart::List:
            // A DENTRO list is parsed on its own rather than by the column's kind, so even on a
            // date column its items must be numbers or quoted texts.
            return QLatin1Char('(') + literalList(value) + QLatin1Char(')');
        // NULO writes nothing after IS NULL.
        case ValuePart::None:
            break;
    }
    return {};
}

// The criterion's line: connector, two blanks, the quoted column, the operator and the value.
QString criterionLine(db::DataSet& table, const Criterio& criterio, bool first) {
    // The column must be a field of the list query. Connector example: the first line written gets
    // none; on later lines OU gives OR, and any other text, the default E included, gives AND.
    const QString campo = trimmedValue(criterio.campo);
    const db::Field* column = table.findField(campo);
    if (!column)
        throw SqlText::InvalidValue("no such column");
    const OperatorWord& word = operatorWord(trimmedValue(criterio.operador));
    const QString connector = first                                     ? QString()
                              : trimmedValue(criterio.conector) == "OU" ? QStringLiteral("OR")
                                                                        : QStringLiteral("AND");
    return connector + QStringLiteral("  ") + SqlText::quotedName(campo) + QLatin1Char(' ') +
           QLatin1String(word.sql) + QLatin1Char(' ') + valuePart(word, *column, criterio);
}

std::vector<Criterio> criteriaOf(db::DataSet& table) {
    std::vector<Criterio> criteria;
    // Each row's five fields are read as strings, in table order; the table is then put back on
    // its first row.
    const auto text = [&](const char* name) {
        return table.fieldByName(QLatin1String(name)).asString();
    };
    for (table.first(); !table.eof(); table.next())
        criteria.push_back(
            {text("CONECTOR"), text("CAMPO"), text("OPERADOR"), text("VALOR1"), text("VALOR2")});
    table.first();
    return criteria;
}

}  // namespace

// The filtered text of a list query, and the text that proves it.
struct TF_FiltroGlobal2::Filter {
    // proof adds AND 1 = 0 to the same condition, so opening it checks that the text runs without
    // fetching any rows.
    QStringList sql;
    QStringList proof;
    bool writable = true;  // false: a criterion could not be written as SQL
};

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent)
    : TF_Global_Form5(kContext, parent),
      DS_Criterio(new ui::DataSource(&Q_Criterio, this)),
      ui_(std::make_unique<Ui::F_FiltroGlobal2>()) {
    setObjectName(QLatin1String(kContext));
    DS_Criterio->setObjectName(QStringLiteral("DS_Criterio"));
    setupForm(*ui_);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    buildToolbar();
    styleCriterionControls();
    ui_->DBCtrlGrid1->setPanel(ui_->DBCtrlGrid1Panel);
    ui_->DBCtrlGrid1->setDataSource(DS_Criterio);
    ui::bindControls(ui_->DBCtrlGrid1Panel, DS_Criterio);
    bindHandlers();

    // Q_Criterio's text matches TF_EntryGrid5's Q_Criterio_Filtro2 line for line, which
    // CopiaCriterios relies on to copy by position.
    Upd_Criterio.modifySql = {QStringLiteral("/* inserido para permitir alterar */")};
    Upd_Criterio.insertSql = {QStringLiteral("/* inserido para permitir inserir */")};
    Upd_Criterio.deleteSql = {QStringLiteral("/* inserido para permitir excluir */")};
    Q_Criterio.setUpdateObject(&Upd_Criterio);
    Q_Criterio.setSql({QStringLiteral("select  rpad(' ',2) conector, "),
                       QStringLiteral("           rpad(' ',30) campo,"),
                       QStringLiteral("           rpad(' ',15) operador,"),
                       QStringLiteral("           rpad(' ',40) valor1,"),
                       QStringLiteral("           rpad(' ',40) valor2"),
                       QStringLiteral("    from dual"), QStringLiteral("where 1 = 0")});
    setFixedSize(602, sizeHint().height());
}

// The criteria go before the form: their data source lets go of them first.
TF_FiltroGlobal2::~TF_FiltroGlobal2() {
    DS_Criterio->setDataSet(nullptr);
}

void TF_FiltroGlobal2::buildToolbar() {
    ui::Toolbar* toolbar = Panel_ToolBar();
    B_OK_ = toolbar->addButton(QStringLiteral("B_OK"), ui::picture(ui::Picture::Ok), "&OK",
                               "Aplica o filtro");
    B_Cancela_ = toolbar->addButton(QStringLiteral("B_Cancela"), ui::picture(ui::Picture::Cancel),
                                    "&Cancela", "Fecha sem filtrar");
}

// Connector, column, operator and the two values, in navy type and their widths. Their bold
// type is their panel's, from the form: set on a combo box once it exists, a font builds the
// box's list at once, which most filters never open.
void TF_FiltroGlobal2::styleCriterionControls() {
    const std::pair<QWidget*, int> widths[] = {{ui_->DBComboBox3, 48},
                                               {ui_->DBComboBox1, 192},
                                               {ui_->DBComboBox2, 105},
                                               {ui_->DBEdit1, 114},
                                               {ui_->DBEdit2, 114}};
    for (auto [control, width] : widths)
        control->setFixedWidth(width);
    QPalette palette = ui_->DBCtrlGrid1Panel->palette();
    palette.setColor(QPalette::Text, Qt::darkBlue);
    palette.setColor(QPalette::ButtonText, Qt::darkBlue);
    ui_->DBCtrlGrid1Panel->setPalette(palette);
    for (const OperatorWord& word : kOperators)
        ui_->DBComboBox2->addItem(QLatin1String(word.word));
    ui_->DBEdit1->installEventFilter(this);
    ui_->DBEdit2->installEventFilter(this);
}

void TF_FiltroGlobal2::bindHandlers() {
    ui::connectGuarded(B_OK_, &QToolButton::clicked, this, [this] { B_OK1Click(); });
    ui::connectGuarded(B_Cancela_, &QToolButton::clicked, this, [this] { B_Cancela1Click(); });
    // activated fires only on a user's choice, not when the bound field sets the box.
    ui::connectGuarded(ui_->DBComboBox2, &QComboBox::activated, this,
                       [this] { DBComboBox2Change(); });
    ui::connectGuarded(ui_->nbInsert, &QToolButton::clicked, this, [this] { Q_Criterio.insert(); });
    // The remove is skipped on a closed or empty table.
    ui::connectGuarded(ui_->nbDelete, &QToolButton::clicked, this, [this] {
        if (Q_Criterio.active() && !Q_Criterio.isEmpty())
            Q_Criterio.remove();
    });
    ui::connectGuarded(ui_->B_SalvaFiltro, &QPushButton::clicked, this,
                       [this] { B_SalvaFiltroClick(); });
    ui::connectGuarded(ui_->B_ExcluiFiltro, &QPushButton::clicked, this,
                       [this] { B_ExcluiFiltroClick(); });
    ui::connectGuarded(ui_->CB_FiltroSalvo, &QComboBox::activated, this,
                       [this] { CB_FiltroSalvoActivated(); });
    // Fills each new row with its defaults.
    Q_Criterio.afterInsert = [this](db::DataSet& dataSet) { Q_CriterioAfterInsert(dataSet); };
}

bool TF_FiltroGlobal2::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // The edit boxes turn read-only before the user can type: DBEdit1 on a press, DBEdit2 also on
    // a double click or when tabbed into. The event is passed on, so the box still handles it.
    if (watched == ui_->DBEdit1 && type == QEvent::MouseButtonPress)
        ui::Guard::run(this, [this] { DBEdit1Click(); });
    if (watched == ui_->DBEdit2 && (type == QEvent::MouseButtonPress ||
                                    type == QEvent::MouseButtonDblClick || type == QEvent::FocusIn))
        ui::Guard::run(this, [this] { DBEdit2Click(); });
    return TF_Global_Form5::eventFilter(watched, event);
}

void TF_FiltroGlobal2::Filtro(db::Query& MTable) {
    // ParametersValues holds the list query's values only while Filtro runs; the guard clears it
    // on every exit, a throw included.
    const auto clearValues = qScopeGuard([this] { ParametersValues.clear(); });
    table_ = &MTable;
    fillColumnList(MTable);
    captureParameters(MTable);
    // The text is taken before the dialog runs, so the filter is built on the query as it was when
    // the command began.
    const QStringList sql = MTable.sql();
    // The table is opened only when closed, so criteria the caller copied in stay.
    if (!Q_Criterio.active())
        Q_Criterio.open();
    showSavedFilters();
    Q_Criterio.first();
    // OK stays false on a cancel, a failed proof or a thrown db::Abort; only a reopened query sets
    // it.
    OK = false;
    if (exec() != QDialog::Accepted)
        return;
    Q_Criterio.first();
    const Filter filter = filterOf(sql);
    if (!proved(filter))
        return;
    MTable.setSql(filter.sql);
    // The captured parameter values are put back after the new text is set, then the query opens
    // with them.
    restoreParameters(MTable);
    MTable.open();
    OK = true;
}

void TF_FiltroGlobal2::fillColumnList(db::Query& table) {
    QComboBox* columns = ui_->DBComboBox1;
    const QSignalBlocker quiet(columns);
    // The blocker keeps clear and addItem from firing the box's signals.
    columns->clear();
    for (const auto& field : table.fields())
        columns->addItem(field->fieldName());
    // CampoDefault is the column each new criteria row starts on; it is empty when the query has
    // no fields.
    CampoDefault = table.fieldCount() > 0 ? table.field(0).fieldName() : QString();
    const db::Field* shown = ui_->DBComboBox1->field();
    // The box shows the current row's column, or nothing (-1) when the bound field is missing or
    // its name is not listed.
    columns->setCurrentIndex(shown ? columns->findText(shown->asString()) : -1);
}

void TF_FiltroGlobal2::captureParameters(const db::Query& table) {
    ParametersValues.clear();
    for (const db::Param& param : table.params())
        ParametersValues.push_back(param.value());
}

template <typename Target>
void TF_FiltroGlobal2::restoreParameters(Target& target) const {
    // Values are matched by position: the n-th parameter of the target, looked up by its name,
    // gets the n-th captured value; parameters beyond either list are left as they are.
    const std::vector<db::Param>& params = target.params();
    for (size_t at = 0; at < params.size() && at < ParametersValues.size(); ++at)
        target.param(params[at].name()).setValue(ParametersValues[at]);
}

// The criteria form one condition in parentheses, so that an "OU" among them never undoes a
// condition the query has of its own; with one, they join it with AND.
TF_FiltroGlobal2::Filter TF_FiltroGlobal2::filterOf(const QStringList& sql) {
    Filter filter;
    // AND or WHERE is chosen by whether the text still has a condition after
    // SqlText::withoutCondition. Trace: rows NOME IGUAL X and OU CIDADE IGUAL Y on a text with
    // none give WHERE (, the NOME line with no connector, the CIDADE line with OR, then ).
    const bool ownCondition = SqlText::hasCondition(SqlText::withoutCondition(sql));
    QStringList condition{ownCondition ? QStringLiteral("AND (") : QStringLiteral("WHERE (")};
    const std::vector<Criterio> criteria = criteriaOf(Q_Criterio);
    for (const Criterio& criterio : criteria) {
        try {
            // A size of 1 means only the opening line is there, so the first row that writes gets
            // no connector, even when rows before it failed.
            condition << criterionLine(*table_, criterio, condition.size() == 1);
        } catch (const SqlText::InvalidValue&) {
            // A row that fails is left out of the condition but marks the filter, so proved
            // refuses the whole filter.
            filter.writable = false;
        } catch (const InvalidDate&) {
            // A bad date shows the format message and then throws db::Abort, which ends Filtro
            // with OK false and the query untouched.
            ui::dialogs().messageDlg(translated("Data Inválida!") + QStringLiteral("\n\r") +
                                         translated("Formato válido : DD/MM/AAAA"),
                                     ui::DialogType::Error, ui::Button::Ok);
            throw db::Abort();
        }
    }
    condition << QStringLiteral(")");
    const bool empty = criteria.empty();
    // With no rows, OK gives the text from SqlText::withoutCondition; the proof still adds 1 = 0,
    // so the plain text is tested too.
    filter.sql = empty ? SqlText::withoutCondition(sql) : SqlText::withCondition(sql, condition);
    const QString never = QStringLiteral("1 = 0");
    // The << on condition runs after filter.sql was built, so only the proof carries the AND 1 = 0
    // line.
    filter.proof = SqlText::withCondition(
        sql, empty
                 ? QStringList{(ownCondition ? QStringLiteral("AND ") : QStringLiteral("WHERE ")) +
                               never}
                 : condition << QStringLiteral("AND ") + never);
    return filter;
}

bool TF_FiltroGlobal2::proved(const Filter& filter) {
    // An unwritable filter is refused without running any query.
    if (filter.writable && TestaCriterio(filter.proof))
        return true;
    ui::dialogs().messageDlg(translated("Erro no Critério de Seleção!"), ui::DialogType::Error,
                             ui::Button::Ok);
    return false;
}

bool TF_FiltroGlobal2::TestaCriterio(const QStringList& sql) {
    // QryTeste gets the captured parameter values, since the proof text holds the list query's
    // parameters. Only db::Error counts as a failure, and the query is closed either way.
    QryTeste.setSql(sql);
    restoreParameters(QryTeste);
    bool opens = true;
    try {
        QryTeste.open();
    } catch (const db::Error&) {
        opens = false;
    }
    QryTeste.close();
    return opens;
}

void TF_FiltroGlobal2::B_OK1Click() {
    accept();
}

void TF_FiltroGlobal2::B_Cancela1Click() {
    reject();
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::DataSet& dataSet) {
    // New rows start as E, IGUAL, on the first column of the list query.
    dataSet.fieldByName(QStringLiteral("CONECTOR")).setAsString(QStringLiteral("E"));
    dataSet.fieldByName(QStringLiteral("OPERADOR")).setAsString(QStringLiteral("IGUAL"));
    dataSet.fieldByName(QStringLiteral("CAMPO")).setAsString(CampoDefault);
}

void TF_FiltroGlobal2::DBComboBox2Change() {
    // Changing the operator while only browsing modifies nothing.
    if (!DS_Criterio->editing())
        return;
    // Example: going from ENTRE to IGUAL clears VALOR2 and keeps VALOR1; choosing NULO clears
    // both.
    const QString word = Q_Criterio.fieldByName(QStringLiteral("OPERADOR")).asString();
    if (word == kNulo)
        Q_Criterio.fieldByName(QStringLiteral("VALOR1")).clear();
    if (word != kEntre)
        Q_Criterio.fieldByName(QStringLiteral("VALOR2")).clear();
}

namespace {

void takeInput(QLineEdit* edit, bool takes) {
    edit->setReadOnly(!takes);
    edit->setCursor(takes ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

QString operatorOf(db::DataSet& criteria) {
    // With the criteria closed, the operator reads as empty: DBEdit1 then takes input, and DBEdit2
    // does not.
    return criteria.active() ? criteria.fieldByName(QStringLiteral("OPERADOR")).asString()
                             : QString();
}

}  // namespace

void TF_FiltroGlobal2::DBEdit1Click() {
    takeInput(ui_->DBEdit1, operatorOf(Q_Criterio) != kNulo);
}

void TF_FiltroGlobal2::DBEdit2Click() {
    takeInput(ui_->DBEdit2, operatorOf(Q_Criterio) == kEntre);
}

QString TF_FiltroGlobal2::savedFilterName() const {
    // The combo box's typed text, trimmed, names the saved filter.
    return ui_->CB_FiltroSalvo->currentText().trimmed();
}

void TF_FiltroGlobal2::showSavedFilters() {
    // clear also wipes the editable text, so it is kept and put back after the names are reloaded.
    const QString chosen = ui_->CB_FiltroSalvo->currentText();
    ui_->CB_FiltroSalvo->clear();
    ui_->CB_FiltroSalvo->addItems(FiltrosSalvos(janela()).nomes());
    ui_->CB_FiltroSalvo->setEditText(chosen);
}

QString TF_FiltroGlobal2::janela() const {
    // Saved filters are kept per owning window, under the list window's objectName, which
    // TF_EntryGrid5 sets from its formName; without a parent, the dialog's own name is used.
    return parentWidget() ? parentWidget()->objectName() : objectName();
}

void TF_FiltroGlobal2::B_SalvaFiltroClick() {
    const QString name = savedFilterName();
    // A nameless save is refused with a warning.
    if (name.isEmpty()) {
        ui::dialogs().warningBox(translated("Informe o nome do filtro."));
        return;
    }
    Q_Criterio.first();
    // table_ is null until Filtro has run; criteria that fail the same proof as OK are never
    // saved.
    if (!table_ || !proved(filterOf(table_->sql())))
        return;
    FiltrosSalvos(janela()).salva(name, Q_Criterio);
    showSavedFilters();
}

void TF_FiltroGlobal2::CB_FiltroSalvoActivated() {
    FiltrosSalvos(janela()).carrega(savedFilterName(), Q_Criterio);
}

void TF_FiltroGlobal2::B_ExcluiFiltroClick() {
    const QString name = savedFilterName();
    // Only a name that exactly matches a listed filter is deleted; anything else does nothing.
    if (ui_->CB_FiltroSalvo->findText(name) < 0)
        return;
    const QString question = translated("Exclui o filtro salvo \"%1\"?").arg(name);
    if (ui::dialogs().messageDlg(question, ui::DialogType::Confirmation,
                                 ui::Button::Yes | ui::Button::No) != ui::Answer::Yes)
        return;
    FiltrosSalvos(janela()).exclui(name);
    // The edit text is cleared first, so showSavedFilters does not put the deleted name back.
    ui_->CB_FiltroSalvo->setEditText(QString());
    showSavedFilters();
}
