/*
 * Builds the preview dialog, a toolbar of paging, zoom, print, save and close commands above a
 * PageView showing the document. Page changes from the view refresh a label with the current page
 * number. Saving writes a PDF, and printing goes through the system print dialog.
 */
#include "PreviewWindow.h"

#include <QFileDialog>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include "Document.h"
#include "Output.h"
#include "PageView.h"
#include "platform/ui/Guard.h"

namespace report {

PreviewWindow::PreviewWindow(Document& document, QWidget* parent)
    : QDialog(parent),
      document_(document),
      view_(new PageView(this)),
      pageLabel_(new QLabel(this)) {
    setWindowTitle(document.report().title());
    auto toolbar = new QToolBar(this);
    auto addCommand = [&](const QString& text, const QKeySequence& key, auto handler) {
        QAction* action = toolbar->addAction(text);
        action->setShortcut(key);
        // Handlers are connected through ui::connectGuarded rather than a plain connect, so an
        // error thrown by saveAs or print is left to that helper.
        ui::connectGuarded(action, &QAction::triggered, this, handler);
        return action;
    };
    addCommand(tr("Primeira"), QKeySequence(Qt::CTRL | Qt::Key_Home),
               [this] { view_->firstPage(); });
    addCommand(tr("Anterior"), QKeySequence(Qt::Key_PageUp), [this] { view_->previousPage(); });
    addCommand(tr("Próxima"), QKeySequence(Qt::Key_PageDown), [this] { view_->nextPage(); });
    addCommand(tr("Última"), QKeySequence(Qt::CTRL | Qt::Key_End), [this] { view_->lastPage(); });
    toolbar->addWidget(pageLabel_);
    toolbar->addSeparator();
    addCommand(tr("Página Inteira"), QKeySequence(),
               [this] { view_->setZoom(PageView::Zoom::WholePage); });
    addCommand(tr("Largura da Página"), QKeySequence(),
               [this] { view_->setZoom(PageView::Zoom::PageWidth); });
    toolbar->addSeparator();
    addCommand(tr("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { print(); });
    addCommand(tr("Salva"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { saveAs(); });
    addCommand(tr("Sair"), QKeySequence(), [this] { reject(); });

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(view_);
    // This is connected before setDocument, whose pageChanged signal then fills the label for the
    // first page.
    connect(view_, &PageView::pageChanged, this, [this] { showPageNumber(); });
    // The zoom is set before the document, so the first layout with a document already uses the
    // whole-page fit.
    view_->setZoom(PageView::Zoom::WholePage);
    view_->setDocument(&document_);
    setWindowState(Qt::WindowMaximized);
}

void PreviewWindow::showPageNumber() {
    const int page = view_->currentPage() + 1;
    // The total appears only once the document reports itself complete; until then the label gives
    // the current page alone.
    pageLabel_->setText(document_.complete()
                            ? tr("Página %1 de %2").arg(page).arg(document_.pagesKnown())
                            : tr("Página %1").arg(page));
}

bool PreviewWindow::saveAs() {
    QString fileName = QFileDialog::getSaveFileName(this, tr("Salvar como"), QString(),
                                                    tr("Documento PDF (*.pdf)"));
    if (fileName.isEmpty())
        return false;
    // The extension is added only when missing, and a name already ending in .PDF is kept as it
    // is.
    if (!fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        fileName += QStringLiteral(".pdf");
    writePdf(document_, fileName);
    return true;
}

bool PreviewWindow::print() {
    return printWithDialog(document_, this);
}

}  // namespace report
