#pragma once
// What an SQLite file's catalog says: its tables with their columns, its views and indexes,
// and the two numbers of its header that the program keeps there (the format release and
// the label order). Opening a data file asks several questions of it (is it ours, which
// user tables does it hold, is its schema up to date): they are answered from one reading,
// kept until the file changes, so that each question does not open the file again.

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace db {

struct FileCatalog
{
    struct Table
    {
        QString name;
        QStringList columns;
    };
    QVector<Table> tables; // as the file writes their names, SQLite's own tables included
    QStringList views;
    QStringList indexes;
    int userVersion = 0;   // PRAGMA user_version
    int applicationId = 0; // PRAGMA application_id
};

// The catalog of one file of an open connection: its main file, or one attached under `schema`.
FileCatalog readCatalog(const QString &connectionName, const QString &schema = QStringLiteral("main"));

// The catalog of the file at `path`, read the first time on the main connection when the file
// is attached there, else on a read-only connection of its own, and read again only once the
// file changed (another inode, size, time or header). Throws DbError when the file cannot be
// read as an SQLite database.
std::shared_ptr<const FileCatalog> fileCatalog(const QString &path);
// Forgets every catalog kept (the program's state back to its start).
void forgetFileCatalogs();

} // namespace db
