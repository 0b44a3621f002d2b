#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class TNumEdit;

namespace Ui {
class F_Preview;
}
namespace report {
class Document;
class PageView;
class Report;
}  // namespace report

// The preview of a designed report: pages one at a time, a page box, a zoom list and
// printing. The report is laid out into the viewer when the page box first takes the focus,
// as the window opens, and only as far as the pages shown need, so a report of any length
// opens at once.
class TF_Preview : public QDialog {
    Q_OBJECT

public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    // Shows report modally; returns when the user closes the window.
    void Execute(report::Report& report);

    // Nothing laid out yet; the zoom fits the page width.
    virtual void FormShow();
    // The first time: lays the report out into the viewer.
    virtual void NumEdit1Enter();
    // Goes to the page the box holds.
    virtual void NumEdit1Exit();
    // Scrolls and turns pages; true when the key was one of the preview's.
    virtual bool NumEdit1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    virtual void AdrockComboBox1Change();
    virtual void ppViewer1PageChange();
    virtual void ppViewer1StatusChange();
    virtual void SpeedButton3Click();
    virtual void SpeedButton4Click();
    virtual void SpeedButton5Click();
    virtual void SpeedButton6Click();
    // Prints through the system's print dialog.
    virtual void B_ImprimeClick();
    virtual void B_SairClick();

    bool Executed() const { return executed_; }
    report::PageView* ppViewer1() const;
    TNumEdit* NumEdit1() const;
    QComboBox* AdrockComboBox1() const;
    QLabel* L_Status() const;
    QMenu* PopupMenu1() const { return PopupMenu1_; }
    report::Document* document() const { return document_.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectCommands();
    void createMenu();
    // Vertical scroll by steps of the scroll bar; past the top or the bottom it turns to the
    // previous page's bottom or the next page's top.
    void scrollPage(int steps);
    void scrollBy(Qt::Orientation orientation, int steps);
    void goToTypedPage();

    std::unique_ptr<Ui::F_Preview> ui_;
    QMenu* PopupMenu1_;
    report::Report* report_ = nullptr;
    std::unique_ptr<report::Document> document_;
    bool executed_ = false;
};

// The preview window being shown, if any.
extern QPointer<TF_Preview> F_Preview;
