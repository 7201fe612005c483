#pragma once
// Client-side rows of one query, with the moves, filters, bookmarks and write-back that
// the record layer relies on. Opening reads nothing: the rows a verb needs are read when
// it needs them, so that a table of many rows costs what is asked of it. A filter is a
// bound query of the rows it selects; a bookmark or a written row is read back by its id
// alone; the rows of the whole query are read only by a move that walks them. Updatable
// rows (opened with their table and id column) are written straight through to the table
// by their id. Rows added since the rows were last read stay after the others, in the
// order they were added, until a requery, as when every row was held from the opening: a
// find that the query does not give such a row tests the row as it was last written or
// read here, and reads it again only when that row matches.

#include "data/db/db_error.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

// One condition of a filter: the column (any letter case) equals the value. Text is
// compared as labels are (case and trailing blanks ignored), numbers as numbers.
struct Condition
{
    QString column;
    QVariant value;
};
// The conditions of a filter, all of which must hold; empty means no filter.
using Filter = QList<Condition>;

class Recordset
{
public:
    Recordset() = default;
    Recordset(const Recordset &) = delete;
    Recordset &operator=(const Recordset &) = delete;

    // Runs the query on the main connection (or `conn`) and keeps its rows. With a table
    // and its id column the rows can be written. Throws DbError when the query fails.
    void open(const QString &sql, const QVariantList &params = {}, const QString &table = {},
              const QString &idColumn = {}, const QString &connectionName = {});
    // Keeps every row of the query from their first read to the next requery, filters
    // and finds included, so that changes made to the table by other means are seen only
    // after a requery (for a small table read as a cache). Set before open().
    void holdAllRows() { holdAll_ = true; }
    // Writes its texts as given, control characters included, for a table that holds no typed
    // text but what the program itself keeps (the settings, whose values may be paths).
    void writeTextsAsGiven() { textsAsGiven_ = true; }
    // False after close(), and after a rollback or reconnection made the cached rows stale.
    bool isOpen() const;
    void close();
    // Runs the stored query again; the filter stays, the cursor goes to the first visible row.
    void requery();

    QStringList columnNames() const { return columns_; }
    bool hasColumn(const QString &column) const { return columnIndex(column) >= 0; }

    void setFilter(const Filter &filter);
    void clearFilter();
    bool isFiltered() const { return filterActive_; }

    // Number of visible rows.
    int recordCount() const;
    // Number of rows the query selects now, and whether it selects any, whatever the
    // filter and the rows held (also after close(): the query last opened is run again).
    int queryCount() const;
    bool queryHasRows() const;
    // A statement that counts the query's rows more cheaply than counting the query itself
    // (the same rows, reached without the joins that only add columns); until the next open.
    void setCountQuery(const QString &sql) { countSql_ = sql; }
    // Every row is read at the opening (an unkeyed query, or holdAllRows()).
    bool holdsEveryRow() const { return held(); }
    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    // Moves past the last visible row, without reading or counting the rows.
    void moveEnd();

    // The id of the current row; assigning it makes that row current again, across
    // filter changes and requeries. Invalid while no row is current.
    QVariant bookmark() const;
    void setBookmark(const QVariant &bookmark);

    // Value of a column of the current row (or of the row being added). Throws when
    // there is no current row or no such column.
    QVariant value(const QString &column) const;
    // Changes a column of the current row, or of the row being added; written by update().
    void setValue(const QString &column, const QVariant &value);

    void addNew();
    // Writes the pending new row or the pending changes. A failure leaves nothing pending.
    void update();
    void cancelUpdate();
    bool editPending() const { return adding_ || !pending_.isEmpty(); }
    // Deletes the current row from the table and from the rows held here.
    void deleteCurrent();

private:
    using Row = QVector<QVariant>;

    void ensureOpen() const;
    bool keyed() const { return !idColumn_.isEmpty(); }
    // Every row is held once read: without an id column, or when asked.
    bool held() const { return !keyed() || holdAll_; }
    int heldIndexOf(const QVariant &id) const;
    void learnColumns(const QStringList &names) const;
    void ensureColumns() const;
    int columnIndex(const QString &column) const;
    int columnIndexOrThrow(const QString &column) const;
    // Rows of a statement, with the columns learnt from it.
    QVector<Row> select(const QString &sql, const QVariantList &params) const;
    QString wrapped(const QString &where) const;
    // The query limited to its first rows.
    QString limitedTo(int rows) const;
    QVector<Row> rowsOf(const Filter &filter) const;
    bool fetchById(const QVariant &id, Row *row) const;
    bool matchesFilter(const Row &row) const;
    void loadAll() const;
    void loadView() const;
    QVector<QVariant> orderedIds() const;
    qlonglong idOf(const Row &row) const { return row.at(idIndex_).toLongLong(); }
    int viewIndexOf(const QVariant &id) const;
    void resolveFirst() const;
    void resolvePosition() const;
    void settle(int pos) const;
    void toFirst();
    void forgetRows();
    void ensureWritable() const;
    Row readRow(const QString &keyColumn, const QVariant &key) const;
    void commitPendingBeforeMove();

    QSqlDatabase connection() const;
    // The first value of the first row of a statement over the whole query.
    QVariant scalarOfQuery(const QString &sql) const;

    QString sql_;
    QString countSql_;
    QVariantList params_;
    QString table_;
    QString idColumn_;
    QString connectionName_;
    bool open_ = false;
    bool holdAll_ = false;
    bool textsAsGiven_ = false;
    quint64 generation_ = 0;

    mutable QStringList columns_;
    mutable QHash<QString, int> columnByName_;     // lower-case name -> index
    mutable QHash<QString, int> columnBySpelling_; // name as the query spells it -> index
    mutable int idIndex_ = -1; // of the id column; past the columns for a query without one
    mutable bool columnsKnown_ = false;

    // Without an id column the whole query is read once, and a row's place is its id.
    mutable QVector<Row> all_;
    mutable bool allLoaded_ = false;

    Filter filter_;
    QVector<int> filterColumns_;
    bool filterActive_ = false;

    // The visible rows (those of the filter, or every row), in query order, once read.
    mutable QVector<Row> view_;
    mutable bool viewLoaded_ = false;
    mutable QHash<qlonglong, int> viewIds_; // id -> index in view_, built when first needed
    mutable bool viewIdsValid_ = false;
    mutable int count_ = -1; // the rows of the whole query, while known

    QVector<QVariant> appended_;        // ids of the rows added since the rows were read
    QVector<QVariant> appendedVisible_; // those added under the current filter
    // Those rows as they were last written or read here: what the filter is tested on
    // before a row the query no longer gives is read again.
    mutable QHash<qlonglong, Row> appendedRows_;

    mutable bool pendingFirst_ = false; // the cursor stands on the first visible row, not read yet
    mutable bool pendingEnd_ = false;   // the cursor stands past the last visible row, not counted yet
    mutable bool hasCurrent_ = false;
    mutable Row current_; // the current row, once read
    mutable int pos_ = 0; // position among the visible rows; -1 before the first, count after the last
    mutable bool posKnown_ = true;  // false: the current row is visible, its position not yet known
    mutable bool detached_ = false; // the current row is not at pos_ (hidden by the filter, or deleted)

    bool adding_ = false;
    QHash<int, QVariant> pending_; // column index -> new value
};

// Marks every open recordset stale (after a rollback or a reconnection).
void invalidateRecordsets();

// A value as the record layer writes it into a column: a text without its control
// characters, which are no text (its tabs and line breaks kept: a column may hold several
// lines); bytes, numbers and Null as they are. The last line behind the text boxes.
QVariant storedValue(const QVariant &value);

} // namespace db
