#include "data/core/late_library.h"

#include "data/core/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <link.h>

namespace core {

namespace {

// The error number of a library or module that cannot be loaded: the file is missing.
constexpr qint32 kNotLoaded = errnum::FileNotFound;

// The folder of the shared library that holds this code, or an empty text when the program
// holds it: the build's own libraries, which the tests link, lie beside the modules it builds;
// the installed program has the code linked into itself.
QString codeLibraryFolder()
{
    Dl_info info;
    link_map *map = nullptr;
    if (!::dladdr1(reinterpret_cast<void *>(&codeLibraryFolder), &info, reinterpret_cast<void **>(&map),
                   RTLD_DL_LINKMAP) ||
        !map || !map->l_name || !*map->l_name)
        return {};
    return QFileInfo(QFile::decodeName(map->l_name)).absolutePath();
}

// The folder of the running program.
QString programFolder()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

} // namespace

LateLibrary::LateLibrary(QString fileName) : fileName_(std::move(fileName)) {}

LateLibrary LateLibrary::module(const QString &name)
{
    // Beside the program when an update installed it with its modules, or when it runs from
    // the build; in the modules' folder of the prefix the program was installed in (bin/mirl
    // with its modules under lib/); beside the library of the program's code where that is one
    // of its own (the build's, which the tests link). No folder is named by the build, so that
    // an installed program never loads a module from a build folder another user may write.
    const QString file = QStringLiteral("lib") + name + QStringLiteral(".so");
    const QString program = programFolder();
    const QString installed =
        QDir::cleanPath(program + QStringLiteral("/" MIRL_INSTALLED_MODULE_DIR "/") + file);
    QStringList places{program + u'/' + file, installed};
    const QString library = codeLibraryFolder();
    if (!library.isEmpty()) places << library + u'/' + file;
    for (const QString &place : std::as_const(places)) {
        if (QFileInfo::exists(place)) return LateLibrary(QDir::cleanPath(place));
    }
    // Found nowhere: the refusal names the place of an installed program's module.
    return LateLibrary(installed);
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
