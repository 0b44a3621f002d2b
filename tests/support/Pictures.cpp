/*
 * Fills an RGB image of the given size with dark blue and encodes it as PNG bytes in memory.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QImage>

namespace test {

QByteArray pngPicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace test
