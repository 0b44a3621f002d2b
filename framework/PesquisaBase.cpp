/*
 * Implements the lookup dialog's common part. Nothing is built in the constructor: buildOnce makes
 * the toolbar, the menus and then the descendant's form the first time the dialog shows or an
 * accessor is called, and bindForm, reached from buildForm, finds the search panel's controls.
 * showRows opens Query, fits the grid's columns, runs the dialog modally and reads the result
 * column. A search starts from Enter in Word_Search (through eventFilter), F3 or Localizar1, all
 * reaching the descendant's Pesquisar. searchRows then rewrites Query's SQL with the panel's
 * condition, reopens it, and endSearch either accepts a single row or makes the first row current.
 */
#include "PesquisaBase.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>

#include "SqlText.h"
#include "platform/db/Error.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Guard.h"
#include "platform/ui/KeypadEnter.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Toolbar.h"
#include "platform/ui/WaitCursor.h"

namespace {

// Blanks and control characters, which a search value loses at both ends.
bool isBlankOrControl(QChar character) {
    // Only code units up to U+0020 count, so DEL and the non-breaking space are kept.
    return character.unicode() <= u' ';
}

// Only the ends are trimmed, so "\t ab c \n" gives "ab c". An all-blank text gives an empty
// string, because first reaches last.
QString withoutBlanksAround(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlankOrControl(text[first]))
        ++first;
    while (last > first && isBlankOrControl(text[last - 1]))
        --last;
    return text.sliced(first, last - first);
}

// Throws when the name is absent, so a form that lacks a search-panel control fails in bindForm
// instead of leaving a null pointer for later.
template <typename Widget>
Widget* formControl(QWidget* form, const char* name) {
    auto* control = form->findChild<Widget*>(QLatin1String(name));
    if (!control)
        throw std::logic_error(std::string("The lookup form has no control ") + name);
    return control;
}

// The widths of texts in a grid's font. A text of plain characters (Latin letters with their
// accents, digits, signs) is as wide as its characters' advances added up, each character
// measured once: in the grids' Arial, kerning only tightens such a text. Any other text
// (controls, combining marks, other scripts) is laid out whole.
class GridTextWidths {
public:
    // -1 marks a character whose advance has not been measured yet.
    explicit GridTextWidths(const QFont& font) : characters_(font), texts_(font) {
        advances_.fill(-1);
    }

    // Sums cached fractional advances and rounds up once at the end. For "AAB", 'A' is measured
    // once and reused. At the first character that is not plain, the partial sum is dropped and
    // the whole text is measured by the integer metrics.
    int of(const QString& text) {
        qreal width = 0;
        for (const QChar character : text) {
            const char16_t code = character.unicode();
            if (!isPlain(code))
                return texts_.horizontalAdvance(text);
            qreal& advance = advances_[code];
            if (advance < 0)
                advance = characters_.horizontalAdvance(character);
            width += advance;
        }
        return int(std::ceil(width));
    }

private:
    static constexpr char16_t kFirstCombiningMark = 0x300;

    // Printable ASCII plus U+00A0 to U+02FF. Every plain code is below kFirstCombiningMark, so it
    // is always a valid index into advances_.
    static bool isPlain(char16_t code) {
        return (code >= 0x20 && code < 0x7F) || (code >= 0xA0 && code < kFirstCombiningMark);
    }

    QFontMetricsF characters_;
    QFontMetrics texts_;
    std::array<qreal, kFirstCombiningMark> advances_;
};

// Connects with the menu as context, so the connection ends when the menu is destroyed. The click
// point is mapped to screen coordinates for popup.
void popupOn(QWidget* owner, QMenu* menu) {
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(owner, &QWidget::customContextMenuRequested, menu,
                     [owner, menu](const QPoint& at) { menu->popup(owner->mapToGlobal(at)); });
}

}  // namespace

// pesquisarCaption is kept as a pointer, not copied, so it must stay valid as long as the form
// lives; formName is copied into formName_.
TF_PesquisaBase::TF_PesquisaBase(const char* formName, QWidget* parent, bool localizaOnToolbar,
                                 const char* pesquisarCaption)
    : TF_Global_Form5(formName, parent),
      DataSource1(new ui::DataSource(&Query, this)),
      formName_(formName),
      localizaOnToolbar_(localizaOnToolbar),
      pesquisarCaption_(pesquisarCaption) {
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    setWindowTitle(QStringLiteral("Pesquisa "));
}

TF_PesquisaBase::~TF_PesquisaBase() = default;

void TF_PesquisaBase::buildOnce() {
    if (built_)
        return;
    // Set before building, so that an accessor or setVisible reached from inside buildForm returns
    // at once instead of building a second time.
    built_ = true;
    // The order matters: buildMenus pairs OK1 and Cancela1 with the toolbar's buttons, and
    // bindForm needs the menus and OK1.
    buildToolbar();
    buildMenus();
    buildForm();
}

void TF_PesquisaBase::setVisible(bool visible) {
    // Only showing builds; hiding a dialog that was never built builds nothing.
    if (visible)
        buildOnce();
    TF_Global_Form5::setVisible(visible);
}

void TF_PesquisaBase::buildToolbar() {
    ui::Toolbar* toolbar = Panel_ToolBar();
    B_OK_ = toolbar->addButton(QStringLiteral("B_OK"), ui::picture(ui::Picture::Ok), "&OK", "");
    B_Cancela_ = toolbar->addButton(QStringLiteral("B_Cancela"), ui::picture(ui::Picture::Cancel),
                                    "&Cancela", "");
    if (localizaOnToolbar_) {
        B_Localiza_ =
            toolbar->addButton(QStringLiteral("B_Localiza"), ui::picture(ui::Picture::Find),
                               "&Localizar", "Localiza um registro");
        // Starts disabled, because Word_Search is empty until Word_SearchChange sees text.
        B_Localiza_->setEnabled(false);
    }
    B_Tabela_ = toolbar->addButton(QStringLiteral("B_Tabela"), ui::picture(ui::Picture::Table),
                                   "&Tabela", "");
    B_Tabela_->hide();
    ui::connectGuarded(B_OK_, &QToolButton::clicked, this, [this] { B_OKClick(); });
    ui::connectGuarded(B_Cancela_, &QToolButton::clicked, this, [this] { B_CancelaClick(); });
}

void TF_PesquisaBase::buildMenus() {
    ui::Toolbar* toolbar = Panel_ToolBar();
    PopupMenu1_ = new QMenu(this);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1_ = new QAction(PopupMenu1_);
    Pesquisar1_->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1_->setShortcut(Qt::Key_F3);
    PopupMenu1_->addAction(Pesquisar1_);
    // Added to the form as well, so F3 works without the menu being open.
    addAction(Pesquisar1_);
    PopupMenu1_->addSeparator();
    OK1_ = toolbar->addMenuItem(PopupMenu1_, B_OK_, QStringLiteral("OK1"), Qt::Key_Return);
    Cancela1_ =
        toolbar->addMenuItem(PopupMenu1_, B_Cancela_, QStringLiteral("Cancela1"), Qt::Key_Escape);
    PopupMenu2_ = new QMenu(this);
    PopupMenu2_->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1_ = new QAction(PopupMenu2_);
    Localizar1_->setObjectName(QStringLiteral("Localizar1"));
    PopupMenu2_->addAction(Localizar1_);
    retranslateMenus();
    // The menu items run their own handlers, not their buttons' clicks.
    ui::connectGuarded(Pesquisar1_, &QAction::triggered, this, [this] { Pesquisar1Click(); });
    ui::connectGuarded(Localizar1_, &QAction::triggered, this, [this] { Localizar1Click(); });
    popupOn(this, PopupMenu1_);
}

void TF_PesquisaBase::retranslateMenus() {
    // formName_ is the translation context. This runs at build time and again on every language
    // change.
    Pesquisar1_->setText(QCoreApplication::translate(formName_, pesquisarCaption_));
    Localizar1_->setText(QCoreApplication::translate(formName_, "Localizar"));
    // Enter is the search text's own key; the menu only names it.
    Localizar1_->setShortcut(QKeySequence(Qt::Key_Return));
}

void TF_PesquisaBase::bindForm(ui::DbGrid* grid, QWidget* popupMenu2Owner) {
    grid_ = grid;
    Panel1_ = formControl<QWidget>(clientArea(), "Panel1");
    ComboBox1_ = formControl<QComboBox>(clientArea(), "ComboBox1");
    ComboBox2_ = formControl<QComboBox>(clientArea(), "ComboBox2");
    Word_Search_ = formControl<QLineEdit>(clientArea(), "Word_Search");
    RadioMaiuscula_ = formControl<QRadioButton>(clientArea(), "RadioMaiuscula");
    RadioMinuscula_ = formControl<QRadioButton>(clientArea(), "RadioMinuscula");
    RadioIdentico_ = formControl<QRadioButton>(clientArea(), "RadioIdentico");
    grid->setReadOnly(true);
    grid->setDataSource(DataSource1);
    popupOn(grid, PopupMenu1_);
    popupOn(popupMenu2Owner, PopupMenu2_);
    // OK1's Enter belongs to the grid: in the search text, Enter searches.
    Panel_ToolBar()->removeAction(OK1_);
    OK1_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grid->addAction(OK1_);
    ui::connectGuarded(grid, &ui::DbGrid::gridDoubleClicked, this, [this] { DBGrid1DblClick(); });
    ui::connectGuarded(Word_Search_, &QLineEdit::textChanged, this,
                       [this] { Word_SearchChange(); });
    // The filter sees Word_Search's keys before the line edit handles them.
    Word_Search_->installEventFilter(this);
}

// The key is passed by reference. Word_SearchKeyDown sets it to 0 for Return or Enter, and
// returning true then keeps that key from the line edit. Every other key passes on.
bool TF_PesquisaBase::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Word_Search_ && event->type() == QEvent::KeyPress) {
        int key = static_cast<QKeyEvent*>(event)->key();
        ui::Guard::run(Word_Search_, [&] { Word_SearchKeyDown(key); });
        return key == 0;
    }
    return TF_Global_Form5::eventFilter(watched, event);
}

void TF_PesquisaBase::changeEvent(QEvent* event) {
    // The menus exist only after buildOnce, so a language change before the first build is ignored
    // here.
    if (event->type() == QEvent::LanguageChange && built_)
        retranslateMenus();
    TF_Global_Form5::changeEvent(event);
}

// For example, "Iniciado" with " ab " gives LIKE, then the literal of "ab%", then a trailing
// blank. Any other operator, such as "=", is written as-is in front of the literal of "ab".
QString TF_PesquisaBase::Predicado(const QString& operador, const QString& valor) {
    const QString value = withoutBlanksAround(valor);
    const QString like = QStringLiteral("LIKE ");
    QString condition;
    if (operador == QLatin1String("Contendo"))
        condition = like + SqlText::textLiteral(u'%' + value + u'%');
    else if (operador == QLatin1String("Iniciado"))
        condition = like + SqlText::textLiteral(value + u'%');
    else if (operador == QLatin1String("Finalizado"))
        condition = like + SqlText::textLiteral(u'%' + value);
    else
        condition = operador + u' ' + SqlText::textLiteral(value);
    return condition + u' ';
}

QString TF_PesquisaBase::searchedColumn() const {
    const QString name = SqlText::quotedName(ComboBox1_->currentText());
    // With neither case option checked, the column is compared unchanged.
    if (RadioMaiuscula_->isChecked())
        return QStringLiteral("Upper(%1)").arg(name);
    if (RadioMinuscula_->isChecked())
        return QStringLiteral("Lower(%1)").arg(name);
    return name;
}

// The same full case mapping as the databases' UPPER and LOWER, accented letters included.
QString TF_PesquisaBase::searchedValue() const {
    // Cased here, before Predicado trims it, so that the column and the value use the same case
    // under Maiuscula or Minuscula.
    const QString typed = Word_Search_->text();
    if (RadioMaiuscula_->isChecked())
        return typed.toUpper();
    if (RadioMinuscula_->isChecked())
        return typed.toLower();
    return typed;
}

QStringList TF_PesquisaBase::withSearchCondition(const QStringList& sql) const {
    // For example, "WHERE Upper(<quoted column>) LIKE <literal of AB%> ". The trailing blank comes
    // from Predicado.
    const QString condition = QStringLiteral("WHERE ") + searchedColumn() + u' ' +
                              Predicado(ComboBox2_->currentText(), searchedValue());
    return SqlText::withCondition(sql, {condition});
}

QVariant TF_PesquisaBase::showRows(const QStringList& sql, int ResultField,
                                   const std::function<void()>& prepare) {
    // Built first, because fitColumns and prepare use grid_ and the controls that bindForm finds.
    buildOnce();
    Query.close();
    // The guard closes Query on every exit, exceptions included. The returned field value is taken
    // before the guard fires.
    const auto closeQuery = qScopeGuard([this] { Query.close(); });
    Query.setSql(sql);
    Query.open();
    fitColumns();
    prepare();
    // Accepting with no rows also returns a null QVariant.
    if (exec() != Accepted || Query.isEmpty())
        return {};
    return Query.field(ResultField - 1).value();
}

// The grid's own fitting lays every cell out as its delegate paints it: most of a lookup's
// opening over the hundred rows it reads. The widths come from GridTextWidths instead.
void TF_PesquisaBase::fitColumns() {
    QHeaderView* titles = grid_->horizontalHeader();
    titles->setStretchLastSection(true);
    const QAbstractItemModel* rows = grid_->model();
    GridTextWidths widths(grid_->font());
    // The delegate's margin on either side of a text, and the grid line.
    const int margins =
        2 * (grid_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid_) + 1) +
        (grid_->showGrid() ? 1 : 0);
    for (int column = 0; column < rows->columnCount(); ++column) {
        // Hidden columns keep their width.
        if (grid_->isColumnHidden(column))
            continue;
        int widest = 0;
        for (int row = 0; row < rows->rowCount(); ++row)
            widest = std::max(widest, widths.of(rows->index(row, column).data().toString()));
        grid_->setColumnWidth(column, std::max(widest + margins, titles->sectionSizeHint(column)));
    }
}

void TF_PesquisaBase::fillSearchLists(int DefaultField, int DefaultOperator) {
    ComboBox1_->clear();
    ComboBox1_->addItems(columnNames());
    // The choices are 1-based, so 0 gives index -1, which leaves the list with no current item.
    // ComboBox2's items come from the form and are not refilled.
    ComboBox1_->setCurrentIndex(DefaultField - 1);
    ComboBox2_->setCurrentIndex(DefaultOperator - 1);
}

void TF_PesquisaBase::DBGrid1TitleClick(int column) {
    ui::WaitCursor wait;
    // The order is applied to Query's current SQL, so an active search condition stays in place.
    Query.setSql(SqlText::orderedBy(Query.sql(), grid_->columns().at(size_t(column)).fieldName));
    Query.open();
}

QStringList TF_PesquisaBase::columnNames() const {
    QStringList names;
    for (const auto& field : Query.fields())
        names << field->fieldName();
    return names;
}

int TF_PesquisaBase::rowsUpToTwo() {
    if (Query.isEmpty())
        return 0;
    // The empty case is checked first. A successful moveTo(1) means a second row exists.
    return Query.moveTo(1) ? 2 : 1;
}

void TF_PesquisaBase::searchRows(bool acceptSingleRow) {
    ui::WaitCursor wait;
    // The condition is applied to Query's current SQL, replacing an earlier search condition
    // rather than adding to it.
    Query.setSql(withSearchCondition(Query.sql()));
    Query.open();
    endSearch(acceptSingleRow);
}

void TF_PesquisaBase::endSearch(bool acceptSingleRow) {
    const int rows = rowsUpToTwo();
    if (rows == 1 && acceptSingleRow) {
        // Goes through the button's clicked connection, which accepts the dialog.
        B_OK_->click();
        return;
    }
    // Needed because rowsUpToTwo may have moved past the first row. With zero rows, the step
    // simply returns.
    Query.first();
    if (rows == 2)
        throw db::Abort();
}

void TF_PesquisaBase::B_OKClick() {
    accept();
}

void TF_PesquisaBase::B_CancelaClick() {
    reject();
}

void TF_PesquisaBase::DBGrid1DblClick() {
    B_OKClick();
}

void TF_PesquisaBase::OK1Click() {
    B_OKClick();
}

void TF_PesquisaBase::Cancela1Click() {
    B_CancelaClick();
}

void TF_PesquisaBase::Pesquisar1Click() {
    Pesquisar();
}

void TF_PesquisaBase::Localizar1Click() {
    Pesquisar();
    // The focus moves to the grid, where Return triggers OK1.
    grid_->setFocus();
}

void TF_PesquisaBase::Word_SearchChange() {
    if (B_Localiza_)
        B_Localiza_->setEnabled(!Word_Search_->text().isEmpty());
}

void TF_PesquisaBase::Word_SearchKeyDown(int& key) {
    // Both the main Return key and the keypad Enter are handled. Zeroing the key lets eventFilter
    // swallow it.
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    key = 0;
    Pesquisar();
}
