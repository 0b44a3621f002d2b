/*
 * Shows one page of a document as an image rendered at the current zoom, centred on a dark
 * surround, with scroll bars for whatever does not fit. Each change of page, zoom, surround or
 * widget size goes through relayout, which drops the cached image and resets the scroll ranges.
 * paintEvent renders again only when the cached image's size differs from the page's pixel size.
 */
#include "PageView.h"

#include <QPainter>
#include <QScrollBar>

#include "Document.h"
#include "platform/ui/Guard.h"

namespace report {

namespace {
constexpr double millimetresPerInch = 25.4;
}

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Dark, QColor(0x40, 0x40, 0x40));
    viewport()->setPalette(palette);
}

void PageView::setDocument(Document* document) {
    document_ = document;
    page_ = 0;
    relayout();
    emit pageChanged(page_);
}

bool PageView::setCurrentPage(int index) {
    if (!document_ || index < 0 || !document_->hasPage(index))
        return false;
    if (index != page_) {
        page_ = index;
        relayout();
        emit pageChanged(page_);
    }
    return true;
}

void PageView::lastPage() {
    if (document_)
        setCurrentPage(document_->pageCount() - 1);
}

void PageView::setZoom(Zoom zoom) {
    zoom_ = zoom;
    relayout();
}

void PageView::setZoomPercent(int percent) {
    percent_ = std::max(1, percent);
    setZoom(Zoom::Percent);
}

void PageView::setSurround(int pixels) {
    surround_ = pixels;
    relayout();
}

double PageView::zoomPercent() const {
    if (!document_)
        return percent_;
    // This is the page's width in screen pixels at real size, so under PageWidth or WholePage it
    // reports the scale those modes chose rather than percent_.
    const double realWidth = document_->pageSize().width() / millimetresPerInch * logicalDpiX();
    return 100.0 * pagePixels().width() / realWidth;
}

QSize PageView::pagePixels() const {
    if (!document_)
        return QSize();
    const QSizeF real = document_->pageSize() / millimetresPerInch * logicalDpiX();
    // The room is at least 1 pixel each way, so a viewport smaller than the surround never gives a
    // zero or negative scale.
    const QSizeF room(std::max(1, viewport()->width() - 2 * surround_),
                      std::max(1, viewport()->height() - 2 * surround_));
    double scale = percent_ / 100.0;
    if (zoom_ == Zoom::PageWidth)
        scale = room.width() / real.width();
    else if (zoom_ == Zoom::WholePage)
        scale = std::min(room.width() / real.width(), room.height() / real.height());
    return (real * scale).toSize();
}

void PageView::relayout() {
    // The image is dropped even when its size stays the same, so that after a change of page
    // paintEvent renders the new page instead of reusing the old image.
    rendered_ = QImage();
    const QSize page = pagePixels();
    const QSize area = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, page.width() + 2 * surround_ - area.width()));
    verticalScrollBar()->setRange(0, std::max(0, page.height() + 2 * surround_ - area.height()));
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
    viewport()->update();
}

void PageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

void PageView::paintEvent(QPaintEvent*) {
    if (!document_)
        return;
    const QSize page = pagePixels();
    if (rendered_.size() != page) {
        ui::Guard::run(this, [&] {
            // These are the dots per inch at which the page's width comes out at exactly
            // page.width() pixels.
            const double dpi = page.width() / document_->pageSize().width() * millimetresPerInch;
            rendered_ = document_->pageImage(page_, dpi);
        });
    }
    QPainter painter(viewport());
    // The page is centred when it is narrower than the viewport; otherwise it starts at the
    // surround and scrolls.
    const int left = std::max(surround_, (viewport()->width() - page.width()) / 2);
    painter.drawImage(
        QPoint(left - horizontalScrollBar()->value(), surround_ - verticalScrollBar()->value()),
        rendered_);
}

}  // namespace report
