/*
 * Small database queries and widget helpers that every window shares. Each query function builds
 * its own db::Statement, binds any key as a parameter, opens it and reads the first row or a
 * single value; none of them keeps state between calls. BuscaCampo and BuscaRegistro share the SQL
 * that lookupSql builds, and they differ in how they bind the key. ProximoValorSequencia wraps its
 * draw in a write transaction. HabilitaControles walks a widget tree and uses a handful of
 * classifier helpers to decide, for each child, whether to make it read-only, disable it or leave
 * it as it is.
 */
#include "U_Rotinas.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "RegionalSettings.h"
#include "StoredRoutines.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/db/Value.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbRadioGroup.h"

// Every value is kept as a text parameter, whatever the column's type. Names are not checked, so a
// second parameter with the same name is simply appended.
void ParamList::add(const QString& name, const QString& value) {
    db::Param param(name);
    param.setAsString(value);
    params_.push_back(param);
}

// A linear scan that returns the first match. When two columns share a name, only the earlier one
// can be reached by name.
const db::Param& ParamList::byName(const QString& name) const {
    for (const db::Param& param : params_)
        if (param.name().compare(name, Qt::CaseInsensitive) == 0)
            return param;
    throw db::Error(QStringLiteral("Parameter '%1' not found").arg(name));
}

// Codes of 0 or less never reach the database. A positive code with no matching row gives an empty
// string instead of an error.
QString NomeRazaoEmpresa(double codigoEmpresa) {
    if (codigoEmpresa <= 0)
        return QStringLiteral("<Todas>");
    db::Statement query;
    query.setSql(
        {QStringLiteral("select RAZAO_SOCIAL NOME from VELTA_FIS.EMPRESA WHERE "
                        "Codigo_Empresa=:empresa")});
    query.param(QStringLiteral("empresa")).setAsFloat(codigoEmpresa);
    query.open();
    if (query.eof())
        return QString();
    return query.fieldByName(QStringLiteral("NOME")).asString().toUpper();
}

// The company key is not bound. The SQL calls the package function inline, so the session's
// current company decides which row comes back.
QImage LogotipoEmpresa() {
    try {
        db::Statement query;
        query.setSql({QStringLiteral("SELECT LOGOTIPO FROM VELTA_FIS.EMPRESA"),
                      QStringLiteral(" WHERE CODIGO_EMPRESA = ") + StoredRoutines::getEmpresa});
        query.open();
        if (query.eof())
            return QImage();
        const db::FieldValue logo = query.fieldByName(QStringLiteral("LOGOTIPO"));
        if (logo.isNull())
            return QImage();
        // Bytes that QImage cannot decode also give a null image, so the caller gets the same
        // result as when there is no logo.
        return QImage::fromData(logo.value().toByteArray());
    } catch (const std::exception&) {
        return QImage();
    }
}

// The column is aliased as the quoted name "USER", so fieldByName can find it by that exact name.
QString UsuarioBanco() {
    db::Statement query;
    query.setSql({QStringLiteral("select user \"USER\" from dual")});
    query.open();
    return query.fieldByName(QStringLiteral("USER")).asString();
}

namespace {

// SELECT columns FROM table WHERE key = :1, with the extra condition on a second line.
QStringList lookupSql(const QString& tabela, const QString& campos, const QString& campoChave,
                      const QString& condicao) {
    // For example, table CLIENTE, columns NOME, key CODIGO and condition ATIVO='S' give "SELECT
    // NOME FROM CLIENTE WHERE CODIGO = :1" plus a second line "AND (ATIVO='S')". Table, column and
    // condition are spliced in as text; only the key is bound.
    QStringList lines{QStringLiteral("SELECT ") + campos + QStringLiteral(" FROM ") + tabela +
                      QStringLiteral(" WHERE ") + campoChave + QStringLiteral(" = :1")};
    if (!condicao.isEmpty())
        lines << QStringLiteral("AND (") + condicao + QStringLiteral(")");
    return lines;
}

// A key read from a float field is the whole number it holds, when it holds one: so it
// finds its code in a text column as Oracle's conversion would ('7' for 7.0).
QVariant keyValue(const QVariant& valorChave) {
    // Only doubles are touched. 7.0 becomes the integer 7, while 7.5 and any magnitude of 1e15 or
    // more stay as doubles, and integers and strings pass through unchanged.
    if (valorChave.typeId() != QMetaType::Double)
        return valorChave;
    const double number = valorChave.toDouble();
    const bool whole = std::trunc(number) == number && std::abs(number) < 1e15;
    return whole ? QVariant(qlonglong(number)) : valorChave;
}

}  // namespace

QVariant BuscaCampo(const QString& tabela, const QString& campo, const QString& campoChave,
                    const QString& condicao, const QVariant& valorChave) {
    db::Statement query;
    query.setSql(lookupSql(tabela, campo, campoChave, condicao));
    // The key always goes to the database as text via db::toText, whatever type the caller passed.
    query.param(QStringLiteral("1")).setAsString(db::toText(valorChave));
    query.open();
    if (query.eof())
        return QVariant();
    // Only the first column of the first matching row is returned, even when campo names several
    // columns.
    return query.value(0);
}

std::unique_ptr<ParamList> BuscaRegistro(const QString& tabela, const QString& campos,
                                         const QString& campoChave, const QString& condicao,
                                         const QVariant& valorChave) {
    db::Statement query;
    query.setSql(lookupSql(tabela, campos, campoChave, condicao));
    // Unlike BuscaCampo, the key keeps its type, except that a whole-number double is first turned
    // into an integer.
    query.param(QStringLiteral("1")).setValue(keyValue(valorChave));
    query.open();
    if (query.eof())
        return nullptr;
    auto row = std::make_unique<ParamList>();
    // Each column is copied as text, so the ParamList stays valid after the statement is freed.
    for (int column = 0; column < query.fieldCount(); ++column) {
        const db::FieldValue field = query.field(column);
        row->add(field.name(), field.asString());
    }
    return row;
}

QVariant EmpresaCorrente() {
    db::Statement query;
    // The package function is called inside a SELECT from dual, so the current company is read in
    // a single round trip.
    query.setSql({QStringLiteral("select VELTA.PKG_VELTA.Get_Empresa EMPRESA from dual")});
    query.open();
    return query.fieldByName(QStringLiteral("EMPRESA")).asInteger();
}

namespace {

double nextValue(const QString& name) {
    db::Statement query;
    // The sequence name is spliced into the SQL, so it must be a plain sequence name.
    query.setSql(
        {QStringLiteral("SELECT ") + name + QStringLiteral(".NEXTVAL SEQUENCIAL FROM DUAL")});
    query.open();
    return query.fieldByName(QStringLiteral("SEQUENCIAL")).asFloat();
}

}  // namespace

double ProximoValorSequencia(const QString& sequencia) {
    // Trimmed once, so the same name is used both for the query and for the error message.
    const QString name = sequencia.trimmed();
    try {
        // Drawing writes the sequence. A write transaction of its own (a savepoint in one that
        // is open) takes the write lock first, so that the draw waits for another writer where
        // a read that turns into a write could not.
        db::Transaction draw(db::Database::byAlias(QStringLiteral("Data_Base")));
        const double value = nextValue(name);
        // If nextValue or commit throws, the value is never returned, and the catch below turns
        // the error into the fixed message.
        draw.commit();
        return value;
    } catch (const std::exception&) {
        // Any std::exception, not only a missing sequence, comes out as the "não existe" error,
        // and the original message is lost.
        throw std::runtime_error(
            (QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!")).toStdString());
    }
}

QDateTime DataHoraServidor() {
    db::Statement query;
    // SYSDATE reads the database server's clock, not this computer's clock.
    query.setSql({QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL")});
    query.open();
    return query.fieldByName(QStringLiteral("Data")).asDateTime();
}

double LayoutExportacaoAtivo(double idLayoutExp) {
    db::Statement query;
    query.setSql({QStringLiteral(
        "SELECT ativo FROM velta_ven.layout_exp WHERE id_layout_exp = :id_layout_exp")});
    query.param(QStringLiteral("id_layout_exp")).setAsFloat(idLayoutExp);
    query.open();
    if (query.eof())
        return 0;
    return query.fieldByName(QStringLiteral("ativo")).asFloat();
}

QString LeParametrosSessao() {
    const QString prefix = QStringLiteral("*BDE*");
    db::Statement query;
    query.setSql({QStringLiteral("select * from ") + StoredRoutines::sessionTable +
                  QStringLiteral(" where name like '*BDE*%' order by n_value")});
    query.open();
    QString lines;
    for (; !query.eof(); query.next()) {
        // remove() strips every occurrence of the prefix. For example, a row named "*BDE*LANGUAGE"
        // with c_value "2" becomes the line "LANGUAGE=2\n".
        QString name = query.fieldByName(QStringLiteral("name")).asString();
        lines += name.remove(prefix) + QLatin1Char('=') +
                 query.fieldByName(QStringLiteral("c_value")).asString() + QLatin1Char('\n');
    }
    // The statement is reused for the delete only after every row has been read. An exception
    // while reading leaves the rows in the table.
    query.setSql({QStringLiteral("delete ") + StoredRoutines::sessionTable +
                  QStringLiteral(" where name like '*BDE*%'")});
    query.execute();
    return lines;
}

namespace {

// Blob fields are judged by the dataset's modified flag, not by their text. An edited field counts
// as changed when its text differs from the text it was read with. In an inserted record, any
// non-null field counts. A record in Browse state never shows a change.
bool fieldShowsChange(db::Field& field, db::DataSetState state) {
    if (field.isBlob())
        return field.modified();
    if (state == db::DataSetState::Edit)
        return db::toText(field.newValue()) != db::toText(field.oldValue());
    if (state == db::DataSetState::Insert)
        return !field.isNull();
    return false;
}

}  // namespace

bool RegistroAlterado(db::DataSet* query) {
    // recNo() below 0 means there is no current record, for example in an empty dataset.
    if (!query || !query->active() || query->recNo() < 0)
        return false;
    for (int index = 0; index < query->fieldCount(); ++index)
        if (fieldShowsChange(query->field(index), query->state()))
            return true;
    return false;
}

QVariant SeEntao(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso) {
    // QVariant::toBool decides the branch: 0, an empty string and the string "false" all pick
    // seFalso.
    return condicao.toBool() ? seVerdadeiro : seFalso;
}

double HoraParaFracaoDia(const QString& hora) {
    // Fixed positions: characters 0-1 are the hours and 3-4 the minutes. For example, "06:30"
    // gives 30/24/60 + 6/24, which is about 0.2708.
    const std::optional<double> hours = RegionalSettings::readNumber(hora.mid(0, 2));
    const std::optional<double> minutes = RegionalSettings::readNumber(hora.mid(3, 2));
    if (!hours || !minutes)
        return 0;
    return *minutes / 24 / 60 + *hours / 24;
}

namespace {

// Widgets whose inner widgets are parts of one input, not controls placed in them.
bool isCompositeInput(const QWidget* widget) {
    // QScrollArea is itself a QAbstractScrollArea, so it is ruled out first; the widgets placed in
    // it are real controls and must be visited.
    if (qobject_cast<const QScrollArea*>(widget))
        return false;
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QTabBar*>(widget);
}

bool holdsControls(const QWidget* widget) {
    // A composite input is never walked into. Its inner parts, such as a spin box's line edit, are
    // not treated as separate controls.
    return !isCompositeInput(widget) &&
           !widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty();
}

// A group of radio buttons: the data-aware one, or a group box holding radio buttons and
// nothing else.
bool isRadioGroup(const QWidget* widget) {
    if (qobject_cast<const ui::DbRadioGroup*>(widget))
        return true;
    if (!qobject_cast<const QGroupBox*>(widget))
        return false;
    const QList<QWidget*> inside =
        widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // An empty group box does not count as a radio group, and neither does one holding anything
    // other than radio buttons.
    return !inside.isEmpty() && std::all_of(inside.begin(), inside.end(), [](QWidget* child) {
        return qobject_cast<QRadioButton*>(child) != nullptr;
    });
}

// A plain edit box: a line edit that is neither data-aware nor masked.
bool isPlainEdit(const QWidget* widget) {
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    // A masked line edit fails this test and falls through to isOtherTextEdit, so it is disabled
    // rather than made read-only.
    return edit && edit->inputMask().isEmpty();
}

bool isOtherTextEdit(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget) ||
           qobject_cast<const QTextEdit*>(widget);
}

bool isSwitchedControl(const QWidget* widget) {
    return qobject_cast<const QPushButton*>(widget) || qobject_cast<const QToolButton*>(widget) ||
           qobject_cast<const QCheckBox*>(widget) || isRadioGroup(widget) ||
           qobject_cast<const QDateTimeEdit*>(widget) || qobject_cast<const QTableView*>(widget);
}

void applyKindRule(QWidget* control, bool habilita) {
    // Order matters: the data-aware edit is tested first, then the plain edit, and only then the
    // text edits and switched controls that get setEnabled.
    if (auto* dataEdit = qobject_cast<ui::DbEdit*>(control))
        dataEdit->setReadOnly(!habilita);
    else if (isPlainEdit(control))
        qobject_cast<QLineEdit*>(control)->setReadOnly(!habilita);
    else if (isOtherTextEdit(control) || isSwitchedControl(control))
        control->setEnabled(habilita);
}

}  // namespace

void HabilitaControles(QWidget* container, bool habilita) {
    // Only direct children are taken at each level, and recursion covers the deeper ones, so each
    // widget is visited once, through its own parent.
    for (QWidget* control :
         container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Child windows, such as dialogs parented here, are left alone along with their contents.
        if (control->isWindow())
            continue;
        // Nested containers are handled before the rule for the container itself. A group box of
        // radio buttons is walked into and then disabled as a radio group.
        if (holdsControls(control))
            HabilitaControles(control, habilita);
        applyKindRule(control, habilita);
    }
}
