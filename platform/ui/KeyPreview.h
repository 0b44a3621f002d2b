#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace ui {

// A window's key preview: a key pressed in one of the window's controls goes to the handler
// before the control sees it, with the control as sender. The handler swallows the key by
// setting it to 0. Only the key's first receiver counts, not the parents it may travel up to.
class KeyPreview : public QObject {
public:
    using Handler = std::function<void(QWidget* sender, int& key)>;

    KeyPreview(QWidget* window, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    Handler handler_;
};

}  // namespace ui
