#include "main/single_instance.h"

#include <QCryptographicHash>
#include <QLocalSocket>

#include <unistd.h>

namespace core {

SingleInstance::SingleInstance(const QString &appDir, QObject *parent)
    : QObject(parent), appDir_(appDir), lock_(appDir + QStringLiteral("mirl.lock"))
{
    lock_.setStaleLockTime(0);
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
    if (locked_) lock_.unlock();
}

QString SingleInstance::serverName(const QString &appDir)
{
    const QByteArray h = QCryptographicHash::hash(appDir.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("mirl-%1-%2").arg(::getuid()).arg(QString::fromLatin1(h));
}

bool SingleInstance::acquire()
{
    if (locked_) return true;
    if (!lock_.tryLock(0)) return false;
    locked_ = true;
    const QString name = serverName(appDir_);
    QLocalServer::removeServer(name);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(name);
    return true;
}

bool SingleInstance::activateRunning(const QString &appDir)
{
    QLocalSocket s;
    s.connectToServer(serverName(appDir));
    if (!s.waitForConnected(1000)) return false;
    s.write("raise\n");
    s.waitForBytesWritten(1000);
    s.disconnectFromServer();
    return true;
}

} // namespace core
