/*
 * Handles the traceability inputs of the destination editor: three code inputs and the stop time,
 * each a TEntradaCodigo whose search and leave handlers are methods here. Controls are found by
 * object name in the window at construction, and a missing one throws std::logic_error. Handlers
 * change the record of source_ only through write, which puts the record in edit just when a value
 * really changes. A refusal shows its message and throws db::Abort, which the input turns into a
 * return of the keyboard. The blocked-production check box locks or frees the block controls, and
 * leaveStep lets a caller run the check of the input that owns a given control.
 */
#include "EntradasRastreabilidade.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/C_PesquisaGlobal5.h"
#include "host/RegionalSettings.h"
#include "host/U_Rotinas.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace {

// The lookup queries alias their columns to the titles the search dialog shows.
const QString motivoCronologiaSql = QStringLiteral(
    "SELECT sigla \"Sigla\", descricao \"Descrição\" FROM VELTA_PEC.MOTIVO_DESCLASSIFICACAO "
    "WHERE ativo = 1 AND visib_cronologia = 1");
const QString setorSql = QStringLiteral(
    "SELECT codigo_setor \"Código\", descricao \"Descrição\" FROM VELTA_PCP.SETOR_INDUSTRIA "
    "WHERE ativo = 1 ORDER BY descricao");
const QString motivoBloqueioSql = QStringLiteral(
    "SELECT CODIGO_MOTIVO_BLOQUEIO \"Código\", DESCRICAO \"Descrição\" "
    "FROM VELTA_PCP.MOTIVO_BLOQUEIO WHERE TIPO = 'B' AND ATIVO = 1 ORDER BY DESCRICAO");

const QString horaInvalida = QStringLiteral("Atenção! Hora Inválida. Por favor verifique.");

template <typename Widget>
Widget* windowControl(QWidget* window, const char* name) {
    // findChild searches every descendant of the window by object name.
    auto* control = window->findChild<Widget*>(QLatin1String(name));
    if (!control)
        throw std::logic_error(std::string("The destination editor has no control ") + name);
    return control;
}

TF_PesquisaGlobal5& lookup() {
    // F_PesquisaGlobal5 must be created before any search runs.
    if (!F_PesquisaGlobal5)
        throw std::logic_error("The module's lookup dialog does not exist");
    return *F_PesquisaGlobal5;
}

void refuse(const QString& message) {
    // Never returns: the warning is shown and the abort unwinds the handler.
    ui::dialogs().messageDlg(message, ui::DialogType::Warning, ui::Button::Ok);
    throw db::Abort();
}

// Nothing typed in any position of the stop time.
bool isBlank(const QString& time) {
    // Example: "__:__" has no digit and is blank; "1_:__" is not.
    return std::none_of(time.begin(), time.end(), [](QChar each) { return each.isDigit(); });
}

}  // namespace

TEntradasRastreabilidade::TEntradasRastreabilidade(QWidget* window, ui::DataSource* source)
    : QObject(window),
      window_(window),
      source_(source),
      ckbGerarProducaoBloqueada_(windowControl<QCheckBox>(window, "ckbGerarProducaoBloqueada")),
      btnSetorResponsavel_(windowControl<QAbstractButton>(window, "btnSetorResponsavel")),
      btnMotivoBloqueio_(windowControl<QAbstractButton>(window, "btnMotivoBloqueio")),
      edtTempoParada_(windowControl<QLineEdit>(window, "edtTempoParada")) {
    // Each input takes its edit as parent, so it is destroyed with that edit.
    motivoCronologia_ = new TEntradaCodigo(
        windowControl<QWidget>(window, "edtMotivoCronologia"),
        windowControl<QAbstractButton>(window, "btnMotivo"), [this] { btnMotivoClick(); },
        [this] { edtMotivoCronologiaExit(); });
    setorResponsavel_ = new TEntradaCodigo(
        windowControl<QWidget>(window, "edtSetorResponsavel"), btnSetorResponsavel_,
        [this] { btnSetorResponsavelClick(); }, [this] { edtSetorResponsavelExit(); });
    motivoBloqueio_ = new TEntradaCodigo(
        windowControl<QWidget>(window, "edtMotivoBloqueio"), btnMotivoBloqueio_,
        [this] { btnMotivoBloqueioClick(); }, [this] { edtMotivoBloqueioExit(); });
    // The stop time reads its blank positions from the edit, before the edit writes its text.
    tempoParada_ =
        new TEntradaCodigo(edtTempoParada_, nullptr, {}, [this] { edtTempoParadaExit(); });
    // The edit writes its text without its blank positions; the time keeps them as typed.
    connect(edtTempoParada_, &QLineEdit::textEdited, this,
            [this] { typedStopTime_ = edtTempoParada_->displayText(); });
    // The inputs that leaveStep checks, in this order.
    inputs_ = {motivoCronologia_, setorResponsavel_, motivoBloqueio_, tempoParada_};
    ui::connectGuarded(ckbGerarProducaoBloqueada_, &QCheckBox::toggled, this,
                       [this] { ckbGerarProducaoBloqueadaClick(); });
}

TEntradasRastreabilidade::~TEntradasRastreabilidade() = default;

db::DataSet& TEntradasRastreabilidade::record() const {
    // source_ must not be null; a source without a data set throws.
    db::DataSet* dataSet = source_->dataSet();
    if (!dataSet)
        throw std::logic_error("The destination editor shows no record");
    return *dataSet;
}

void TEntradasRastreabilidade::write(const QString& field, const QVariant& value) {
    db::Field& target = record().fieldByName(field);
    // An unchanged value, or null over null, writes nothing, so an exit check alone never puts the
    // record in edit.
    if (target.value() == value || (target.isNull() && value.isNull()))
        return;
    if (!source_->editing())
        record().edit();
    target.setValue(value);
}

QString TEntradasRastreabilidade::trimmedText(const QString& field) const {
    return record().fieldByName(field).asString().trimmed();
}

void TEntradasRastreabilidade::search(const QString& sql, const QString& codeField,
                                      TEntradaCodigo& input) {
    // The typed text is written first; when the dialog returns null, nothing was chosen and the
    // field keeps that text.
    input.commitInput();
    const QVariant chosen = lookup().Open(sql, 1, 2, 3, pgWordSearch, QString());
    if (chosen.isNull())
        return;
    // The chosen code is then checked like a typed one, with its description and key filled or
    // refused.
    write(codeField, chosen);
    input.leaveStep();
}

void TEntradasRastreabilidade::btnMotivoClick() {
    search(motivoCronologiaSql, QStringLiteral("MOTIVO_DESCLASS_CRONOLOGIA"), *motivoCronologia_);
}

void TEntradasRastreabilidade::edtMotivoCronologiaExit() {
    const QString sigla = trimmedText(QStringLiteral("MOTIVO_DESCLASS_CRONOLOGIA"));
    // An empty code clears only the description.
    if (sigla.isEmpty()) {
        write(QStringLiteral("DESCRICAO_MOTIVO"), QVariant());
        return;
    }
    // The code is matched as text, among active reasons visible in the chronology.
    const QVariant descricao = BuscaCampo(
        QStringLiteral("velta_pec.motivo_desclassificacao"), QStringLiteral("descricao"),
        QStringLiteral("sigla"), QStringLiteral("ativo = 1 and visib_cronologia = 1 "), sigla);
    // An unknown code clears both the code and its description before the refusal.
    if (descricao.isNull()) {
        write(QStringLiteral("DESCRICAO_MOTIVO"), QVariant());
        write(QStringLiteral("MOTIVO_DESCLASS_CRONOLOGIA"), QVariant());
        refuse(QStringLiteral("Motivo desclassificação inválido ou não esta ativo no Sistema!"));
    }
    write(QStringLiteral("DESCRICAO_MOTIVO"), descricao);
}

void TEntradasRastreabilidade::btnSetorResponsavelClick() {
    // F3 also routes here, so a disabled button blocks F3 as well.
    if (btnSetorResponsavel_->isEnabled())
        search(setorSql, QStringLiteral("CODIGO_SETOR_INDUSTRIA"), *setorResponsavel_);
}

void TEntradasRastreabilidade::edtSetorResponsavelExit() {
    checkKeyedCode(
        {QStringLiteral("SELECT SI.ID_SETOR_INDUSTRIA, "), QStringLiteral("       SI.DESCRICAO "),
         QStringLiteral("  FROM VELTA_PCP.SETOR_INDUSTRIA SI "),
         QStringLiteral(" WHERE SI.CODIGO_SETOR = :CODIGO_SETOR "),
         QStringLiteral("   AND SI.ATIVO = 1 ")},
        QStringLiteral("CODIGO_SETOR"), QStringLiteral("CODIGO_SETOR_INDUSTRIA"),
        QStringLiteral("DESCRICAO_SETOR_INDUSTRIA"), QStringLiteral("ID_SETOR_INDUSTRIA"),
        QStringLiteral("Setor Responsável inválido ou não esta ativo no Sistema!"));
}

void TEntradasRastreabilidade::btnMotivoBloqueioClick() {
    if (btnMotivoBloqueio_->isEnabled())
        search(motivoBloqueioSql, QStringLiteral("CODIGO_MOTIVO_BLOQUEIO"), *motivoBloqueio_);
}

void TEntradasRastreabilidade::edtMotivoBloqueioExit() {
    checkKeyedCode(
        {QStringLiteral("SELECT MB.ID_MOTIVO_BLOQUEIO, "), QStringLiteral("       MB.DESCRICAO "),
         QStringLiteral("  FROM VELTA_PCP.MOTIVO_BLOQUEIO MB "),
         QStringLiteral(" WHERE MB.TIPO = 'B' "), QStringLiteral("   AND MB.ATIVO = 1 "),
         QStringLiteral("   AND MB.CODIGO_MOTIVO_BLOQUEIO  = :CODIGO_MOTIVO_BLOQUEIO ")},
        QStringLiteral("CODIGO_MOTIVO_BLOQUEIO"), QStringLiteral("CODIGO_MOTIVO_BLOQUEIO"),
        QStringLiteral("DESCRICAO_MOTIVO_BLOQUEIO"), QStringLiteral("ID_MOTIVO_BLOQUEIO"),
        QStringLiteral("Motivo Bloqueio inválido ou não esta ativo no Sistema!"));
}

// The code is bound as a number; one that does not read as a number matches no row.
void TEntradasRastreabilidade::checkKeyedCode(const QStringList& sql, const QString& param,
                                              const QString& codeField,
                                              const QString& descriptionField,
                                              const QString& keyField, const QString& message) {
    const QString code = trimmedText(codeField);
    if (code.isEmpty()) {
        write(descriptionField, QVariant());
        write(keyField, QVariant());
        return;
    }
    bool number = false;
    // The C locale reads '.' as the decimal point whatever the user's settings, e.g. "12" gives
    // 12, while "A1" fails.
    const double value = QLocale::c().toDouble(code, &number);
    db::Statement query;
    if (number) {
        query.setSql(sql);
        query.param(param).setAsFloat(value);
        query.open();
    }
    // A code that is not a number is refused like an unknown one, with the description and the key
    // cleared first.
    if (!number || query.eof()) {
        write(descriptionField, QVariant());
        write(keyField, QVariant());
        refuse(message);
    }
    // The description is read by name and the key from the first column, which in both callers'
    // queries is the ID.
    write(descriptionField, query.fieldByName(QStringLiteral("DESCRICAO")).value());
    write(keyField, query.field(0).value());
}

void TEntradasRastreabilidade::ckbGerarProducaoBloqueadaClick() {
    HabilitarProducaoBloqueada(ckbGerarProducaoBloqueada_->isChecked());
}

void TEntradasRastreabilidade::HabilitarProducaoBloqueada(bool Habilitar) {
    // Outside edit, or with the window hidden, a toggle changes nothing, so loading a record never
    // clears its block fields.
    if (!window_->isVisible() || !source_->editing())
        return;
    setUsable(setorResponsavel_->edit(), Habilitar);
    setUsable(motivoBloqueio_->edit(), Habilitar);
    setUsable(windowControl<QWidget>(window_, "edtObservacaoBloqueio"), Habilitar);
    btnSetorResponsavel_->setEnabled(Habilitar);
    btnMotivoBloqueio_->setEnabled(Habilitar);
    // Ticking only frees the controls; unticking also clears the five block fields.
    if (Habilitar)
        return;
    for (const char* field :
         {"CODIGO_SETOR_INDUSTRIA", "DESCRICAO_SETOR_INDUSTRIA", "CODIGO_MOTIVO_BLOQUEIO",
          "DESCRICAO_MOTIVO_BLOQUEIO", "OBSERVACAO_BLOQUEIO"})
        write(QLatin1String(field), QVariant());
}

// Writable on the window colour, or read-only on the button face.
void TEntradasRastreabilidade::setUsable(QWidget* control, bool usable) {
    // Other control types keep their editability and change only colour.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setReadOnly(!usable);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->setReadOnly(!usable);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base,
                     QApplication::palette().color(usable ? QPalette::Base : QPalette::Button));
    control->setPalette(palette);
}

// The stop time as the user last typed it, or as the edit shows it.
QString TEntradasRastreabilidade::typedStopTime() const {
    // A null copy, the state after each exit, means nothing typed since, so the edit's own text is
    // used.
    return typedStopTime_.isNull() ? edtTempoParada_->displayText() : typedStopTime_;
}

void TEntradasRastreabilidade::edtTempoParadaPropertiesValidate() {
    // A blank time is always valid.
    if (isBlank(typedStopTime()))
        return;
    // Blanks count as zeros; characters 0 to 1 are the hour and 3 to 4 the minute. Example:
    // "1_:3_" reads as "10:30" and passes, while "25:00" fails because 25 is above 23.
    const QString time = QString(typedStopTime()).replace(u'_', u'0');
    const std::optional<double> hour = RegionalSettings::readNumber(time.mid(0, 2));
    const std::optional<double> minute = RegionalSettings::readNumber(time.mid(3, 2));
    // A part that does not read as a number also fails.
    if (!hour || !minute || *hour > 23 || *minute > 59) {
        ui::dialogs().messageDlg(horaInvalida, ui::DialogType::Error, ui::Button::Ok);
        throw db::Abort();
    }
}

// A blank input over a record without a stop time leaves it without one.
void TEntradasRastreabilidade::edtTempoParadaExit() {
    // An invalid time aborts before anything is written.
    edtTempoParadaPropertiesValidate();
    const bool blank = isBlank(typedStopTime());
    const QString time = QString(typedStopTime()).replace(u'_', u'0');
    // Cleared so the next read falls back to the edit's text.
    typedStopTime_ = QString();
    // The edit is rewritten with the zero-filled time and committed, so "1_:3_" is stored and
    // shown as "10:30".
    if (!blank && edtTempoParada_->displayText() != time) {
        edtTempoParada_->setText(time);
        tempoParada_->commitInput();
    }
    const double fraction = blank ? 0 : HoraParaFracaoDia(time);
    const db::Field& stored = record().fieldByName(QStringLiteral("TEMPO_PARADA_LOTE"));
    // Nothing is written when the record has no stop time and the input is blank, or when the
    // stored value is within 1e-9 of the new one. Example: a stored value with a blank input gives
    // fraction 0, which differs from it, so 0 is written.
    if (stored.isNull() ? blank : std::abs(stored.asFloat() - fraction) < 1e-9)
        return;
    write(QStringLiteral("TEMPO_PARADA_LOTE"), fraction);
}

void TEntradasRastreabilidade::leaveStep(QWidget* control) {
    // A control owned by no input checks nothing; a refusal reaches the caller.
    for (TEntradaCodigo* input : inputs_)
        if (input->edit() == control)
            input->leaveStep();
}
