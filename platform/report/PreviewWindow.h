#pragma once

#include <QDialog>

class QLabel;

namespace report {

class Document;
class PageView;

// The engine's own preview: opens maximised with the whole page in view, pages through the
// document, prints it and saves it (as PDF by default).
class PreviewWindow : public QDialog {
    Q_OBJECT

public:
    // The document is not owned and must outlive the window.
    explicit PreviewWindow(Document& document, QWidget* parent = nullptr);

    PageView* pageView() const { return view_; }
    // Offers a file name and writes the document there; false when cancelled.
    bool saveAs();
    bool print();

private:
    void showPageNumber();

    Document& document_;
    PageView* view_;
    QLabel* pageLabel_;
};

}  // namespace report
