#pragma once
// Whether a file is a data file of this program: an SQLite database holding the tables
// that every release of the data files had, of a schema version this program knows. The
// test only reads the file.

#include <QString>

namespace db {

enum class DataFileKind {
    DataFile,    // an SQLite database of this program
    Missing,     // no such file
    NotSqlite,   // another kind of file (a database of another engine, a text ...)
    NotOurs,     // an SQLite database without the tables of a data file
    Unreadable,  // an SQLite database that cannot be read (damaged, or locked by another program)
    Newer,       // a data file of a newer release, whose schema this program does not know
    PathTooLong, // a file at a path longer than the engine opens (pathTooLongForEngine)
};

DataFileKind checkDataFile(const QString &path);
// Whether the settings file can be read whole: an SQLite database whose pages are sound,
// holding the settings table. Only reads the file.
bool settingsFileSound(const QString &path);

} // namespace db
