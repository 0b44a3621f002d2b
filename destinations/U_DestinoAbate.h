#pragma once

#include <QPointer>
#include <memory>

#include "framework/C_EntryGrid5.h"

class DestinoAbateProcedencias;
class QButtonGroup;
class TF_DestinoAbateDetalhe;

namespace Ui {
class F_DestinoAbate;
}

// The register of slaughter destinations and origins: a list window over
// VELTA_PEC.DESTINO_ABATE whose rows are chosen by type (destinations, origins or both) and
// state (active or inactive). A title click orders the list; the order stays in force when
// the filter changes, since only the query's parameters do.
class TF_DestinoAbate : public TF_EntryGrid5 {
    Q_OBJECT

public:
    explicit TF_DestinoAbate(QWidget* parent = nullptr);
    ~TF_DestinoAbate() override;

    // Creates the register's destination editor, which lives as long as this window.
    void FormCreate() override;
    // The framework's step, then the editor is released.
    void FormDestroy() override;
    // The framework's show, then the list of the selected filter.
    void FormShow() override;
    virtual void rdgSituacaoClick();
    virtual void grbTipoClick();
    // A new record's key from the register's sequence (a cancelled insert uses it up too),
    // then its defaults.
    virtual void MainTableAfterInsert(db::DataSet& dataSet);
    // The framework's handler, then the display formats of the pH and weight columns.
    void MainTableAfterOpen(db::DataSet& dataSet) override;
    // Changes the current record when B_Altera may.
    virtual void DBGrid1DblClick();
    // The record commands run the destination editor on MainTable: a new record; a change,
    // after which the list is read again; a delete after the question.
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;

    // The save rules (U_DestinoAbateRegras.cpp).
    // Checks the record before it is posted, in a fixed order, completing or clearing the
    // columns that depend on others; a refused rule shows its message and aborts the post.
    virtual void MainTableBeforePost(db::DataSet& dataSet);
    // The framework's handler, then the record's writes as one unit: the cached change, the
    // accepted origins of a destination and the control-point codes of a new origin.
    void MainTableAfterPost(db::DataSet& dataSet) override;
    // The accepted origins of a destination go with it, in the delete's transaction.
    virtual void MainTableBeforeDelete(db::DataSet& dataSet);
    // Stores the editor's origin list for the current record, when it is a destination.
    void gravarProcedenciasDestinoAbate();
    // Gives the record idDestinoAbate, when it is an origin without them, the codes NR, SB and
    // SB-EX of control point 1.
    void gerarSiglasPontoRastreabilidade(double idDestinoAbate);
    // True for a list of Chile categories: letters of V, C, U, O, N at odd positions, ";" at
    // even ones. Shows one warning for each wrong character.
    static bool validaColunaClassificacaoChile(const QString& pString);
    // The editor's lists of origins and countries; null while there is no editor.
    DestinoAbateProcedencias* procedencias() const;
    // Lists DBGrid1 through the framework's print command.
    void B_PrintClick() override;

    ui::DbGrid* DBGrid1() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // Reads the list again with the selected type and state; the inactivation columns show
    // only for inactive records.
    void applyFilter();
    // Binds the selected type and state to the list and sizes the description column.
    void bindFilter();
    void showColumns();
    void showInactivationColumns();

    std::unique_ptr<Ui::F_DestinoAbate> ui_;
    QButtonGroup* grbTipoItems_;
    QButtonGroup* rdgSituacaoItems_;
    std::unique_ptr<TF_DestinoAbateDetalhe> detalhe_;
};

// The newest destination list window, by which the register's other windows reach the list;
// null once that window is gone.
extern QPointer<TF_DestinoAbate> F_DestinoAbate;
