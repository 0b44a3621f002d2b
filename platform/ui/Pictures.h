#pragma once

#include <QIcon>

namespace ui {

// The pictures of the framework's buttons, each named for what its button does.
enum class Picture {
    New,
    Edit,
    Delete,
    Find,
    Filter,
    Table,
    Print,
    Save,
    Log,
    Ok,
    Cancel,
    Exit,
    First,
    Previous,
    Next,
    Last,
};

// A button's picture, 12 x 12 pixels at the screen's pixel density. The pictures are drawn,
// not decoded: a window's toolbar then loads no image file and no image format plugin. Drawn
// once per process; every window's buttons share them.
QIcon picture(Picture picture);

}  // namespace ui
