#include "data/db/file_catalog.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>

#include <algorithm>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

const char kCatalogConnection[] = "mirl-catalog";

QString quotedName(const QString &name)
{
    return u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"';
}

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

// A descriptor of the file at each path whose state was read, kept open while the program
// runs: closing a descriptor of a file gives up every lock that the process holds on it,
// those of the engine's connections too, which would let another copy of the program write
// the file while this one reads it or holds it for a save, a compaction or a restore. Once
// another file has taken its place at the path, it is closed only when the file it reads has
// no name left: a file renamed elsewhere (a restore's checked copy, now the data file) may be
// held under its new name.
void letGo(int fd)
{
    static QVector<int> renamed;
    struct stat st
    {
    };
    if (::fstat(fd, &st) == 0 && st.st_nlink > 0)
        renamed.append(fd);
    else
        ::close(fd);
}

int keptDescriptor(const QString &path)
{
    struct Kept
    {
        int fd = -1;
        dev_t device = 0;
        ino_t inode = 0;
    };
    static QHash<QString, Kept> open;
    struct stat named
    {
    };
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &named) != 0) return -1;
    Kept &kept = open[path];
    if (kept.fd >= 0 && kept.device == named.st_dev && kept.inode == named.st_ino) return kept.fd;
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat opened
    {
    };
    if (::fstat(fd, &opened) != 0) {
        ::close(fd);
        return -1;
    }
    if (kept.fd >= 0) letGo(kept.fd);
    kept = {fd, opened.st_dev, opened.st_ino};
    return fd;
}

bool readState(const QString &path, FileState *state)
{
    // The header alone is read, from the file whose identity and times are taken.
    const int fd = keptDescriptor(path);
    if (fd < 0) return false;
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0) return false;
    state->device = st.st_dev;
    state->inode = st.st_ino;
    state->size = st.st_size;
    state->modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    char header[100];
    ssize_t got;
    do {
        got = ::pread(fd, header, sizeof header, 0);
    } while (got < 0 && errno == EINTR);
    if (got < 0) return false;
    state->header = QByteArray(header, int(got));
    return true;
}

// The tables and columns of the schemas read before, by what defines each schema, kept in a
// file of the program folder from one run to the next. A file that cannot be read or written
// only costs a reading of the schema.
class SchemaCache
{
public:
    static SchemaCache &instance()
    {
        static SchemaCache cache;
        return cache;
    }

    std::optional<QVector<FileCatalog::Table>> tables(const QByteArray &key)
    {
        load();
        for (const Entry &e : std::as_const(entries_)) {
            if (e.key == key) return decoded(e.tables);
        }
        return std::nullopt;
    }

    void keep(const QByteArray &key, const QVector<FileCatalog::Table> &tables)
    {
        // A name holding one of the marks that part the kept names is not kept.
        const auto marked = [](const QString &n) { return n.contains(u'\n') || n.contains(u'\x1f'); };
        for (const FileCatalog::Table &t : tables) {
            if (marked(t.name) || std::any_of(t.columns.cbegin(), t.columns.cend(), marked)) return;
        }
        load();
        entries_.prepend({key, encoded(tables)});
        while (entries_.size() > kKept)
            entries_.removeLast();
        // No program folder yet (a file read before the start lays one out): nothing kept.
        if (core::AppDir.isEmpty()) return;
        QByteArray bytes;
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_6_4);
        stream << kMagic << qint32(entries_.size());
        for (const Entry &e : std::as_const(entries_))
            stream << e.key << e.tables;
        if (stream.status() != QDataStream::Ok) return;
        // A link at the name gives way to the file, never written through.
        try {
            writeWorkFile(path(), bytes);
        } catch (const core::Error &) {
        }
    }

    void forget()
    {
        entries_.clear();
        loadedFrom_.clear();
    }

private:
    // A schema's tables as lines of UTF-8: the table's name, then its columns, apart by 0x1f.
    struct Entry
    {
        QByteArray key;
        QByteArray tables;
    };
    static constexpr quint32 kMagic = 0x4d43a702;
    static constexpr int kKept = 4;

    static QString path() { return core::AppDir + QStringLiteral("Schemas.cache"); }

    static QByteArray encoded(const QVector<FileCatalog::Table> &tables)
    {
        QByteArray out;
        for (const FileCatalog::Table &t : tables) {
            out += t.name.toUtf8();
            for (const QString &c : t.columns)
                out += '\x1f' + c.toUtf8();
            out += '\n';
        }
        return out;
    }

    static QVector<FileCatalog::Table> decoded(const QByteArray &text)
    {
        QVector<FileCatalog::Table> tables;
        qsizetype at = 0;
        while (at < text.size()) {
            qsizetype end = text.indexOf('\n', at);
            if (end < 0) end = text.size();
            FileCatalog::Table t;
            bool first = true;
            while (at <= end) {
                qsizetype next = text.indexOf('\x1f', at);
                if (next < 0 || next > end) next = end;
                const QString part = QString::fromUtf8(text.constData() + at, next - at);
                if (first)
                    t.name = part;
                else
                    t.columns.append(part);
                first = false;
                at = next + 1;
            }
            tables.append(t);
        }
        return tables;
    }

    void load()
    {
        if (loadedFrom_ == path()) return;
        loadedFrom_ = path();
        entries_.clear();
        if (core::AppDir.isEmpty()) return;
        // The file at the name only: what a link there leads to was not kept by the program.
        QFile in;
        try {
            openRegularFile(in, loadedFrom_, false);
        } catch (const core::Error &) {
            return;
        }
        QDataStream stream(&in);
        stream.setVersion(QDataStream::Qt_6_4);
        quint32 magic = 0;
        qint32 count = 0;
        stream >> magic >> count;
        if (magic != kMagic || count < 0 || count > kKept) return;
        QVector<Entry> read(count);
        for (Entry &e : read)
            stream >> e.key >> e.tables;
        // A damaged file is read as an empty one.
        if (stream.status() == QDataStream::Ok) entries_ = read;
    }

    QString loadedFrom_;
    QVector<Entry> entries_;
};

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
    const QSqlDatabase db = QSqlDatabase::database(
        connectionName.isEmpty() ? QLatin1String(kMainConnection) : connectionName, false);
    const QString file = quotedName(schema);
    FileCatalog catalog;
    QStringList tables;
    // The objects, and what defines them: the same definitions give the same tables, columns,
    // views and indexes, so that a schema read once is not asked of the engine table by table
    // again, by this run or the next ones.
    QByteArray definitions = QByteArray::number(sqlite3_libversion_number());
    const QueryRows objects =
        readRows(db, QStringLiteral("SELECT type, name, tbl_name, sql FROM %1.sqlite_master").arg(file));
    for (const QVector<QVariant> &row : objects.rows) {
        for (int c = 0; c < 4; ++c) {
            definitions += row.at(c).toString().toUtf8();
            definitions += c < 3 ? '\x1f' : '\x1e';
        }
        const QString type = row.at(0).toString();
        if (type == QLatin1String("table"))
            tables.append(row.at(1).toString());
        else if (type == QLatin1String("view"))
            catalog.views.append(row.at(1).toString());
        else if (type == QLatin1String("index"))
            catalog.indexes.append(row.at(1).toString());
    }
    const QByteArray key = QCryptographicHash::hash(definitions, QCryptographicHash::Blake2b_256);
    if (const std::optional<QVector<FileCatalog::Table>> known = SchemaCache::instance().tables(key)) {
        catalog.tables = *known;
    } else {
        for (const QString &table : std::as_const(tables)) {
            FileCatalog::Table t{table, {}};
            for (const QVector<QVariant> &column :
                 readRows(db, QStringLiteral("PRAGMA %1.table_info(%2)").arg(file, quotedName(table))).rows)
                t.columns.append(column.at(1).toString());
            catalog.tables.append(t);
        }
        SchemaCache::instance().keep(key, catalog.tables);
    }
    catalog.userVersion =
        readRows(db, QStringLiteral("PRAGMA %1.user_version").arg(file)).rows.value(0).value(0).toInt();
    catalog.applicationId =
        readRows(db, QStringLiteral("PRAGMA %1.application_id").arg(file)).rows.value(0).value(0).toInt();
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
    SchemaCache::instance().forget();
}

} // namespace db
