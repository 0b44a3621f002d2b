#pragma once

#include <QByteArray>
#include <QSize>

namespace test {

// A dark blue PNG picture of that size, as a logo column stores it.
QByteArray pngPicture(QSize size);

}  // namespace test
