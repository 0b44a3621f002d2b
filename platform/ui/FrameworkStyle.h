#pragma once

#include <QStyle>
#include <memory>

namespace ui {

// The application's style with the framework's own touches, for the widgets that take it:
// a grid title's sort arrow points up for an ascending order, as the register's users know it
// from their grids (Qt's own styles point it down), and a group box's frame is painted rather
// than taken from the style's picture, whose first loading looks through every image format
// plugin installed.
//
// Making a style is costly, so the widgets alive at a time share one. It goes with the last
// of them: no style outlives the code that made it, which a module may unload.
std::shared_ptr<QStyle> frameworkStyle();

}  // namespace ui
