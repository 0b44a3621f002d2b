#pragma once

// The reference rows of the Chile classification rules and the rules themselves, for the
// tests that drive the rules' grid in the destination editor.
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QVariantMap>

#include "EditorHarness.h"
#include "destinations/ClassificacaoChile.h"
#include "platform/ui/DbGrid.h"
#include "support/Sql.h"

namespace test {

// Ages 1 and 2, qualities 7 and 8; the origins PA (id 2, rules switched on) and PB (id 3).
inline void insertChileReferences() {
    execute(
        "INSERT INTO VELTA_PEC.IDADE (ID_IDADE, CODIGO_IDADE, DESCRICAO) SELECT 501, 1, "
        "'Dente de leite' FROM DUAL UNION ALL SELECT 502, 2, 'Dois dentes' FROM DUAL");
    execute(
        "INSERT INTO VELTA_PEC.QUALIDADE_CARCACA (ID_QUALIDADE_CARCACA, DESCRICAO) SELECT 7, "
        "'Boa' FROM DUAL UNION ALL SELECT 8, 'Ruim' FROM DUAL");
    insertRecord(2, "PA", "P", {{"UTILIZA_CLASSIFICACAO_CHILE", 1}});
    insertRecord(3, "PB", "P");
}

// The current company's two parameters of the weight check.
inline void setChileParameters(int localImpressao, int modoClassificacao) {
    execute("INSERT INTO VELTA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'A')");
    execute("BEGIN VELTA.PKG_VELTA.SET_EMPRESA(1); END;");
    execute({"INSERT INTO VELTA_PEC.PARAMETROS (CODIGO_EMPRESA, LOCAL_IMP_ETQ_RASTREABILIDADE, "
             "MODO_CLASSIFICACAO_FINAL)",
             "VALUES (1, :local, :modo)"},
            {{"local", localImpressao}, {"modo", modoClassificacao}});
}

// A stored rule; its key and owner are given, ID_DESTINO_ABATE defaulting to origin PA.
inline void insertChileRule(int key, QVariantMap columns) {
    if (!columns.contains("ID_DESTINO_ABATE"))
        columns["ID_DESTINO_ABATE"] = 2;
    columns["ID_DESTINO_ABATE_CLASS_CARCACA"] = key;
    QStringList names;
    QStringList params;
    for (auto column = columns.begin(); column != columns.end(); ++column) {
        names << column.key();
        params << ":" + column.key();
    }
    execute("INSERT INTO VELTA_PEC.DESTINO_ABATE_CLASS_CARCACA (" + names.join(", ") +
                ") VALUES (" + params.join(", ") + ")",
            columns);
}

// The text editor of a cell of the current rule, opened with the focus, as a click on the
// cell opens it; null when the cell opens none.
inline QLineEdit* openChileCell(TF_DestinoAbateDetalhe& editor, int column) {
    auto* grid = editor.findChild<ui::DbGrid*>(QStringLiteral("grdClassificacaoChile"));
    const QModelIndex cell =
        grid->model()->index(editor.classificacaoChile().Q_ClassChile.recNo(), column);
    grid->setFocus();
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

}  // namespace test
