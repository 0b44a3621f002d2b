// Types an arbitrary text into a number edit, as keys and as a pasted text, with arbitrary
// decimal places: reading its value must give a finite number and never fail. Only the text's
// start is typed key by key, as long as a number field's text gets: each key lays the edit's
// text out again, and a long text typed key by key made a run hundreds of times slower.
#include <QApplication>
#include <QInputDevice>
#include <QKeyEvent>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "framework/NumEdit.h"

namespace {

constexpr int kTypedLength = 32;

QApplication* application = nullptr;
TNumEdit* edit = nullptr;

// The fuzzer ends the process with exit(): the edit and the application go first, while the
// globals Qt made before release was registered still stand.
void release() {
    delete edit;
    delete application;
}

// Each key goes straight to the edit's own handling: through the application it would first
// go through Qt's shortcut matching, which is not the edit's and took most of each run.
void typeText(TNumEdit& edit, const QString& text) {
    QObject& target = edit;
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        target.event(&press);
    }
}

void checkValue(const TNumEdit& edit) {
    if (!std::isfinite(edit.Value()))
        __builtin_trap();
    edit.paintedText();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    edit = new TNumEdit;
    // The keyboard the key events name, and Qt's list of devices, made before release is
    // registered, so that they are still there when the application deletes the keyboard.
    QInputDevice::primaryKeyboard();
    std::atexit(release);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    edit->setDecimals(data[0] % 8);
    edit->setShowSeparator(data[0] & 0x80);
    edit->setValue(0);
    typeText(*edit, text.left(kTypedLength));
    checkValue(*edit);
    edit->setText(text);
    checkValue(*edit);
    edit->setValue(edit->Value());
    checkValue(*edit);
    return 0;
}
