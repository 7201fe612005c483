#pragma once
// One running copy per program folder: a lock on a file of the folder tells that a copy
// runs (the system drops it when that copy ends, however it ends), and a local socket lets
// a second copy ask the running one to come forward.

#include <QLocalServer>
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
    bool folderUnwritable() const { return !locked_ && unwritable_; }
    // Asks the copy that holds the lock of this folder to come forward.
    static bool activateRunning(const QString &appDir);

Q_SIGNALS:
    void activationRequested();

private:
    static QString serverName(const QString &appDir);
    QString appDir_;
    QString lockPath_;
    int lockFd_ = -1;
    QLocalServer server_;
    bool locked_ = false;
    bool unwritable_ = false;
};

} // namespace core
