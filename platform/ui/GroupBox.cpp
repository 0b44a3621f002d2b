#include "GroupBox.h"

#include "FrameworkStyle.h"

namespace ui {

GroupBox::GroupBox(QWidget* parent) : QGroupBox(parent), style_(frameworkStyle()) {
    setStyle(style_.get());
}

}  // namespace ui
