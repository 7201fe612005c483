#pragma once
// The main connection and the data file. The main connection is opened on Syst.Mda in
// the program folder; the chosen data file is attached to it, so that its tables are
// reached by their own names and one transaction spans every table. Relinking to
// another data file is a detach and attach.

#include "data/db/db_error.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

struct sqlite3;

namespace db {

inline constexpr const char *kMainConnection = "mirl-main";
inline constexpr const char *kDirectConnection = "mirl-direct";
// Schema name under which the data file is attached to the main connection.
inline constexpr const char *kDataSchema = "data";

// Connection state.
extern QString DataFilePath; // the chosen data file
extern QString DbPath;       // the open data file
extern QString DbName;       // its file name
extern QString SystPath;     // Syst.Mda
extern QString WorkgroupPath;
inline bool BaseOpen = false;
extern QString UserName;
extern QString UserPassword;
inline bool LoginOn = false;
// Rights of the user in hand: "ALL", "ADM", "ECR" (read and write), "LEC" (read only), "XXX".
extern QString UserRights;
// One character: "1" once a write of the record layer changed the data.
extern QString DataDirty;

// Set by the login window (core::callbacks::askLogin) when the user chose to end the program rather than log
// in; NetLogin then stops asking.
inline bool LoginCancelled = false;

// The main connection; throws when it is not open.
QSqlDatabase MainConn();
bool mainConnOpen();

void OpenMda();
void NetLogin();
void OpenMdaLogin();
// A connection straight on the data file, for schema changes of older files.
QSqlDatabase OpenBaseDirect();
void CloseBase();
void CloseAllTables();
// True when opening `path` again can keep the main connection as it is: the file is the one
// attached (the same file, not only the same name) and Syst.Mda is the file the connection
// opened. Reading a file's schema is most of what attaching it costs.
bool ReopenKeepsConnection(const QString &path);
// Closes the tables and drops their cached rows, as closing and reconnecting would, but
// keeps the connection and the attached file.
void ReopenOnSameConnection();
// What an outer transaction writes: the data file, which other copies of the program share,
// or only the settings of this copy's own program folder.
enum class Writes { DataFile, OwnSettings };
// A transaction on the main connection; begun while one is open, a savepoint inside it
// (see db::Transaction, which saves use rather than these three). The outer transaction
// begins as a writer of the data file, and of it alone: it waits, for the busy timeout,
// while another copy of the program writes the data file, then throws the engine's
// "database is locked" (dataFileInUse). A save that writes only the data file commits it
// alone, with no super-journal: a transaction that also writes this copy's settings would
// commit both through one beside Syst.Mda, where another copy opening the data file after a
// stop in the middle of the commit does not see it, and takes the half-written save for a
// whole one; so no save writes the settings in its transaction. One that writes only this
// copy's settings takes no hold on the data file: it neither waits for another copy's save
// there nor holds one back.
void TransBegin(Writes writes = Writes::DataFile);
void TransCommit();
void TransRollback();
bool inTransaction();

// Locates the data file and attaches it to the main connection (sets BaseOpen). A missing
// data file is told (core::Tell) and left unopened; a missing Syst.Mda throws an
// EndingFault; a file that cannot be attached throws a fatal PlacedError.
void zzInitmirl();

// True while the file at `path` is the one attached as the data schema (the same file, not
// only the same name).
bool attachedFileIs(const QString &path);
// The same without asking the connection: the file at `path` is the one this program
// attached last (the same device and inode), and it has not detached it since.
bool attachedFileIdentityIs(const QString &path);

// True while `path` lies on a network file system (cifs, smb, nfs ...) or is a UNC path.
bool isNetworkPath(const QString &path);

// Registers the close procedure of a table's cached rows; CloseAllTables calls them in
// the program's fixed table order, then any others in the order they registered.
void registerTableCloser(const QString &table, void (*close)());

// Refuses a write of a data-file table unless the user's rights are "ALL", "ADM" or "ECR". The main
// connection refuses the same writes by itself (whatever statement carries them), with
// the same error.
void checkWriteAllowed(const QString &table);
bool writesRefused();

// While one is alive, the user table may be updated whatever the rights: a user with
// read-only rights still changes their own password, and an older stored password value
// is replaced at login.
class OwnAccountWrite
{
public:
    OwnAccountWrite();
    ~OwnAccountWrite();
    OwnAccountWrite(const OwnAccountWrite &) = delete;
    OwnAccountWrite &operator=(const OwnAccountWrite &) = delete;
};

// How a write stores the texts it writes into columns: as the record layer stores every
// text, without its control characters (storedValue), or as given, for the columns that hold
// no typed text but what the program itself keeps (a setting's value may be a path, and a
// path on Linux may hold any character but the slash).
enum class Texts { Stored, AsGiven };
// Runs a statement with bound parameters; returns the rows it changed. A text that an
// INSERT, REPLACE or UPDATE writes into a column (its VALUES list, result columns or SET
// list) is stored without its control characters, as storedValue stores it, unless `texts`
// asks for it as given; the values that rows are looked up by, and those of every other
// statement, are bound as given.
int exec(const QString &sql, const QVariantList &params = {}, const QString &connectionName = {},
         Texts texts = Texts::Stored);

// The rows of a read-only query, read at once.
struct QueryRows
{
    QStringList columns;
    QVector<QVector<QVariant>> rows;
    int count() const { return int(rows.size()); }
    int column(const QString &name) const; // -1 when absent; letter case ignored
    QVariant value(int row, const QString &name) const;
};
QueryRows select(const QString &sql, const QVariantList &params = {}, const QString &connectionName = {});
// The rows of a read statement on `db`, at most `limit` of them when it is not negative. The
// statement goes straight to the engine: its values, the parameters it binds and its errors are
// those a query object of the connection gives, without that object's work for each statement
// and each row, which outweighs the engine's on the small statements that most reads are.
QueryRows readRows(const QSqlDatabase &db, const QString &sql, const QVariantList &params = {},
                   int limit = -1);
// A read-only query, run and standing before its first row, for reading large results
// row by row.
QSqlQuery openQuery(const QString &sql, const QVariantList &params = {}, const QString &connectionName = {});
// The first column of the first row, or an invalid value when there is no row.
QVariant scalar(const QString &sql, const QVariantList &params = {}, const QString &connectionName = {});

// Opens an SQLite database file with the program's collation and foreign keys on; with
// `fileAddresses`, the files it attaches may be named by "file:" addresses. Throws DbError
// on failure.
QSqlDatabase openSqliteFile(const QString &connectionName, const QString &path, bool fileAddresses = false);

// The file at `path` held on a connection of its own, named `connectionName`, while this copy
// of the program replaces or rewrites it: no other copy reads or writes it (nor leaves a journal
// beside it) until the hold is let go. It waits, as long as the main connection would, for
// another copy's save or read under way to end, then throws the engine's "database is locked"
// (dataFileInUse); a file that is not there is not made, and throws a file access error. The
// file is read through the hold's connection only (a query on it, copyTo): any other connection
// of this process waits, and a handle of the file opened and closed beside the engine would
// let it go. Destroyed, it lets the file go.
class ExclusiveHold
{
public:
    ExclusiveHold(QString connectionName, const QString &path);
    ~ExclusiveHold();
    ExclusiveHold(const ExclusiveHold &) = delete;
    ExclusiveHold &operator=(const ExclusiveHold &) = delete;

    const QString &connectionName() const { return name_; }
    // Writes the held file's bytes, as they stand, into the file `target` (made or emptied).
    // Throws core::Error with the file access error number.
    void copyTo(const QString &target) const;

private:
    void close();

    QString name_;
};

// Copies the file at `source` into the file `target` (made or emptied, with the source's
// permissions). A read or write the system refuses throws core::Error with the file access
// error number, its source telling why (fileFault).
void copyFileTold(const QString &source, const QString &target);

// How long a statement of a connection that openSqliteFile made waits, when it meets its file
// held by another connection (another copy of the program saving, compacting, restoring), before
// it fails with the engine's "database is locked". setFileWait changes it for one connection
// (0: no wait), and fileWait tells it.
inline constexpr int kFileWaitMs = 5000;
void setFileWait(const QSqlDatabase &db, int ms);
int fileWait(const QSqlDatabase &db);
// Runs, on the thread of the statement, when a statement starts waiting for its file held by
// another connection (the window side shows the wait cursor while it waits). The engine stands
// still meanwhile: the wait is over once the statement has returned.
inline std::function<void()> FileWaitStarts;

// What kept a statement from reading or writing the data file (or one of the program's own file
// copies from writing its file: fileFault), as the user is told it.
enum class FileFault {
    None,        // nothing of the data file itself: the error is told as it is
    InUse,       // another copy of the program held it for longer than the wait
    DiskFull,    // its disk has no room left for what was written
    Gone,        // it is no longer at its path: removed, or its folder or disk gone
    Replaced,    // another file took its place (another copy's restore or compaction)
    ReadOnly,    // its disk or its folder takes no writes (a disk put back read-only, a copy on a CD)
    PathTooLong, // its path is longer than the engine opens (pathTooLongForEngine)
};
// The fault of a statement's error (its source), the data file at DbPath. Nothing was written
// by a statement that failed so.
FileFault dataFileFault(const QString &errorSource);
// The fault of an error met at the file at `path`: an error of the engine (dataFileFault's, for
// that file), or of a system call of the program's own file copies (systemErrorSource), an access
// refused told as read-only only when the folder of `path` takes no new file.
FileFault fileFault(const QString &errorSource, const QString &path);
// The source that a failed system call's error number (errno) gives the error it throws, for
// fileFault to sort.
QString systemErrorSource(int errorNumber);
// True when the engine cannot open a database at `path`: its full path, with the name of the
// journal that the engine makes beside it, is longer than the engine takes (512 bytes).
bool pathTooLongForEngine(const QString &path);
// True when the file at `path` can be written here, and a journal made beside it.
bool fileTakesWrites(const QString &path);
// True when the error of a statement (its source) is the engine's "database is locked":
// another copy of the program held the data file for longer than the wait.
bool dataFileInUse(const QString &errorSource);
// True when the error of a statement (its source) is the engine's refusal to write a file that
// is no longer the one at the path it was opened from, while a file is there: another copy of
// the program replaced the data file (a restore, a compaction) while this one had it open.
// Nothing was written: the file this copy holds is no longer the data file, and only opening
// the path again reaches the new one.
bool dataFileReplaced(const QString &errorSource);
// True when a new file can be made in the folder of the file at `path`, as the engine
// must to write a file's journal beside it.
bool folderTakesNewFiles(const QString &path);

// The SQLite handle under a connection; null for a connection that has none.
sqlite3 *sqliteHandle(const QSqlDatabase &db);
void registerExtensions(QSqlDatabase &db);

void resetConnectionState();

} // namespace db
