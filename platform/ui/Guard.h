#pragma once

#include <QObject>
#include <concepts>
#include <exception>
#include <functional>
#include <utility>

namespace ui {

// The module's exception event: told of every exception that escapes a handler, with the
// object whose handler failed (null when there is none).
using ExceptionHandler = std::function<void(QObject* sender, const std::exception& error)>;

// No exception ever enters Qt's event loop. Every handler runs through the guard, which
// drops the silent abort (db::Abort) and hands any other exception to the one module-wide
// exception event; with no event set, the exception is only logged.
class Guard {
public:
    static void setExceptionHandler(ExceptionHandler handler);
    static void clearExceptionHandler();

    // Runs handler now; nothing it throws leaves this call.
    static void run(QObject* sender, const std::function<void()>& handler) noexcept;
};

// A callable that runs handler through the guard. Signal arguments the handler does not
// take are left out, as Qt does for any functor, so it can be given to QObject::connect.
template <typename Handler>
auto guarded(QObject* sender, Handler handler) {
    return [ sender, handler = std::move(handler) ]<typename... Args>(
        Args && ... args) mutable requires std::invocable<Handler&, Args...> {
        Guard::run(sender, [&] { handler(std::forward<Args>(args)...); });
    };
}

// QObject::connect with the handler running through the guard; sender is the failing
// object the exception event is told of.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, const QObject* context,
                                       Handler handler) {
    return QObject::connect(sender, signal, context, guarded(sender, std::move(handler)));
}

}  // namespace ui
