#include "data/db/compaction.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/connection.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace db {

namespace {

const QString kLockConnection = QStringLiteral("mirl-compact-lock");
const QString kCheckConnection = QStringLiteral("mirl-compact-check");

// `err`: the system's error number of the call that failed, which tells why (fileFault).
core::Error fileError(const QString &description, int err = 0)
{
    return core::Error(core::errnum::PathFileAccess, description, err ? systemErrorSource(err) : QString());
}

void closeConnection(const QString &name)
{
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

// Writes the file's data to the disk before it takes another file's place.
void syncFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int err = errno;
        if (fd >= 0) ::close(fd);
        throw fileError(QStringLiteral("The file '%1' could not be written to the disk.").arg(path), err);
    }
    ::close(fd);
}

// The tables of a database with their numbers of rows.
QMap<QString, qint64> rowCounts(const QString &conn)
{
    QMap<QString, qint64> out;
    const QueryRows tables =
        select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), {}, conn);
    for (int r = 0; r < tables.count(); ++r) {
        const QString name = tables.rows.at(r).at(0).toString();
        out.insert(name, scalar(QStringLiteral("SELECT count(*) FROM \"%1\"")
                                    .arg(QString(name).replace(u'"', QStringLiteral("\"\""))),
                                {}, conn)
                             .toLongLong());
    }
    return out;
}

void runStep(const QString &step, const CompactionStep &onStep)
{
    core::ErrStep = step;
    if (onStep) onStep(step);
}

core::PlacedError failure(const std::exception &e, const QString &proc, const QString &dataBase,
                          const QString &extra)
{
    return core::PlacedError(core::ErrorInfo::from(e), {QStringLiteral("mdbmirl"), proc, dataBase, QString(),
                                                        extra, false, core::ErrStep});
}

// The copy of DB_Backup; of a file in hand, read through its hold.
void backupCopy(const QString &file, const CompactionStep &onStep, const ExclusiveHold *hold)
{
    core::MsgTitle.clear();
    const QString copy = file + QStringLiteral(".bak");
    const QString part = copy + QStringLiteral(".part");
    try {
        runStep(QStringLiteral("Copy"), onStep);
        QFile::remove(part);
        if (hold)
            hold->copyTo(part);
        else
            copyFileTold(file, part);
        syncFile(part);
        if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(copy).constData()) != 0)
            throw fileError(QStringLiteral("The copy '%1' could not be written.").arg(copy), errno);
    } catch (const std::exception &e) {
        QFile::remove(part);
        throw failure(e, QStringLiteral("DB_Backup"), file, QStringLiteral("PROC_ERR_DBBK"));
    }
}

} // namespace

QString compactionWorkFile(const QString &file)
{
    return file + QStringLiteral(".tmp");
}

void DB_Backup(const QString &file, const CompactionStep &onStep)
{
    backupCopy(file, onStep, nullptr);
}

core::Notice CompacteDB(const QString &path, const CompactionStep &onStep)
{
    // A file reached through a symbolic link is compacted where the link leads: the work file
    // beside it, so that the compacted file takes its place in one rename, and the link stays
    // to the file that other paths to it reach.
    const QString file = core::ReplacedFilePath(path);
    core::MsgTitle.clear();
    core::ErrTable.clear();
    const QString work = compactionWorkFile(file);
    // Other copies of the program wait to read or write until the compacted file has taken
    // the file's place: a save made meanwhile would be missing from the copy and the
    // compacted file, then lost with the file they replace, and a report under way would
    // read a file that is no longer the data file. The file is read through the hold alone.
    core::ErrStep = QStringLiteral("Compactage");
    std::optional<ExclusiveHold> hold;
    try {
        // The compacted file, a few letters longer than the file, could be neither written nor
        // checked at a path longer than the engine opens: nothing is copied.
        if (pathTooLongForEngine(work))
            throw fileError(QStringLiteral("The path '%1' is too long for the compacted file.").arg(work),
                            ENAMETOOLONG);
        hold.emplace(kLockConnection, file);
    } catch (const std::exception &e) {
        throw failure(e, QStringLiteral("CompacteDB"), file, QStringLiteral("PROC_ERR"));
    }
    core::ErrStep = QStringLiteral("Appel DB_Backup");
    backupCopy(file, onStep, &*hold);
    QString extra = QStringLiteral("PROC_ERR");
    QString dataBase = file;
    try {
        runStep(QStringLiteral("Delete Temp"), onStep);
        if (QFileInfo::exists(work) && !QFile::remove(work)) {
            extra = QStringLiteral("KILTMP_ERR");
            dataBase = work;
            throw fileError(QStringLiteral("The work file '%1' could not be deleted.").arg(work));
        }

        runStep(QStringLiteral("Compactage"), onStep);
        QMap<QString, qint64> counts;
        counts = rowCounts(kLockConnection);
        exec(QStringLiteral("VACUUM INTO ?"), {work}, kLockConnection);

        runStep(QStringLiteral("Vérification"), onStep);
        {
            openSqliteFile(kCheckConnection, work);
            auto done = qScopeGuard([] { closeConnection(kCheckConnection); });
            const QString integrity =
                scalar(QStringLiteral("PRAGMA integrity_check"), {}, kCheckConnection).toString();
            if (integrity != QLatin1String("ok"))
                throw fileError(QStringLiteral("The compacted file is damaged: %1").arg(integrity));
            if (rowCounts(kCheckConnection) != counts)
                throw fileError(
                    QStringLiteral("The compacted file does not hold every row of '%1'.").arg(file));
        }
        QFile::setPermissions(work, QFile::permissions(file));
        syncFile(work);

        runStep(QStringLiteral("Renomme Temp"), onStep);
        if (::rename(QFile::encodeName(work).constData(), QFile::encodeName(file).constData()) != 0)
            throw fileError(QStringLiteral("The compacted file could not take the place of '%1'.").arg(file),
                            errno);
    } catch (const std::exception &e) {
        closeConnection(kCheckConnection);
        if (extra != QLatin1String("KILTMP_ERR")) QFile::remove(work);
        throw failure(e, QStringLiteral("CompacteDB"), dataBase, extra);
    }
    return {core::ResString(QStringLiteral("MdbMirl1238mes"), QString()),
            path + QStringLiteral(" : ") + core::ResString(QStringLiteral("Mdbmirl0686mes"), QString()),
            core::msg::Information, core::AppTitle};
}

} // namespace db
