/*
 * Builds the lookup dialog used for codes. Open wraps the caller's SELECT in an outer query with
 * the WHERE and ORDER BY markers, adds an ORDER BY on the quoted OrderField when one is given, and
 * shows the rows through showRows. The search panel appears only for pgWordSearch, and Tag records
 * which case applies so that FormShow can focus either the search text or the grid. After each
 * opening QueryAfterOpen hides ROWID columns in the grid, and showSearchPanel drops ROWID from the
 * list of columns to search.
 */
#include "C_PesquisaGlobal5.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QToolButton>

#include "SqlText.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Guard.h"
#include "ui_F_PesquisaGlobal5.h"

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

namespace {

bool isRowId(const QString& name) {
    // The test ignores case, so "rowid" and "RowId" match too.
    return name.toUpper() == QLatin1String("ROWID");
}

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent)
    : TF_PesquisaBase("F_PesquisaGlobal5", parent, true, "&Localizar"),
      ui_(std::make_unique<Ui::F_PesquisaGlobal5>()) {
    resize(540, 438);
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

void TF_PesquisaGlobal5::buildForm() {
    setupForm(*ui_);
    bindForm(ui_->DBGrid1, ui_->Word_Search);
    Query.afterOpen = [this](db::DataSet& dataSet) { QueryAfterOpen(dataSet); };
    ui::connectGuarded(ui_->DBGrid1, &ui::DbGrid::titleClicked, this,
                       [this](int column) { DBGrid1TitleClick(column); });
    ui::connectGuarded(B_Localiza(), &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString& OrderField) {
    QStringList sql{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"),
                    SqlText::kClausulaWhere, SqlText::kClausulaOrderBy};
    // A blank or whitespace-only OrderField adds no line; otherwise, for example, " NOME " becomes
    // ORDER BY followed by the quoted NOME.
    if (!OrderField.trimmed().isEmpty())
        sql << QStringLiteral("ORDER BY ") + SqlText::quotedName(OrderField.trimmed());
    return showRows(sql, ResultField,
                    [&] { showSearchPanel(Style, DefaultField, DefaultOperator); });
}

// The default column is chosen while ROWID is still in the list, so that both count it.
void TF_PesquisaGlobal5::showSearchPanel(pgStyle Style, int DefaultField, int DefaultOperator) {
    const bool search = Style == pgWordSearch;
    B_Localiza()->setVisible(search);
    Panel1_->setVisible(search);
    Pesquisar1()->setEnabled(search);
    Tag = search ? 1 : 0;
    if (!search)
        return;
    fillSearchLists(DefaultField, DefaultOperator);
    const QStringList names = columnNames();
    // Walks from the last column and removes only the last ROWID found, using its position in
    // columnNames as the combo index; for ID, NOME, ROWID that is item 2.
    for (int column = int(names.size()) - 1; column >= 0; --column) {
        if (isRowId(names[column])) {
            ComboBox1_->removeItem(column);
            break;
        }
    }
}

void TF_PesquisaGlobal5::FormShow() {
    if (Tag == 1) {
        Word_Search_->setFocus();
        Word_Search_->selectAll();
    } else {
        grid_->setFocus();
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick() {
    searchRows(true);
}

void TF_PesquisaGlobal5::QueryAfterOpen(db::DataSet& dataSet) {
    // Columns are hidden, not removed, so column numbers such as ResultField still count ROWID;
    // passing false for other names also shows again any column that an earlier query had hidden.
    for (int column = 0; column < dataSet.fieldCount(); ++column)
        grid_->setColumnHidden(column, isRowId(dataSet.field(column).fieldName()));
}
