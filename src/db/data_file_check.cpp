#include "db/data_file_check.h"

#include "db/connection.h"
#include "db/db_error.h"
#include "db/schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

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

// Runs `read` on a read-only connection to the file; false when it cannot be opened.
template <class F> bool readOnly(const QString &path, F &&read)
{
    bool done = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kCheckConnection));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery q(db);
            done = read(q);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kCheckConnection));
    return done;
}

} // namespace

DataFileKind checkDataFile(const QString &path)
{
    if (!QFileInfo(path).isFile()) return DataFileKind::Missing;
    if (!hasSqliteHeader(path)) return DataFileKind::NotSqlite;
    QStringList tables;
    int version = 0;
    const bool readable = readOnly(path, [&](QSqlQuery &q) {
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) return false;
        while (q.next())
            tables.append(q.value(0).toString());
        if (q.exec(QStringLiteral("PRAGMA user_version")) && q.next()) version = q.value(0).toInt();
        return true;
    });
    if (!readable) return DataFileKind::Unreadable;
    for (const QString &needed : schema::signatureTables()) {
        if (!tables.contains(needed, Qt::CaseInsensitive)) return DataFileKind::NotOurs;
    }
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
