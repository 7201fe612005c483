#pragma once
// The copies of the backups and restores: a database file copied byte for byte in blocks of
// 512 bytes while a read transaction holds it still, into a hidden work file beside the
// target, checked there, and only then given its name. A copy that fails its check is
// removed and counts for nothing.

#include <QDateTime>
#include <QString>

#include <functional>

namespace backup {

// What a copy must be once made.
enum class CopyKind {
    DataFile, // a sound data file of this program
    Settings, // a sound settings database
};

// The size of a block of the copy.
inline constexpr qint64 kBlockSize = 512;

// 0 when the file exists and can be read; else the number of the failure: 53 no such file,
// 76 no such folder, 70 no access, 52 no name at all, 75 anything else (a folder, a device ...).
qint16 FileOpenError(const QString &path);
// Throws core::Error with the file error number of the system call that just failed on
// the path (errno), its source telling why (db::fileFault).
[[noreturn]] void throwFileErrno(const QString &path);
// The standard text of a file error number ("Path not found" for 76 ...).
QString runtimeErrorText(qint32 number);

// The share of the copy done once `written` of `length` bytes are written, as a whole
// percent rounded up.
int copyProgress(qint64 written, qint64 length);

// The backup file name of that moment in the folder: "SaveMirl", yyyymmddHHmmss and the
// extension (".MBK" or ".PRM").
QString backupFileName(const QString &folder, const QString &extension, const QDateTime &when);
// The folder offered for the next backup after the last one (its path up to and including
// its last "/"); the program folder when there was none.
QString nextBackupFolder(const QString &lastBackup);

// Copies `source` to `target` through a hidden work file in the target's folder; `progress`
// runs after every block with the share done. With `holdSource` a read transaction keeps
// writers off the source until the last block is written. The copy is then checked as a
// database of its kind; only a sound copy takes the target's name (an existing target is
// replaced in one step). Throws core::Error with the file error number, its source telling a
// fault of the target's disk (db::fileFault: full, read-only, or a path too long for the
// engine, which no copy is begun at), and leaves no work file behind.
void copyVerified(const QString &source, const QString &target, CopyKind kind, bool holdSource,
                  const std::function<void(int)> &progress);

// The same copy left under its work name, checked: the caller puts it in place itself
// (placeWorkCopy). Returns the work file's path.
QString copyToWorkFile(const QString &source, const QString &target, CopyKind kind, bool holdSource,
                       const std::function<void(int)> &progress);
// The hidden work file of a copy to `target`.
QString workFileOf(const QString &target);
// Gives the work file the target's name in one step; throws core::Error when it cannot.
void placeWorkCopy(const QString &work, const QString &target);

// The name the file at `target` is kept under when a restore at `when` replaces it: its
// name, "." and the stamp yyyyMMddHHmmss; followed by "-2", "-3" ... when a file of that
// name is already there (an earlier restore in the same second).
QString keptNameFor(const QString &target, const QDateTime &when);

// Writes the file whole or not at all: the bytes go to a file beside it (partFileOf), on the
// disk, and then take its name. Throws core::Error with the file error number.
void writeFileWhole(const QString &path, const QByteArray &bytes);
// The hidden file beside `path` that writeFileWhole writes first.
QString partFileOf(const QString &path);
// Puts on the disk the names given and removed in the folder of `path`.
void syncFolderOf(const QString &path);

// Whether the file is a sound database of that kind: the SQLite header, every page sound,
// the tables the kind holds.
bool soundDatabase(const QString &path, CopyKind kind);

} // namespace backup
