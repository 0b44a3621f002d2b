#pragma once

#include <QString>
#include <cstdint>

#include "platform/db/DatabaseHandle.h"

namespace apphost {

// The module, loaded with dlopen for the life of the object (its start-up runs on loading),
// and its three entry points.
class ModuleLibrary {
public:
    // libvelta_destinos.so beside the host program.
    static QString defaultPath();

    // Throws std::runtime_error when the library cannot be loaded or lacks an entry point.
    explicit ModuleLibrary(const QString& path);
    ~ModuleLibrary();
    ModuleLibrary(const ModuleLibrary&) = delete;
    ModuleLibrary& operator=(const ModuleLibrary&) = delete;

    void dbSync(const VeltaDatabaseHandle& handle) const { dbSync_(0, &handle, 0); }
    void exFDestinoAbate(bool modal) const { exFDestinoAbate_(0, modal ? 1 : 0); }
    void libExit() const { libExit_(); }

private:
    template <typename Function>
    Function entryPoint(const char* name) const;

    QString path_;
    void* library_;
    void (*dbSync_)(std::int32_t, const VeltaDatabaseHandle*, std::int32_t);
    void (*exFDestinoAbate_)(std::int32_t, std::int32_t);
    void (*libExit_)();
};

}  // namespace apphost
