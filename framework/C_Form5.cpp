/*
 * Builds the simple framework window: an exit button on the toolbar, a popup-menu item for it
 * bound to Esc, a right-click that opens that popup, and a key preview that passes every key to
 * FormKeyPress before the focused control sees it. FormKeyPress turns Enter into a move to the
 * next control, except inside memos and grids, which keepsEnter finds by walking up the parent
 * chain.
 */
#include "C_Form5.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

#include "platform/ui/Guard.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Toolbar.h"

namespace {

// Where Enter keeps its own meaning: memos, and grids with their cell editors. The grid
// layer's own Enter handling (a grid may move to the next cell) decides what it does there.
bool keepsEnter(const QWidget* control) {
    // Climbs from the control towards its window and stops there, so a grid in some other window
    // never counts; a cell editor inside a grid reaches the grid a step or two up and keeps Enter.
    for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(widget) ||
            qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget))
            return true;
        if (widget->isWindow())
            return false;
    }
    // A null control skips the loop and lands here, so Enter moves the focus on.
    return false;
}

}  // namespace

// The members are initialised in declaration order, and that order is needed: B_Sair must exist
// before Sair1 attaches to it, and PopupMenu3 must exist before the menu item is added to it.
TF_Single_Form5::TF_Single_Form5(const char* formName, QWidget* parent)
    : TF_Global_Form5(formName, parent),
      B_Sair_(Panel_ToolBar()->addButton(QStringLiteral("B_Sair"), ui::picture(ui::Picture::Exit),
                                         "&Sair", "Fechar a tela")),
      PopupMenu3_(new QMenu(this)),
      Sair1_(Panel_ToolBar()->addMenuItem(PopupMenu3_, B_Sair_, QStringLiteral("Sair1"),
                                          Qt::Key_Escape)) {
    PopupMenu3_->setObjectName(QStringLiteral("PopupMenu3"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu3_->popup(mapToGlobal(at)); });
    ui::connectGuarded(B_Sair_, &QToolButton::clicked, this, [this] { B_SairClick(); });
    new ui::KeyPreview(this, [this](QWidget* sender, int& key) { FormKeyPress(sender, key); });
}

TF_Single_Form5::~TF_Single_Form5() = default;

void TF_Single_Form5::FormCreate() {
    // Only non-input events run here, so paint events are handled while clicks and keys typed
    // meanwhile stay queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_Single_Form5::B_SairClick() {
    close();
}

void TF_Single_Form5::FormKeyPress(QWidget* sender, int& key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (keepsEnter(sender))
        return;
    // A zero key tells the key preview that the key was used, so the control never receives this
    // Enter.
    key = 0;
    focusNextChild();
}
