/*
 * A modal preview of a report. Execute keeps the report and runs the dialog. Each showing resets
 * the window in FormShow and then focuses the page box; that focus builds the document once
 * (NumEdit1Enter). From then on, the page box's keys, filtered in eventFilter, drive the viewer's
 * scrolling and paging. The zoom list, toolbar buttons and popup-menu shortcuts act on the same
 * viewer, and the viewer's page changes update the page box and the status label.
 */
#include "U_Preview.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>

#include "NumEdit.h"
#include "platform/report/Document.h"
#include "platform/report/Output.h"
#include "platform/report/PageView.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Toolbar.h"
#include "ui_F_Preview.h"

// QPointer becomes null on its own when the dialog it points to is destroyed.
QPointer<TF_Preview> F_Preview;

namespace {

constexpr int kSurround = 30;
constexpr int kScrollStep = 20;
// PageUp and PageDown scroll 10 single steps, which is 10 × 20 = 200 at the step set in the
// constructor.
constexpr int kPageUpDownSteps = 10;
// The zoom list: fit width, whole page, then percentages ("Tamanho Normal" is 100 %).
constexpr int kPageWidthItem = 0;
constexpr int kWholePageItem = 1;
// Indexed as item − 2: zoom item 2 reads 100, item 3 reads 10, and item 8 reads 150.
constexpr int kPercentages[] = {100, 10, 25, 50, 75, 100, 150};

// Looks the text up in the F_Preview context, the same context QT_TRANSLATE_NOOP marks the
// captions with.
QString translated(const char* text) {
    return QCoreApplication::translate("F_Preview", text);
}

}  // namespace

TF_Preview::TF_Preview(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::F_Preview>()), PopupMenu1_(new QMenu(this)) {
    ui_->setupUi(this);
    // These flags replace the dialog's default flags, which gives the window minimize and maximize
    // buttons.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    QPalette white = ui_->Panel_ToolBar->palette();
    white.setColor(QPalette::Window, Qt::white);
    ui_->Panel_ToolBar->setPalette(white);
    const auto speedButton = [](QToolButton* button, ui::Picture picture) {
        ui::styleSpeedButton(button);
        button->setIcon(ui::picture(picture));
    };
    speedButton(ui_->B_Sair, ui::Picture::Exit);
    speedButton(ui_->B_Imprime, ui::Picture::Print);
    const std::pair<QToolButton*, ui::Picture> pages[] = {
        {ui_->SpeedButton3, ui::Picture::First},
        {ui_->SpeedButton4, ui::Picture::Previous},
        {ui_->SpeedButton5, ui::Picture::Next},
        {ui_->SpeedButton6, ui::Picture::Last}};
    // With NoFocus, a click on a paging button does not take focus from the page box, whose
    // leaving would jump to the typed page.
    for (const auto& [button, picture] : pages) {
        button->setIcon(ui::picture(picture));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    ui_->ppViewer1->setSurround(kSurround);
    ui_->ppViewer1->setZoom(report::PageView::Zoom::PageWidth);
    ui_->ppViewer1->verticalScrollBar()->setSingleStep(kScrollStep);
    ui_->ppViewer1->horizontalScrollBar()->setSingleStep(kScrollStep);
    ui_->NumEdit1->installEventFilter(this);
    createMenu();
    connectCommands();

    // The window is given a size and centered first, so that un-maximizing restores it at the
    // center of the screen.
    resize(979, 692);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    setWindowState(Qt::WindowMaximized);
}

TF_Preview::~TF_Preview() {
    // Detaches document_ from the viewer before the members are destroyed.
    ui_->ppViewer1->setDocument(nullptr);
}

void TF_Preview::Execute(report::Report& report) {
    // Only the pointer is kept here; the document is built when the page box first gets focus.
    report_ = &report;
    exec();
}

report::PageView* TF_Preview::ppViewer1() const {
    return ui_->ppViewer1;
}

TNumEdit* TF_Preview::NumEdit1() const {
    return ui_->NumEdit1;
}

QComboBox* TF_Preview::AdrockComboBox1() const {
    return ui_->AdrockComboBox1;
}

QLabel* TF_Preview::L_Status() const {
    return ui_->L_Status;
}

void TF_Preview::connectCommands() {
    const auto click = [this](QToolButton* button, void (TF_Preview::*handler)()) {
        ui::connectGuarded(button, &QToolButton::clicked, this,
                           [this, handler] { (this->*handler)(); });
    };
    click(ui_->B_Sair, &TF_Preview::B_SairClick);
    click(ui_->B_Imprime, &TF_Preview::B_ImprimeClick);
    click(ui_->SpeedButton3, &TF_Preview::SpeedButton3Click);
    click(ui_->SpeedButton4, &TF_Preview::SpeedButton4Click);
    click(ui_->SpeedButton5, &TF_Preview::SpeedButton5Click);
    click(ui_->SpeedButton6, &TF_Preview::SpeedButton6Click);
    ui::connectGuarded(ui_->AdrockComboBox1, &QComboBox::activated, this,
                       [this] { AdrockComboBox1Change(); });
    // A page change updates both the page box and the status label, in that order.
    ui::connectGuarded(ui_->ppViewer1, &report::PageView::pageChanged, this, [this] {
        ppViewer1PageChange();
        ppViewer1StatusChange();
    });
}

// The window's context menu; its shortcuts work anywhere in the window.
void TF_Preview::createMenu() {
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    const auto item = [this](const char* name, const char* caption, const QKeySequence& key,
                             auto handler) {
        auto* action = new QAction(translated(caption), PopupMenu1_);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        // The actions are also added to the window itself, with window context, so their keys work
        // without the menu open.
        action->setShortcutContext(Qt::WindowShortcut);
        PopupMenu1_->addAction(action);
        addAction(action);
        ui::connectGuarded(action, &QAction::triggered, this, handler);
    };
    item("Imprime1", QT_TRANSLATE_NOOP("F_Preview", "Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P),
         [this] { ui_->B_Imprime->click(); });
    item("IrPara1", QT_TRANSLATE_NOOP("F_Preview", "Ir para página ..."),
         QKeySequence(Qt::CTRL | Qt::Key_G), [this] { ui_->NumEdit1->setFocus(); });
    item("Zoom1", QT_TRANSLATE_NOOP("F_Preview", "Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z),
         [this] { ui_->AdrockComboBox1->setFocus(); });
    item("Sair1", QT_TRANSLATE_NOOP("F_Preview", "Sair"), QKeySequence(Qt::Key_Escape),
         [this] { ui_->B_Sair->click(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1_->popup(mapToGlobal(at)); });
}

void TF_Preview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow clears executed_ before the focus below reaches the page box, whose FocusIn builds
    // a fresh document on every showing.
    ui::Guard::run(this, [this] { FormShow(); });
    ui_->NumEdit1->setFocus();
}

void TF_Preview::FormShow() {
    executed_ = false;
    ui_->AdrockComboBox1->setCurrentIndex(kPageWidthItem);
    ui_->ppViewer1->setZoom(report::PageView::Zoom::PageWidth);
}

void TF_Preview::NumEdit1Enter() {
    // Without a report, nothing is built and executed_ stays false, so a later focus tries again.
    if (executed_ || !report_)
        return;
    document_ = std::make_unique<report::Document>(*report_);
    ui_->ppViewer1->setDocument(document_.get());
    executed_ = true;
}

void TF_Preview::NumEdit1Exit() {
    goToTypedPage();
}

// A page that does not exist leaves the viewer where it is and the box shows that page.
void TF_Preview::goToTypedPage() {
    // The box counts from 1 and the viewer from 0, so typing 3 asks for page index 2.
    const int page = int(ui_->NumEdit1->Value());
    if (!ui_->ppViewer1->setCurrentPage(page - 1))
        ppViewer1PageChange();
}

bool TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    // Home and End with Ctrl jump to the first or last page; without Ctrl, they scroll to the top
    // or bottom of the current page.
    const bool control = modifiers & Qt::ControlModifier;
    QScrollBar* vertical = ui_->ppViewer1->verticalScrollBar();
    switch (key) {
        case Qt::Key_PageUp:
            scrollPage(-kPageUpDownSteps);
            return true;
        case Qt::Key_PageDown:
            scrollPage(kPageUpDownSteps);
            return true;
        case Qt::Key_Home:
            if (control)
                ui_->ppViewer1->firstPage();
            else
                vertical->setValue(vertical->minimum());
            return true;
        case Qt::Key_End:
            if (control)
                ui_->ppViewer1->lastPage();
            else
                vertical->setValue(vertical->maximum());
            return true;
        case Qt::Key_Up:
            scrollBy(Qt::Vertical, -1);
            return true;
        case Qt::Key_Down:
            scrollBy(Qt::Vertical, 1);
            return true;
        case Qt::Key_Left:
            scrollBy(Qt::Horizontal, -1);
            return true;
        case Qt::Key_Right:
            scrollBy(Qt::Horizontal, 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            goToTypedPage();
            return true;
        // Returning false lets the page box handle other keys itself, such as digits.
        default:
            return false;
    }
}

void TF_Preview::scrollPage(int steps) {
    report::PageView& viewer = *ui_->ppViewer1;
    QScrollBar* bar = viewer.verticalScrollBar();
    // At the top of a page, PageUp goes to the previous page and shows its bottom. At the bottom,
    // PageDown shows the top of the next page. Otherwise the view scrolls within the page.
    if (steps < 0 && bar->value() == bar->minimum()) {
        if (viewer.previousPage())
            bar->setValue(bar->maximum());
        return;
    }
    if (steps > 0 && bar->value() == bar->maximum()) {
        if (viewer.nextPage())
            bar->setValue(bar->minimum());
        return;
    }
    scrollBy(Qt::Vertical, steps);
}

void TF_Preview::scrollBy(Qt::Orientation orientation, int steps) {
    QScrollBar* bar = orientation == Qt::Vertical ? ui_->ppViewer1->verticalScrollBar()
                                                  : ui_->ppViewer1->horizontalScrollBar();
    // The new value is steps times the single step; the scroll bar clamps it to its range. An
    // arrow key moves 20.
    bar->setValue(bar->value() + steps * bar->singleStep());
}

void TF_Preview::AdrockComboBox1Change() {
    report::PageView& viewer = *ui_->ppViewer1;
    const int item = ui_->AdrockComboBox1->currentIndex();
    // An index of -1 matches none of these cases and leaves the zoom as it was.
    if (item == kPageWidthItem)
        viewer.setZoom(report::PageView::Zoom::PageWidth);
    else if (item == kWholePageItem)
        viewer.setZoom(report::PageView::Zoom::WholePage);
    else if (item > kWholePageItem)
        viewer.setZoomPercent(kPercentages[item - kWholePageItem - 1]);
    // Focus returns to the page box so the keyboard keeps driving the viewer.
    ui_->NumEdit1->setFocus();
}

void TF_Preview::ppViewer1PageChange() {
    ui_->NumEdit1->setValue(ui_->ppViewer1->currentPage() + 1);
}

// The page shown, and the page count once every page has been laid out.
void TF_Preview::ppViewer1StatusChange() {
    if (!document_)
        return;
    const int page = ui_->ppViewer1->currentPage() + 1;
    // While pages are still being laid out, the count is unknown and only the current page is
    // shown.
    ui_->L_Status->setText(document_->complete()
                               ? translated(QT_TRANSLATE_NOOP("F_Preview", "Página %1 de %2"))
                                     .arg(page)
                                     .arg(document_->pagesKnown())
                               : translated(QT_TRANSLATE_NOOP("F_Preview", "Página %1")).arg(page));
}

void TF_Preview::SpeedButton3Click() {
    ui_->ppViewer1->firstPage();
}

void TF_Preview::SpeedButton4Click() {
    ui_->ppViewer1->previousPage();
}

void TF_Preview::SpeedButton5Click() {
    ui_->ppViewer1->nextPage();
}

void TF_Preview::SpeedButton6Click() {
    ui_->ppViewer1->lastPage();
}

void TF_Preview::B_ImprimeClick() {
    // Before the page box has had focus there is no document, and the print button does nothing.
    if (!document_)
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (ui::dialogs().choosePrinter(printer, this))
        report::print(*document_, printer);
}

void TF_Preview::B_SairClick() {
    close();
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event) {
    // Only the page box's events are handled here; all other events go to QDialog.
    if (watched != ui_->NumEdit1)
        return QDialog::eventFilter(watched, event);
    bool taken = false;
    switch (event->type()) {
        case QEvent::FocusIn:
            ui::Guard::run(this, [this] { NumEdit1Enter(); });
            break;
        case QEvent::FocusOut:
            ui::Guard::run(this, [this] { NumEdit1Exit(); });
            break;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            ui::Guard::run(this, [&] { taken = NumEdit1KeyDown(key->key(), key->modifiers()); });
            break;
        }
        default:
            break;
    }
    // Only a key press can be taken. Focus events, and a key whose handler threw inside Guard,
    // still reach the page box.
    return taken;
}
