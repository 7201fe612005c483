#pragma once
// Bringing a table of an older data file to the current form when the record layer opens
// it: the file is looked at first, and only what it lacks is added. The statements run on
// the main connection, on the attached data file.

#include <QString>
#include <QStringList>

namespace db {

// True when the data file holds the table (letter case ignored).
bool dataTableExists(const QString &table);
// The columns of a table of the data file, as the file has them.
QStringList dataTableColumns(const QString &table);
// Adds those of the columns that the table lacks, with their current definition, in the
// order given, all or none; returns the columns added.
QStringList addMissingColumns(const QString &table, const QStringList &columns);
// Creates the table, with its indexes, as the current data files have it, when the data
// file lacks it; returns true when it was created.
bool createMissingTable(const QString &table);

} // namespace db
