#pragma once
// One running copy per program folder: a lock on a file of the folder tells that a copy
// runs (the system drops it when that copy ends, however it ends), and a local socket lets
// a second copy ask the running one to come forward.

#include <QList>
#include <QObject>

class QSocketNotifier;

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
    // Whether a copy of the program holds the lock of this folder now.
    static bool heldElsewhere(const QString &appDir);
    // Asks the copy that holds the lock of this folder to come forward.
    static bool activateRunning(const QString &appDir);

Q_SIGNALS:
    void activationRequested();

private:
    // The socket's place: the user's private runtime folder (the temporary folder when there
    // is none), a name of the user and of the folder.
    static QString socketPath(const QString &appDir);
    // The runtime folder that the session gives the user, when it is the user's alone; empty
    // text otherwise.
    static QString privateFolder();
    void listen();
    void acceptCallers();
    void readCaller(QSocketNotifier *caller);

    QString appDir_;
    QString lockPath_;
    int lockFd_ = -1;
    int listenFd_ = -1;
    QString socketPath_;
    QSocketNotifier *listener_ = nullptr;
    QList<QSocketNotifier *> callers_;
    bool locked_ = false;
    bool unwritable_ = false;
};

} // namespace core
