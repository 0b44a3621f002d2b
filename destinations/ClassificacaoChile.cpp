/*
 * Loads the carcass classification rules of one slaughter destination into a query, shows them in
 * the editor's grid under three column bands, and writes each post or delete to the database at
 * once. Abrir opens the rules for a destination id and applies the lock state. The add, change and
 * delete buttons move rows into insert, edit or removal, and the grid cell delegates feed typed or
 * searched codes into the row's fields. A post first asks every delegate to write the text still
 * being typed, then runs the before-post checks, and the after-post handler applies and commits
 * the cached update. Tab and the list close-up handlers move the cell editor along the columns.
 */
#include "ClassificacaoChile.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "U_DestinoAbateDetalhe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "host/RegionalSettings.h"
#include "host/U_Rotinas.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "platform/ui/DataSource.h"
#include "platform/ui/DbCheckBox.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridBands.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Pictures.h"
#include "ui_F_DestinoAbateDetalhe.h"

namespace {

// Name shared by the query parameter set in Abrir and the record field read after an insert.
const QString kIdDestinoAbate = QStringLiteral("ID_DESTINO_ABATE");

// The lookup dialog is fed the code in the first column and the description in the second, under
// the quoted titles.
const QString idadesSql = QStringLiteral(
    "SELECT CODIGO_IDADE \"Código\", Descricao \"Descrição\" FROM VELTA_PEC.IDADE "
    "ORDER BY CODIGO_IDADE");
const QString qualidadesSql = QStringLiteral(
    "SELECT ID_QUALIDADE_CARCACA \"Código\", Descricao \"Descrição\" "
    "FROM VELTA_PEC.QUALIDADE_CARCACA ORDER BY ID_QUALIDADE_CARCACA");

// Another row of the destination with the same age and sex, while no other row of the table
// has a weight limit inside this row's range.
const QStringList repeticaoSql = {
    QStringLiteral("SELECT 1 FROM VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA C"),
    QStringLiteral(" WHERE C.ID_DESTINO_ABATE = :ID_DESTINO_ABATE"),
    QStringLiteral("   AND C.ID_IDADE = :ID_IDADE"),
    QStringLiteral("   AND C.SEXO = :SEXO"),
    QStringLiteral("   AND C.ID_DESTINO_ABATE_CLASS_CARCACA <> :ID_DESTINO_ABATE_CLASS_CARCACA"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA P"),
    QStringLiteral("        WHERE P.ID_DESTINO_ABATE_CLASS_CARCACA <> "
                   ":ID_DESTINO_ABATE_CLASS_CARCACA"),
    QStringLiteral("          AND (P.PESO_INICIAL BETWEEN :PESO_INICIAL AND :PESO_FINAL"),
    QStringLiteral("               OR P.PESO_FINAL BETWEEN :PESO_INICIAL AND :PESO_FINAL))")};

// Shown when a row has a weight range while both editor parameters it depends on are 0.
const char* const pesoExigeParametros =
    "Atenção! Para que seja possível a classificação por faixa de peso, é necessário que o "
    "local de Impressão da Etiqueta da Rastreabilidade seja na Pesagem do Abate. Verifique nos "
    "Parâmetros de  Originação - Abate - Rastreabilidade - Ponto Controle - Classificação Final";

// Uses the same context as the QT_TRANSLATE_NOOP captions, so captions stored untranslated are
// translated each time they are shown.
QString texto(const char* source) {
    return QCoreApplication::translate("TClassificacaoChile", source);
}

// Throws rather than dereference a lookup dialog that was never created.
TF_PesquisaGlobal5& lookup() {
    if (!F_PesquisaGlobal5)
        throw std::logic_error("The module's lookup dialog does not exist");
    return *F_PesquisaGlobal5;
}

// Empty: an empty text, or 0 for a number (an empty number counts as 0).
bool vazio(const db::Field& field) {
    switch (field.dataType()) {
        case db::FieldType::Integer:
        case db::FieldType::Float:
            return field.asFloat() == 0;
        default:
            return field.asString().isEmpty();
    }
}

// Never returns. The throw leaves the before-post handler, so the checks after the failing one do
// not run and the post's caller receives db::Abort.
void recusar(const char* message) {
    ui::dialogs().messageDlg(QString::fromUtf8(message), ui::DialogType::Error, ui::Button::Ok);
    throw db::Abort();
}

// A cell editor of the Chile grid: remembers the editor it opened, so that a post can write
// what is being typed, and passes Tab to the grid's own column advance.
class CelulaDelegate : public QStyledItemDelegate {
public:
    // The grid is the delegate's QObject parent and deletes it.
    CelulaDelegate(ui::DbGrid* grid, std::function<void()> tab)
        : QStyledItemDelegate(grid), grid_(grid), tab_(std::move(tab)) {}

    // Writes an open editor's text into its field.
    void gravarEditorAberto() {
        if (editor_ && editor_->isVisible() && cell_.isValid())
            setModelData(editor_, grid_->model(), cell_);
    }

protected:
    // const because createEditor is const, hence the mutable members. Only the most recently
    // opened editor is remembered.
    QWidget* lembrar(QWidget* editor, const QModelIndex& cell) const {
        editor_ = editor;
        cell_ = cell;
        return editor;
    }

    // QStyledItemDelegate installs itself as the event filter of its editors. Tab is consumed here
    // so the view's own Tab handling does not move focus, and the grid's column advance runs in
    // its place.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
            ui::Guard::run(grid_, tab_);
            return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

    // Protected so subclasses can connect editor actions and queued calls to the grid.
    ui::DbGrid* grid_;

private:
    std::function<void()> tab_;
    mutable QPointer<QWidget> editor_;
    mutable QPersistentModelIndex cell_;
};

// A number typed as text, shown with two decimals and thousands separators.
class PesoDelegate : public CelulaDelegate {
public:
    using CelulaDelegate::CelulaDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        return lembrar(QStyledItemDelegate::createEditor(parent, option, index), index);
    }

    QString displayText(const QVariant& value, const QLocale&) const override {
        const QString text = value.toString();
        bool number = false;
        const double peso = text.toDouble(&number);
        return number ? RegionalSettings::locale().toString(peso, 'f', 2) : text;
    }
};

// A drop-down list of codes, shown by their captions. A choice is written at once and the
// closing handler runs.
class ListaDelegate : public CelulaDelegate {
public:
    // The caption stays untranslated and is translated wherever it is shown; value is the code
    // stored in the field.
    struct Item {
        const char* caption;
        QString value;
    };

    ListaDelegate(ui::DbGrid* grid, std::function<void()> tab, std::vector<Item> items,
                  std::function<void()> closeUp)
        : CelulaDelegate(grid, std::move(tab)),
          items_(std::move(items)),
          closeUp_(std::move(closeUp)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* list = new QComboBox(parent);
        for (const Item& item : items_)
            list->addItem(texto(item.caption), item.value);
        // activated fires only on a user's pick. It commits and closes the editor at once, then
        // queues the close-up handler so that it runs after the editor has closed.
        connect(list, &QComboBox::activated, this, [this, list] {
            // Signals are non-const and this lambda captures a const this.
            auto* self = const_cast<ListaDelegate*>(this);
            emit self->commitData(list);
            emit self->closeEditor(list);
            QMetaObject::invokeMethod(grid_, ui::guarded(grid_, closeUp_), Qt::QueuedConnection);
        });
        return lembrar(list, index);
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* list = static_cast<QComboBox*>(editor);
        // A code not in the list gives findData -1, which leaves the list with nothing selected.
        list->setCurrentIndex(list->findData(index.data(Qt::EditRole).toString()));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        auto* list = static_cast<QComboBox*>(editor);
        // Writes only a real change: nothing is written when no item is selected or the code is
        // already stored.
        if (list->currentIndex() < 0 ||
            list->currentData().toString() == index.data(Qt::EditRole).toString())
            return;
        model->setData(index, list->currentData(), Qt::EditRole);
    }

    // Known codes show their translated caption; any other value is shown as stored.
    QString displayText(const QVariant& value, const QLocale&) const override {
        for (const Item& item : items_)
            if (item.value == value.toString())
                return texto(item.caption);
        return value.toString();
    }

private:
    std::vector<Item> items_;
    std::function<void()> closeUp_;
};

// A code typed or searched with the button at the end of the cell: a typed change is handed
// to the column's check, which fills or clears the row.
class CodigoDelegate : public CelulaDelegate {
public:
    // search opens the lookup and fills the row. validate checks a typed code, fills or clears the
    // row's fields itself, and returns false when it rejects the code.
    CodigoDelegate(ui::DbGrid* grid, std::function<void()> tab, std::function<void()> search,
                   std::function<bool(const QString&)> validate)
        : CelulaDelegate(grid, std::move(tab)),
          search_(std::move(search)),
          validate_(std::move(validate)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        // Named so that the F3 filter can find the action among the editor's children.
        QAction* button =
            edit->addAction(ui::picture(ui::Picture::Find), QLineEdit::TrailingPosition);
        button->setObjectName(QStringLiteral("btnPesquisa"));
        // The dialog takes the focus, which may close the cell editor while it is open.
        connect(button, &QAction::triggered, grid_,
                [this, edit = QPointer<QLineEdit>(edit), cell = QPersistentModelIndex(index)] {
                    // After the search, an editor still open is given the field's new value. Its
                    // text then equals the field, so the following setModelData skips a second
                    // validation.
                    ui::Guard::run(grid_, search_);
                    if (edit && cell.isValid())
                        edit->setText(cell.data(Qt::EditRole).toString());
                });
        return lembrar(edit, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& index) const override {
        auto* edit = static_cast<QLineEdit*>(editor);
        if (edit->text() == index.data(Qt::EditRole).toString())
            return;
        bool accepted = true;
        ui::Guard::run(grid_, [&] { accepted = validate_(edit->text()); });
        if (!accepted)
            edit->clear();
    }

protected:
    // F3 in the cell searches, as the button does.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
            // watched is the line edit, which parents the action addAction created. F3 is consumed
            // even when no button is found.
            if (auto* button = watched->findChild<QAction*>(QStringLiteral("btnPesquisa")))
                button->trigger();
            return true;
        }
        return CelulaDelegate::eventFilter(watched, event);
    }

private:
    std::function<void()> search_;
    std::function<bool(const QString&)> validate_;
};

}  // namespace

// Parented to the editor, so it is deleted with it. The grid, switch and buttons come from the
// editor's form, and the data source over the query is owned by this object.
TClassificacaoChile::TClassificacaoChile(TF_DestinoAbateDetalhe& editor,
                                         ui::DataSource* recordSource)
    : QObject(&editor),
      DS_ClassChile(new ui::DataSource(&Q_ClassChile, this)),
      editor_(editor),
      recordSource_(recordSource),
      grid_(editor.form().grdClassificacaoChile),
      switch_(editor.form().DBCheckBox14),
      btnAddClassif_(editor.form().btnAddClassif),
      btnAltClassif_(editor.form().btnAltClassif),
      btnExcluiClassi_(editor.form().btnExcluiClassi) {
    Q_ClassChile.setSql(
        {QStringLiteral("SELECT C.*, I.CODIGO_IDADE, I.DESCRICAO DESCRICAO_IDADE, "),
         QStringLiteral("       Q.DESCRICAO DESCRICAO_QUALIDADE, "),
         QStringLiteral("       DECODE(C.SEXO, 'F', 'Fêmea', 'I', 'Macho Inteiro', "
                        "'C', 'Macho Castrado', 'Macho Castrado Quimicamente') DESCRICAO_SEXO"),
         QStringLiteral("  FROM VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA C"),
         QStringLiteral("  LEFT JOIN VELTA_PEC.IDADE I ON I.ID_IDADE = C.ID_IDADE"),
         QStringLiteral("  LEFT JOIN VELTA_PEC.QUALIDADE_CARCACA Q"),
         QStringLiteral("    ON Q.ID_QUALIDADE_CARCACA = C.ID_QUALIDADE_CARCACA"),
         QStringLiteral(" WHERE C.ID_DESTINO_ABATE = :ID_DESTINO_ABATE"),
         QStringLiteral(" ORDER BY I.CODIGO_IDADE")});
    Upd_ClassChile.insertSql = {
        QStringLiteral("INSERT INTO VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA"),
        QStringLiteral("  (ID_DESTINO_ABATE_CLASS_CARCACA, ID_DESTINO_ABATE, ID_IDADE, SEXO, "
                       "CLASSIFICACAO_IDADE_SEXO, PESO_INICIAL, PESO_FINAL, CLASSIFICACAO_PESO, "
                       "ID_QUALIDADE_CARCACA, CLASSIFICACAO_QUALIDADE)"),
        QStringLiteral("VALUES (:ID_DESTINO_ABATE_CLASS_CARCACA, :ID_DESTINO_ABATE, :ID_IDADE, "
                       ":SEXO, :CLASSIFICACAO_IDADE_SEXO, :PESO_INICIAL, :PESO_FINAL, "
                       ":CLASSIFICACAO_PESO, :ID_QUALIDADE_CARCACA, :CLASSIFICACAO_QUALIDADE)")};
    // The update and delete find the row by the OLD_ key, its value before the edit.
    Upd_ClassChile.modifySql = {
        QStringLiteral("UPDATE VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA"),
        QStringLiteral("   SET id_destino_abate = :id_destino_abate, id_idade = :id_idade, "
                       "sexo = :sexo, peso_inicial = :peso_inicial, peso_final = :peso_final, "
                       "classificacao_peso = :classificacao_peso, "
                       "id_qualidade_carcaca = :id_qualidade_carcaca, "
                       "classificacao_qualidade = :classificacao_qualidade, "
                       "classificacao_idade_sexo = :classificacao_idade_sexo"),
        QStringLiteral(
            " WHERE id_destino_abate_class_carcaca = :OLD_id_destino_abate_class_carcaca")};
    Upd_ClassChile.deleteSql = {
        QStringLiteral("DELETE FROM VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA"),
        QStringLiteral(
            " WHERE id_destino_abate_class_carcaca = :OLD_id_destino_abate_class_carcaca")};
    // Without the update object, applyUpdates would have no statements to write through.
    Q_ClassChile.setUpdateObject(&Upd_ClassChile);
    grid_->setDataSource(DS_ClassChile);
    // Each column as wide as its title and its texts (a sex or a description whole), the last
    // one taking the width left; a grid too narrow for them all scrolls sideways.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    grid_->horizontalHeader()->setStretchLastSection(true);
    // The delegates are set per column index, so the columns must exist before the handlers are
    // bound.
    showBands();
    showColumns();
    bindHandlers();
}

TClassificacaoChile::~TClassificacaoChile() = default;

// The bands stand right above the grid, in the grid's place in the tab.
void TClassificacaoChile::showBands() {
    // Ranges are inclusive grid column indexes matching showColumns' order: 0 to 3 for age and
    // sex, 4 to 6 for weight, 7 to 9 for quality. Reordering the columns needs these ranges
    // changed.
    ui::GridBands::above(
        grid_, "TClassificacaoChile",
        {{0, 3, QT_TRANSLATE_NOOP("TClassificacaoChile", "Classificação por Idade e Sexo")},
         {4, 6, QT_TRANSLATE_NOOP("TClassificacaoChile", "Classificação por Peso")},
         {7, 9, QT_TRANSLATE_NOOP("TClassificacaoChile", "Classificação por Qualidade")}});
}

// Rebuilt on each language change so the titles are translated again. The two description columns
// are read-only because the code lookups fill them.
void TClassificacaoChile::showColumns() {
    const auto column = [](const char* field, const char* title, bool readOnly = false) {
        ui::GridColumn column;
        column.fieldName = QLatin1String(field);
        column.title = texto(title);
        column.readOnly = readOnly;
        return column;
    };
    grid_->setColumns(
        {column("CODIGO_IDADE", "Idade"), column("DESCRICAO_IDADE", "Descrição", true),
         column("SEXO", "Sexo"), column("CLASSIFICACAO_IDADE_SEXO", "Classificação"),
         column("PESO_INICIAL", "Inicial"), column("PESO_FINAL", "Final"),
         column("CLASSIFICACAO_PESO", "Classificação"), column("ID_QUALIDADE_CARCACA", "Código"),
         column("DESCRICAO_QUALIDADE", "Descrição", true),
         column("CLASSIFICACAO_QUALIDADE", "Classificação")});
}

void TClassificacaoChile::bindHandlers() {
    const auto tab = [this] { AvancarColunaClassificacaoChile(*grid_); };
    // For class letters the caption is the code itself. vazia adds a blank item with a null code
    // so a class can be cleared. The age class list has none, while the weight and quality lists
    // do.
    const auto classes = [](bool vazia, std::initializer_list<const char*> letters) {
        std::vector<ListaDelegate::Item> items;
        for (const char* letter : letters)
            items.push_back({letter, QLatin1String(letter)});
        if (vazia)
            items.push_back({"", QString()});
        return items;
    };
    std::vector<CelulaDelegate*> delegates = {
        new CodigoDelegate(
            grid_, tab, [this] { grdClassificacaoChileColumn1PropertiesButtonClick(); },
            [this](const QString& typed) {
                return grdClassificacaoChileColumn1PropertiesValidate(typed);
            }),
        new ListaDelegate(grid_, tab,
                          {{"Fêmea", QStringLiteral("F")},
                           {"Macho Inteiro", QStringLiteral("I")},
                           {"Macho Castrado", QStringLiteral("C")},
                           {"Macho Castrado Quimicamente", QStringLiteral("Q")}},
                          [this] { grdClassificacaoChileColumn3PropertiesCloseUp(); }),
        new ListaDelegate(grid_, tab, classes(false, {"V", "C", "U", "N", "O"}),
                          [this] { grdClassificacaoChileColumn4PropertiesCloseUp(); }),
        new PesoDelegate(grid_, tab),
        new PesoDelegate(grid_, tab),
        new ListaDelegate(grid_, tab, classes(true, {"V", "C", "U", "N", "O"}),
                          [this] { grdClassificacaoChileColumn7PropertiesCloseUp(); }),
        new CodigoDelegate(
            grid_, tab, [this] { grdClassificacaoChileColumn8PropertiesButtonClick(); },
            [this](const QString& typed) {
                return grdClassificacaoChileColumn8PropertiesValidate(typed);
            }),
        new ListaDelegate(grid_, tab, classes(true, {"V", "C", "U", "O", "N"}),
                          [this] { grdClassificacaoChileColumn10PropertiesCloseUp(); })};
    // Paired with delegates by position; both have eight entries. The literal 5 is the final
    // weight column in showColumns' order. The two description columns get no delegate.
    const int columns[] = {ColunaIdade,
                           ColunaSexo,
                           ColunaClassificacaoIdade,
                           ColunaPesoInicial,
                           5,
                           ColunaClassificacaoPeso,
                           ColunaQualidade,
                           ColunaClassificacaoQualidade};
    for (std::size_t each = 0; each < delegates.size(); ++each)
        grid_->setItemDelegateForColumn(columns[each], delegates[each]);
    // A post asks for what is being typed in a cell.
    connect(DS_ClassChile, &ui::DataSource::dataEvent, this, [delegates](db::DataEvent event, int) {
        if (event == db::DataEvent::UpdateData)
            for (CelulaDelegate* delegate : delegates)
                delegate->gravarEditorAberto();
    });
    // Lets this object see the grid's Tab presses and language changes before the grid does.
    grid_->installEventFilter(this);

    Q_ClassChile.afterInsert = [this](db::DataSet&) { Q_ClassChileAfterInsert(); };
    Q_ClassChile.afterOpen = [this](db::DataSet&) { Q_ClassChileAfterOpen(); };
    Q_ClassChile.beforePost = [this](db::DataSet&) { Q_ClassChileBeforePost(); };
    // Each post is written and committed at once rather than held for the editor's save.
    Q_ClassChile.afterPost = [this](db::DataSet&) { Q_ClassChileAfterPost(); };
    ui::connectGuarded(switch_, &ui::DbCheckBox::valueClicked, this,
                       [this] { DBCheckBox14Click(); });
    ui::connectGuarded(btnAddClassif_, &QAbstractButton::clicked, this,
                       [this] { btnAddClassifClick(); });
    ui::connectGuarded(btnAltClassif_, &QAbstractButton::clicked, this,
                       [this] { btnAltClassifClick(); });
    ui::connectGuarded(btnExcluiClassi_, &QAbstractButton::clicked, this,
                       [this] { btnExcluiClassiClick(); });
}

// A language change rebuilds the columns and is still passed on. Tab is always consumed.
bool TClassificacaoChile::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::LanguageChange)
        showColumns();
    if (watched == grid_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        // Tab moves among the cells; Ctrl+Tab leaves the grid for its buttons.
        if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier)
            sairDaGrade();
        else
            ui::Guard::run(grid_, [this] { AvancarColunaClassificacaoChile(*grid_); });
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TClassificacaoChile::sairDaGrade() {
    // Walks the focus chain from the grid and stops at the first widget that takes Tab focus and
    // is enabled and visible. If the chain returns to the grid first, nothing receives focus.
    for (QWidget* next = grid_->nextInFocusChain(); next != grid_; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && next->isVisible()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
}

db::Field& TClassificacaoChile::campo(const char* nome) {
    return Q_ClassChile.fieldByName(QLatin1String(nome));
}

bool TClassificacaoChile::editando() const {
    return Q_ClassChile.state() == db::DataSetState::Edit ||
           Q_ClassChile.state() == db::DataSetState::Insert;
}

void TClassificacaoChile::editarLinha() {
    // A row already in insert stays in insert rather than being switched to edit.
    if (!editando())
        Q_ClassChile.edit();
}

void TClassificacaoChile::Abrir(double idDestinoAbate) {
    // Closing first makes open run again with the new id even when the query is already open. The
    // lock state is applied after every open.
    Q_ClassChile.close();
    Q_ClassChile.param(kIdDestinoAbate).setAsFloat(idDestinoAbate);
    Q_ClassChile.open();
    DBCheckBox14Click();
}

// A post runs the before-post checks, so a refused row throws db::Abort and stops the calling
// button before it inserts, edits or deletes.
void TClassificacaoChile::PostarPendente() {
    if (editando())
        Q_ClassChile.post();
}

// The editor's view-only mode, from its first activation until its recorded states are
// given back, keeps the rules locked whatever the switch says: they are written at once.
void TClassificacaoChile::DBCheckBox14Click() {
    // Editing is allowed only with the switch on and the editor holding no saved objects.
    const bool utiliza = switch_->isChecked() && editor_.SavedObjects.empty();
    grid_->setReadOnly(!utiliza);
    for (QAbstractButton* button : {btnAddClassif_, btnAltClassif_, btnExcluiClassi_})
        button->setEnabled(utiliza);
}

void TClassificacaoChile::btnAddClassifClick() {
    PostarPendente();
    Q_ClassChile.insert();
    // The cursor goes to the age column so the new row's first value can be typed right away.
    focarColuna(ColunaIdade);
}

void TClassificacaoChile::btnAltClassifClick() {
    PostarPendente();
    Q_ClassChile.edit();
}

void TClassificacaoChile::btnExcluiClassiClick() {
    // Asks before anything else, then does nothing on a closed or empty query. Any pending row is
    // posted before the removal, which is written and committed at once.
    if (ui::dialogs().messageDlg(texto("Desejá excluir o Registro Selecionado?"),
                                 ui::DialogType::Confirmation,
                                 ui::Button::Yes | ui::Button::No) != ui::Answer::Yes)
        return;
    if (!Q_ClassChile.active() || Q_ClassChile.isEmpty())
        return;
    PostarPendente();
    Q_ClassChile.remove();
    Q_ClassChile.applyUpdates();
    Q_ClassChile.commitUpdates();
}

void TClassificacaoChile::Q_ClassChileAfterInsert() {
    // The key comes from the sequence. The destination id is copied only when the record source's
    // data set is open; otherwise the field keeps no value.
    campo("ID_DESTINO_ABATE_CLASS_CARCACA")
        .setAsFloat(
            ProximoValorSequencia(QStringLiteral("VELTA_PEC.SQ_DESTINO_ABATE_CLASS_CARCACA")));
    db::DataSet* record = recordSource_ ? recordSource_->dataSet() : nullptr;
    if (record && record->active())
        campo("ID_DESTINO_ABATE").setAsFloat(record->fieldByName(kIdDestinoAbate).asFloat());
}

void TClassificacaoChile::Q_ClassChileAfterOpen() {
    campo("PESO_INICIAL").setDisplayFormat(QStringLiteral("0.00"));
    campo("PESO_FINAL").setDisplayFormat(QStringLiteral("0.00"));
}

// Age, age class and sex must all be given or all left empty, and likewise quality and its class.
// For example, an age with no sex is refused with the sex message.
void TClassificacaoChile::Q_ClassChileBeforePost() {
    if (!vazio(campo("ID_IDADE")) || !vazio(campo("CLASSIFICACAO_IDADE_SEXO")) ||
        !vazio(campo("SEXO"))) {
        if (vazio(campo("ID_IDADE")))
            recusar("Atenção! É Necessário informar a Idade! ");
        if (vazio(campo("CLASSIFICACAO_IDADE_SEXO")))
            recusar("Atenção! É Necessário informar a Classificação por Idade! ");
        if (vazio(campo("SEXO")))
            recusar("Atenção! É Necessário informar o Sexo! ");
    }
    if (!vazio(campo("ID_QUALIDADE_CARCACA")) || !vazio(campo("CLASSIFICACAO_QUALIDADE"))) {
        if (vazio(campo("ID_QUALIDADE_CARCACA")))
            recusar("Atenção! É Necessário informar a Qualidade! ");
        if (vazio(campo("CLASSIFICACAO_QUALIDADE")))
            recusar("Atenção! É Necessário informar a Classificação por Qualidade! ");
    }
    // A range counts as given when either limit is not 0. The range 400 to 300 is refused, while 0
    // to 300 passes this check.
    if (campo("PESO_INICIAL").asFloat() != 0 || campo("PESO_FINAL").asFloat() != 0) {
        if (campo("PESO_INICIAL").asFloat() > campo("PESO_FINAL").asFloat())
            recusar("Atenção! Peso Inicial não pode ser Maior que o Final! ");
        if (vazio(campo("CLASSIFICACAO_PESO")))
            recusar("Atenção! É Necessário informar a Classificação do grupo Peso! ");
        if (editor_.LOCAL_IMP_ETQ_RASTREABILIDADE == 0 && editor_.MODO_CLASSIFICACAO_FINAL == 0)
            recusar(pesoExigeParametros);
    }
    // Runs for every row, even one whose groups are all empty.
    if (idadeSexoRepetido())
        recusar("Atenção! Idade e Sexo já parametrizado!");
}

bool TClassificacaoChile::idadeSexoRepetido() {
    // Empty numeric fields are bound as 0 and an empty sex as empty text. A row found means the
    // age and sex are repeated.
    db::Statement query;
    query.setSql(repeticaoSql);
    for (const char* name : {"ID_DESTINO_ABATE", "ID_IDADE", "ID_DESTINO_ABATE_CLASS_CARCACA",
                             "PESO_INICIAL", "PESO_FINAL"})
        query.param(QLatin1String(name)).setAsFloat(campo(name).asFloat());
    query.param(QStringLiteral("SEXO")).setAsString(campo("SEXO").asString());
    query.open();
    return !query.eof();
}

void TClassificacaoChile::Q_ClassChileAfterPost() {
    Q_ClassChile.applyUpdates();
    Q_ClassChile.commitUpdates();
}

void TClassificacaoChile::limpar(std::initializer_list<const char*> campos) {
    for (const char* nome : campos)
        campo(nome).clear();
}

void TClassificacaoChile::grdClassificacaoChileColumn1PropertiesButtonClick() {
    // A null result means the search was closed without a pick, and the row is left as it is.
    const QVariant codigo = lookup().Open(idadesSql, 1, 2, 3, pgWordSearch, QString());
    if (codigo.isNull())
        return;
    editarLinha();
    campo("CODIGO_IDADE").setValue(codigo);
    const std::unique_ptr<ParamList> idade =
        BuscaRegistro(QStringLiteral("VELTA_PEC.IDADE"), QStringLiteral("ID_IDADE,DESCRICAO"),
                      QStringLiteral("CODIGO_IDADE"), QString(), codigo);
    if (!idade)
        return;
    // Values come back in the order of the requested columns, ID_IDADE then DESCRICAO. When no age
    // matches, the code stays set and the id and description keep their old values.
    campo("ID_IDADE").setAsFloat((*idade)[0].value().toDouble());
    campo("DESCRICAO_IDADE").setAsString((*idade)[1].value().toString());
}

// A code that does not read as a number matches no age.
bool TClassificacaoChile::grdClassificacaoChileColumn1PropertiesValidate(const QString& typed) {
    editarLinha();
    // An empty cell clears the age and is accepted.
    if (typed.trimmed().isEmpty()) {
        limpar({"ID_IDADE", "DESCRICAO_IDADE", "CODIGO_IDADE"});
        return true;
    }
    const std::optional<double> codigo = RegionalSettings::readNumber(typed);
    const std::unique_ptr<ParamList> idade =
        codigo
            ? BuscaRegistro(QStringLiteral("VELTA_PEC.IDADE"), QStringLiteral("ID_IDADE,DESCRICAO"),
                            QStringLiteral("CODIGO_IDADE"), QString(), *codigo)
            : nullptr;
    // Returning false makes the delegate clear the typed text, after the fields and the message.
    if (!idade) {
        limpar({"ID_IDADE", "DESCRICAO_IDADE", "CODIGO_IDADE"});
        ui::dialogs().messageDlg(texto("Idade não localizada no Sistema! "), ui::DialogType::Error,
                                 ui::Button::Ok);
        return false;
    }
    // The code is stored as the number read, so "12" is stored as 12.
    campo("CODIGO_IDADE").setAsFloat(*codigo);
    campo("ID_IDADE").setAsFloat((*idade)[0].value().toDouble());
    campo("DESCRICAO_IDADE").setAsString((*idade)[1].value().toString());
    return true;
}

void TClassificacaoChile::grdClassificacaoChileColumn8PropertiesButtonClick() {
    const QVariant codigo = lookup().Open(qualidadesSql, 1, 2, 3, pgWordSearch, QString());
    if (codigo.isNull())
        return;
    editarLinha();
    // The quality code is its own id, so only the description needs looking up.
    campo("ID_QUALIDADE_CARCACA").setValue(codigo);
    campo("DESCRICAO_QUALIDADE")
        .setValue(BuscaCampo(QStringLiteral("VELTA_PEC.QUALIDADE_CARCACA"),
                             QStringLiteral("DESCRICAO"), QStringLiteral("ID_QUALIDADE_CARCACA"),
                             QString(), codigo));
}

// A code that does not read as a number matches no quality.
bool TClassificacaoChile::grdClassificacaoChileColumn8PropertiesValidate(const QString& typed) {
    editarLinha();
    if (typed.trimmed().isEmpty()) {
        // Clearing the code also clears the quality's class, while a code that is not found leaves
        // the class as it was.
        limpar({"DESCRICAO_QUALIDADE", "ID_QUALIDADE_CARCACA", "CLASSIFICACAO_QUALIDADE"});
        return true;
    }
    const std::optional<double> codigo = RegionalSettings::readNumber(typed);
    const std::unique_ptr<ParamList> qualidade =
        codigo ? BuscaRegistro(QStringLiteral("VELTA_PEC.QUALIDADE_CARCACA"),
                               QStringLiteral("DESCRICAO"), QStringLiteral("ID_QUALIDADE_CARCACA"),
                               QString(), *codigo)
               : nullptr;
    if (!qualidade) {
        limpar({"DESCRICAO_QUALIDADE", "ID_QUALIDADE_CARCACA"});
        ui::dialogs().messageDlg(texto("Qualidade não localizada no Sistema! "),
                                 ui::DialogType::Error, ui::Button::Ok);
        return false;
    }
    campo("ID_QUALIDADE_CARCACA").setAsFloat(*codigo);
    campo("DESCRICAO_QUALIDADE").setAsString((*qualidade)[0].value().toString());
    return true;
}

// After a sex is picked, the cursor moves to the age class.
void TClassificacaoChile::grdClassificacaoChileColumn3PropertiesCloseUp() {
    focarColuna(ColunaClassificacaoIdade);
}

// After an age class is picked, the cursor moves to the initial weight.
void TClassificacaoChile::grdClassificacaoChileColumn4PropertiesCloseUp() {
    focarColuna(ColunaPesoInicial);
}

// After a weight class is picked, the cursor moves to the quality code.
void TClassificacaoChile::grdClassificacaoChileColumn7PropertiesCloseUp() {
    focarColuna(ColunaQualidade);
}

// After a quality class is picked, the cursor returns to the age column.
void TClassificacaoChile::grdClassificacaoChileColumn10PropertiesCloseUp() {
    focarColuna(ColunaIdade);
}

void TClassificacaoChile::focarColuna(int coluna) {
    const QModelIndex current = grid_->currentIndex();
    // Falls back to the data set's record number when the grid has no current cell. A negative row
    // means there is nothing to focus.
    const int row = current.isValid() ? current.row() : Q_ClassChile.recNo();
    if (row < 0)
        return;
    const QModelIndex target = grid_->model()->index(row, coluna);
    grid_->setFocus();
    grid_->setCurrentIndex(target);
    grid_->edit(target);
}

// Finds the next visible column to the right. Past the last one, it moves to the first visible
// column of the next row. For example, from (0,9) of three rows it goes to (1,0), while from the
// last row's last column it stays in place and reopens that editor.
void TClassificacaoChile::AvancarColunaClassificacaoChile(ui::DbGrid& view) {
    const QModelIndex current = view.currentIndex();
    if (!current.isValid())
        return;
    const int columns = view.model()->columnCount();
    int next = -1;
    for (int column = current.column() + 1; column < columns && next < 0; ++column)
        if (!view.isColumnHidden(column))
            next = column;
    int row = current.row();
    if (next < 0) {
        if (row + 1 >= view.model()->rowCount())
            next = current.column();
        else {
            ++row;
            for (int column = 0; column < columns && next < 0; ++column)
                if (!view.isColumnHidden(column))
                    next = column;
        }
    }
    const QModelIndex target = view.model()->index(row, next);
    view.setCurrentIndex(target);
    view.edit(target);
}
