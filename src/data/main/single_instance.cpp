#include "data/main/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace core {

namespace {

// What a second copy sends to ask the running one to come forward.
const char kRaise[] = "raise\n";
// How many copies may wait to be heard at once.
constexpr int kBacklog = 50;

// The local socket address of a path; false when the path is too long for one.
bool socketAddress(const QByteArray &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (size_t(path.size()) + 1 > sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()) + 1);
    return true;
}

QString lockFileOf(const QString &appDir)
{
    return appDir + QStringLiteral("mirl.lock");
}

// Closes a socket, its notifier first so that it no longer watches it.
void closeWatched(QSocketNotifier *notifier)
{
    notifier->setEnabled(false);
    ::close(int(notifier->socket()));
}

} // namespace

SingleInstance::SingleInstance(const QString &appDir, QObject *parent)
    : QObject(parent), appDir_(appDir), lockPath_(lockFileOf(appDir))
{}

SingleInstance::~SingleInstance()
{
    for (QSocketNotifier *caller : std::as_const(callers_))
        closeWatched(caller);
    if (listener_) {
        closeWatched(listener_);
        ::unlink(QFile::encodeName(socketPath_).constData());
    }
    if (locked_) ::unlink(QFile::encodeName(lockPath_).constData());
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool SingleInstance::heldElsewhere(const QString &appDir)
{
    // A copy that holds the lock keeps the file; no file, no copy.
    const int fd = ::open(QFile::encodeName(lockFileOf(appDir)).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

QString SingleInstance::privateFolder()
{
    const QByteArray dir = qgetenv("XDG_RUNTIME_DIR");
    // The folder itself, not a link that someone else could point elsewhere.
    struct stat st = {};
    if (dir.isEmpty() || ::lstat(dir.constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::getuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return QString();
    return QDir::cleanPath(QFile::decodeName(dir));
}

QString SingleInstance::socketPath(const QString &appDir)
{
    const QByteArray h = QCryptographicHash::hash(appDir.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    const QString folder = privateFolder();
    return (folder.isEmpty() ? QDir::cleanPath(QDir::tempPath()) : folder) +
           QStringLiteral("/mirl-%1-%2").arg(::getuid()).arg(QString::fromLatin1(h));
}

bool SingleInstance::acquire()
{
    if (locked_) return true;
    const QByteArray path = QFile::encodeName(lockPath_);
    // The lock file is created when missing and kept while locked; a copy that closes removes
    // it, so a copy that opened it just before must lock the file now at that path.
    for (;;) {
        if (lockFd_ < 0) lockFd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (lockFd_ < 0) {
            unwritable_ = true;
            return false;
        }
        unwritable_ = false;
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
            unwritable_ = errno != EWOULDBLOCK;
            return false;
        }
        struct stat held = {}, named = {};
        if (::fstat(lockFd_, &held) == 0 && ::stat(path.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            // A lock file kept from a copy that ended does not make a read-only folder usable.
            if (::access(QFile::encodeName(appDir_).constData(), W_OK) == 0) break;
            ::flock(lockFd_, LOCK_UN);
            unwritable_ = true;
            return false;
        }
        ::close(lockFd_);
        lockFd_ = -1;
    }
    locked_ = true;
    listen();
    return true;
}

void SingleInstance::listen()
{
    const QString place = socketPath(appDir_);
    const QByteArray path = QFile::encodeName(place);
    // The lock is ours: a socket still there was left by a copy that ended.
    ::unlink(path.constData());
    // In the user's private runtime folder no one else can reach the socket. Elsewhere (the
    // shared temporary folder) it is made in a private folder beside its place, made the
    // user's alone, and only then moved to its place.
    const QString folder = privateFolder();
    std::optional<QTemporaryDir> staging;
    QByteArray made = path;
    if (folder.isEmpty() || QFileInfo(place).absolutePath() != folder) {
        staging.emplace(QFileInfo(place).absolutePath() + u'/');
        if (!staging->isValid()) return;
        made = QFile::encodeName(staging->path() + QStringLiteral("/s"));
    }
    sockaddr_un address;
    if (!socketAddress(path, address) || !socketAddress(made, address)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(fd, kBacklog) != 0 || ::chmod(made.constData(), S_IRWXU) != 0 ||
        (made != path && ::rename(made.constData(), path.constData()) != 0)) {
        ::close(fd);
        return;
    }
    listenFd_ = fd;
    socketPath_ = place;
    listener_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(listener_, &QSocketNotifier::activated, this, &SingleInstance::acceptCallers);
}

void SingleInstance::acceptCallers()
{
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;
        }
        auto *caller = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        callers_.append(caller);
        connect(caller, &QSocketNotifier::activated, this, [this, caller] { readCaller(caller); });
    }
}

void SingleInstance::readCaller(QSocketNotifier *caller)
{
    // The first message a caller sends decides; the caller is then let go.
    char message[64];
    const ssize_t n = ::recv(int(caller->socket()), message, sizeof message, 0);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    callers_.removeOne(caller);
    closeWatched(caller);
    caller->deleteLater();
    if (n > 0 && QByteArray::fromRawData(message, int(n)).startsWith("raise")) Q_EMIT activationRequested();
}

bool SingleInstance::activateRunning(const QString &appDir)
{
    sockaddr_un address;
    if (!socketAddress(QFile::encodeName(socketPath(appDir)), address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A second at most to be heard, and as much to hand the message over.
    const timeval limit = {1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    if (connected) ::send(fd, kRaise, sizeof kRaise - 1, MSG_NOSIGNAL);
    ::close(fd);
    return connected;
}

} // namespace core
