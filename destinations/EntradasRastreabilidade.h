#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "EntradaCodigo.h"

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace db {
class DataSet;
}
namespace ui {
class DataSource;
}

// The inputs of the destination editor's "Rastreabilidade Desossa" tab that refer to other
// registers or need a conversion: the chronology disqualification reason, the blocked
// production's responsible sector, block reason and observation, and the lot stop time. Each
// code input searches its register with the lookup dialog and checks what is typed when it is
// left, filling the description and key of the record or clearing them and refusing. They
// write the record's buffer only; the record's save stores it.
//
// The controls are found in the editor's window by their names; the record is the data
// source's current row.
class TEntradasRastreabilidade : public QObject {
    Q_OBJECT

public:
    TEntradasRastreabilidade(QWidget* window, ui::DataSource* source);
    ~TEntradasRastreabilidade() override;

    // Chronology reason: a SIGLA of the active reasons seen by the chronology.
    void btnMotivoClick();
    void edtMotivoCronologiaExit();
    // Responsible sector and block reason: searched only while blocked production is on.
    void btnSetorResponsavelClick();
    void edtSetorResponsavelExit();
    void btnMotivoBloqueioClick();
    void edtMotivoBloqueioExit();

    // Runs HabilitarProducaoBloqueada with the check box's state.
    void ckbGerarProducaoBloqueadaClick();
    // While the window is shown and the record edited: makes the sector, the block reason and
    // the observation usable, or read-only and empty.
    void HabilitarProducaoBloqueada(bool Habilitar);

    // The stop time HH:MM; a blank position reads as 0. Refuses (its message, then the
    // silent abort) an hour over 23 or a minute over 59.
    void edtTempoParadaPropertiesValidate();
    // Validates, writes the time back with zeros for blanks and stores it as a fraction of a
    // day in TEMPO_PARADA_LOTE when that changes it.
    void edtTempoParadaExit();

    // The leave step of the control, when it is one of these inputs (a save runs the one of
    // the focused control before it posts); throws its refusal.
    void leaveStep(QWidget* control);

private:
    db::DataSet& record() const;
    // The field's value in the record, written only when it differs.
    void write(const QString& field, const QVariant& value);
    QString trimmedText(const QString& field) const;
    // A lookup of the register; a chosen code goes to codeField and the input's check runs.
    void search(const QString& sql, const QString& codeField, TEntradaCodigo& input);
    // A sector or block reason by its code: fills description and key, or clears them and
    // refuses with the message; the code stays.
    void checkKeyedCode(const QStringList& sql, const QString& param, const QString& codeField,
                        const QString& descriptionField, const QString& keyField,
                        const QString& message);
    void setUsable(QWidget* control, bool usable);
    QString typedStopTime() const;

    QWidget* window_;
    ui::DataSource* source_;
    QCheckBox* ckbGerarProducaoBloqueada_;
    QAbstractButton* btnSetorResponsavel_;
    QAbstractButton* btnMotivoBloqueio_;
    QLineEdit* edtTempoParada_;
    std::vector<TEntradaCodigo*> inputs_;
    TEntradaCodigo* motivoCronologia_;
    TEntradaCodigo* setorResponsavel_;
    TEntradaCodigo* motivoBloqueio_;
    TEntradaCodigo* tempoParada_;
    // The stop time's text with its blank positions ("_"), from the user's last change.
    QString typedStopTime_;
};
