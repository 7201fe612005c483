#include "data/db/data_file_check.h"

#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/file_catalog.h"
#include "data/db/schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>

namespace db {

namespace {

const char kCheckConnection[] = "mirl-check";

bool hasSqliteHeader(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // An empty file is also an (empty) SQLite database, but never a data file of ours.
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

} // namespace

DataFileKind checkDataFile(const QString &path)
{
    if (!QFileInfo(path).isFile()) return DataFileKind::Missing;
    if (!hasSqliteHeader(path)) return DataFileKind::NotSqlite;
    // Whatever the file holds, the engine cannot open it there.
    if (pathTooLongForEngine(path)) return DataFileKind::PathTooLong;
    std::shared_ptr<const FileCatalog> catalog;
    try {
        catalog = fileCatalog(path);
    } catch (const DbError &) {
        return DataFileKind::Unreadable;
    }
    for (const QString &needed : schema::signatureTables()) {
        const bool held = std::any_of(catalog->tables.cbegin(), catalog->tables.cend(), [&](const auto &t) {
            return t.name.compare(needed, Qt::CaseInsensitive) == 0;
        });
        if (!held) return DataFileKind::NotOurs;
    }
    const int version = catalog->userVersion;
    // Opening would bring it "up" to this program's schema and lower its version.
    if (version > schema::kCurrentVersion) return DataFileKind::Newer;
    return DataFileKind::DataFile;
}

bool settingsFileSound(const QString &path)
{
    if (!hasSqliteHeader(path)) return false;
    bool sound = false;
    try {
        // With the program's text comparison, which the check of the indexes needs.
        QSqlQuery q(openSqliteFile(QLatin1String(kCheckConnection), path));
        sound = q.exec(QStringLiteral("PRAGMA quick_check")) && q.next() &&
                q.value(0).toString() == QLatin1String("ok") &&
                q.exec(QStringLiteral("SELECT 1 FROM Setting LIMIT 1"));
    } catch (const DbError &) {
    }
    if (QSqlDatabase::contains(QLatin1String(kCheckConnection))) {
        QSqlDatabase::database(QLatin1String(kCheckConnection), false).close();
        QSqlDatabase::removeDatabase(QLatin1String(kCheckConnection));
    }
    return sound;
}

} // namespace db
