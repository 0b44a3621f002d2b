/*
 * Loads the module's shared library for the lifetime of the object and resolves its three entry
 * points into function pointers, which the inline wrappers call. The destructor unloads the
 * library.
 */
#include "ModuleLibrary.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <stdexcept>

namespace apphost {

QString ModuleLibrary::defaultPath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("libvelta_destinos.so"));
}

ModuleLibrary::ModuleLibrary(const QString& path)
    : path_(path), library_(dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL)) {
    if (!library_)
        throw std::runtime_error("cannot load the module: " + std::string(dlerror()));
    try {
        dbSync_ = entryPoint<decltype(dbSync_)>("DBSync");
        exFDestinoAbate_ = entryPoint<decltype(exFDestinoAbate_)>("Ex_F_DestinoAbate");
        libExit_ = entryPoint<decltype(libExit_)>("LibExit");
    } catch (...) {
        // The constructor threw, so the destructor will not run; the library is closed here
        // instead.
        dlclose(library_);
        throw;
    }
}

ModuleLibrary::~ModuleLibrary() {
    dlclose(library_);
}

template <typename Function>
Function ModuleLibrary::entryPoint(const char* name) const {
    auto function = reinterpret_cast<Function>(dlsym(library_, name));
    if (!function)
        throw std::runtime_error(QStringLiteral("%1 is not the module: it has no %2")
                                     .arg(path_, QLatin1String(name))
                                     .toStdString());
    return function;
}

}  // namespace apphost
