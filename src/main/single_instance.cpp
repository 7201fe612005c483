/*
 * Lets one copy run per folder and user by holding an flock on a file, and passes requests to come
 * forward over a local socket. A copy calls acquire first; if that fails because another holds the
 * lock, activateRunning sends "raise" to it, and the running copy emits activationRequested. The
 * socket's name is derived from the folder in both, so they must be given the same path text.
 */
#include "main/single_instance.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocalSocket>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace core {

SingleInstance::SingleInstance(const QString &appDir, QObject *parent)
    : QObject(parent), appDir_(appDir), lockPath_(appDir + QStringLiteral("mirl.lock"))
{
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *s = server_.nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (s->readAll().startsWith("raise")) Q_EMIT activationRequested();
                s->disconnectFromServer();
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

SingleInstance::~SingleInstance()
{
    server_.close();
    // Removed while the lock is still held, and only by its holder; closing the descriptor then
    // releases the lock.
    if (locked_) ::unlink(QFile::encodeName(lockPath_).constData());
    if (lockFd_ >= 0) ::close(lockFd_);
}

QString SingleInstance::serverName(const QString &appDir)
{
    // The hash gives a short name of fixed length without separators, whatever the folder's path.
    const QByteArray h = QCryptographicHash::hash(appDir.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("mirl-%1-%2").arg(::getuid()).arg(QString::fromLatin1(h));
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
        // EWOULDBLOCK means another copy holds the lock; other errors count as an unwritable
        // folder. The descriptor stays open, so a later call tries it again.
        if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
            unwritable_ = errno != EWOULDBLOCK;
            return false;
        }
        // Device and inode tell whether the locked file is still the one at the path. If it was
        // removed or replaced meanwhile, the descriptor is closed and the loop opens the path
        // again.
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
    const QString name = serverName(appDir_);
    // Clears a socket left by a copy that crashed, which would make listen fail. It comes after
    // locking, so a running copy's socket is not removed.
    QLocalServer::removeServer(name);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    return true;
}

bool SingleInstance::activateRunning(const QString &appDir)
{
    QLocalSocket s;
    s.connectToServer(serverName(appDir));
    // Waits at most a second to connect and another to write; true means connected, not that the
    // window came forward.
    if (!s.waitForConnected(1000)) return false;
    s.write("raise\n");
    s.waitForBytesWritten(1000);
    s.disconnectFromServer();
    return true;
}

} // namespace core
