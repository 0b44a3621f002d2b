#pragma once

#include <QAbstractScrollArea>
#include <QImage>

namespace report {

class Document;

// Shows one page of a document at a time, rendered when it is shown, on a dark surround.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class Zoom { PageWidth, WholePage, Percent };

    explicit PageView(QWidget* parent = nullptr);

    // Not owned; shows its first page.
    void setDocument(Document* document);
    Document* document() const { return document_; }

    // Page index from 0.
    int currentPage() const { return page_; }
    // Goes to a page that exists (laid out as needed); false, and nothing changes, otherwise.
    bool setCurrentPage(int index);
    bool nextPage() { return setCurrentPage(page_ + 1); }
    bool previousPage() { return setCurrentPage(page_ - 1); }
    void firstPage() { setCurrentPage(0); }
    void lastPage();

    Zoom zoom() const { return zoom_; }
    void setZoom(Zoom zoom);
    // Sets Zoom::Percent at that percentage.
    void setZoomPercent(int percent);
    // The scale in effect, as a percentage of the page's real size.
    double zoomPercent() const;

    int surround() const { return surround_; }
    void setSurround(int pixels);

signals:
    void pageChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize pagePixels() const;
    void relayout();

    Document* document_ = nullptr;
    int page_ = 0;
    Zoom zoom_ = Zoom::PageWidth;
    int percent_ = 100;
    int surround_ = 30;
    QImage rendered_;
};

}  // namespace report
