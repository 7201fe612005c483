/*
 * Reads the tables, columns, views and indexes of a SQLite file, with its user version and
 * application id, and keeps the result by absolute path. fileCatalog() compares the file's present
 * state with the kept one and shares the kept catalog when they are equal. Otherwise it reads
 * through the main connection if the file is attached there, or else through a short-lived
 * read-only connection. readCatalog() does the reading for both ways and can also be called on an
 * open connection directly; it neither consults nor fills the kept catalogs.
 */
#include "db/file_catalog.h"

#include "db/connection.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>

#include <sqlite3.h>
#include <sys/stat.h>

namespace db {

namespace {

const char kCatalogConnection[] = "mirl-catalog";

// Schema and table names cannot be bound as parameters here, so they are written into the
// statement. Inner quotes are doubled: a"b becomes "a""b".
QString quotedName(const QString &name)
{
    return u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"';
}

// Copies the text, because SQLite's pointer is good only until the next step of the statement. A
// NULL column gives an empty string.
QString textOf(sqlite3_stmt *row, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(row, column)),
                             sqlite3_column_bytes(row, column));
}

// Runs one statement on the handle and hands each row to `take`; throws DbError as a query
// of the connection would.
template <typename Take> void eachRow(sqlite3 *handle, const QString &sql, Take take)
{
    sqlite3_stmt *statement = nullptr;
    // The length is passed in bytes and a UTF-16 unit takes two: a statement of 10 units passes
    // 20.
    int rc = sqlite3_prepare16_v2(handle, sql.utf16(), int(sql.size() * 2), &statement, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
            take(statement);
    }
    // The message is copied before the statement is finalized, since a later call on the handle
    // may replace it.
    const QString error = rc == SQLITE_DONE
                              ? QString()
                              : QString::fromUtf16(static_cast<const char16_t *>(sqlite3_errmsg16(handle)));
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) throw DbError(dberr::Failed, error, QStringLiteral("SQLite %1").arg(rc));
}

// What tells one state of a file from another: the file itself, its size and time, and the
// header, whose change counter and schema cookie SQLite raises at every committed write.
struct FileState
{
    // Device and inode show that a file was replaced by a rename, even when the size and time are
    // the same.
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds
    QByteArray header;

    bool operator==(const FileState &) const = default;
};

// Returns false when the file is missing or unreadable. fileCatalog() then neither looks up nor
// keeps a catalog for it.
bool readState(const QString &path, FileState *state)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return false;
    state->device = st.st_dev;
    state->inode = st.st_ino;
    state->size = st.st_size;
    state->modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // The header of a SQLite file is its first 100 bytes; a shorter file gives what it has.
    state->header = f.read(100);
    return true;
}

struct Kept
{
    FileState state;
    std::shared_ptr<const FileCatalog> catalog;
};

QHash<QString, Kept> &kept()
{
    static QHash<QString, Kept> files;
    return files;
}

FileCatalog readOnlyCatalog(const QString &path)
{
    FileCatalog catalog;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kCatalogConnection));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        // Qt wants no live handle to a connection when it is removed, so the order is close, drop
        // the handle, remove. The guard does this also when open() or readCatalog() throws.
        auto release = qScopeGuard([&db] {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QLatin1String(kCatalogConnection));
        });
        if (!db.open()) throw DbError::fromSql(db.lastError());
        catalog = readCatalog(QLatin1String(kCatalogConnection));
    }
    return catalog;
}

} // namespace

FileCatalog readCatalog(const QString &connectionName, const QString &schema)
{
    const QString name = connectionName.isEmpty() ? QLatin1String(kMainConnection) : connectionName;
    // The false keeps Qt from opening a closed connection on its own.
    sqlite3 *handle = sqliteHandle(QSqlDatabase::database(name, false));
    if (!handle) throw DbError(dberr::Failed, QStringLiteral("The connection %1 is not open.").arg(name));
    // The statements go straight to the engine: a catalog asks one small statement per table,
    // where the work of a query object would outweigh the engine's.
    const QString file = quotedName(schema);
    FileCatalog catalog;
    // The names are gathered first, so the listing statement is finished before the columns of
    // each table are asked for.
    QStringList tables;
    eachRow(handle,
            QStringLiteral("SELECT type, name FROM %1.sqlite_master WHERE type IN ('table', 'view', 'index')")
                .arg(file),
            [&](sqlite3_stmt *row) {
                const QString type = textOf(row, 0);
                const QString object = textOf(row, 1);
                if (type == QLatin1String("table"))
                    tables.append(object);
                else
                    (type == QLatin1String("view") ? catalog.views : catalog.indexes).append(object);
            });
    for (const QString &table : std::as_const(tables)) {
        FileCatalog::Table t{table, {}};
        eachRow(handle, QStringLiteral("PRAGMA %1.table_info(%2)").arg(file, quotedName(table)),
                [&t](sqlite3_stmt *row) { t.columns.append(textOf(row, 1)); });
        catalog.tables.append(t);
    }
    eachRow(handle, QStringLiteral("PRAGMA %1.user_version").arg(file),
            [&catalog](sqlite3_stmt *row) { catalog.userVersion = sqlite3_column_int(row, 0); });
    eachRow(handle, QStringLiteral("PRAGMA %1.application_id").arg(file),
            [&catalog](sqlite3_stmt *row) { catalog.applicationId = sqlite3_column_int(row, 0); });
    return catalog;
}

std::shared_ptr<const FileCatalog> fileCatalog(const QString &path)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    FileState state;
    // The state is read before the catalog. If a write falls between the two, the older state is
    // kept with the newer catalog, the next call sees a difference and reads again. In the other
    // order an outdated catalog could pass as current.
    const bool known = readState(path, &state);
    if (known) {
        const auto k = kept().constFind(key);
        if (k != kept().cend() && k->state == state) return k->catalog;
    }
    // The file attached to the main connection has its schema read there already.
    std::shared_ptr<const FileCatalog> catalog;
    // A failure on the main connection is not reported; the file is then read on its own
    // connection, whose failure does reach the caller.
    if (attachedFileIs(path)) {
        try {
            catalog = std::make_shared<const FileCatalog>(
                readCatalog(QLatin1String(kMainConnection), QLatin1String(kDataSchema)));
        } catch (const DbError &) {
        }
    }
    if (!catalog) catalog = std::make_shared<const FileCatalog>(readOnlyCatalog(path));
    // Replaces an older entry for the path. Callers that still hold the older catalog keep it
    // alive through their shared pointer.
    if (known) kept().insert(key, {state, catalog});
    return catalog;
}

void forgetFileCatalogs()
{
    kept().clear();
}

} // namespace db
