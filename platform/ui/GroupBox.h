#pragma once

#include <QGroupBox>

namespace ui {

// A captioned box of controls whose frame is painted here, as the style draws it, and not
// taken from the style's picture: loading that picture the first time looks through every
// image format plugin installed, which cost a window's first opening milliseconds. The style
// still paints the title and the check box.
class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
