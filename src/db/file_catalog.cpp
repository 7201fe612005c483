#include "db/file_catalog.h"

#include "db/connection.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>

#include <sys/stat.h>

namespace db {

namespace {

const char kCatalogConnection[] = "mirl-catalog";

// What tells one state of a file from another: the file itself, its size and time, and the
// header, whose change counter and schema cookie SQLite raises at every committed write.
struct FileState
{
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds
    QByteArray header;

    bool operator==(const FileState &) const = default;
};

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
    FileCatalog catalog;
    // One row per table, its columns joined: reading a row costs more than SQLite's work.
    const QueryRows columns =
        select(QStringLiteral("SELECT m.name, (SELECT group_concat(p.name, char(31)) "
                              "FROM pragma_table_info(m.name, '%1') p) FROM %1.sqlite_master m "
                              "WHERE m.type = 'table'")
                   .arg(schema),
               {}, connectionName);
    for (const QVector<QVariant> &row : columns.rows) {
        FileCatalog::Table table{row.at(0).toString(), {}};
        if (!row.at(1).isNull()) table.columns = row.at(1).toString().split(QChar(31));
        catalog.tables.append(table);
    }
    const QueryRows others = select(
        QStringLiteral("SELECT type, name FROM %1.sqlite_master WHERE type IN ('view', 'index')").arg(schema),
        {}, connectionName);
    for (const QVector<QVariant> &row : others.rows)
        (row.at(0).toString() == QLatin1String("view") ? catalog.views : catalog.indexes)
            .append(row.at(1).toString());
    catalog.userVersion =
        scalar(QStringLiteral("PRAGMA %1.user_version").arg(schema), {}, connectionName).toInt();
    catalog.applicationId =
        scalar(QStringLiteral("PRAGMA %1.application_id").arg(schema), {}, connectionName).toInt();
    return catalog;
}

std::shared_ptr<const FileCatalog> fileCatalog(const QString &path)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    FileState state;
    const bool known = readState(path, &state);
    if (known) {
        const auto k = kept().constFind(key);
        if (k != kept().cend() && k->state == state) return k->catalog;
    }
    // The file attached to the main connection has its schema read there already.
    std::shared_ptr<const FileCatalog> catalog;
    if (attachedFileIs(path)) {
        try {
            catalog = std::make_shared<const FileCatalog>(
                readCatalog(QLatin1String(kMainConnection), QLatin1String(kDataSchema)));
        } catch (const DbError &) {
        }
    }
    if (!catalog) catalog = std::make_shared<const FileCatalog>(readOnlyCatalog(path));
    if (known) kept().insert(key, {state, catalog});
    return catalog;
}

void forgetFileCatalogs()
{
    kept().clear();
}

} // namespace db
