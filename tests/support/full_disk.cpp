#include "support/full_disk.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>

#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace mirltest {

namespace {

// The engine's own file layer, and ours in front of it: the files it opens are the engine's,
// each behind a small record of ours that refuses the writes while the disk is full.
sqlite3_vfs *g_real = nullptr;
sqlite3_vfs g_shim;
// Guards g_folder alone, which a writing thread may read while a FullDisk starts or ends on
// another.
std::mutex g_mutex;
QByteArray g_folder; // the full folder, with its "/"; empty while no disk is full
std::atomic<int> g_refused{0};

// The engine allocates one block per file: this record first, then the real layer's own file
// object right behind it. base must stay the first member, since the engine's sqlite3_file pointer
// is cast to ShimFile.
struct ShimFile
{
    sqlite3_file base;
    sqlite3_file *real;
    bool underFolder;
    EngineFileLayer *layer; // the watch it was opened under, with what it holds of it
    void *watched;
};

// Taken up by a file when it is opened. Changing it later leaves the files already open with the
// layer they started with.
EngineFileLayer *g_layer = nullptr;

// The engine's layer must be given its own file object, not ours, so each forwarded call goes
// through here.
sqlite3_file *real(sqlite3_file *f)
{
    return reinterpret_cast<ShimFile *>(f)->real;
}

// Asked at each write, so a file opened on the full disk can be written again once the FullDisk is
// gone and g_folder is empty. Files elsewhere return before the lock.
bool full(sqlite3_file *f)
{
    if (!reinterpret_cast<ShimFile *>(f)->underFolder) return false;
    const std::lock_guard<std::mutex> lock(g_mutex);
    return !g_folder.isEmpty();
}

// The real file is closed before the watch hears of it. Without a method table on the real file
// there is nothing to close, and the result is SQLITE_OK.
int shimClose(sqlite3_file *f)
{
    const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
    auto *shim = reinterpret_cast<ShimFile *>(f);
    if (shim->layer) shim->layer->closed(shim->watched);
    shim->layer = nullptr;
    return rc;
}
int shimRead(sqlite3_file *f, void *buffer, int amount, sqlite3_int64 offset)
{
    return real(f)->pMethods->xRead(real(f), buffer, amount, offset);
}
// A refused write reaches neither the real file nor the watch; written() is told just before a
// write that is let through.
int shimWrite(sqlite3_file *f, const void *buffer, int amount, sqlite3_int64 offset)
{
    if (full(f)) {
        ++g_refused;
        return SQLITE_FULL;
    }
    if (auto *shim = reinterpret_cast<ShimFile *>(f); shim->layer) shim->layer->written(shim->watched);
    return real(f)->pMethods->xWrite(real(f), buffer, amount, offset);
}
// Not refused on a full disk, and not counted: only writes are.
int shimTruncate(sqlite3_file *f, sqlite3_int64 size)
{
    return real(f)->pMethods->xTruncate(real(f), size);
}
int shimSync(sqlite3_file *f, int flags)
{
    return real(f)->pMethods->xSync(real(f), flags);
}
int shimFileSize(sqlite3_file *f, sqlite3_int64 *size)
{
    return real(f)->pMethods->xFileSize(real(f), size);
}
int shimLock(sqlite3_file *f, int level)
{
    return real(f)->pMethods->xLock(real(f), level);
}
int shimUnlock(sqlite3_file *f, int level)
{
    return real(f)->pMethods->xUnlock(real(f), level);
}
int shimCheckReservedLock(sqlite3_file *f, int *out)
{
    return real(f)->pMethods->xCheckReservedLock(real(f), out);
}
int shimFileControl(sqlite3_file *f, int op, void *arg)
{
    return real(f)->pMethods->xFileControl(real(f), op, arg);
}
int shimSectorSize(sqlite3_file *f)
{
    return real(f)->pMethods->xSectorSize(real(f));
}
int shimDeviceCharacteristics(sqlite3_file *f)
{
    return real(f)->pMethods->xDeviceCharacteristics(real(f));
}
int shimShmMap(sqlite3_file *f, int region, int size, int extend, void volatile **out)
{
    return real(f)->pMethods->xShmMap(real(f), region, size, extend, out);
}
int shimShmLock(sqlite3_file *f, int offset, int n, int flags)
{
    return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
}
void shimShmBarrier(sqlite3_file *f)
{
    real(f)->pMethods->xShmBarrier(real(f));
}
int shimShmUnmap(sqlite3_file *f, int deleteFlag)
{
    return real(f)->pMethods->xShmUnmap(real(f), deleteFlag);
}
// No memory-mapped reads through the shim: the engine then reads every page with xRead.
int shimFetch(sqlite3_file *, sqlite3_int64, int, void **out)
{
    *out = nullptr;
    return SQLITE_OK;
}
// shimFetch hands out no page, so there is none to give back.
int shimUnfetch(sqlite3_file *, sqlite3_int64, void *)
{
    return SQLITE_OK;
}

// Version 3 of the table covers the shared-memory methods, which write-ahead logging uses, and the
// fetch pair. The entries are positional and must keep the order of sqlite3_io_methods.
const sqlite3_io_methods kMethods = {
    3,
    shimClose,
    shimRead,
    shimWrite,
    shimTruncate,
    shimSync,
    shimFileSize,
    shimLock,
    shimUnlock,
    shimCheckReservedLock,
    shimFileControl,
    shimSectorSize,
    shimDeviceCharacteristics,
    shimShmMap,
    shimShmLock,
    shimShmBarrier,
    shimShmUnmap,
    shimFetch,
    shimUnfetch,
};

// Whether a file lies under the full folder is settled here, once. A file opened while no FullDisk
// lives keeps underFolder false, and shimWrite lets its writes through even if one begins later.
int shimOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    auto *shim = reinterpret_cast<ShimFile *>(f);
    // SQLite calls xClose only on a file whose pMethods is set. Left null until the real open
    // succeeds, it keeps a failed open from being closed through the shim.
    shim->base.pMethods = nullptr;
    // The address just past our record; szOsFile in registerShim reserves the room for it.
    shim->real = reinterpret_cast<sqlite3_file *>(shim + 1);
    shim->underFolder = false;
    shim->layer = nullptr;
    shim->watched = nullptr;
    // A temporary file comes without a name, so it belongs to no folder and is not refused.
    if (name) {
        // Cleaned the way FullDisk cleans its folder, so the two compare as plain prefixes:
        // "/tmp/x/../disk/a.db" becomes "/tmp/disk/a.db", which starts with "/tmp/disk/".
        const QByteArray path = QFile::encodeName(QDir::cleanPath(QFile::decodeName(name)));
        const std::lock_guard<std::mutex> lock(g_mutex);
        shim->underFolder = !g_folder.isEmpty() && path.startsWith(g_folder);
    }
    const int rc = g_real->xOpen(g_real, name, shim->real, flags, outFlags);
    if (rc != SQLITE_OK) return rc;
    shim->base.pMethods = &kMethods;
    // Reached only after a successful open, so the watch hears of no file that failed to open.
    if (g_layer) {
        shim->layer = g_layer;
        shim->watched = g_layer->opened(name, flags);
    }
    return rc;
}

int shimDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    return g_real->xDelete(g_real, name, syncDir);
}
int shimAccess(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return g_real->xAccess(g_real, name, flags, out);
}
int shimFullPathname(sqlite3_vfs *, const char *name, int size, char *out)
{
    return g_real->xFullPathname(g_real, name, size, out);
}
void *shimDlOpen(sqlite3_vfs *, const char *name)
{
    return g_real->xDlOpen(g_real, name);
}
void shimDlError(sqlite3_vfs *, int size, char *out)
{
    g_real->xDlError(g_real, size, out);
}
void (*shimDlSym(sqlite3_vfs *, void *handle, const char *symbol))(void)
{
    return g_real->xDlSym(g_real, handle, symbol);
}
void shimDlClose(sqlite3_vfs *, void *handle)
{
    g_real->xDlClose(g_real, handle);
}
int shimRandomness(sqlite3_vfs *, int size, char *out)
{
    return g_real->xRandomness(g_real, size, out);
}
int shimSleep(sqlite3_vfs *, int micro)
{
    return g_real->xSleep(g_real, micro);
}
int shimCurrentTime(sqlite3_vfs *, double *out)
{
    return g_real->xCurrentTime(g_real, out);
}
int shimGetLastError(sqlite3_vfs *, int size, char *out)
{
    return g_real->xGetLastError ? g_real->xGetLastError(g_real, size, out) : 0;
}
int shimCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out)
{
    return g_real->xCurrentTimeInt64(g_real, out);
}

// The file behind a descriptor lies in the full folder.
bool underFullFolder(int fd)
{
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[PATH_MAX];
    // readlink adds no terminating zero; the length n marks the end of the path. A pipe or socket
    // gives a name that does not start with "/", so it matches no folder.
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    const std::lock_guard<std::mutex> lock(g_mutex);
    return !g_folder.isEmpty() && QByteArray(path, n).startsWith(g_folder);
}

// Lets write() skip the look-up of the descriptor's path while no disk is full.
std::atomic<bool> g_full{false};

// Registered once; files opened through it keep working after the disk has room again.
void registerShim()
{
    // A second run would find the shim itself if it were the default by then, and g_real would
    // point at g_shim, each call then calling itself without end.
    if (g_real) return;
    sqlite3_initialize();
    g_real = sqlite3_vfs_find(nullptr);
    std::memset(&g_shim, 0, sizeof g_shim);
    // Version 2 of the structure ends with xCurrentTimeInt64, the last function filled in below.
    g_shim.iVersion = 2;
    // What SQLite allocates per file: our record plus whatever the real layer asks for.
    g_shim.szOsFile = int(sizeof(ShimFile)) + g_real->szOsFile;
    g_shim.mxPathname = g_real->mxPathname;
    g_shim.zName = "mirl-full-disk";
    g_shim.xOpen = shimOpen;
    g_shim.xDelete = shimDelete;
    g_shim.xAccess = shimAccess;
    g_shim.xFullPathname = shimFullPathname;
    g_shim.xDlOpen = shimDlOpen;
    g_shim.xDlError = shimDlError;
    g_shim.xDlSym = shimDlSym;
    g_shim.xDlClose = shimDlClose;
    g_shim.xRandomness = shimRandomness;
    g_shim.xSleep = shimSleep;
    g_shim.xCurrentTime = shimCurrentTime;
    g_shim.xGetLastError = shimGetLastError;
    g_shim.xCurrentTimeInt64 = shimCurrentTimeInt64;
    // Registered but not the default, so files still open through the engine's own layer until a
    // FullDisk or a watch asks for the shim.
    sqlite3_vfs_register(&g_shim, 0);
}

} // namespace

} // namespace mirltest

// The program's other writes to a file of the folder (its own file copies) go through the
// system's write, which this one stands in for in the test program: while the disk is full
// they fail as the system fails them.
extern "C" ssize_t write(int fd, const void *buffer, size_t size)
{
    // The cheap flag comes first, since this runs for writes all over the test program.
    if (mirltest::g_full.load(std::memory_order_relaxed) && mirltest::underFullFolder(fd)) {
        ++mirltest::g_refused;
        errno = ENOSPC;
        return -1;
    }
    // Straight to the kernel: calling write here would call this function again.
    return ::syscall(SYS_write, fd, buffer, size);
}

namespace mirltest {

FullDisk::FullDisk(const QString &folder)
{
    registerShim();
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        // The closing "/" keeps a neighbour out: with "/tmp/disk/" a file "/tmp/disk2/a.db" does
        // not match.
        g_folder = QFile::encodeName(QDir::cleanPath(QDir(folder).absolutePath()) + u'/');
    }
    g_refused = 0;
    g_full = true;
    // Registering a layer again is allowed and only moves it; 1 makes it the default for files
    // opened from now on.
    sqlite3_vfs_register(&g_shim, 1);
}

FullDisk::~FullDisk()
{
    g_full = false;
    {
        const std::lock_guard<std::mutex> lock(g_mutex);
        g_folder.clear();
    }
    // The engine's own again, unless a watch still stands in front of it.
    if (!g_layer) sqlite3_vfs_register(g_real, 1);
}

// With null, the engine's own layer becomes the default again only if no FullDisk still needs the
// shim. The destructor of FullDisk makes the matching check, so either may end first.
void watchEngineFiles(EngineFileLayer *layer)
{
    registerShim();
    g_layer = layer;
    if (layer)
        sqlite3_vfs_register(&g_shim, 1);
    else if (!g_full)
        sqlite3_vfs_register(g_real, 1);
}

int FullDisk::refusedWrites() const
{
    return g_refused;
}

namespace {

// Why a step of a mount was refused, from errno.
QString refusal(const char *step)
{
    return QStringLiteral("%1 was refused: %2")
        .arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
}

// A mount namespace of the calling thread's own, whose mounts propagate to no other; else why
// not.
QString ownMountNamespace()
{
    if (::unshare(CLONE_NEWNS) != 0) return refusal("A mount namespace of the test's own");
    // Comes after unshare, so that only the new namespace's mounts change. Where "/" is shared, a
    // mount made without this step would show up outside too.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return refusal("Making the mounts private");
    return {};
}

} // namespace

SmallFileSystem::SmallFileSystem(const QString &folder, qint64 bytes)
    : folder_(QDir::cleanPath(QDir(folder).absolutePath()))
{
    // A mount needs an existing folder to stand on.
    QDir().mkpath(folder_);
    const QByteArray target = QFile::encodeName(folder_);
    const QByteArray options = "size=" + QByteArray::number(bytes);
    reason_ = ownMountNamespace();
    // Tried only in a namespace of our own. For 65536 bytes the option reads "size=65536".
    if (reason_.isEmpty() && ::mount("tmpfs", target.constData(), "tmpfs", 0, options.constData()) != 0)
        reason_ = refusal("Mounting a tmpfs");
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH takes the mount out of the tree at once, even if a file in it is still open.
    if (mounted()) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

ReadOnlyFolder::ReadOnlyFolder(const QString &folder) : folder_(QDir::cleanPath(QDir(folder).absolutePath()))
{
    const QByteArray target = QFile::encodeName(folder_);
    reason_ = ownMountNamespace();
    if (!reason_.isEmpty()) return;
    if (::mount(target.constData(), target.constData(), nullptr, MS_BIND, nullptr) != 0) {
        reason_ = refusal("A bind mount of the folder");
        return;
    }
    // Noted before the second step: if that one is refused, mounted() is false but the bind mount
    // stands and the destructor must still undo it.
    bound_ = true;
    // A second call because Linux ignores the read-only flag while making a bind mount; only a
    // remount sets it.
    if (::mount(nullptr, target.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        reason_ = refusal("Making the bind mount read-only");
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (bound_) ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
}

void SmallFileSystem::fill()
{
    FILE *filler = std::fopen(QFile::encodeName(folder_ + QStringLiteral("/filler")).constData(), "ab");
    if (!filler) return;
    static const char block[512] = {};
    // Written unbuffered, to the last block the file system takes.
    std::setvbuf(filler, nullptr, _IONBF, 0);
    // Whole blocks until one comes up short, then single bytes for what room is left. Both loops
    // end only on a failed write.
    while (std::fwrite(block, 1, sizeof block, filler) == sizeof block) {
    }
    while (std::fwrite(block, 1, 1, filler) == 1) {
    }
    std::fclose(filler);
}

void SmallFileSystem::empty()
{
    // Gives the room back; without a filler file the failed removal is ignored.
    QFile::remove(folder_ + QStringLiteral("/filler"));
}

} // namespace mirltest
