#pragma once

#include <QDialog>
#include <concepts>
#include <functional>
#include <memory>
#include <utility>

namespace ui {
class Toolbar;
}

// The bare framework window: the white toolbar on top and, below it, the client area that a
// descendant fills from its form. The creation handler runs once every constructor has run
// (create() sees to it); the show handler runs whenever the window is shown.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT

public:
    ~TF_Global_Form5() override;

    // Creates a window and runs its creation handler, whose failure reaches the caller.
    template <std::derived_from<TF_Global_Form5> Form, typename... Args>
    static std::unique_ptr<Form> create(Args&&... args) {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        form->FormCreate();
        return form;
    }

    ui::Toolbar* Panel_ToolBar() const { return Panel_ToolBar_; }
    QWidget* clientArea() const { return clientArea_; }

    virtual void FormCreate() {}
    virtual void FormShow() {}

protected:
    // formName is the window's objectName and the translation context of its texts.
    TF_Global_Form5(const char* formName, QWidget* parent);

    // Fills the client area from a descendant's form, whose window title becomes the
    // window's caption; both follow every change of language.
    template <typename Form>
    void setupForm(Form& form) {
        form.setupUi(clientArea_);
        retranslateForm_ = [this, &form] { form.retranslateUi(clientArea_); };
        takeCaption();
    }

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void takeCaption();

    ui::Toolbar* Panel_ToolBar_;
    QWidget* clientArea_;
    std::function<void()> retranslateForm_;
};
