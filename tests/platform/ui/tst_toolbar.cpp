// The framework's toolbar: speed buttons with the framework's look, and popup menu items
// that click their buttons and are enabled exactly while their buttons are.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <vector>

#include "platform/ui/Pictures.h"
#include "platform/ui/Toolbar.h"

namespace {

// A window laid out as the list window's top: separator, B_Novo, divider, B_Sair, and a popup
// menu with Novo1 and Sair1. Counts the clicks of each button.
class ToolbarWindow : public QWidget {
public:
    // The toolbar items are added in the order that speedButtonsHaveTheFrameworkLook expects to
    // see from left to right. The click counters are connected before any menu item exists, so a
    // click that comes through a menu item is counted the same as a direct one.
    ToolbarWindow() : toolbar(new ui::Toolbar("F_EntryGrid5", this)), menu(this) {
        toolbar->addSeparator("Template_Separator1");
        novo = toolbar->addButton("B_Novo", ui::picture(ui::Picture::New), "&Novo",
                                  "Cria um novo registro");
        toolbar->addDivider("Template_Separator2");
        sair = toolbar->addButton("B_Sair", ui::picture(ui::Picture::Exit), "&Sair",
                                  "Fechar a janela");
        connect(novo, &QToolButton::clicked, this, [this] { ++novoClicks; });
        connect(sair, &QToolButton::clicked, this, [this] { ++sairClicks; });
        // Each menu item is tied to the button it clicks. Insert and Escape become the items'
        // shortcuts, and menuItemClicksItsButton sends Insert to the window.
        novo1 = toolbar->addMenuItem(&menu, novo, "Novo1", Qt::Key_Insert);
        menu.addSeparator();
        sair1 = toolbar->addMenuItem(&menu, sair, "Sair1", Qt::Key_Escape);
        // Leaves room for both buttons and for the line edit that speedButtonsTakeNoFocus moves to
        // y 60.
        resize(400, 100);
    }

    ui::Toolbar* toolbar;
    QMenu menu;
    QToolButton* novo;
    QToolButton* sair;
    QAction* novo1;
    QAction* sair1;
    // The menu tests read these counters. One trigger of Novo1 must leave novoClicks at 1 and
    // sairClicks at 0.
    int novoClicks = 0;
    int sairClicks = 0;
};

// Equal to the ButtonText colour that speedButtonsHaveTheFrameworkLook demands of every button.
const QColor navy(0, 0, 0x80);

// The pixels of the caption, below the button's picture, painted in about the given colour.
int captionPixelsIn(QToolButton* button, const QColor& colour) {
    // grab() paints the button in its current state, so after setEnabled(false) the image already
    // shows the disabled palette.
    const QImage image = button->grab().toImage();
    int pixels = 0;
    // Rows start at the icon's height, so only the caption area below the picture is scanned.
    for (int y = button->iconSize().height(); y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // A summed channel distance under 48 still counts as the colour, so antialiased text
            // edges are included. A pixel (10, 5, 0x80) is 15 away from navy and counts; (30, 20,
            // 0x80) is 50 away and does not.
            if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
                    qAbs(pixel.blue() - colour.blue()) <
                48)
                ++pixels;
        }
    return pixels;
}

// True when no pixel of image is visible.
bool isBlank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 0)
                return false;
    return true;
}

}  // namespace

class TestToolbar : public QObject {
    Q_OBJECT

private slots:
    // Every picture is drawn once per process and shared by every window's buttons; no two
    // buttons' pictures look alike, and none is blank.
    void picturesAreDrawnOncePerProcessEachItsOwn() {
        // Sixteen pictures, four per row; each is checked against every one drawn before it.
        const ui::Picture pictures[] = {
            ui::Picture::New,    ui::Picture::Edit,     ui::Picture::Delete, ui::Picture::Find,
            ui::Picture::Filter, ui::Picture::Table,    ui::Picture::Print,  ui::Picture::Save,
            ui::Picture::Log,    ui::Picture::Ok,       ui::Picture::Cancel, ui::Picture::Exit,
            ui::Picture::First,  ui::Picture::Previous, ui::Picture::Next,   ui::Picture::Last};
        std::vector<QImage> drawn;
        for (const ui::Picture picture : pictures) {
            const QIcon icon = ui::picture(picture);
            // A second lookup with the same cache key shows that the picture is shared rather than
            // drawn again.
            QCOMPARE(ui::picture(picture).cacheKey(), icon.cacheKey());
            // Every picture is rendered at 12 by 12 pixels, so the comparison below tells them
            // apart by their pixels, not by their size.
            const QImage image = icon.pixmap(12, 12).toImage();
            QCOMPARE(image.size(), QSize(12, 12));
            QVERIFY2(!isBlank(image), qPrintable(QString("picture %1 is blank").arg(int(picture))));
            // Each new image is compared with all earlier ones: 120 comparisons for 16 pictures.
            for (const QImage& other : drawn)
                QVERIFY2(image != other,
                         qPrintable(QString("picture %1 repeats another").arg(int(picture))));
            drawn.push_back(image);
        }
    }

    void speedButtonsHaveTheFrameworkLook() {
        ToolbarWindow window;
        window.show();
        // Sizes and positions are only checked once the window has been shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(window.toolbar->objectName(), QString("Panel_ToolBar"));
        QVERIFY(window.toolbar->autoFillBackground());
        QCOMPARE(window.toolbar->palette().color(QPalette::Window), QColor(Qt::white));
        for (QToolButton* button : {window.novo, window.sair}) {
            QCOMPARE(button->size(), QSize(65, 26));
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
            QVERIFY(button->autoRaise());
            QVERIFY(!button->icon().isNull());
            QVERIFY(button->font().bold());
            QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));
        }
        // The ampersand stays in the button's text; menuItemClicksItsButton expects the same text
        // on Novo1.
        QCOMPARE(window.novo->text(), QString("&Novo"));
        QCOMPARE(window.novo->toolTip(), QString("Cria um novo registro"));

        // Left to right: separator, B_Novo, divider, B_Sair.
        auto* separator = window.findChild<QWidget*>("Template_Separator1");
        auto* divider = window.findChild<QFrame*>("Template_Separator2");
        QVERIFY(separator != nullptr && divider != nullptr);
        QCOMPARE(divider->frameShape(), QFrame::VLine);
        // Pairwise x comparisons check the left-to-right order without depending on widths or
        // spacing.
        QVERIFY(separator->x() < window.novo->x());
        QVERIFY(window.novo->x() < divider->x());
        QVERIFY(divider->x() < window.sair->x());
    }

    // Enabled, the caption is navy; disabled, it takes the style's disabled colour and no
    // navy is painted.
    void disabledButtonLooksDisabled() {
        ToolbarWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QToolButton* button = window.novo;
        // Baseline: the enabled caption must contain navy pixels, otherwise the zero count after
        // disabling would prove nothing.
        QVERIFY(captionPixelsIn(button, navy) > 0);

        button->setEnabled(false);
        // The disabled colour is read after disabling and must differ from navy, so the two counts
        // below can tell the states apart.
        const QColor disabled = button->palette().color(QPalette::Disabled, QPalette::ButtonText);
        QVERIFY(disabled != navy);
        QCOMPARE(captionPixelsIn(button, navy), 0);
        QVERIFY(captionPixelsIn(button, disabled) > 0);
    }

    // Speed buttons take no keyboard focus: neither Tab nor a click moves it to them.
    void speedButtonsTakeNoFocus_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Tab") << "tab";
        QTest::newRow("click") << "click";
    }
    void speedButtonsTakeNoFocus() {
        QFETCH(QString, way);
        ToolbarWindow window;
        auto* edit = new QLineEdit(&window);
        edit->move(0, 60);
        window.show();
        // Waits for an active window, not just an exposed one, because focus and key events need
        // the window to be active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
        if (way == "tab")
            QTest::keyClick(edit, Qt::Key_Tab);
        else
            QTest::mouseClick(window.novo, Qt::LeftButton);
        // Focus must still be on the edit after the Tab or the click; the policy checks show why.
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(window.novo->focusPolicy(), Qt::NoFocus);
        QCOMPARE(window.sair->focusPolicy(), Qt::NoFocus);
    }

    void menuItemClicksItsButton_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("menu item") << "item";
        QTest::newRow("shortcut") << "shortcut";
    }
    void menuItemClicksItsButton() {
        QFETCH(QString, way);
        ToolbarWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // trigger() fires the action directly. The shortcut row instead sends Insert to the
        // window, which reaches Novo1 only through its shortcut.
        if (way == "item")
            window.novo1->trigger();
        else
            QTest::keyClick(&window, Qt::Key_Insert);

        QCOMPARE(window.novoClicks, 1);
        QCOMPARE(window.sairClicks, 0);
        // The item carries its button's text, mnemonic included, and the shortcut it was given.
        QCOMPARE(window.novo1->text(), QString("&Novo"));
        QCOMPARE(window.novo1->shortcut(), QKeySequence(Qt::Key_Insert));
    }

    void menuItemFollowsItsButton() {
        ToolbarWindow window;
        // The window is never shown, so the item follows the button's enabled state without any
        // painting or window events.
        window.novo->setEnabled(false);
        QVERIFY(!window.novo1->isEnabled());
        QVERIFY(window.sair1->isEnabled());
        // Qt ignores trigger() on a disabled QAction, so the count stays at 0.
        window.novo1->trigger();
        QCOMPARE(window.novoClicks, 0);

        window.novo->setEnabled(true);
        QVERIFY(window.novo1->isEnabled());
        window.novo1->trigger();
        QCOMPARE(window.novoClicks, 1);
    }

    void itemOfAButtonDisabledBeforehandStartsDisabled() {
        QToolButton button;
        button.setEnabled(false);
        QAction item;
        // The link reads the button's state when it is made, not only when that state later
        // changes.
        ui::linkMenuItem(&item, &button);
        QVERIFY(!item.isEnabled());
    }

    void itemOutlivingItsButtonDoesNothing() {
        QAction item;
        auto button = std::make_unique<QToolButton>();
        int clicks = 0;
        QObject::connect(button.get(), &QToolButton::clicked, [&clicks] { ++clicks; });
        ui::linkMenuItem(&item, button.get());
        // The button is destroyed first. Triggering the item afterwards must not reach it, so the
        // count stays 0.
        button.reset();
        item.trigger();
        QCOMPARE(clicks, 0);
    }
};

QTEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
