#pragma once
// Bringing a data file made by an older release up to the current schema. Each step of
// the format's history is checked against the file's real tables and columns, so that a
// file left half way by an earlier upgrade is completed, and a file that is up to date is
// not written at all. The whole upgrade is one transaction: it happens entirely or not.

#include <QString>
#include <QStringList>

namespace db {

struct UpgradeResult
{
    QStringList createdTables;
    QStringList addedColumns; // "Table.Column"
    QStringList droppedColumns;
    QStringList addedIndexes; // the lookup indexes an older file lacked
    bool changed() const
    {
        return !createdTables.isEmpty() || !addedColumns.isEmpty() || !droppedColumns.isEmpty() ||
               !addedIndexes.isEmpty();
    }
};

// True when the data file at `path` has this program's whole schema: an upgrade would not
// change it.
bool DataFileUpToDate(const QString &path);

// True when the data file at `path` needs an upgrade that writes it (more than the lookup
// indexes, which a file read-only here opens without) and cannot be written here: it is
// read-only, or its folder takes no journal.
bool UpgradeCannotBeWritten(const QString &path);

// Upgrades the data file at `path` (a data file of this program, see checkDataFile).
// Throws DbError when a step fails; the file is then left as it was.
UpgradeResult UpgradeDataFile(const QString &path);

// The tables and columns of an open connection's file, for the checks of the record layer.
bool tableExists(const QString &connectionName, const QString &table);
bool columnExists(const QString &connectionName, const QString &table, const QString &column);

} // namespace db
