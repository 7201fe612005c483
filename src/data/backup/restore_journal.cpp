#include "data/backup/restore_journal.h"

#include "data/backup/backup_copy.h"
#include "data/core/app_paths.h"
#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/db/connection.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace backup {

namespace {

const QByteArray kHeader = QByteArrayLiteral("mirl restore journal 2");
// The journal of earlier releases, which kept nothing of the data file.
const QByteArray kHeaderWithoutStamps = QByteArrayLiteral("mirl restore journal 1");
const QByteArray kBegunHeader = QByteArrayLiteral("mirl restore begun 1");
const QByteArray kEnd = QByteArrayLiteral("end");
// A journal names two swaps: anything much longer is not one.
constexpr qint64 kJournalMax = 64 * 1024;
constexpr qint32 kPathNotFound = 76;
// The SQLite header, which holds the file change counter that every committed write raises.
constexpr int kDatabaseHeader = 100;
const QString kRecoveryHold = QStringLiteral("mirl-recovery-hold");

QByteArray nameOf(const QString &path)
{
    return QFile::encodeName(path);
}

bool exists(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(nameOf(path).constData(), &st) == 0;
}

// Both names stand for one file.
bool sameFile(const QString &a, const QString &b)
{
    struct stat sa
    {
    }, sb{};
    return ::lstat(nameOf(a).constData(), &sa) == 0 && ::lstat(nameOf(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

void renameOrThrow(const QString &from, const QString &to)
{
    if (::rename(nameOf(from).constData(), nameOf(to).constData()) != 0) throwFileErrno(to);
}

// Gives the file its second name; false when the disk has no hard links (FAT, exFAT, some
// network disks), which say so by one of these errors.
bool linked(const QString &from, const QString &to)
{
    const QByteArray a = nameOf(from), b = nameOf(to);
    if ((HardLinkHook ? HardLinkHook(a.constData(), b.constData()) : ::link(a.constData(), b.constData())) ==
        0)
        return true;
    switch (errno) {
    case EPERM:
    case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
    case EOPNOTSUPP:
#endif
    case EXDEV:
    case ENOSYS:
    case EMLINK:
        return false;
    default:
        throwFileErrno(to);
    }
}

void unlinkOrThrow(const QString &path)
{
    if (::unlink(nameOf(path).constData()) != 0 && errno != ENOENT) throwFileErrno(path);
}

// What a data file was: another copy's save changes its size or its time, and always its
// header's change counter.
struct FileStamp
{
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    QByteArray header;   // check value of the header

    bool operator==(const FileStamp &) const = default;
};

// A swap of the journal, with what its data file was when the restore began; nothing for
// the settings, and for a journal of an earlier release.
struct JournalSwap
{
    RestoreSwap swap;
    std::optional<FileStamp> before;
};

core::Error unreadable(const QString &path)
{
    return core::Error(core::errnum::PathFileAccess,
                       QStringLiteral("The file '%1' cannot be read.").arg(path));
}

// The header of the held file, read through the hold's own handle of it. A short file reads
// as zeros past its end, as the engine reads it.
QByteArray heldHeader(const db::ExclusiveHold &hold, const QString &path)
{
    sqlite3_file *file = nullptr;
    sqlite3 *handle = db::sqliteHandle(QSqlDatabase::database(hold.connectionName(), false));
    if (!handle || sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        !file || !file->pMethods)
        throw unreadable(path);
    QByteArray header(kDatabaseHeader, '\0');
    const int read = file->pMethods->xRead(file, header.data(), kDatabaseHeader, 0);
    if (read != SQLITE_OK && read != SQLITE_IOERR_SHORT_READ) throw unreadable(path);
    return header;
}

QByteArray fileHeader(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw unreadable(path);
    QByteArray header = f.read(kDatabaseHeader);
    if (header.size() < kDatabaseHeader) header.append(QByteArray(kDatabaseHeader - header.size(), '\0'));
    return header;
}

// Read through `hold` when it holds the file.
FileStamp stampOf(const QString &path, const db::ExclusiveHold *hold)
{
    struct stat st
    {
    };
    if (::stat(nameOf(path).constData(), &st) != 0) throwFileErrno(path);
    const QByteArray header = hold ? heldHeader(*hold, path) : fileHeader(path);
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            QCryptographicHash::hash(header, QCryptographicHash::Sha1)};
}

// Each path as the bytes of its name, escaped, so that no character of a name can end a field;
// a data file's stamp after its names.
QByteArray journalText(const QVector<JournalSwap> &swaps)
{
    QByteArray text = kHeader + '\n';
    for (const JournalSwap &j : swaps) {
        const RestoreSwap &s = j.swap;
        text += (s.settings ? QByteArrayLiteral("settings") : QByteArrayLiteral("data")) + ' ' +
                nameOf(s.work).toPercentEncoding() + ' ' + nameOf(s.target).toPercentEncoding() + ' ' +
                nameOf(s.kept).toPercentEncoding();
        if (j.before)
            text += ' ' + QByteArray::number(j.before->size) + ' ' + QByteArray::number(j.before->modified) +
                    ' ' + j.before->header.toHex();
        text += '\n';
    }
    return text + kEnd + '\n';
}

// The lines between the header and the end of a whole file of this program.
std::optional<QList<QByteArray>> recordLines(const QString &path, const QByteArray &header)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() > kJournalMax) return std::nullopt;
    QList<QByteArray> lines = f.readAll().split('\n');
    if (lines.size() < 3 || lines.first() != header || !lines.constLast().isEmpty() ||
        lines.at(lines.size() - 2) != kEnd)
        return std::nullopt;
    return lines.mid(1, lines.size() - 3);
}

// The swaps a journal names; none when it is not a whole journal of this program, or names
// anything but a restore's own files: the copy of each target beside it, the target's kept
// names, the program folder's settings. A journal of this release keeps the stamp of the
// one data file it replaces.
std::optional<QVector<JournalSwap>> readJournal(const QString &path)
{
    bool stamped = true;
    std::optional<QList<QByteArray>> lines = recordLines(path, kHeader);
    if (!lines) {
        lines = recordLines(path, kHeaderWithoutStamps);
        stamped = false;
    }
    if (!lines || lines->isEmpty()) return std::nullopt;
    QVector<JournalSwap> swaps;
    for (const QByteArray &line : *lines) {
        const QList<QByteArray> fields = line.split(' ');
        JournalSwap j;
        RestoreSwap &s = j.swap;
        if (fields.at(0) == "settings")
            s.settings = true;
        else if (fields.at(0) != "data")
            return std::nullopt;
        if (fields.size() != (stamped && !s.settings ? 7 : 4)) return std::nullopt;
        if (fields.size() == 7) {
            bool sized = false, timed = false;
            j.before = FileStamp{fields.at(4).toLongLong(&sized), fields.at(5).toLongLong(&timed),
                                 QByteArray::fromHex(fields.at(6))};
            if (!sized || !timed ||
                j.before->header.size() != QCryptographicHash::hashLength(QCryptographicHash::Sha1))
                return std::nullopt;
        }
        s.work = QFile::decodeName(QByteArray::fromPercentEncoding(fields.at(1)));
        s.target = QFile::decodeName(QByteArray::fromPercentEncoding(fields.at(2)));
        s.kept = QFile::decodeName(QByteArray::fromPercentEncoding(fields.at(3)));
        const QString stamp = s.kept.mid(s.target.size());
        if (!QFileInfo(s.target).isAbsolute() || s.work != workFileOf(s.target) ||
            !s.kept.startsWith(s.target) || !stamp.startsWith(u'.') || stamp.contains(u'/'))
            return std::nullopt;
        // The settings file of the program folder, or the file it names when it is a link.
        const QString settings = core::AppDir + QStringLiteral("Syst.Mda");
        if (s.settings && s.target != settings && s.target != core::ReplacedFilePath(settings))
            return std::nullopt;
        swaps.append(j);
    }
    // One data file and the settings: a journal naming a second data file is none of this program's.
    const auto dataFile = [](const JournalSwap &j) { return !j.swap.settings; };
    if (std::count_if(swaps.cbegin(), swaps.cend(), dataFile) > 1) return std::nullopt;
    return swaps;
}

QVector<RestoreSwap> swapsOf(const QVector<JournalSwap> &journal)
{
    QVector<RestoreSwap> swaps;
    for (const JournalSwap &j : journal)
        swaps.append(j.swap);
    return swaps;
}

// The copy stands in the target's place: its own name is gone, and the file the target
// named is kept under its other name.
bool placed(const RestoreSwap &s)
{
    return !exists(s.work) && exists(s.target) && exists(s.kept) && !sameFile(s.kept, s.target);
}

// The replaced file bears its kept name alone: renamed there on a disk without hard links,
// the copy not yet given the target's name.
bool keptOnly(const RestoreSwap &s)
{
    return !exists(s.target) && exists(s.kept);
}

// The file that another copy of the program saves in while a swap is not made: the target, or
// the replaced file under its kept name alone; empty when neither is there.
QString fileInPlace(const RestoreSwap &s)
{
    if (exists(s.target)) return s.target;
    return keptOnly(s) ? s.kept : QString();
}

// The kept name is free, or already the replaced file's name.
bool keptNameOurs(const RestoreSwap &s)
{
    return !exists(s.kept) || sameFile(s.kept, s.target) || keptOnly(s);
}

// Each step checks what is already done, so that a swap stopped anywhere goes on from there.
void swapOne(const RestoreSwap &s)
{
    if (!exists(s.work)) return;
    if (!keptNameOurs(s)) {
        // Another file took the name since it was chosen: the replaced file would be lost.
        errno = EEXIST;
        throwFileErrno(s.kept);
    }
    // The replaced file's second name first: the rename below then replaces the target in
    // one step, and the old file is never without a name. A disk without hard links has the
    // old file renamed to its kept name instead: the target's name is then free for a moment,
    // which the journal covers.
    if (exists(s.target) && !exists(s.kept) && !linked(s.target, s.kept)) renameOrThrow(s.target, s.kept);
    renameOrThrow(s.work, s.target);
}

void undoOne(const RestoreSwap &s)
{
    if (placed(s) || keptOnly(s))
        renameOrThrow(s.kept, s.target);
    else if (exists(s.kept) && sameFile(s.kept, s.target))
        unlinkOrThrow(s.kept);
    unlinkOrThrow(s.work);
}

void syncFolders(const QVector<RestoreSwap> &swaps)
{
    for (const RestoreSwap &s : swaps)
        syncFolderOf(s.target);
}

// The record of the restore goes first: a start never finds it without the journal once a
// file may have changed.
void removeJournal()
{
    unlinkOrThrow(restoreBegunPath());
    unlinkOrThrow(restoreJournalPath());
    syncFolderOf(restoreJournalPath());
}

// Whether the data file of a swap not made changed since the restore began: another copy of
// the program saved in it once this one stopped. It is held from here on; one that another
// copy keeps busy is changing. A journal of an earlier release cannot tell, and its file is
// taken as changed: undone, the restore loses no save, and can be made again from its backup,
// which it left as it was; finished, it would leave the saves of another copy in the
// replaced file, where nobody looks for them.
bool dataFileChanged(const JournalSwap &j, std::optional<db::ExclusiveHold> &hold)
{
    const RestoreSwap &s = j.swap;
    if (s.settings || placed(s)) return false;
    const QString file = fileInPlace(s);
    // No file: no save to keep.
    if (file.isEmpty()) return false;
    if (!j.before) return true;
    try {
        hold.emplace(kRecoveryHold, file);
    } catch (const core::Error &e) {
        // A file that cannot be held at all (read only) is read as it stands.
        if (db::dataFileInUse(e.source())) return true;
    }
    try {
        return stampOf(file, hold ? &*hold : nullptr) != *j.before;
    } catch (const core::Error &) {
        return true;
    }
}

// A restore that stopped before its journal: the copies it named are removed (its own work
// files only), and so is its record. What it named; nothing when there was no record.
std::optional<QStringList> dropCopiesOfRestoreBegun()
{
    if (!exists(restoreBegunPath())) return std::nullopt;
    QStringList targets;
    for (const QByteArray &line :
         recordLines(restoreBegunPath(), kBegunHeader).value_or(QList<QByteArray>())) {
        const QString target = QFile::decodeName(QByteArray::fromPercentEncoding(line));
        if (!QFileInfo(target).isAbsolute()) continue;
        targets.append(target);
        ::unlink(nameOf(workFileOf(target)).constData());
        syncFolderOf(target);
    }
    dropRestoreBegun();
    return targets;
}

} // namespace

QString restoreJournalPath()
{
    return core::AppDir + QStringLiteral(".restore-journal");
}

QString restoreBegunPath()
{
    return core::AppDir + QStringLiteral(".restore-begun");
}

void markRestoreBegun(const QStringList &targets)
{
    QByteArray text = kBegunHeader + '\n';
    for (const QString &target : targets)
        text += nameOf(target).toPercentEncoding() + '\n';
    writeFileWhole(restoreBegunPath(), text + kEnd + '\n');
}

void dropRestoreBegun()
{
    ::unlink(nameOf(restoreBegunPath()).constData());
    syncFolderOf(restoreBegunPath());
}

void swapWholeOrNothing(const QVector<RestoreSwap> &swaps, const db::ExclusiveHold *dataHold)
{
    try {
        QVector<JournalSwap> journal;
        for (const RestoreSwap &s : swaps) {
            journal.append({s, {}});
            if (!s.settings) journal.last().before = stampOf(s.target, dataHold);
        }
        writeFileWhole(restoreJournalPath(), journalText(journal));
    } catch (const core::Error &) {
        for (const RestoreSwap &s : swaps)
            ::unlink(nameOf(s.work).constData());
        throw;
    }
    if (JournalWrittenHook) JournalWrittenHook();
    for (qsizetype i = 0; i < swaps.size(); ++i) {
        if (i > 0 && BetweenSwapsHook) BetweenSwapsHook();
        try {
            swapOne(swaps.at(i));
        } catch (const core::Error &) {
            // Back as before; what cannot be undone now is left to the next start.
            try {
                for (const RestoreSwap &s : swaps)
                    undoOne(s);
                syncFolders(swaps);
                removeJournal();
            } catch (const core::Error &) {
            }
            throw;
        }
    }
    syncFolders(swaps);
    removeJournal();
}

RestoreRecovery recoverInterruptedRestore(bool otherCopyRuns)
{
    RestoreRecovery r;
    const QString journal = restoreJournalPath();
    if (otherCopyRuns) return r;
    // A record or journal stopped while it was written never took its name: nothing read it.
    for (const QString &path : {restoreBegunPath(), journal})
        ::unlink(nameOf(partFileOf(path)).constData());
    if (!exists(journal)) {
        if (const std::optional<QStringList> targets = dropCopiesOfRestoreBegun()) {
            r.outcome = RestoreRecovery::Outcome::NotMade;
            r.targets = *targets;
        }
        return r;
    }
    const std::optional<QVector<JournalSwap>> journalSwaps = readJournal(journal);
    if (!journalSwaps) {
        r.outcome = RestoreRecovery::Outcome::Unreadable;
        dropRestoreBegun();
        ::unlink(nameOf(journal).constData());
        return r;
    }
    const QVector<RestoreSwap> swaps = swapsOf(*journalSwaps);
    bool whole = true;
    bool changed = false;
    // Held from its check to its swap, the data file takes no other copy's save in between.
    std::optional<db::ExclusiveHold> hold;
    for (const JournalSwap &j : *journalSwaps) {
        const RestoreSwap &s = j.swap;
        r.targets.append(s.target);
        // A folder out of reach (a disk not mounted) hides what was swapped there: the
        // journal waits for it.
        const QString folder = QFileInfo(s.target).path();
        if (!QFileInfo(folder).isDir()) {
            r.outcome = RestoreRecovery::Outcome::Failed;
            r.error = runtimeErrorText(kPathNotFound) + QStringLiteral(": ") + folder;
            r.folderAway = folder;
            return r;
        }
        if (!placed(s) && !(exists(s.work) && keptNameOurs(s) &&
                            soundDatabase(s.work, s.settings ? CopyKind::Settings : CopyKind::DataFile)))
            whole = false;
    }
    for (const JournalSwap &j : *journalSwaps)
        changed = dataFileChanged(j, hold) || changed;
    if (changed) whole = false;
    try {
        for (const RestoreSwap &s : swaps)
            whole ? swapOne(s) : undoOne(s);
        syncFolders(swaps);
        removeJournal();
        r.outcome = whole     ? RestoreRecovery::Outcome::Finished
                    : changed ? RestoreRecovery::Outcome::DataFileChanged
                              : RestoreRecovery::Outcome::Undone;
    } catch (const core::Error &e) {
        r.outcome = RestoreRecovery::Outcome::Failed;
        r.error = e.description();
    }
    return r;
}

void giveUpInterruptedRestore()
{
    const std::optional<QVector<JournalSwap>> journal = readJournal(restoreJournalPath());
    for (const RestoreSwap &s : swapsOf(journal.value_or(QVector<JournalSwap>()))) {
        if (!QFileInfo(QFileInfo(s.target).path()).isDir()) continue;
        try {
            undoOne(s);
        } catch (const core::Error &) {
            // Left as it is: the restore is given up all the same.
        }
        syncFolderOf(s.target);
    }
    removeJournal();
}

} // namespace backup
