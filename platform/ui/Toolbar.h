#pragma once

#include <QByteArray>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QToolButton>
#include <QWidget>

class QAbstractButton;
class QAction;
class QHBoxLayout;
class QMenu;

namespace ui {

// A speed button: paints its picture at the top and its caption right under it, without the
// margins a style puts around a tool button's contents: with them, a caption does not fit 26
// pixels. styleSpeedButton() gives it the framework's look.
class SpeedButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Gives a button the look of the framework's speed buttons: flat, 65 x 26 pixels, its
// picture above a bold caption, navy while enabled. Like any speed button it takes no
// keyboard focus.
void styleSpeedButton(QToolButton* button);

// Makes item a second way to click button: triggering the item clicks the button, so
// button, menu and shortcut run the same handler, and the item is enabled exactly while
// the button is.
void linkMenuItem(QAction* item, QAbstractButton* button);

// The framework's white toolbar panel ("Panel_ToolBar"): a white strip at the top, the row
// of speed buttons ("ToolBar1") and a line at the bottom. Captions and hints are Portuguese
// source texts, translated in the given context (the window's form name) and again on every
// change of language, together with the menu items linked to their buttons.
class Toolbar : public QWidget {
    Q_OBJECT

public:
    Toolbar(const char* context, QWidget* parent);

    QToolButton* addButton(const QString& name, const QIcon& picture, const char* caption,
                           const char* hint);
    // Gives a button of this toolbar another caption (a source text of the context).
    void setCaption(QToolButton* button, const char* caption);
    // A blank gap between buttons.
    void addSeparator(const QString& name);
    // A gap with a vertical line.
    void addDivider(const QString& name);
    // A menu item that clicks button, with the button's caption; its shortcut works while
    // the toolbar's window is active, an Enter shortcut with either Enter key.
    QAction* addMenuItem(QMenu* menu, QToolButton* button, const QString& name,
                         const QKeySequence& shortcut);

protected:
    void changeEvent(QEvent* event) override;

private:
    struct Command {
        QPointer<QToolButton> button;
        const char* caption;
        const char* hint;
        QList<QPointer<QAction>> items;
    };

    Command* command(QToolButton* button);
    void retranslate(const Command& command) const;

    QByteArray context_;
    QHBoxLayout* row_;
    QList<Command> commands_;
};

}  // namespace ui
