#pragma once

#include <QObject>
#include <QString>

#include "platform/db/Query.h"
#include "platform/db/UpdateSql.h"

class QAbstractButton;
class QWidget;
class TF_DestinoAbateDetalhe;

namespace ui {
class DataSource;
class DbCheckBox;
class DbGrid;
}  // namespace ui

// The Chile carcass classification rules of an origin, on the destination editor's
// "Classificação Chile" tab: each rule gives a class letter for an age and sex, a carcass
// weight range or a carcass quality. A row is checked when it is posted and written to the
// database at once; a delete is asked first and written at once too. The grid is editable,
// and its three buttons usable, exactly while "Utilizar Classificação Chile" is checked and
// the editor is not view-only.
class TClassificacaoChile : public QObject {
    Q_OBJECT

public:
    // Grid positions of the columns the handlers move the focus to.
    enum Coluna {
        ColunaIdade = 0,
        ColunaSexo = 2,
        ColunaClassificacaoIdade = 3,
        ColunaPesoInicial = 4,
        ColunaClassificacaoPeso = 6,
        ColunaQualidade = 7,
        ColunaClassificacaoQualidade = 9,
    };

    // Binds the editor's tab controls; the record is the editor's record source.
    TClassificacaoChile(TF_DestinoAbateDetalhe& editor, ui::DataSource* recordSource);
    ~TClassificacaoChile() override;

    // The rows of the record idDestinoAbate, read again, then the switch rule.
    void Abrir(double idDestinoAbate);
    // Posts the row being added or changed; throws its refusal.
    void PostarPendente();

    void DBCheckBox14Click();
    void btnAddClassifClick();
    void btnAltClassifClick();
    void btnExcluiClassiClick();

    void Q_ClassChileAfterInsert();
    void Q_ClassChileAfterOpen();
    // The nine checks of a row, in order: the first that fails shows its message and
    // refuses the post.
    void Q_ClassChileBeforePost();
    void Q_ClassChileAfterPost();

    // Age: searched in the lookup dialog, or typed (empty clears it; unknown is refused).
    void grdClassificacaoChileColumn1PropertiesButtonClick();
    // Returns false when the typed age is refused (its message shown, the cell emptied).
    bool grdClassificacaoChileColumn1PropertiesValidate(const QString& typed);
    // Quality: the same with its own register.
    void grdClassificacaoChileColumn8PropertiesButtonClick();
    bool grdClassificacaoChileColumn8PropertiesValidate(const QString& typed);

    // After a choice in a drop-down list, the focus moves on in the same row.
    void grdClassificacaoChileColumn3PropertiesCloseUp();
    void grdClassificacaoChileColumn4PropertiesCloseUp();
    void grdClassificacaoChileColumn7PropertiesCloseUp();
    void grdClassificacaoChileColumn10PropertiesCloseUp();

    // Tab: the next visible column of the row, from the last one the first column of the
    // next row (the last row keeps the focus); then the focused cell's editor opens.
    void AvancarColunaClassificacaoChile(ui::DbGrid& view);

    db::Query Q_ClassChile{QStringLiteral("Data_Base")};
    db::UpdateSql Upd_ClassChile;
    ui::DataSource* DS_ClassChile;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBands();
    void showColumns();
    void bindHandlers();
    // The keyboard goes on to the next control after the grid.
    void sairDaGrade();
    bool editando() const;
    void editarLinha();
    // Moves the focus to a column of the current row and opens its editor.
    void focarColuna(int coluna);
    // Clears what the typed age or quality filled.
    void limpar(std::initializer_list<const char*> campos);
    // The repetition check's statement: true when the row repeats an age and sex.
    bool idadeSexoRepetido();
    db::Field& campo(const char* nome);

    TF_DestinoAbateDetalhe& editor_;
    ui::DataSource* recordSource_;
    ui::DbGrid* grid_;
    ui::DbCheckBox* switch_;
    QAbstractButton* btnAddClassif_;
    QAbstractButton* btnAltClassif_;
    QAbstractButton* btnExcluiClassi_;
};
