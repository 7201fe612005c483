#pragma once
// The description of a data file: its tables with their columns, widths, required values
// and indexes, the relations between them, and the release of the file format in which
// each of them arrived. New files, older files brought up to date and the shipped files
// are all made from this one description (schema_sql.h turns it into SQL).

#include <QString>
#include <QStringList>
#include <QVector>

namespace db::schema {

// Format release of the data files this program writes (kept in PRAGMA user_version).
// 1: the first tables; 2: grape varieties and the grape mix of a wine; 3: exit comments;
// 4: exit types as a table of their own; 5: classifications, dishes, dish types and
// pairings; 6: the columns added to older tables since (language labels, sparkling mark,
// colour of a grape mix, owner of a pairing, sale price, last tasting boxes, rack
// compartment); 7: the users, groups and memberships kept in the data file.
inline constexpr int kCurrentVersion = 7;

enum class Kind {
    Text,   // text of at most `size` characters
    Long,   // 32-bit integer
    Single, // 32-bit floating point
    Double, // 64-bit floating point
    YesNo,  // yes/no
    Memo,   // long text
    Binary, // long binary
};

struct Column
{
    QString name;
    Kind kind = Kind::Long;
    int size = 0;              // characters of a text column
    bool id = false;           // the table's id, numbered 1, 2, 3 ... by the database
    bool nullable = false;     // may hold no value
    bool allowEmpty = false;   // may hold the empty text (password values: an empty password is stored empty)
    bool exactCompare = false; // compared letter for letter rather than as a label
    int since = 1;             // format release that added it
    int until = 0;             // release that dropped it (0: still there)

    bool presentAt(int version) const { return since <= version && (until == 0 || until > version); }
};

struct Index
{
    QString name;
    bool primary = false;
    bool lookup = false; // not unique: it serves the finders that select rows by these columns
    QStringList columns;
};

struct Table
{
    QString name;
    int since = 1;
    QVector<Column> columns; // in table order, dropped columns included
    QVector<Index> indexes;  // in creation order

    const Column *column(const QString &name) const; // letter case ignored
    const Column *idColumn() const;
    bool presentAt(int version) const { return since <= version; }
};

// A relation: the referring column holds an id of the referred table or no value;
// updates and deletes of the referred row cascade along it.
struct Relation
{
    int number = 0; // order in which a new file creates it; 0 when a new file lacks it
    QString name;
    QString table;
    QString column;
    QString refTable;
    QString refColumn;
    // Made when an older file receives its referring table or column (some relations
    // that a new file holds are not, some that a new file lacks are).
    bool onUpgrade = true;

    bool inNewFile() const { return number > 0; }
};

// A column that names a row of another table: `column` of `table` holds a `refColumn` of
// `refTable`, or 0 for none.
struct Link
{
    QString table;
    QString column;
    QString refTable;
    QString refColumn;
};

// The tables in the order a new data file creates them.
const QVector<Table> &tables();
// The relations: the ones of a new file in their order, then the others.
const QVector<Relation> &relations();
// Every column that names a row of another table: the columns of the relations, then those
// that no data file ties to their table, whose rows the program's own deletions keep in step.
const QVector<Link> &links();

const Table *findTable(const QString &name); // letter case ignored
// The relations whose referring table is `table`.
QVector<const Relation *> relationsOf(const QString &table);
// The relation carried by a referring column, or nullptr.
const Relation *relationOfColumn(const QString &table, const QString &column);

// Tables that every release of the data files held: a file without them is not one of ours.
QStringList signatureTables();

} // namespace db::schema
