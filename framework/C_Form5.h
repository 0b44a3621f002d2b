#pragma once

#include "C_Global_Form5.h"

class QAction;
class QMenu;
class QToolButton;

// The simple framework window: a close command (B_Sair, its menu item Sair1 with Esc) and
// Enter moving to the next control. The window sees every key before its controls do.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT

public:
    ~TF_Single_Form5() override;

    // Lets the pending window events run first, so that the window that opened this one is
    // repainted before this one does its work.
    void FormCreate() override;
    // Enter, outside memos and grids: swallowed (key set to 0), and the focus moves on.
    virtual void FormKeyPress(QWidget* sender, int& key);
    // Closes the window; Sair1 (Esc) clicks B_Sair.
    virtual void B_SairClick();

    QToolButton* B_Sair() const { return B_Sair_; }
    QMenu* PopupMenu3() const { return PopupMenu3_; }
    QAction* Sair1() const { return Sair1_; }

protected:
    TF_Single_Form5(const char* formName, QWidget* parent);

private:
    QToolButton* B_Sair_;
    QMenu* PopupMenu3_;
    QAction* Sair1_;
};
