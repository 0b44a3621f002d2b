/*
 * Builds the older lookup dialog on TF_PesquisaBase. buildForm wires the grid, its search panel
 * and the B_Pesquisa button. Open wraps the caller's SELECT in an outer query that carries the
 * WHERE and ORDER BY markers, then hands it to showRows. Key presses on the grid pass through
 * eventFilter to DBGrid1KeyDown, which turns Enter into OK.
 */
#include "C_PesquisaGlobal2.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "SqlText.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Guard.h"
#include "ui_F_PesquisaGlobal2.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : TF_PesquisaBase("F_PesquisaGlobal2", parent, false, "&Pesquisar"),
      ui_(std::make_unique<Ui::F_PesquisaGlobal2>()) {
    resize(705, 440);
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() = default;

void TF_PesquisaGlobal2::buildForm() {
    setupForm(*ui_);
    bindForm(ui_->DBGrid1, ui_->Panel1);
    ui::connectGuarded(ui_->DBGrid1, &ui::DbGrid::titleClicked, this,
                       [this](int column) { DBGrid1TitleClick(column); });
    ui::connectGuarded(ui_->B_Pesquisa, &QPushButton::clicked, this, [this] { B_PesquisaClick(); });
    ui_->DBGrid1->installEventFilter(this);
}

QPushButton* TF_PesquisaGlobal2::B_Pesquisa() {
    return built(ui_->B_Pesquisa);
}

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style) {
    // The caller's SQL becomes a subquery, so the search condition and a title-click order go in
    // at the markers whatever clauses SQL itself has.
    const QStringList sql{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"),
                          SqlText::kClausulaWhere, SqlText::kClausulaOrderBy};
    return showRows(sql, ResultField,
                    [&] { showSearchPanel(Style, DefaultField, DefaultOperator); });
}

void TF_PesquisaGlobal2::showSearchPanel(pgStyle Style, int DefaultField, int DefaultOperator) {
    // Any style but pgWordSearch hides the panel and disables the Pesquisar1 command.
    const bool search = Style == pgWordSearch;
    Panel1_->setVisible(search);
    Pesquisar1()->setEnabled(search);
    if (search)
        fillSearchLists(DefaultField, DefaultOperator);
}

void TF_PesquisaGlobal2::FormShow() {
    // isVisibleTo judges visibility relative to this dialog, so a hidden search panel leaves the
    // focus where the grid layer put it.
    if (Word_Search_->isVisibleTo(this) && Word_Search_->isEnabled())
        Word_Search_->setFocus();
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    searchRows(false);
}

void TF_PesquisaGlobal2::DBGrid1KeyDown(int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    key = 0;
    B_OKClick();
}

bool TF_PesquisaGlobal2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        // The key is copied into an int so that the handler can zero it.
        int key = static_cast<QKeyEvent*>(event)->key();
        ui::Guard::run(grid_, [&] { DBGrid1KeyDown(key); });
        // True only when the handler zeroed the key: that stops the event, so the grid never acts
        // on that Enter itself.
        return key == 0;
    }
    return TF_PesquisaBase::eventFilter(watched, event);
}
