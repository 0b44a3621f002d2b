#pragma once

#include <QStringList>
#include <QVariant>
#include <functional>

#include "C_Global_Form5.h"
#include "platform/db/Query.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace ui {
class DataSource;
class DbGrid;
}  // namespace ui

// How a lookup dialog opens: browsing and picking only (the search panel hidden), or with
// the search panel.
enum pgStyle { pgSingle, pgWordSearch };

// The common part of the framework's lookup dialogs: the rows of the query, Query, in a
// grid, narrowed by the one condition the search panel builds (a column, an operator, a case
// option and the searched text) and closed with OK or Cancel. The typed text reaches SQL only
// as a text literal. A descendant fills its client area from its form, which holds the search
// panel's controls by their names, and hands its grid to bindForm.
//
// The module makes its lookups at start-up and keeps them to the end, though a session opens
// few of them, if any: a lookup builds its toolbar, menus and form the first time it shows,
// opens or hands out one of its controls.
class TF_PesquisaBase : public TF_Global_Form5 {
    Q_OBJECT

public:
    ~TF_PesquisaBase() override;

    // The condition part of a search: the value, without surrounding blanks and control
    // characters, as a quoted text after LIKE (with % before and/or after it, as "Contendo",
    // "Iniciado" and "Finalizado" ask) or after the operator itself; ends with a blank.
    // Percent signs and underscores in the value keep their LIKE meaning.
    static QString Predicado(const QString& operador, const QString& valor);

    // Closes with OK, or with Cancel.
    virtual void B_OKClick();
    virtual void B_CancelaClick();
    virtual void DBGrid1DblClick();
    virtual void OK1Click();
    virtual void Cancela1Click();
    // The search; F3.
    virtual void Pesquisar1Click();
    // The search, then the keyboard in the grid.
    virtual void Localizar1Click();
    // Enter runs the search.
    virtual void Word_SearchKeyDown(int& key);
    // B_Localiza, where there is one, is enabled exactly while there is a text to search for.
    virtual void Word_SearchChange();
    // Orders the rows by the clicked column, ascending; the search condition stays.
    virtual void DBGrid1TitleClick(int column);

    QToolButton* B_OK() { return built(B_OK_); }
    QToolButton* B_Cancela() { return built(B_Cancela_); }
    // Null in a dialog whose search button sits on its search panel.
    QToolButton* B_Localiza() { return built(B_Localiza_); }
    QToolButton* B_Tabela() { return built(B_Tabela_); }
    QMenu* PopupMenu1() { return built(PopupMenu1_); }
    QAction* Pesquisar1() { return built(Pesquisar1_); }
    QAction* OK1() { return built(OK1_); }
    QAction* Cancela1() { return built(Cancela1_); }
    QMenu* PopupMenu2() { return built(PopupMenu2_); }
    QAction* Localizar1() { return built(Localizar1_); }

    void setVisible(bool visible) override;

    db::Query Query{QStringLiteral("Data_Base")};
    ui::DataSource* DataSource1;

protected:
    // The toolbar holds B_OK, B_Cancela, B_Localiza when localizaOnToolbar, and the hidden
    // B_Tabela. pesquisarCaption is the caption of Pesquisar1.
    TF_PesquisaBase(const char* formName, QWidget* parent, bool localizaOnToolbar,
                    const char* pesquisarCaption);

    // Builds the toolbar, the menus and then the form, the first time only.
    void buildOnce();
    // One of the parts that buildOnce makes, made.
    template <typename Part>
    Part* built(Part*& part) {
        buildOnce();
        return part;
    }
    // The descendant's form: set up, bound with bindForm, its handlers connected.
    virtual void buildForm() = 0;
    // Once the form is set up: finds the search panel's controls, shows the grid's rows and
    // connects the handlers. PopupMenu2 is the context menu of popupMenu2Owner.
    void bindForm(ui::DbGrid* grid, QWidget* popupMenu2Owner);
    // The dialog's own search step.
    virtual void Pesquisar() = 0;

    // Opens Query on the lines (a failure reaches the caller), fits the grid's columns to the
    // rows read, runs prepare, shows the dialog modally and returns column ResultField
    // (1-based) of the current row when it closes with OK and has rows; null otherwise. Query
    // is closed again on every way out.
    QVariant showRows(const QStringList& sql, int ResultField,
                      const std::function<void()>& prepare);
    // Fills the column list with the query's column names and selects the first choices
    // (1-based) of both lists.
    void fillSearchLists(int DefaultField, int DefaultOperator);

    // The query's column names, in query order.
    QStringList columnNames() const;
    // Rows in the query: 0, 1 or 2 for two or more, reading no further than the second row.
    int rowsUpToTwo();
    // The query's lines with the condition of the search panel at the WHERE marker, in place
    // of an earlier one; the ORDER BY part stays.
    QStringList withSearchCondition(const QStringList& sql) const;
    // The search of the lookup dialogs, with the wait cursor: Query opened again with the
    // search condition, then endSearch.
    void searchRows(bool acceptSingleRow);
    // The search step's end: a single row is accepted at once when acceptSingleRow; with two
    // or more, the first one becomes current and the step ends silently.
    void endSearch(bool acceptSingleRow);

    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    ui::DbGrid* grid_ = nullptr;
    QWidget* Panel1_ = nullptr;
    QComboBox* ComboBox1_ = nullptr;
    QComboBox* ComboBox2_ = nullptr;
    QLineEdit* Word_Search_ = nullptr;
    QRadioButton* RadioMaiuscula_ = nullptr;
    QRadioButton* RadioMinuscula_ = nullptr;
    QRadioButton* RadioIdentico_ = nullptr;

private:
    // Each column as wide as its title and the texts of the rows read, the last one taking
    // the width left, so that no code or description is cut; the user may resize them.
    void fitColumns();
    void buildToolbar();
    void buildMenus();
    void retranslateMenus();
    // The searched column, as the case option writes it, and the searched value.
    QString searchedColumn() const;
    QString searchedValue() const;

    QByteArray formName_;
    bool localizaOnToolbar_;
    const char* pesquisarCaption_;
    bool built_ = false;
    QToolButton* B_OK_ = nullptr;
    QToolButton* B_Cancela_ = nullptr;
    QToolButton* B_Localiza_ = nullptr;
    QToolButton* B_Tabela_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    QAction* Pesquisar1_ = nullptr;
    QAction* OK1_ = nullptr;
    QAction* Cancela1_ = nullptr;
    QMenu* PopupMenu2_ = nullptr;
    QAction* Localizar1_ = nullptr;
};
