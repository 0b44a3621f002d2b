#pragma once

// The destination editor opened from the list window, as a user opens it, for the tests of
// the editor's tabs.
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>

#include "../framework/ModalWindows.h"
#include "destinations/U_DestinoAbate.h"
#include "destinations/U_DestinoAbateDetalhe.h"
#include "support/Sql.h"

namespace test {

// An active record of a type ('D' or 'P'), with its code as description and classification,
// and some more columns.
inline void insertRecord(int id, const QString& sigla, const QString& tipo,
                         const QVariantMap& columns = {}) {
    execute({"INSERT INTO VELTA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, "
             "TIPO_DESTINO, ATIVO, PRIORIDADE, CLASSIFICACAO_RASTREABILIDADE)",
             "VALUES (:id, :sigla, :sigla, :tipo, 1, :id, :sigla)"},
            {{"id", id}, {"sigla", sigla}, {"tipo", tipo}});
    for (auto column = columns.begin(); column != columns.end(); ++column)
        execute("UPDATE VELTA_PEC.DESTINO_ABATE SET " + column.key() +
                    " = :valor WHERE ID_DESTINO_ABATE = :id",
                {{"valor", column.value()}, {"id", id}});
}

// The list window listing destinations and origins alike, shown.
inline std::unique_ptr<TF_DestinoAbate> openListWindow() {
    auto window = TF_Global_Form5::create<TF_DestinoAbate>();
    window->show();
    window->findChild<QWidget*>("grbTipo")->findChildren<QRadioButton*>().at(2)->click();
    return window;
}

// Runs act inside the editor that "&Altera" opens on the record sigla; the editor is closed
// afterwards unless act closed it.
inline void changeInEditor(TF_DestinoAbate& window, const QString& sigla,
                           const std::function<void(TF_DestinoAbateDetalhe&)>& act) {
    QVERIFY(window.MainTable.locate("SIGLA", sigla));
    bool opened = false;
    ModalWindows windows([&](QWidget* shown) {
        auto* editor = qobject_cast<TF_DestinoAbateDetalhe*>(shown);
        if (editor && !opened) {
            opened = true;
            act(*editor);
        }
    });
    window.B_Altera()->click();
    QVERIFY(opened);
}

template <typename Widget = QWidget>
Widget* editorControl(TF_DestinoAbateDetalhe& editor, const char* name) {
    auto* widget = editor.findChild<Widget*>(QLatin1String(name));
    if (!widget)
        qFatal("No control %s", name);
    return widget;
}

}  // namespace test
