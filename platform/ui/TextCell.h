#pragma once

class QPainter;
class QStyleOptionViewItem;

namespace ui {

// Paints a grid cell that shows one line of text and nothing else (no check box, picture,
// own background or focus frame) as the style paints it, with one text layout: the style lays
// the text out three times (for its size, its elision and its drawing), which was most of the
// time a grid took to paint. Returns false, having painted nothing, for any other cell and
// for a text wider or higher than the cell, whose elision and clipping are the style's.
bool paintOneLineTextCell(QPainter& painter, const QStyleOptionViewItem& cell);

}  // namespace ui
