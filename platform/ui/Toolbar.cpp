/*
 * Builds the framework's toolbar panel and its speed buttons. A Toolbar stacks a top strip, a row
 * widget and a sunken line; addButton, addSeparator and addDivider put widgets into the row before
 * its trailing stretch. Each button gets a Command that holds its caption and hint source texts
 * and the menu items later linked to it. retranslate pushes the translated texts to the button and
 * to those items, once when they are made and again on every language change. MenuItemLink ties a
 * menu item to its button: triggering the item clicks the button, and the button's enabled changes
 * are copied onto the item.
 */
#include "Toolbar.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "Guard.h"
#include "KeypadEnter.h"

namespace ui {

namespace {

constexpr QSize speedButtonSize(65, 26);
constexpr QSize pictureSize(12, 12);
constexpr int separatorWidth = 8;
constexpr int panelHeight = 37;
constexpr int topStripHeight = 5;
constexpr int rowHeight = 30;
const QColor navy(0x00, 0x00, 0x80);

// Follows the enabled state of its button; lives as long as the item.
class MenuItemLink : public QObject {
public:
    // Parented to the item, so the link is deleted with the item; the button is held through a
    // QPointer, so a trigger that comes after the button is gone clicks nothing.
    MenuItemLink(QAction* item, QAbstractButton* button)
        : QObject(item), item_(item), button_(button) {
        // Copies the current state once; every later change arrives through the event filter.
        item->setEnabled(button->isEnabled());
        button->installEventFilter(this);
        connectGuarded(item, &QAction::triggered, this, [this] {
            if (button_)
                button_->click();
        });
    }

    // Only looks at the watched button through a checked cast: the filter also sees the
    // events of a button that is being destroyed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange) {
            if (auto* button = qobject_cast<QAbstractButton*>(watched))
                item_->setEnabled(button->isEnabled());
        }
        // Returning false lets the button handle the event as usual.
        return false;
    }

private:
    QAction* item_;
    QPointer<QAbstractButton> button_;
};

}  // namespace

void SpeedButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    // The tool panel is drawn only while an enabled button is hovered or pressed, which gives the
    // auto-raise look; an idle or disabled button shows no frame.
    const QStyle::State raised = QStyle::State_MouseOver | QStyle::State_Sunken;
    if (isEnabled() && (option.state & raised))
        painter.drawPrimitive(QStyle::PE_PanelButtonTool, option);
    // The picture is centred across the top edge: with the 65 x 26 size and 12 x 12 picture that
    // styleSpeedButton sets, it spans x 26 to 37 and y 0 to 11.
    const QRect picture(QPoint((width() - iconSize().width()) / 2, 0), iconSize());
    icon().paint(&painter, picture, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    // The caption takes the rest of the button below the picture, in that case from y 12 and 14
    // pixels high, top-aligned so it starts right under the picture.
    const QRect caption(0, picture.bottom() + 1, width(), height() - picture.bottom() - 1);
    painter.drawItemText(caption, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                         isEnabled(), text(), QPalette::ButtonText);
}

void styleSpeedButton(QToolButton* button) {
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFixedSize(speedButtonSize);
    button->setIconSize(pictureSize);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    button->setFocusPolicy(Qt::NoFocus);
    // Navy while enabled; a disabled button keeps the style's disabled caption colour.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, navy);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, navy);
    button->setPalette(palette);
}

void linkMenuItem(QAction* item, QAbstractButton* button) {
    new MenuItemLink(item, button);
}

Toolbar::Toolbar(const char* context, QWidget* parent)
    : QWidget(parent), context_(context), row_(new QHBoxLayout) {
    setObjectName(QStringLiteral("Panel_ToolBar"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFixedHeight(panelHeight);

    auto* topStrip = new QWidget(this);
    topStrip->setObjectName(QStringLiteral("Panel_TopToolBar"));
    topStrip->setFixedHeight(topStripHeight);

    auto* toolBar = new QWidget(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setFixedHeight(rowHeight);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    // The trailing stretch keeps the buttons packed to the left; every insertion goes at count() -
    // 1, just before it.
    row_->addStretch();
    toolBar->setLayout(row_);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel_Panel"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(topStrip);
    column->addWidget(toolBar);
    column->addWidget(bevel);
}

QToolButton* Toolbar::addButton(const QString& name, const QIcon& picture, const char* caption,
                                const char* hint) {
    auto* button = new SpeedButton(row_->parentWidget());
    button->setObjectName(name);
    button->setIcon(picture);
    styleSpeedButton(button);
    // Inserting before the stretch keeps buttons in the order they are added: in an empty row
    // count() is 1, so the first button goes at 0, the next at 1.
    row_->insertWidget(row_->count() - 1, button);
    // The caption and hint pointers are kept and read again on every language change, so they must
    // outlive the toolbar, as string literals do.
    commands_.append({button, caption, hint, {}});
    retranslate(commands_.last());
    return button;
}

void Toolbar::setCaption(QToolButton* button, const char* caption) {
    // Throws std::invalid_argument for a button that this toolbar did not add.
    Command* owner = command(button);
    owner->caption = caption;
    retranslate(*owner);
}

void Toolbar::addSeparator(const QString& name) {
    auto* gap = new QWidget(row_->parentWidget());
    gap->setObjectName(name);
    gap->setFixedWidth(separatorWidth);
    row_->insertWidget(row_->count() - 1, gap);
}

void Toolbar::addDivider(const QString& name) {
    auto* line = new QFrame(row_->parentWidget());
    line->setObjectName(name);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedSize(separatorWidth, speedButtonSize.height());
    row_->insertWidget(row_->count() - 1, line);
}

QAction* Toolbar::addMenuItem(QMenu* menu, QToolButton* button, const QString& name,
                              const QKeySequence& shortcut) {
    auto* item = new QAction(menu);
    item->setObjectName(name);
    item->setShortcuts(withKeypadEnter(shortcut));
    menu->addAction(item);
    // Added to the toolbar as well as to the menu, so its shortcuts go through the toolbar's
    // window.
    addAction(item);
    linkMenuItem(item, button);
    Command* owner = command(button);
    // From now on the item's text follows the button's caption, through the command's item list.
    owner->items.append(item);
    retranslate(*owner);
    return item;
}

void Toolbar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        for (const Command& each : commands_)
            retranslate(each);
    }
    QWidget::changeEvent(event);
}

// Linear search; the returned pointer points into commands_, and each caller uses it before any
// further append could move it.
Toolbar::Command* Toolbar::command(QToolButton* button) {
    for (Command& each : commands_) {
        if (each.button == button)
            return &each;
    }
    throw std::invalid_argument("The button is not on this toolbar");
}

void Toolbar::retranslate(const Command& command) const {
    const QString caption = QCoreApplication::translate(context_.constData(), command.caption);
    // Both pointers are guarded: a destroyed button or item reads as null and is skipped, while
    // the others still get their text.
    if (command.button) {
        command.button->setText(caption);
        command.button->setToolTip(QCoreApplication::translate(context_.constData(), command.hint));
    }
    for (QAction* item : command.items) {
        if (item)
            item->setText(caption);
    }
}

}  // namespace ui
