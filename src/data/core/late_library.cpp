#include "data/core/late_library.h"

#include "data/core/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace core {

namespace {

// The error number of a library or module that cannot be loaded: the file is missing.
constexpr qint32 kNotLoaded = errnum::FileNotFound;

} // namespace

LateLibrary::LateLibrary(QString fileName) : fileName_(std::move(fileName)) {}

LateLibrary LateLibrary::module(const QString &name)
{
    // Beside the program when an update installed it with its modules; in the modules' folder
    // of the prefix the program was installed in (bin/mirl with lib/mirl/); otherwise in the
    // build's own folder, where the tests find them.
    const QString file = QStringLiteral("lib") + name + QStringLiteral(".so");
    if (QCoreApplication::instance()) {
        const QString dir = QCoreApplication::applicationDirPath();
        for (const QString &place :
             {dir + u'/' + file, dir + QStringLiteral("/" MIRL_INSTALLED_MODULE_DIR "/") + file}) {
            if (QFileInfo::exists(place)) return LateLibrary(QDir::cleanPath(place));
        }
    }
    return LateLibrary(QStringLiteral(MIRL_MODULE_DIR "/") + file);
}

void *LateLibrary::symbol(const char *name)
{
    if (!handle_) {
        // Kept loaded for the rest of the run: what it gave out may be in use anywhere.
        handle_ = ::dlopen(QFile::encodeName(fileName_).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) {
            const QString why = QString::fromLocal8Bit(::dlerror());
            throw Error(kNotLoaded,
                        QStringLiteral("The library %1 cannot be loaded: %2").arg(fileName_, why));
        }
    }
    ::dlerror();
    void *address = ::dlsym(handle_, name);
    if (!address) {
        throw Error(kNotLoaded,
                    QStringLiteral("The library %1 has no %2").arg(fileName_, QLatin1String(name)));
    }
    return address;
}

} // namespace core
