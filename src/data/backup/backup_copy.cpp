#include "data/backup/backup_copy.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/data_file_check.h"
#include "data/db/db_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDatabase>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace backup {

namespace {

const QString kHoldConnection = QStringLiteral("mirl-backup-hold");
const QString kCheckConnection = QStringLiteral("mirl-backup-check");

namespace fileerr {
inline constexpr qint32 BadFileName = 52, DiskFull = 61, PermissionDenied = 70, DiskNotReady = 71,
                        PathFileAccess = 75, PathNotFound = 76, FileNotFound = 53;
}

void closeConnection(const QString &name)
{
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

// The file error number of a failed system call on the path.
qint32 numberOfErrno(int err, const QString &path)
{
    switch (err) {
    case ENOENT:
        return QFileInfo(QFileInfo(path).absolutePath()).isDir() ? fileerr::FileNotFound
                                                                 : fileerr::PathNotFound;
    case ENOTDIR:
        return fileerr::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return fileerr::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return fileerr::DiskFull;
    case EIO:
    case ENXIO:
    case ENODEV:
        return fileerr::DiskNotReady;
    default:
        return fileerr::PathFileAccess;
    }
}

// `err`: the system's error number of the call that failed, which tells why (db::fileFault).
[[noreturn]] void throwFileError(qint32 number, const QString &path, int err = 0)
{
    throw core::Error(number, runtimeErrorText(number) + QStringLiteral(": ") + path,
                      err ? db::systemErrorSource(err) : QString());
}

// A file descriptor closed on every way out.
struct Fd
{
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0) ::close(fd);
    }
};

void writeAll(int fd, const char *data, qint64 size, const QString &path)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR) continue;
            throwFileErrno(path);
        }
        data += n;
        size -= n;
    }
}

qint64 readFull(int fd, char *data, qint64 size, const QString &path)
{
    qint64 done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data + done, size_t(size - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            throwFileErrno(path);
        }
        if (n == 0) break;
        done += n;
    }
    return done;
}

} // namespace

void throwFileErrno(const QString &path)
{
    const int err = errno;
    throwFileError(numberOfErrno(err, path), path, err);
}

qint16 FileOpenError(const QString &path)
{
    // No name names no file that could be made there.
    if (path.isEmpty()) return fileerr::BadFileName;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return qint16(numberOfErrno(errno, path));
    struct stat st
    {
    };
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return plain ? 0 : qint16(fileerr::PathFileAccess);
}

QString runtimeErrorText(qint32 number)
{
    switch (number) {
    case fileerr::BadFileName:
        return QStringLiteral("Bad file name or number");
    case fileerr::FileNotFound:
        return QStringLiteral("File not found");
    case fileerr::DiskFull:
        return QStringLiteral("Disk full");
    case fileerr::PermissionDenied:
        return QStringLiteral("Permission denied");
    case fileerr::DiskNotReady:
        return QStringLiteral("Disk not ready");
    case fileerr::PathFileAccess:
        return QStringLiteral("Path/File access error");
    case fileerr::PathNotFound:
        return QStringLiteral("Path not found");
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

int copyProgress(qint64 written, qint64 length)
{
    if (length <= 0) return 100;
    return 100 - int((length - written) * 100 / length);
}

QString backupFileName(const QString &folder, const QString &extension, const QDateTime &when)
{
    return folder + QStringLiteral("SaveMirl") + when.toString(QStringLiteral("yyyyMMddHHmmss")) + extension;
}

QString nextBackupFolder(const QString &lastBackup)
{
    const QString last = lastBackup.trimmed();
    if (last.isEmpty()) return core::AppDir;
    return last.left(last.lastIndexOf(u'/') + 1);
}

QString workFileOf(const QString &target)
{
    const QFileInfo info(target);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".part");
}

bool soundDatabase(const QString &path, CopyKind kind)
{
    bool sound = false;
    try {
        {
            // Every page of the copy read and its b-trees walked: what a copy made while
            // writers wait can lose is pages, not the agreement of a sound source's indexes
            // with its tables, which the full integrity check would compare row by row.
            QSqlDatabase db = db::openSqliteFile(kCheckConnection, path);
            QSqlQuery q(db);
            // The pages read through a mapping of the file rather than copied in one by one.
            q.exec(QStringLiteral("PRAGMA mmap_size = 1073741824"));
            sound = q.exec(QStringLiteral("PRAGMA quick_check")) && q.next() &&
                    q.value(0).toString() == QLatin1String("ok") && !q.next();
        }
        closeConnection(kCheckConnection);
    } catch (const db::DbError &) {
        closeConnection(kCheckConnection);
        return false;
    }
    if (!sound) return false;
    return kind == CopyKind::DataFile ? db::checkDataFile(path) == db::DataFileKind::DataFile
                                      : db::settingsFileSound(path);
}

QString copyToWorkFile(const QString &source, const QString &target, CopyKind kind, bool holdSource,
                       const std::function<void(int)> &progress)
{
    const QString work = workFileOf(target);
    // A copy the engine could not open there could be neither checked nor used: nothing is
    // copied.
    if (db::pathTooLongForEngine(work)) throwFileError(fileerr::PathFileAccess, work, ENAMETOOLONG);
    const QByteArray workName = QFile::encodeName(work);
    bool created = false;
    auto cleanUp = qScopeGuard([&] {
        closeConnection(kHoldConnection);
        if (created) ::unlink(workName.constData());
    });
    {
        // The reading handle stays open until the reads are done and the read transaction
        // has ended: closing any other handle on the file would drop the transaction's lock.
        Fd in;
        in.fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
        if (in.fd < 0) throwFileErrno(source);
        if (holdSource) {
            try {
                QSqlDatabase hold = db::openSqliteFile(kHoldConnection, source);
                // It waits for another copy of the program as long as the program's own
                // statements do.
                if (db::mainConnOpen()) db::setFileWait(hold, db::fileWait(db::MainConn()));
                db::exec(QStringLiteral("BEGIN"), {}, kHoldConnection);
                // The first read takes the shared lock, which writers wait for.
                db::scalar(QStringLiteral("SELECT count(*) FROM sqlite_master"), {}, kHoldConnection);
            } catch (const db::DbError &e) {
                // Held by another copy of the program for longer than the wait: told as such.
                if (db::dataFileInUse(e.source())) throw;
                throwFileError(fileerr::PathFileAccess, source);
            }
        }
        struct stat st
        {
        };
        if (::fstat(in.fd, &st) != 0) throwFileErrno(source);
        if (!S_ISREG(st.st_mode)) throwFileError(fileerr::PathFileAccess, source);
        const qint64 length = st.st_size;

        ::unlink(workName.constData());
        Fd out;
        out.fd = ::open(workName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (out.fd < 0) throwFileErrno(work);
        created = true;

        // The blocks go through the system calls a run of them at a time; the progress
        // still follows every block.
        constexpr qint64 kRun = 128 * kBlockSize;
        std::vector<char> run(kRun);
        qint64 written = 0;
        while (written < length) {
            const qint64 want = qMin(kRun, length - written);
            const qint64 got = readFull(in.fd, run.data(), want, source);
            if (got != want) throwFileError(fileerr::PathFileAccess, source);
            writeAll(out.fd, run.data(), got, work);
            for (qint64 done = 0; progress && done < got;) {
                done = qMin(done + kBlockSize, got);
                progress(qBound(1, copyProgress(written + done, length), 100));
            }
            written += got;
        }
        if (::fsync(out.fd) != 0) throwFileErrno(work);
        if (::close(out.fd) != 0) {
            out.fd = -1;
            throwFileErrno(work);
        }
        out.fd = -1;
        if (holdSource) {
            db::exec(QStringLiteral("COMMIT"), {}, kHoldConnection);
            closeConnection(kHoldConnection);
        }
    }
    if (!soundDatabase(work, kind))
        throw core::Error(fileerr::PathFileAccess,
                          QStringLiteral("The copy of '%1' is not a sound database.").arg(source));
    cleanUp.dismiss();
    return work;
}

void placeWorkCopy(const QString &work, const QString &target)
{
    if (::rename(QFile::encodeName(work).constData(), QFile::encodeName(target).constData()) != 0) {
        const int err = errno;
        ::unlink(QFile::encodeName(work).constData());
        throwFileError(numberOfErrno(err, target), target, err);
    }
}

QString keptNameFor(const QString &target, const QDateTime &when)
{
    const QString stem = target + u'.' + when.toString(QStringLiteral("yyyyMMddHHmmss"));
    QString kept = stem;
    struct stat st
    {
    };
    for (int n = 2; ::lstat(QFile::encodeName(kept).constData(), &st) == 0; ++n)
        kept = stem + QStringLiteral("-%1").arg(n);
    return kept;
}

QString partFileOf(const QString &path)
{
    const QFileInfo info(path);
    return info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".new");
}

void writeFileWhole(const QString &path, const QByteArray &bytes)
{
    const QString part = partFileOf(path);
    const QByteArray partName = QFile::encodeName(part);
    ::unlink(partName.constData());
    auto cleanUp = qScopeGuard([&] { ::unlink(partName.constData()); });
    {
        Fd out;
        out.fd = ::open(partName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (out.fd < 0) throwFileErrno(part);
        writeAll(out.fd, bytes.constData(), bytes.size(), part);
        if (::fsync(out.fd) != 0) throwFileErrno(part);
        const int fd = std::exchange(out.fd, -1);
        if (::close(fd) != 0) throwFileErrno(part);
    }
    if (::rename(partName.constData(), QFile::encodeName(path).constData()) != 0) throwFileErrno(path);
    cleanUp.dismiss();
    syncFolderOf(path);
}

void syncFolderOf(const QString &path)
{
    Fd dir;
    dir.fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                    O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir.fd >= 0) ::fsync(dir.fd);
}

void copyVerified(const QString &source, const QString &target, CopyKind kind, bool holdSource,
                  const std::function<void(int)> &progress)
{
    placeWorkCopy(copyToWorkFile(source, target, kind, holdSource, progress), target);
}

} // namespace backup
