#include "db/data_file_check.h"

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

} // namespace

DataFileKind checkDataFile(const QString &path)
{
    if (!QFileInfo(path).isFile()) return DataFileKind::Missing;
    if (!hasSqliteHeader(path)) return DataFileKind::NotSqlite;
    QStringList tables;
    bool readable = false;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kCheckConnection));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery q(db);
            readable = q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
            while (readable && q.next())
                tables.append(q.value(0).toString());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kCheckConnection));
    if (!readable) return DataFileKind::Unreadable;
    for (const QString &needed : schema::signatureTables()) {
        if (!tables.contains(needed, Qt::CaseInsensitive)) return DataFileKind::NotOurs;
    }
    return DataFileKind::DataFile;
}

} // namespace db
