#pragma once

#include <QGroupBox>
#include <memory>

namespace ui {

// A captioned box of controls in the framework's style (see frameworkStyle()).
class GroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit GroupBox(QWidget* parent = nullptr);

private:
    std::shared_ptr<QStyle> style_;
};

}  // namespace ui
