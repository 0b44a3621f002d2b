/*
 * Lays out the bare window as a margin-free column, with the toolbar on top and the client area
 * taking all the stretch below it, and sets a placeholder caption that a form's title replaces.
 * FormShow runs on shows the program asks for, and a language change re-applies the form's texts
 * and caption.
 */
#include "C_Global_Form5.h"

#include <QShowEvent>
#include <QVBoxLayout>

#include "platform/ui/Guard.h"
#include "platform/ui/Toolbar.h"

TF_Global_Form5::TF_Global_Form5(const char* formName, QWidget* parent)
    : QDialog(parent),
      Panel_ToolBar_(new ui::Toolbar(formName, this)),
      clientArea_(new QWidget(this)) {
    setObjectName(QLatin1String(formName));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    clientArea_->setObjectName(QStringLiteral("ClientArea"));
    Panel_ToolBar_->addSeparator(QStringLiteral("Panel_Separator_1"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Panel_ToolBar_);
    column->addWidget(clientArea_, 1);
}

TF_Global_Form5::~TF_Global_Form5() = default;

void TF_Global_Form5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window, so
    // FormShow does not run again for them.
    if (!event->spontaneous())
        ui::Guard::run(this, [this] { FormShow(); });
}

void TF_Global_Form5::changeEvent(QEvent* event) {
    // Until setupForm sets retranslateForm_, a language change is only passed on to QDialog.
    if (event->type() == QEvent::LanguageChange && retranslateForm_) {
        retranslateForm_();
        takeCaption();
    }
    QDialog::changeEvent(event);
}

void TF_Global_Form5::takeCaption() {
    // A form with an empty title keeps the caption the window already has.
    if (!clientArea_->windowTitle().isEmpty())
        setWindowTitle(clientArea_->windowTitle());
}
