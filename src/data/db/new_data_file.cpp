#include "data/db/new_data_file.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/data_file_check.h"
#include "data/db/initial_data.h"
#include "data/db/schema_sql.h"
#include "data/db/schema_upgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDatabase>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

const QString kNewFileConnection = QStringLiteral("mirl-new");

QString text(const char *key)
{
    return core::ResString(QString::fromLatin1(key), QString());
}

core::Error fileError(const QString &description)
{
    return core::Error(core::errnum::PathFileAccess, description);
}

// The name a new file at `target` is built under beside it, told apart by `number`.
QString workFileOf(const QFileInfo &target, quint32 number)
{
    return target.dir().filePath(
        QStringLiteral(".%1.%2.part").arg(target.fileName()).arg(number, 8, 16, QLatin1Char('0')));
}

// A build holds its work file, from its making to its end, by a lock on the file's first byte
// (the engine locks bytes a gigabyte further on only), taken through an open file of its own:
// an open file description lock, which neither the engine's locks nor its closing of the file
// let go. The system lets it go when the build ends, in whatever way (a kill too), and other
// copies of the program see it, on a shared folder too. A work file that no build holds is
// what an interrupted build left. A process number tells nothing of another computer's, and
// an age would take a long build for a left one or leave a left one for hours.
bool lockFirstByte(int fd, short type)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

const QStringList kJournals = {QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm")};

// Removes the regular file at `path`; nothing else at that name.
void removeFile(const QString &path)
{
    struct stat st = {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(name.constData());
}

// Removes a work file, its journals first: a journal is never left without its file.
void removeWorkFile(const QString &path)
{
    for (const QString &journal : kJournals)
        removeFile(path + journal);
    removeFile(path);
}

// Removes what builds of files in the folder of `target` that were interrupted (killed, their
// computer stopped) left there, whatever name they were building, since the user may choose
// another name after a failed try: the work files that no build holds, with their journals,
// and the journals whose work file is gone. Only names of that pattern, of regular files, are
// removed.
void removeLeftWorkFiles(const QFileInfo &target)
{
    static const QRegularExpression pattern(QStringLiteral("\\A(\\..+\\.[0-9a-f]{8}\\.part)(?:") +
                                            kJournals.join(u'|') + QStringLiteral(")?\\z"));
    const QDir dir = target.dir();
    QSet<QString> works;
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch m = pattern.match(entry);
        if (m.hasMatch()) works.insert(dir.filePath(m.captured(1)));
    }
    for (const QString &work : std::as_const(works)) {
        // A pipe of that name, no file of a build, is not waited on.
        const int fd =
            ::open(QFile::encodeName(work).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT) removeWorkFile(work);
            continue;
        }
        // Held by a build, or on a disk that keeps no locks (where no build can be told from a
        // left one): kept.
        if (lockFirstByte(fd, F_RDLCK)) removeWorkFile(work);
        ::close(fd);
    }
}

core::Error notWritten(const QString &path, int err)
{
    return core::Error(core::errnum::PathFileAccess,
                       QStringLiteral("The file '%1' could not be written.").arg(path),
                       systemErrorSource(err));
}

// A file being built beside its final place, removed unless it was put in place.
class FileUnderConstruction
{
public:
    explicit FileUnderConstruction(const QString &target) : target_(QFileInfo(target).absoluteFilePath())
    {
        CheckNewDataFilePlace(target_);
        const QFileInfo fi(target_);
        removeLeftWorkFiles(fi);
        for (;;) {
            path_ = workFileOf(fi, QRandomGenerator::global()->generate());
            const QByteArray name = QFile::encodeName(path_);
            fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
            if (fd_ < 0 && errno == EEXIST) continue;
            if (fd_ < 0) throw notWritten(path_, errno);
            // Held, and still at its name: another build may have taken it for a left one
            // before the lock.
            struct stat held = {}, named = {};
            if ((lockFirstByte(fd_, F_WRLCK) || (errno != EAGAIN && errno != EACCES)) &&
                ::fstat(fd_, &held) == 0 && ::lstat(name.constData(), &named) == 0 &&
                held.st_dev == named.st_dev && held.st_ino == named.st_ino)
                break;
            ::close(fd_);
        }
    }
    ~FileUnderConstruction()
    {
        close();
        if (!placed_) removeWorkFile(path_);
        // The lock goes last: until then, no other build takes the files for left ones.
        ::close(fd_);
    }
    FileUnderConstruction(const FileUnderConstruction &) = delete;
    FileUnderConstruction &operator=(const FileUnderConstruction &) = delete;

    const QString &path() const { return path_; }

    QString open()
    {
        openSqliteFile(kNewFileConnection, path_);
        return kNewFileConnection;
    }

    void close()
    {
        if (QSqlDatabase::contains(kNewFileConnection)) {
            QSqlDatabase::database(kNewFileConnection, false).close();
            QSqlDatabase::removeDatabase(kNewFileConnection);
        }
    }

    // Gives the complete file its name; a file that appeared there meanwhile is kept.
    void putInPlace()
    {
        close();
        if (!QFile::rename(path_, target_))
            throw fileError(QStringLiteral("The new data file could not be written as '%1'.").arg(target_));
        placed_ = true;
    }

private:
    QString target_;
    QString path_;
    int fd_ = -1;
    bool placed_ = false;
};

void runAll(const QStringList &statements, const QString &conn)
{
    for (const QString &sql : statements)
        exec(sql, {}, conn);
}

// The template file that the language file names: a file name of the program folder.
QString templatePath()
{
    const QString name = text("Lang1964fic").trimmed();
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.')) return {};
    return core::AppDir + name;
}

core::Notice templateMissing(const QString &path)
{
    const QString heading = text("Mdb20240tit");
    const QString message = text("Mdb20190mes") + path + text("Mdb22394mes") + QStringLiteral("\r\n") +
                            text("Mdb22726mes") + QStringLiteral("\r\n") + text("Mdb22718mes") +
                            QStringLiteral("\r\n") + text("Mdb22720mes") + QStringLiteral("\r\n") +
                            text("Mdb22722mes");
    return {heading, message, core::msg::Critical, heading};
}

} // namespace

void CheckNewDataFilePlace(const QString &path)
{
    const QFileInfo fi(QFileInfo(path).absoluteFilePath());
    if (fi.exists()) throw fileError(QStringLiteral("The file '%1' already exists.").arg(fi.filePath()));
    if (!fi.dir().exists())
        throw fileError(QStringLiteral("The folder '%1' does not exist.").arg(fi.absolutePath()));
    // The engine opens the file under its work name, the longer one, and then under its own.
    if (pathTooLongForEngine(workFileOf(fi, 0)))
        throw core::Error(core::errnum::PathFileAccess,
                          QStringLiteral("The path '%1' is too long for a data file.").arg(fi.filePath()),
                          systemErrorSource(ENAMETOOLONG));
    // A folder on a read-only disk, or one this user may not write (another user's).
    if (::access(QFile::encodeName(fi.absolutePath()).constData(), W_OK | X_OK) != 0) {
        const int err = errno;
        throw core::Error(core::errnum::PathFileAccess,
                          QStringLiteral("The folder '%1' cannot be written.").arg(fi.absolutePath()),
                          systemErrorSource(err));
    }
}

void CreateBase(const QString &path)
{
    core::ErrTable.clear();
    FileUnderConstruction file(path);
    const QString conn = file.open();
    exec(QStringLiteral("BEGIN"), {}, conn);
    runAll(schema::newFileStatements(), conn);
    exec(QStringLiteral("PRAGMA user_version = %1").arg(schema::kCurrentVersion), {}, conn);
    exec(QStringLiteral("COMMIT"), {}, conn);
    InitBaseData(conn);
    file.putInPlace();
}

std::optional<core::Notice> aaCopyMirl(const QString &path)
{
    core::MsgTitle.clear();
    const QString source = templatePath();
    if (source.isEmpty() || !QFileInfo(source).isFile())
        return templateMissing(source.isEmpty() ? core::AppDir + text("Lang1964fic").trimmed() : source);
    if (checkDataFile(source) != DataFileKind::DataFile)
        throw fileError(QStringLiteral("The template '%1' is not a data file of Mirl.").arg(source));
    FileUnderConstruction file(path);
    // A disk that refuses the copy (full, read-only) says why, for the message.
    copyFileTold(source, file.path());
    QFile::setPermissions(file.path(), QFile::permissions(file.path()) | QFile::WriteOwner);
    UpgradeDataFile(file.path());
    const QString conn = file.open();
    if (scalar(QStringLiteral("SELECT count(*) FROM SysGrp"), {}, conn).toInt() == 0) {
        exec(QStringLiteral("BEGIN"), {}, conn);
        WriteInitialUsers(conn);
        exec(QStringLiteral("COMMIT"), {}, conn);
    }
    file.putInPlace();
    return std::nullopt;
}

void OpenNewDataFile(const QString &path)
{
    CloseBase();
    DataFilePath = QFileInfo(path).absoluteFilePath();
    DbName = QFileInfo(path).fileName();
    DbPath = DataFilePath;
    OpenMda();
    NetLogin();
    zzInitmirl();
    core::CurCli = 0;
    DataDirty = QStringLiteral("0");
    core::SettingSave(QStringLiteral("LangOrig"), core::LangName);
}

std::optional<core::Notice> LinkTables(const QStringList &names)
{
    core::MsgTitle.clear();
    for (const QString &name : names) {
        if (scalar(QStringLiteral(
                       "SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")
                       .arg(QLatin1String(kDataSchema)),
                   {name})
                .isValid())
            continue;
        return core::Notice{text("Mdb20562mes"),
                            QStringLiteral("%1: %2")
                                .arg(dberr::ItemNotFound)
                                .arg(QStringLiteral("The data file has no table '%1'.").arg(name)),
                            0,
                            {}};
    }
    return std::nullopt;
}

} // namespace db
