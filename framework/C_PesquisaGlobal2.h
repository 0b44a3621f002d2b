#pragma once

#include <memory>

#include "PesquisaBase.h"

class QPushButton;

namespace Ui {
class F_PesquisaGlobal2;
}

// The older lookup dialog, with the contract of TF_PesquisaGlobal5 and these differences:
// no first order, "Contendo" first among the operators, the search button B_Pesquisa on the
// search panel and always enabled, a ROWID column shown like any other, and a search that
// finds a single row leaves it for the user to accept.
class TF_PesquisaGlobal2 : public TF_PesquisaBase {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal2() override;

    // As TF_PesquisaGlobal5::Open, without an order.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style);

    // The keyboard in the search text when it can take it.
    void FormShow() override;
    virtual void B_PesquisaClick();
    // Enter closes with OK.
    virtual void DBGrid1KeyDown(int& key);

    ui::DbGrid* DBGrid1() { return built(grid_); }
    QPushButton* B_Pesquisa();

protected:
    void buildForm() override;
    void Pesquisar() override { B_PesquisaClick(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSearchPanel(pgStyle Style, int DefaultField, int DefaultOperator);

    std::unique_ptr<Ui::F_PesquisaGlobal2> ui_;
};

// The module's lookup dialog of this kind, made at start-up and freed at LibExit; null
// outside that time.
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
