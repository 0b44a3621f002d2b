#include "Guard.h"

#include <QDebug>
#include <stdexcept>

#include "platform/db/Error.h"

namespace ui {

namespace {

ExceptionHandler& exceptionHandler() {
    static ExceptionHandler handler;
    return handler;
}

QString senderName(QObject* sender) {
    if (sender == nullptr)
        return QStringLiteral("(none)");
    return sender->objectName().isEmpty() ? QString::fromLatin1(sender->metaObject()->className())
                                          : sender->objectName();
}

// Hands error to the exception event. The event runs on a copy, so clearing it from inside
// is safe; whatever the event itself throws is logged and dropped.
void report(QObject* sender, const std::exception& error) noexcept {
    try {
        const ExceptionHandler handler = exceptionHandler();
        if (!handler) {
            qWarning("Unhandled exception in %s: %s", qUtf8Printable(senderName(sender)),
                     error.what());
            return;
        }
        handler(sender, error);
    } catch (const std::exception& failure) {
        qWarning("The exception event failed: %s", failure.what());
    } catch (...) {
        qWarning("The exception event failed");
    }
}

}  // namespace

void Guard::setExceptionHandler(ExceptionHandler handler) {
    exceptionHandler() = std::move(handler);
}

void Guard::clearExceptionHandler() {
    exceptionHandler() = nullptr;
}

void Guard::run(QObject* sender, const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const db::Abort&) {
        // The rule that aborted has already told the user.
    } catch (const std::exception& error) {
        report(sender, error);
    } catch (...) {
        report(sender, std::runtime_error("Unknown exception"));
    }
}

}  // namespace ui
