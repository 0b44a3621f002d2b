#pragma once

#include <memory>

#include "C_Form5.h"
#include "platform/db/Query.h"

namespace Ui {
class F_ProcessarContabilizacaoInconsistencia;
}
namespace ui {
class DataSource;
}

// The accounting inconsistencies that the database recorded, listed for the user when an
// operation failed in the online accounting. The error window opens it.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT

public:
    // Opens Q_Inconsistencia.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Takes the current company's name and the period (the server's date) for the report.
    void FormCreate() override;

    const QString& sEmpresaContabil() const { return sEmpresaContabil_; }
    const QString& sPeriodoContabil() const { return sPeriodoContabil_; }

    db::Query Q_Inconsistencia;
    ui::DataSource* DS_Inconsistencia;

protected:
    void changeEvent(QEvent* event) override;

private:
    void showColumns();
    void showRowCount();
    void placeFooter();

    std::unique_ptr<Ui::F_ProcessarContabilizacaoInconsistencia> ui_;
    QString sEmpresaContabil_;
    QString sPeriodoContabil_;
};
