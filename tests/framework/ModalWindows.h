#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace test {

// Answers the modal windows that open while it lives, as a user would: it records each
// window's objectName, lets `answer` look at it and act on it, and closes it when `answer`
// left it open.
class ModalWindows : public QObject {
public:
    using Answer = std::function<void(QWidget* window)>;

    explicit ModalWindows(Answer answer = {}) : answer_(std::move(answer)) {
        connect(&timer_, &QTimer::timeout, this, [this] { answerShownWindow(); });
        timer_.start(5);
    }

    const QStringList& shown() const { return shown_; }

private:
    void answerShownWindow() {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible())
            return;
        // A user types into the window that has the focus; keys sent earlier miss the
        // window's shortcuts.
        if (!window->isActiveWindow()) {
            window->activateWindow();
            return;
        }
        shown_ << window->objectName();
        if (answer_)
            answer_(window);
        if (window->isVisible())
            window->close();
    }

    Answer answer_;
    QTimer timer_;
    QStringList shown_;
};

}  // namespace test
