#pragma once
// Small data files for the tests of the schema, the upgrades and the compaction: files
// made as a given release made them, rows added with every required value filled, and
// what a file holds read back.

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace mirltest {

using Row = QMap<QString, QVariant>;

// A connection on the file, with the program's collation; closed by closeFile.
QString openFile(const QString &path);
void closeFile(const QString &path);
// Another copy of the program writes on the open data file (db::DataFilePath), as one
// transaction on a connection of its own: these statements, or what `writes` writes on it.
void otherCopyWrites(const QStringList &statements);
void otherCopyWrites(const std::function<void(const QString &conn)> &writes);

// Makes a data file with the tables, indexes and relations of release `version`, no row.
void makeDataFile(const QString &path, int version);

// Adds a row; every required column that `values` leaves out gets a value: the id 1 of
// the referred table for a relation, "s" and the row count for a text, 0 for the others.
// A value given as an invalid QVariant stands for no value. Returns the new id; throws
// the database's error when the row is refused.
qint64 addRow(const QString &conn, const QString &table, const Row &values = {});
// One row in each table that others refer to (two countries, regions, clients and
// classifications), so that rows of any table can be added.
void addParentRows(const QString &conn);

int rowCount(const QString &conn, const QString &table, const QString &where = {});
QStringList tableNames(const QString &conn);
QStringList columnNames(const QString &conn, const QString &table);
QStringList indexNames(const QString &conn);
// "Table.Column>Referred.Column update delete" for every relation of the file.
QStringList relations(const QString &conn);
// The names of the relations, read from the tables' definitions.
QStringList relationNames(const QString &conn);
// Every definition of the file, sorted.
QStringList schemaText(const QString &conn);

} // namespace mirltest
