#pragma once

#include <memory>

#include "C_Form5.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

class QToolButton;

namespace Ui {
class F_ProcessarContabilizacaoInconsistencia;
}
namespace ui {
class DataSource;
}

// The accounting inconsistencies that the database recorded, listed for the user when an
// operation failed in the online accounting. The error window opens it; its print command
// prints them.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT

public:
    // Opens Q_Inconsistencia.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Takes the current company's name and the period (the server's date) for the report.
    void FormCreate() override;
    // Prints the report straight to the printer the user picks, without a preview.
    virtual void B_ImprimeClick();
    // Puts the company and the period into the report's header.
    virtual void RelatorioBeforePrint();

    const QString& sEmpresaContabil() const { return sEmpresaContabil_; }
    const QString& sPeriodoContabil() const { return sPeriodoContabil_; }
    QToolButton* B_Imprime() const { return B_Imprime_; }

    db::Query Q_Inconsistencia;
    ui::DataSource* DS_Inconsistencia;
    // The printed list, over the rows of DS_Inconsistencia.
    report::Report Relatorio;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showColumns();
    void showRowCount();
    void placeFooter();
    void designReport();

    std::unique_ptr<Ui::F_ProcessarContabilizacaoInconsistencia> ui_;
    QToolButton* B_Imprime_;
    QString sEmpresaContabil_;
    QString sPeriodoContabil_;
};
