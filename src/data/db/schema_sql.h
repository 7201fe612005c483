#pragma once
// The SQL that makes the tables, indexes and relations of the schema description.

#include "data/db/schema.h"

namespace db::schema {

// An identifier in double quotes.
QString quoted(const QString &name);
// `schemaName`.`name`, or the quoted name alone when no schema is named.
QString qualified(const QString &schemaName, const QString &name);

// Which relations a table is created with: those of a new file, or those that an older
// file receives with the table.
enum class Purpose {
    NewFile,
    Upgrade,
};

// CREATE TABLE for the table as release `version` made it (columns, required values,
// widths, its relations); the indexes come from createIndexSql.
QString createTableSql(const Table &t, Purpose purpose, int version = kCurrentVersion,
                       const QString &schemaName = {});
QStringList createIndexSql(const Table &t, int version = kCurrentVersion, const QString &schemaName = {});
// ALTER TABLE ... ADD COLUMN for a column that an older file lacks: a column that carries
// a relation may hold no value; any other one takes the empty value of its kind in the
// rows already there.
QString addColumnSql(const Table &t, const Column &c, const QString &schemaName = {});

// Every statement that makes the tables of a new data file as release `version` made them.
QStringList newFileStatements(int version = kCurrentVersion);

} // namespace db::schema
