// The module's entry points. The library's start-up creates the application object when it
// is loaded; the host must have created its QApplication by then. The object goes when the
// library is unloaded.
#include <QApplication>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "ModuleApplication.h"
#include "platform/db/DatabaseHandle.h"

namespace {

std::unique_ptr<TModuleApplication>& application() {
    static std::unique_ptr<TModuleApplication> instance;
    return instance;
}

// Loading and unloading the library. This library's own initialisation runs after that of
// the core library it depends on, so every object of the core is ready for the start-up.
struct Lifetime {
    Lifetime() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()))
            application() = std::make_unique<TModuleApplication>();
    }
    ~Lifetime() {
        // Windows cannot be destroyed once the host's application is gone (a host that
        // ends without unloading the library); the process is ending then anyway.
        if (!QCoreApplication::instance())
            (void)application().release();
    }
};

const Lifetime lifetime;

TModuleApplication& started() {
    if (!application())
        throw std::logic_error(
            "velta_destinos was loaded before the host created its QApplication");
    return *application();
}

}  // namespace

// The first and third arguments are not read; the second is the host's connection, its
// native handle with its kind. The modal flag is the low 8 bits of its argument.
extern "C" VELTA_MODULE_API void DBSync(std::int32_t, const VeltaDatabaseHandle* handle,
                                        std::int32_t) {
    started().DBSync(handle);
}

extern "C" VELTA_MODULE_API void Ex_F_DestinoAbate(std::int32_t, std::int32_t modal) {
    started().Ex_F_DestinoAbate((modal & 0xFF) != 0);
}

extern "C" VELTA_MODULE_API void LibExit() {
    started().LibExit();
}
