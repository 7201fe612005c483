#include "data/db/connection.h"

#include "data/core/app_paths.h"
#include "data/core/callbacks.h"
#include "data/core/control_characters.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/kept_statements.h"
#include "data/db/recordset.h"
#include "data/db/sqlite_ext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace db {

namespace {

struct Closer
{
    QString table;
    void (*close)();
};

QVector<Closer> &closers()
{
    static QVector<Closer> list;
    return list;
}

// The order in which the data base closes its tables.
const char *const kCloseOrder[] = {
    "App",         "Art",    "Categ",     "CruCep",  "Cepage", "Classement", "Client", "CruMet", "Cmnt",
    "Cond",        "Cont",   "Cru",       "CmtSor",  "ClaVin", "Deg",        "Devise", "Entree", "Etiquet",
    "Fournisseur", "SysGrp", "SysGrpUsr", "Met",     "Mill",   "Pays",       "RDt",    "Rng",    "RngView",
    "Setting",     "Solde",  "Sortie",    "Terroir", "Titre",  "TypFou",     "TypMet", "TypSor", "SysUsr"};

// The file attached as the data schema; `attached` tells whether one is.
QString attachedPath(bool *attached = nullptr)
{
    const QueryRows rows = select(QStringLiteral("PRAGMA database_list"));
    for (int r = 0; r < rows.count(); ++r) {
        if (rows.value(r, QStringLiteral("name")).toString() == QLatin1String(kDataSchema)) {
            if (attached) *attached = true;
            return rows.value(r, QStringLiteral("file")).toString();
        }
    }
    if (attached) *attached = false;
    return {};
}

bool isAttached()
{
    bool attached = false;
    attachedPath(&attached);
    return attached;
}

// The file attached as the data schema (device and inode; zeros when none), which a file
// of the same name put in its place since is not.
struct FileId
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId &) const = default;
};
FileId g_attachedFile;
// The data file is attached for reading only.
bool g_attachedReadOnly = false;
// Syst.Mda as the main connection opened it.
FileId g_settingsFile;

FileId fileIdOf(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_dev, st.st_ino};
}

// The table of the data file whose rows a save's first statement deletes none of, to hold the
// file for writing; empty until a save looks for it.
QString g_lockTable;
// The rights check lets the deletion of none of its rows through.
bool g_takingWriteLock = false;

void detachData()
{
    g_attachedFile = {};
    g_attachedReadOnly = false;
    g_lockTable.clear();
    forgetStatements();
    exec(QStringLiteral("DETACH DATABASE %1").arg(QLatin1String(kDataSchema)));
}

int g_ownAccountWrites = 0;
QString g_refusedTable; // the table of the last write the engine refused

QString permissionText(const QString &table)
{
    return QStringLiteral("Cannot update '%1'; the user has no permission to change data.").arg(table);
}

bool isUserTable(QStringView table)
{
    return table.compare(u"SysUsr", Qt::CaseInsensitive) == 0;
}

// Writes that the rights of the user in hand refuse: every table but the settings of the
// installation and SQLite's own, in any attached file but the temporary one.
bool refusedWrite(QStringView table, QStringView schema)
{
    if (!writesRefused()) return false;
    if (schema.compare(u"temp", Qt::CaseInsensitive) == 0) return false;
    if (table.compare(u"Setting", Qt::CaseInsensitive) == 0 ||
        table.startsWith(u"sqlite_", Qt::CaseInsensitive))
        return false;
    if (g_ownAccountWrites > 0 && isUserTable(table)) return false;
    if (g_takingWriteLock) return false;
    return true;
}

// What the rights check below answers depends on, as a key of the statements it compiled: a
// statement compiled under other rights is compiled anew.
int rightsState()
{
    return (writesRefused() ? 1 : 0) | (g_ownAccountWrites > 0 ? 2 : 0) | (g_takingWriteLock ? 4 : 0);
}

// The engine asks before it compiles any statement of the main connection.
int authorize(void *, int action, const char *a1, const char *, const char *schema, const char *)
{
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE: {
        const QString table = QString::fromUtf8(a1);
        if (!refusedWrite(table, QString::fromUtf8(schema ? schema : "main"))) return SQLITE_OK;
        g_refusedTable = table;
        return SQLITE_DENY;
    }
    default:
        return SQLITE_OK;
    }
}

void installRightsCheck(QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandle(db);
    if (handle && sqlite3_set_authorizer(handle, &authorize, nullptr) == SQLITE_OK) return;
    throw DbError(dberr::Failed, QStringLiteral("The rights check of the program could not be installed."));
}

// The message that names a missing installed file.
core::Notice missingFileNotice(const QString &file)
{
    const QString heading = core::ResString(QStringLiteral("MdbMirl0562mes"));
    // The first line does not depend on the language file, which may be what is missing.
    static const QHash<QString, int> entries = {
        {QStringLiteral("French"), 31},     {QStringLiteral("Spanish"), 32}, {QStringLiteral("German"), 34},
        {QStringLiteral("Portuguese"), 35}, {QStringLiteral("Italian"), 36}, {QStringLiteral("Dutch"), 37},
        {QStringLiteral("Catalan"), 38}};
    const int entry = entries.value(core::LangSetting, 33);
    const QString text = core::GetResText(entry) + QStringLiteral("\r\n") +
                         core::ResString(QStringLiteral("Mdbmirl0190mes"), QStringLiteral("Le fichier '")) +
                         file +
                         core::ResString(QStringLiteral("Mdbmirl2394mes"),
                                         QStringLiteral("' est absent du répertoire de Mirl."));
    return {heading, text, 0, {}};
}

} // namespace

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3 *const *>(v.constData());
}

DbError DbError::fromSql(const QSqlError &e, const QString &context)
{
    QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    Q_UNUSED(context);
    if (e.nativeErrorCode() == QLatin1String("23")) // refused by the rights check
        return DbError(dberr::PermissionDenied, permissionText(g_refusedTable), QStringLiteral("SQLite 23"));
    return DbError(dberr::Failed, text, QStringLiteral("SQLite %1").arg(e.nativeErrorCode()));
}

namespace {

// The result code of an error of the engine, whether the driver gave it or an extended one;
// -1 for an error that does not come from the engine.
int resultCode(const QString &errorSource)
{
    const QLatin1String prefix("SQLite ");
    if (!errorSource.startsWith(prefix)) return -1;
    bool ok = false;
    const int code = errorSource.mid(prefix.size()).toInt(&ok);
    return ok ? code : -1;
}

// Its primary result code.
int engineCode(const QString &errorSource)
{
    const int code = resultCode(errorSource);
    return code < 0 ? code : code & 0xff;
}

// The engine's own wait for a busy file (each turn a little longer, from 1 ms to 100 ms),
// up to `arg` milliseconds; its start is told to FileWaitStarts.
int waitTurn(void *arg, int turn)
{
    const int ms = int(reinterpret_cast<intptr_t>(arg));
    static const int delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    static const int totals[] = {0, 1, 3, 8, 18, 33, 53, 78, 103, 128, 178, 228};
    constexpr int kTurns = int(std::size(delays));
    int delay = delays[std::min(turn, kTurns - 1)];
    const int prior = turn < kTurns ? totals[turn] : totals[kTurns - 1] + delay * (turn - (kTurns - 1));
    if (prior + delay > ms) delay = ms - prior;
    if (delay <= 0) return 0;
    // The window side is told from the thread of the windows only.
    const QCoreApplication *app = QCoreApplication::instance();
    if (turn == 0 && FileWaitStarts && app && QThread::currentThread() == app->thread()) FileWaitStarts();
    sqlite3_sleep(delay);
    return 1;
}

QMutex g_fileWaitsLock;
QHash<const sqlite3 *, int> g_fileWaits;

} // namespace

void setFileWait(const QSqlDatabase &db, int ms)
{
    sqlite3 *handle = sqliteHandle(db);
    if (!handle) return;
    sqlite3_busy_handler(handle, ms > 0 ? &waitTurn : nullptr, reinterpret_cast<void *>(intptr_t(ms)));
    const QMutexLocker locked(&g_fileWaitsLock);
    g_fileWaits.insert(handle, ms);
}

int fileWait(const QSqlDatabase &db)
{
    // A wait set since through the engine's own busy timeout stands in place of ours.
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA busy_timeout")) && q.next() && q.value(0).toInt() > 0)
        return q.value(0).toInt();
    const QMutexLocker locked(&g_fileWaitsLock);
    return g_fileWaits.value(sqliteHandle(db), 0);
}

bool writeRefusedByDisk(const core::Error &e)
{
    const int code = engineCode(e.source());
    return code == SQLITE_FULL || code == SQLITE_READONLY;
}

FileFault dataFileFault(const QString &errorSource)
{
    // The data file's faults are the engine's: an error of the program's own file copies is
    // met at another file.
    if (resultCode(errorSource) < 0) return FileFault::None;
    return fileFault(errorSource, DbPath.isEmpty() ? DataFilePath : DbPath);
}

FileFault fileFault(const QString &errorSource, const QString &path)
{
    const QString file = QString(path).replace(u'\\', u'/');
    const QLatin1String system("errno ");
    if (errorSource.startsWith(system)) {
        switch (errorSource.mid(system.size()).toInt()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FileFault::DiskFull;
        case EROFS:
            return FileFault::ReadOnly;
        // A refused access is the file's when its folder takes no new file (another user's
        // folder): a copy meets one at the file it reads as well.
        case EACCES:
        case EPERM:
            return !file.isEmpty() && !folderTakesNewFiles(file) ? FileFault::ReadOnly : FileFault::None;
        case ENAMETOOLONG:
            return FileFault::PathTooLong;
        default:
            return FileFault::None;
        }
    }
    const int code = engineCode(errorSource);
    if (code == SQLITE_BUSY) return FileFault::InUse;
    if (code == SQLITE_FULL) return FileFault::DiskFull;
    // The engine tells a file no longer at its path as moved, whether another file took its
    // place or none did; a disk gone fails the reads and writes, or the opening of a journal.
    const bool moved = resultCode(errorSource) == SQLITE_READONLY_DBMOVED;
    if (code == SQLITE_READONLY && !moved) return FileFault::ReadOnly;
    if (!moved && code != SQLITE_IOERR && code != SQLITE_CANTOPEN) return FileFault::None;
    if (!file.isEmpty() && !QFileInfo::exists(file)) return FileFault::Gone;
    if (moved) return FileFault::Replaced;
    // A journal that cannot be made beside a file still there: its disk came back read-only
    // (a stick put back with its lock on), or its path is too long for the journal's name.
    if (code == SQLITE_CANTOPEN && !file.isEmpty()) {
        if (pathTooLongForEngine(file)) return FileFault::PathTooLong;
        if (!fileTakesWrites(file)) return FileFault::ReadOnly;
    }
    return FileFault::None;
}

QString systemErrorSource(int errorNumber)
{
    return QStringLiteral("errno %1").arg(errorNumber);
}

bool pathTooLongForEngine(const QString &path)
{
    // The engine opens no database whose journal's name ("-journal" after the full path) would
    // be longer than the longest path its file layer takes.
    constexpr qsizetype kJournalSuffix = 8;
    sqlite3_initialize();
    sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
    if (!vfs) return false;
    const QString file = QString(path).replace(u'\\', u'/');
    QByteArray full(vfs->mxPathname + 1, '\0');
    // The full path as the engine makes it (the links it goes through followed); one it cannot
    // make is too long when the path already is.
    if ((vfs->xFullPathname(vfs, QFile::encodeName(file).constData(), int(full.size()), full.data()) &
         0xff) == SQLITE_OK)
        return qstrlen(full.constData()) + kJournalSuffix > vfs->mxPathname;
    return QFile::encodeName(QFileInfo(file).absoluteFilePath()).size() + kJournalSuffix > vfs->mxPathname;
}

bool fileTakesWrites(const QString &path)
{
    const QString file = QString(path).replace(u'\\', u'/');
    return QFileInfo(file).isWritable() && folderTakesNewFiles(file);
}

bool dataFileInUse(const QString &errorSource)
{
    return dataFileFault(errorSource) == FileFault::InUse;
}

bool dataFileReplaced(const QString &errorSource)
{
    return dataFileFault(errorSource) == FileFault::Replaced;
}

bool folderTakesNewFiles(const QString &path)
{
    const QString folder = QFileInfo(QString(path).replace(u'\\', u'/')).absolutePath();
    return ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

void registerExtensions(QSqlDatabase &db)
{
    sqlite3 *handle = sqliteHandle(db);
    if (handle && registerSqliteExtensions(handle)) return;
    throw DbError(dberr::Failed,
                  QStringLiteral("The text comparison of the program could not be installed."));
}

QSqlDatabase openSqliteFile(const QString &connectionName, const QString &path, bool fileAddresses)
{
    forgetStatements();
    if (QSqlDatabase::contains(connectionName)) QSqlDatabase::removeDatabase(connectionName);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    if (fileAddresses) db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!db.open()) {
        const DbError err = DbError::fromSql(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw err;
    }
    setFileWait(db, kFileWaitMs);
    registerExtensions(db);
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    return db;
}

ExclusiveHold::ExclusiveHold(QString connectionName, const QString &path) : name_(std::move(connectionName))
{
    // Opening the connection would make an empty database of a file that is not there.
    if (!QFileInfo::exists(path))
        throw core::Error(core::errnum::PathFileAccess,
                          QStringLiteral("The file '%1' was not found.").arg(path));
    try {
        QSqlDatabase db = openSqliteFile(name_, path);
        if (mainConnOpen()) setFileWait(db, fileWait(MainConn()));
        // The lock that the exclusive transaction takes, once readers and writers are gone, is
        // kept after it: the file can be read through this connection (a copy, a compaction)
        // while nobody else can. The connection keeps its locks only from when it holds the
        // file: kept while it waits, the read lock of each try would keep another copy that is
        // committing its save from ending it, and both would wait until one gave up.
        exec(QStringLiteral("BEGIN EXCLUSIVE"), {}, name_);
        exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), {}, name_);
        exec(QStringLiteral("COMMIT"), {}, name_);
    } catch (...) {
        close();
        throw;
    }
}

ExclusiveHold::~ExclusiveHold()
{
    close();
}

void ExclusiveHold::close()
{
    if (!QSqlDatabase::contains(name_)) return;
    forgetStatements();
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

namespace {

// A file made or emptied at `target` and written block by block; a write refused by the system
// tells why (its disk full, read-only ...) for fileFault.
class TargetFile
{
public:
    explicit TargetFile(const QString &target, mode_t mode = 0644) : target_(target)
    {
        fd_ = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
        if (fd_ < 0) throw notWritten(errno);
    }
    ~TargetFile()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    TargetFile(const TargetFile &) = delete;
    TargetFile &operator=(const TargetFile &) = delete;

    void write(const char *data, qint64 n)
    {
        for (const char *end = data + n; data < end;) {
            const ssize_t written = ::write(fd_, data, size_t(end - data));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) throw notWritten(written < 0 ? errno : ENOSPC);
            data += written;
        }
    }
    // The file closed, which may still tell of a write that did not reach the disk.
    void close()
    {
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0) throw notWritten(errno);
    }

private:
    core::Error notWritten(int err) const
    {
        return core::Error(core::errnum::PathFileAccess,
                           QStringLiteral("The file '%1' could not be written.").arg(target_),
                           systemErrorSource(err));
    }

    QString target_;
    int fd_ = -1;
};

constexpr int kCopyBlock = 1 << 16;

} // namespace

void ExclusiveHold::copyTo(const QString &target) const
{
    const auto failed = [](const QString &text) { return core::Error(core::errnum::PathFileAccess, text); };
    sqlite3_file *held = nullptr;
    sqlite3 *handle = sqliteHandle(QSqlDatabase::database(name_, false));
    if (!handle || sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &held) != SQLITE_OK ||
        !held || !held->pMethods)
        throw failed(QStringLiteral("The held file cannot be read."));
    sqlite3_int64 size = 0;
    if (held->pMethods->xFileSize(held, &size) != SQLITE_OK)
        throw failed(QStringLiteral("The held file cannot be read."));
    TargetFile out(target);
    QByteArray block(kCopyBlock, Qt::Uninitialized);
    for (sqlite3_int64 at = 0; at < size; at += kCopyBlock) {
        const int n = int(qMin<sqlite3_int64>(kCopyBlock, size - at));
        if (held->pMethods->xRead(held, block.data(), n, at) != SQLITE_OK)
            throw failed(QStringLiteral("The held file cannot be read."));
        out.write(block.constData(), n);
    }
    out.close();
}

void copyFileTold(const QString &source, const QString &target)
{
    const auto notRead = [&source](int err) {
        return core::Error(core::errnum::PathFileAccess,
                           QStringLiteral("The file '%1' could not be read.").arg(source),
                           systemErrorSource(err));
    };
    const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0) throw notRead(errno);
    auto closeIn = qScopeGuard([in] { ::close(in); });
    struct stat info = {};
    if (::fstat(in, &info) != 0) throw notRead(errno);
    // The copy may be read and written as the file is.
    TargetFile out(target, info.st_mode & 0777);
    QByteArray block(kCopyBlock, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(in, block.data(), kCopyBlock);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw notRead(errno);
        if (n == 0) break;
        out.write(block.constData(), n);
    }
    out.close();
    // As the source's, whatever the user's mask took off at the making.
    QFile::setPermissions(target, QFile::permissions(source));
}

QSqlDatabase MainConn()
{
    QSqlDatabase db = QSqlDatabase::database(QLatin1String(kMainConnection), false);
    if (!db.isValid() || !db.isOpen())
        throw DbError(dberr::ObjectClosed,
                      QStringLiteral("The connection to the settings database is not open."));
    return db;
}

bool mainConnOpen()
{
    if (!QSqlDatabase::contains(QLatin1String(kMainConnection))) return false;
    return QSqlDatabase::database(QLatin1String(kMainConnection), false).isOpen();
}

void OpenMda()
{
    core::ErrTable.clear();
    WorkgroupPath = QStringLiteral("system.mdw");
    if (mainConnOpen()) CloseBase();
    forgetStatements();
    g_attachedFile = {};
    g_attachedReadOnly = false;
    g_lockTable.clear();
    if (QSqlDatabase::contains(QLatin1String(kMainConnection))) {
        // A reconnection: every cached row set of the old connection is stale.
        invalidateRecordsets();
        QSqlDatabase::removeDatabase(QLatin1String(kMainConnection));
    }
    const QString path = core::AppDir + QStringLiteral("Syst.Mda");
    if (!QFileInfo(path).isFile())
        throw DbError(dberr::Failed, QStringLiteral("Could not find file '%1'.").arg(path));
    // File addresses, so that a data file can be attached for reading only.
    QSqlDatabase db = openSqliteFile(QLatin1String(kMainConnection), path, true);
    installRightsCheck(db);
    g_settingsFile = fileIdOf(path);
}

void NetLogin()
{
    core::ErrTable.clear();
    if (!isNetworkPath(DbPath) && !LoginOn) return;
    LoginCancelled = false;
    while (UserName.isEmpty() && core::callbacks::askLogin && !LoginCancelled)
        core::callbacks::askLogin();
}

void OpenMdaLogin()
{
    NetLogin();
    OpenMda();
}

QSqlDatabase OpenBaseDirect()
{
    const QString folder = DbPath.left(DbPath.size() - DbName.size());
    WorkgroupPath = folder + QStringLiteral("system.mdw");
    return openSqliteFile(QLatin1String(kDirectConnection), DataFilePath.isEmpty() ? DbPath : DataFilePath);
}

void CloseBase()
{
    core::ErrTable.clear();
    if (!BaseOpen) return;
    CloseAllTables();
    try {
        if (mainConnOpen() && isAttached()) detachData();
    } catch (const DbError &) {
        // Closing ignores every error of the connection.
    }
    forgetStatements();
    if (QSqlDatabase::contains(QLatin1String(kDirectConnection)))
        QSqlDatabase::removeDatabase(QLatin1String(kDirectConnection));
    invalidateRecordsets();
    BaseOpen = false;
}

bool ReopenKeepsConnection(const QString &path)
{
    return BaseOpen && attachedFileIs(path) && g_attachedReadOnly == !folderTakesNewFiles(path) &&
           g_settingsFile != FileId() &&
           fileIdOf(core::AppDir + QStringLiteral("Syst.Mda")) == g_settingsFile;
}

void ReopenOnSameConnection()
{
    core::ErrTable.clear();
    WorkgroupPath = QStringLiteral("system.mdw");
    CloseAllTables();
    // The main connection and its file stay as they are, and so do the statements it compiled.
    if (QSqlDatabase::contains(QLatin1String(kDirectConnection))) {
        forgetStatementsOf(sqliteHandle(QSqlDatabase::database(QLatin1String(kDirectConnection), false)));
        QSqlDatabase::removeDatabase(QLatin1String(kDirectConnection));
    }
    invalidateRecordsets();
}

void CloseAllTables()
{
    core::ErrTable.clear();
    const QVector<Closer> list = closers();
    QVector<bool> done(list.size(), false);
    for (const char *name : kCloseOrder) {
        for (int i = 0; i < list.size(); ++i) {
            if (!done[i] && list[i].table == QLatin1String(name)) {
                done[i] = true;
                list[i].close();
            }
        }
    }
    for (int i = 0; i < list.size(); ++i) {
        if (!done[i]) list[i].close();
    }
}

void registerTableCloser(const QString &table, void (*close)())
{
    for (const Closer &c : closers()) {
        if (c.table == table && c.close == close) return;
    }
    closers().append({table, close});
}

namespace {

// The savepoints open inside the outer transaction, innermost last.
int g_savepoints = 0;

QString savepointName(int level)
{
    return QStringLiteral("mirl_save_%1").arg(level);
}

// What the cached rows hold of the rolled-back writes is no longer in the file.
void forgetCachedRows()
{
    core::IgnoreErrors([] { CloseAllTables(); });
    invalidateRecordsets();
}

// A table of the attached data file: its sequence table, which every data file of the
// program holds (its ids are numbered by the engine), else any table; empty for a file that
// holds none.
QString lockTableOfData()
{
    const QueryRows rows = select(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' "
                                                 "ORDER BY name = 'sqlite_sequence' DESC, rowid LIMIT 1")
                                      .arg(QLatin1String(kDataSchema)));
    return rows.count() > 0 ? rows.rows.at(0).at(0).toString() : QString();
}

bool dataFileAttachedForWriting()
{
    return g_attachedFile != FileId() && !g_attachedReadOnly;
}

// Holds the attached data file, and it alone, for writing: a deletion of no row, which
// writes nothing. A file that holds no table is held with everything attached.
void holdDataFileForWriting()
{
    if (g_lockTable != QLatin1String("sqlite_sequence")) g_lockTable = lockTableOfData();
    if (g_lockTable.isEmpty()) {
        exec(QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    exec(QStringLiteral("BEGIN"));
    g_takingWriteLock = true;
    const auto allowed = qScopeGuard([] { g_takingWriteLock = false; });
    try {
        exec(
            QStringLiteral("DELETE FROM %1.\"%2\" WHERE 0")
                .arg(QLatin1String(kDataSchema), QString(g_lockTable).replace(u'"', QStringLiteral("\"\""))));
    } catch (...) {
        // Held by another copy for longer than the wait: no transaction is left open.
        core::IgnoreErrors([] { exec(QStringLiteral("ROLLBACK")); });
        throw;
    }
}

} // namespace

void TransBegin(Writes writes)
{
    if (!inTransaction()) {
        g_savepoints = 0;
        // A writer of the shared data file from the start: while another copy of the program
        // saves on it, the busy timeout waits for its end, where a reader that wanted to write
        // later would be refused at once. Only the data file is held, so that a save that
        // writes only the data file commits it alone, with its own journal beside it where
        // every copy that opens it sees it: a transaction that holds two files commits them
        // through a super-journal beside Syst.Mda, out of another copy's sight, which would
        // then take a save killed half way for a saved one. The settings of this copy's own
        // program folder are held as they are written; a transaction that writes only them
        // does not hold the data file at all, nor does one on a data file open for reading
        // only, which is just read. Run as statements, so that an error keeps the engine's
        // code.
        if (writes == Writes::OwnSettings || !dataFileAttachedForWriting())
            exec(QStringLiteral("BEGIN"));
        else
            holdDataFileForWriting();
        return;
    }
    // Inside an open transaction: a savepoint, so that this part alone can be undone.
    exec(QStringLiteral("SAVEPOINT ") + savepointName(g_savepoints + 1));
    ++g_savepoints;
}

void TransCommit()
{
    if (g_savepoints > 0 && inTransaction()) {
        // The writes join the outer transaction, which decides whether they stay.
        exec(QStringLiteral("RELEASE ") + savepointName(g_savepoints));
        --g_savepoints;
        return;
    }
    g_savepoints = 0;
    // A commit refused (the file busy) leaves the transaction open, for the rollback.
    exec(QStringLiteral("COMMIT"));
}

void TransRollback()
{
    if (!mainConnOpen()) return;
    QSqlDatabase db = MainConn();
    if (!inTransaction()) {
        g_savepoints = 0;
        return;
    }
    if (g_savepoints > 0) {
        // Only the writes since the savepoint go; the outer transaction goes on.
        const QString name = savepointName(g_savepoints);
        --g_savepoints;
        const bool undone = core::IgnoreErrors([&] {
            exec(QStringLiteral("ROLLBACK TO ") + name);
            exec(QStringLiteral("RELEASE ") + name);
        });
        if (!undone) {
            // The part cannot be undone alone: nothing of the transaction may stay.
            db.rollback();
            g_savepoints = 0;
        }
    } else {
        db.rollback();
    }
    forgetCachedRows();
}

bool inTransaction()
{
    if (!mainConnOpen()) return false;
    sqlite3 *handle = sqliteHandle(MainConn());
    return handle && sqlite3_get_autocommit(handle) == 0;
}

namespace {

// The program folder whose super-journals were looked at since the program started.
QString g_sweptFolder;

// The journals that a super-journal names: the paths it holds, each ended by a NUL; none
// when it cannot be read whole.
std::optional<QStringList> childJournals(const QString &superJournal)
{
    QFile f(superJournal);
    // A commit names a few files: anything much longer is not a super-journal.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024) return std::nullopt;
    QStringList children;
    for (const QByteArray &name : f.readAll().split('\0')) {
        if (!name.isEmpty()) children.append(QFile::decodeName(name));
    }
    return children;
}

// A journal named by a super-journal is needed no more: its folder can be seen and it is gone
// (rolled back, or its commit ended). One on a disk that is away may still be there.
bool childGone(const QString &journal)
{
    const QFileInfo info(journal);
    return info.isAbsolute() && QFileInfo(info.absolutePath()).isDir() && !info.exists();
}

// The super-journals that an earlier version left beside Syst.Mda, when the program was
// stopped in the middle of a commit of several files: once the settings and the data file
// are open (a hot journal of either rolled back), one whose journals are all gone tells
// nothing any more.
void removeLeftSuperJournals()
{
    if (g_sweptFolder == core::AppDir) return;
    g_sweptFolder = core::AppDir;
    core::IgnoreErrors([] {
        // The first read of the settings rolls a hot journal of theirs back.
        scalar(QStringLiteral("SELECT count(*) FROM main.sqlite_master"));
        const QDir folder(core::AppDir);
        for (const QString &name :
             folder.entryList({QStringLiteral("Syst.Mda-mj*")}, QDir::Files | QDir::Hidden)) {
            const QString path = folder.filePath(name);
            const std::optional<QStringList> children = childJournals(path);
            if (children && std::all_of(children->cbegin(), children->cend(), childGone)) QFile::remove(path);
        }
    });
}

} // namespace

void zzInitmirl()
{
    core::MsgTitle.clear();
    const QString demo = QStringLiteral("mirltest.mdb");
    if (DataFilePath.isEmpty() || DataFilePath.right(12) == demo) DataFilePath = core::AppDir + demo;
    DbPath = DataFilePath;
    if (BaseOpen) return;
    try {
        const QString normal = QString(DbPath).replace(u'\\', u'/');
        const int slash = normal.lastIndexOf(u'/');
        DbName = slash < 0 ? DbPath : DbPath.mid(slash + 1);
        if (!QFileInfo(normal).isFile()) {
            core::Tell(missingFileNotice(DataFilePath));
            return;
        }
        SystPath = core::AppDir + QStringLiteral("Syst.Mda");
        if (!QFileInfo(SystPath).isFile())
            throw core::EndingFault(missingFileNotice(QStringLiteral(" syst.mda ")));
        if (!mainConnOpen()) OpenMda();
        const QString current = attachedPath();
        const QString wanted = QFileInfo(normal).absoluteFilePath();
        // Changes to a file whose folder takes no new file could not be saved: the engine
        // writes its journal beside the file. Such a file is read as a read-only file is.
        const bool readOnly = !folderTakesNewFiles(wanted);
        if (current.compare(wanted, Qt::CaseInsensitive) != 0 || readOnly != g_attachedReadOnly) {
            core::ErrTable = QLatin1String(kDataSchema);
            if (!current.isEmpty() || isAttached()) detachData();
            const QString name = readOnly ? QUrl::fromLocalFile(wanted).toString(QUrl::FullyEncoded) +
                                                QStringLiteral("?mode=ro")
                                          : wanted;
            exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(QLatin1String(kDataSchema)), {name});
            forgetStatements();
            g_attachedReadOnly = readOnly;
            // Reading the schema tells a file that is not a database at once.
            select(QStringLiteral("SELECT name FROM %1.sqlite_master").arg(QLatin1String(kDataSchema)));
            invalidateRecordsets();
            g_attachedFile = fileIdOf(wanted);
        }
        BaseOpen = true;
        removeLeftSuperJournals();
    } catch (const core::EndingFault &) {
        throw;
    } catch (const core::Error &e) {
        throw core::PlacedError(core::ErrorInfo::from(e),
                                {QStringLiteral("Mirl1"), QStringLiteral("zzInitMirl"), DataFilePath,
                                 core::ErrTable, QStringLiteral("TrtErr"), true, core::ErrStep});
    }
}

bool attachedFileIdentityIs(const QString &path)
{
    return g_attachedFile != FileId() && fileIdOf(path) == g_attachedFile;
}

bool attachedFileIs(const QString &path)
{
    if (g_attachedFile == FileId() || !mainConnOpen() || fileIdOf(path) != g_attachedFile) return false;
    bool attached = false;
    const QString current = attachedPath(&attached);
    return attached && QFileInfo(current) == QFileInfo(path);
}

bool isNetworkPath(const QString &path)
{
    if (path.startsWith(QLatin1String("\\\\")) || path.startsWith(QLatin1String("//"))) return true;
    if (path.isEmpty()) return false;
    QFileInfo fi(QString(path).replace(u'\\', u'/'));
    const QString existing = fi.exists() ? fi.absoluteFilePath() : fi.absolutePath();
    struct statfs st
    {
    };
    if (::statfs(QFile::encodeName(existing).constData(), &st) != 0) return false;
    switch (static_cast<unsigned long>(st.f_type)) {
    case 0xFF534D42UL: // cifs
    case 0xFE534D42UL: // smb2
    case 0x517BUL:     // smb
    case 0x6969UL:     // nfs
        return true;
    default:
        return false;
    }
}

void checkWriteAllowed(const QString &table)
{
    if (refusedWrite(table, u"main")) throw DbError(dberr::PermissionDenied, permissionText(table));
}

bool writesRefused()
{
    // Only these codes write; read only ("LEC"), no access ("XXX") and any code the
    // program does not know do not.
    return UserRights != QLatin1String("ALL") && UserRights != QLatin1String("ADM") &&
           UserRights != QLatin1String("ECR");
}

OwnAccountWrite::OwnAccountWrite()
{
    ++g_ownAccountWrites;
}

OwnAccountWrite::~OwnAccountWrite()
{
    --g_ownAccountWrites;
}

namespace {

// The connection of that name; the main connection for none.
QSqlDatabase connectionNamed(const QString &connectionName)
{
    return connectionName.isEmpty() ? MainConn() : QSqlDatabase::database(connectionName, false);
}

// Past the quoted text or name that opens at `i` ('...', "...", `...`, [...]), a doubled
// closing mark inside it included; `i` itself when none opens there.
qsizetype pastQuoted(QStringView sql, qsizetype i)
{
    const QChar open = sql.at(i);
    if (open != u'\'' && open != u'"' && open != u'`' && open != u'[') return i;
    const QChar closing = open == u'[' ? QChar(u']') : open;
    for (qsizetype j = i + 1; j < sql.size(); ++j) {
        if (sql.at(j) != closing) continue;
        if (j + 1 < sql.size() && sql.at(j + 1) == closing)
            ++j;
        else
            return j + 1;
    }
    return sql.size();
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

bool isOneOf(QStringView word, std::initializer_list<QStringView> words)
{
    return std::any_of(words.begin(), words.end(),
                       [word](QStringView w) { return word.compare(w, Qt::CaseInsensitive) == 0; });
}

// For each `?` of a statement, whether the value bound there is written into a column: it
// stands in the VALUES list or the result columns of an INSERT or REPLACE, or in the SET list
// of an UPDATE (an upsert's included), outside any subquery. The values the rows are found
// by (WHERE, FROM, a subquery) are not. Empty for a statement that writes no row.
QVector<bool> writtenPlaces(QStringView sql)
{
    QVector<bool> places;
    bool writes = false;
    bool afterWith = false;
    bool inList = false;
    QVector<bool> inSubquery{false}; // by depth of parentheses
    for (qsizetype i = 0; i < sql.size();) {
        if (const qsizetype end = pastQuoted(sql, i); end > i) {
            i = end;
            continue;
        }
        const QChar c = sql.at(i);
        if (!isWordCharacter(c)) {
            if (c == u'(') inSubquery.append(inSubquery.last());
            if (c == u')' && inSubquery.size() > 1) inSubquery.removeLast();
            if (c == u'?') places.append(writes && inList && !inSubquery.last());
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < sql.size() && isWordCharacter(sql.at(i)))
            ++i;
        const QStringView word = sql.mid(start, i - start);
        if (inSubquery.size() > 1) {
            if (isOneOf(word, {u"SELECT", u"WITH"})) inSubquery.last() = true;
        } else if (!writes) {
            // The statement's verb, first or after the common tables of a WITH.
            if (isOneOf(word, {u"INSERT", u"REPLACE", u"UPDATE"}))
                writes = true;
            else if (isOneOf(word, {u"WITH"}))
                afterWith = true;
            else if (!afterWith || isOneOf(word, {u"SELECT", u"DELETE"}))
                return {};
        } else if (isOneOf(word, {u"SET", u"VALUES", u"SELECT"})) {
            inList = true;
        } else if (isOneOf(word, {u"WHERE", u"FROM", u"GROUP", u"HAVING", u"ORDER", u"LIMIT", u"WINDOW",
                                  u"ON", u"RETURNING"})) {
            inList = false;
        }
    }
    return writes ? places : QVector<bool>();
}

bool holdsControlCharacters(const QVariant &value)
{
    return value.typeId() == QMetaType::QString &&
           core::hasControlCharacters(*static_cast<const QString *>(value.constData()), core::Lines::Several);
}

// The values as the statement binds them: a text that it writes into a column stored as the
// record layer stores every text (storedValue), unless asked as given; the others as given,
// so that a label looked up with a control character in it still finds no row.
QVariantList boundValues(QStringView sql, const QVariantList &params, Texts texts)
{
    if (texts == Texts::AsGiven || std::none_of(params.cbegin(), params.cend(), holdsControlCharacters))
        return params;
    const QVector<bool> written = writtenPlaces(sql);
    if (written.size() != params.size()) return params;
    QVariantList values = params;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (written.at(i)) values[i] = storedValue(values.at(i));
    }
    return values;
}

void bindAll(QSqlQuery &q, const QString &sql, const QVariantList &params, Texts texts = Texts::Stored)
{
    const QVariantList values = boundValues(sql, params, texts);
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values.at(i));
}

// The statement `sql` of `db`, kept prepared between runs; an empty lease for one that is not kept.
StatementLease keptStatement(const QSqlDatabase &db, const QString &sql)
{
    return takeStatement(db, db.isOpen() ? sqliteHandle(db) : nullptr, sql, rightsState());
}

int runWrite(StatementLease &kept, const QString &sql, const QVariantList &params, Texts texts);

} // namespace

int exec(const QString &sql, const QVariantList &params, const QString &connectionName, Texts texts)
{
    const QSqlDatabase db = connectionNamed(connectionName);
    if (StatementLease kept = keptStatement(db, sql)) return runWrite(kept, sql, params, texts);
    QSqlQuery q(db);
    if (!q.prepare(sql)) throw DbError::fromSql(q.lastError(), sql);
    bindAll(q, sql, params, texts);
    if (!q.exec()) throw DbError::fromSql(q.lastError(), sql);
    return q.numRowsAffected();
}

int QueryRows::column(const QString &name) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QVariant QueryRows::value(int row, const QString &name) const
{
    const int c = column(name);
    return c < 0 ? QVariant() : rows.at(row).at(c);
}

namespace {

// A forward-only query object run on `db`.
QSqlQuery runQuery(const QSqlDatabase &db, const QString &sql, const QVariantList &params)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw DbError::fromSql(q.lastError(), sql);
    bindAll(q, sql, params);
    if (!q.exec()) throw DbError::fromSql(q.lastError(), sql);
    return q;
}

// A parameter the query object binds as NULL.
bool boundAsNull(const QVariant &value)
{
    if (value.isNull()) return true;
    switch (value.typeId()) {
    case QMetaType::QString:
        return static_cast<const QString *>(value.constData())->isNull();
    case QMetaType::QByteArray:
        return static_cast<const QByteArray *>(value.constData())->isNull();
    case QMetaType::QDateTime:
        return !static_cast<const QDateTime *>(value.constData())->isValid();
    case QMetaType::QDate:
        return static_cast<const QDate *>(value.constData())->isNull();
    case QMetaType::QTime:
        return !static_cast<const QTime *>(value.constData())->isValid();
    default:
        return false;
    }
}

int bindText(sqlite3_stmt *statement, int place, const QString &text)
{
    return sqlite3_bind_text16(statement, place, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

// Binds as the query object binds each type.
int bindValue(sqlite3_stmt *statement, int place, const QVariant &value)
{
    if (boundAsNull(value)) return sqlite3_bind_null(statement, place);
    switch (value.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        return sqlite3_bind_blob(statement, place, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(statement, place, value.toInt());
    case QMetaType::Double:
        return sqlite3_bind_double(statement, place, value.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, place, value.toLongLong());
    case QMetaType::QDateTime:
        return bindText(statement, place, value.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime:
        return bindText(statement, place, value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    default:
        return bindText(statement, place, value.toString());
    }
}

// A column's value as the query object reads it: by what the engine holds, NULL as a null text.
QVariant columnValue(sqlite3_stmt *statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char *>(sqlite3_column_blob(statement, column)),
                          sqlite3_column_bytes(statement, column));
    default:
        // Read as the engine keeps it, without its conversion to UTF-16 first.
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                 sqlite3_column_bytes(statement, column));
    }
}

// The statement as the query object hands it to the engine: each `?` outside quotes becomes a
// numbered name (":0", ":1"...), which the names of the columns it computes show.
QString withNumberedPlaceholders(const QString &sql)
{
    if (!sql.contains(u'?')) return sql;
    QString out;
    out.reserve(sql.size() + 16);
    int count = 0;
    for (qsizetype i = 0; i < sql.size();) {
        if (const qsizetype end = pastQuoted(sql, i); end > i) {
            out += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (sql.at(i) == u'?') {
            out += u':' + QString::number(count++);
            ++i;
        } else {
            out += sql.at(i++);
        }
    }
    return out;
}

// The error a query object reports for a result code of the engine.
DbError engineError(sqlite3 *handle, int rc, const QString &sql)
{
    return DbError::fromSql(
        QSqlError(QStringLiteral("Unable to execute statement"),
                  QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(handle))),
                  QSqlError::StatementError, QString::number(rc)),
        sql);
}

DbError parameterCountError(const QString &sql)
{
    return DbError::fromSql(
        QSqlError(QStringLiteral("Parameter count mismatch"), QString(), QSqlError::StatementError), sql);
}

// Binds the parameters as the query object binds them, the texts written into a column stored.
void bindParameters(sqlite3 *handle, sqlite3_stmt *statement, const QString &sql, const QVariantList &params,
                    Texts texts = Texts::Stored)
{
    if (sqlite3_bind_parameter_count(statement) != params.size()) throw parameterCountError(sql);
    const QVariantList values = boundValues(sql, params, texts);
    for (int i = 0; i < values.size(); ++i) {
        const int rc = bindValue(statement, i + 1, values.at(i));
        if (rc != SQLITE_OK) throw engineError(handle, rc, sql);
    }
}

// The rows of a compiled statement, bound and run.
QueryRows readPrepared(sqlite3 *handle, sqlite3_stmt *statement, const QString &sql,
                       const QVariantList &params, int limit)
{
    bindParameters(handle, statement, sql, params);
    // The first step before the columns are named: a kept statement that the engine compiles anew
    // after a change of the schema (a column added) has its new columns only then.
    int rc = limit == 0 ? SQLITE_DONE : sqlite3_step(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw engineError(handle, rc, sql);
    QueryRows out;
    const int n = sqlite3_column_count(statement);
    out.columns.reserve(n);
    for (int i = 0; i < n; ++i)
        out.columns.append(QString::fromUtf8(sqlite3_column_name(statement, i)).remove(u'"'));
    while (rc == SQLITE_ROW) {
        QVector<QVariant> r(n);
        for (int i = 0; i < n; ++i)
            r[i] = columnValue(statement, i);
        out.rows.append(std::move(r));
        if (limit >= 0 && out.rows.size() >= limit) break;
        rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) throw engineError(handle, rc, sql);
    }
    return out;
}

// Runs a kept statement as the query object runs one: to its first row, the rows it changed
// counted then; an error told as the query object tells it (a generic error or a broken
// constraint as the statement's reset reports it).
int runWrite(StatementLease &kept, const QString &sql, const QVariantList &params, Texts texts)
{
    sqlite3 *handle = kept.handle();
    sqlite3_stmt *statement = kept.statement();
    bindParameters(handle, statement, sql, params, texts);
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        if (rc == SQLITE_ERROR || rc == SQLITE_CONSTRAINT) rc = sqlite3_reset(statement);
        throw engineError(handle, rc, sql);
    }
    kept.succeeded();
    return sqlite3_changes(handle);
}

} // namespace

QueryRows readRows(const QSqlDatabase &db, const QString &sql, const QVariantList &params, int limit)
{
    sqlite3 *handle = db.isOpen() ? sqliteHandle(db) : nullptr;
    if (!handle) {
        // No engine under the connection: the query object reads, or says why it cannot.
        QueryRows out;
        QSqlQuery q = runQuery(db, sql, params);
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            out.columns.append(rec.fieldName(i));
        while ((limit < 0 || out.rows.size() < limit) && q.next()) {
            QVector<QVariant> r(rec.count());
            for (int i = 0; i < rec.count(); ++i)
                r[i] = q.value(i);
            out.rows.append(std::move(r));
        }
        if (q.lastError().isValid()) throw DbError::fromSql(q.lastError(), sql);
        return out;
    }
    // A read of no row names its columns without running: from a statement compiled now.
    if (limit != 0) {
        if (StatementLease kept = keptStatement(db, sql)) {
            QueryRows out = readPrepared(handle, kept.statement(), sql, params, limit);
            kept.succeeded();
            return out;
        }
    }
    sqlite3_stmt *statement = nullptr;
    const QString text = withNumberedPlaceholders(sql);
    const void *tail = nullptr;
    int rc = sqlite3_prepare16_v2(handle, text.utf16(), int(text.size() * 2), &statement, &tail);
    if (rc != SQLITE_OK) throw engineError(handle, rc, sql);
    const auto finalize = qScopeGuard([statement] { sqlite3_finalize(statement); });
    // One statement at a time, as the query object runs them.
    const auto *rest = static_cast<const char16_t *>(tail);
    const auto *end = reinterpret_cast<const char16_t *>(text.utf16()) + text.size();
    if (rest && !QStringView(rest, end).trimmed().isEmpty()) throw engineError(handle, SQLITE_MISUSE, sql);
    return readPrepared(handle, statement, sql, params, limit);
}

QSqlQuery openQuery(const QString &sql, const QVariantList &params, const QString &connectionName)
{
    return runQuery(connectionNamed(connectionName), sql, params);
}

QueryRows select(const QString &sql, const QVariantList &params, const QString &connectionName)
{
    return readRows(connectionNamed(connectionName), sql, params);
}

QVariant scalar(const QString &sql, const QVariantList &params, const QString &connectionName)
{
    const QueryRows rows = readRows(connectionNamed(connectionName), sql, params, 1);
    return rows.count() > 0 && !rows.columns.isEmpty() ? rows.rows.at(0).at(0) : QVariant();
}

void resetConnectionState()
{
    g_sweptFolder.clear();
    DataFilePath.clear();
    DbPath.clear();
    DbName.clear();
    SystPath.clear();
    WorkgroupPath.clear();
    BaseOpen = false;
    UserName.clear();
    UserPassword.clear();
    LoginCancelled = false;
    LoginOn = false;
    UserRights = QStringLiteral("ALL");
    DataDirty = QStringLiteral("0");
}

QString DataFilePath;
QString DbPath;
QString DbName;
QString SystPath;
QString WorkgroupPath;
QString UserName;
QString UserPassword;
QString UserRights = QStringLiteral("ALL");
QString DataDirty = QStringLiteral("0");

} // namespace db
