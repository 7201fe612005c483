#pragma once
// One running copy per program folder: a lock file tells that a copy runs, and a local
// socket lets a second copy ask the running one to come forward.

#include <QLocalServer>
#include <QLockFile>
#include <QObject>

namespace core {

class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &appDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock and listens; false when another copy holds it.
    bool acquire();
    bool holdsLock() const { return locked_; }
    // After a failed acquire: the lock file could not be written (a full disk, a read-only
    // folder), rather than another copy holding it.
    bool folderUnwritable() const { return !locked_ && lock_.error() != QLockFile::LockFailedError; }
    // Asks the copy that holds the lock of this folder to come forward.
    static bool activateRunning(const QString &appDir);

Q_SIGNALS:
    void activationRequested();

private:
    static QString serverName(const QString &appDir);
    QString appDir_;
    QLockFile lock_;
    QLocalServer server_;
    bool locked_ = false;
};

} // namespace core
