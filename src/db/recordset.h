#pragma once
// Client-side rows of one query, with the moves, filters, bookmarks and write-back that
// the record layer relies on. The rows are read once when the recordset opens and kept
// in memory in query order; updatable rows (opened with their table and id column) are
// written straight through to the table by their id.

#include "db/db_error.h"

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
    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();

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
    int columnIndex(const QString &column) const;
    int columnIndexOrThrow(const QString &column) const;
    void load();
    void applyFilter();
    int rowAt(int pos) const { return filterActive_ ? visible_.at(pos) : pos; }
    int positionOfRow(int rowIndex, bool *visible) const;
    void settle(int pos);
    void ensureWritable() const;
    Row readRow(const QString &keyColumn, const QVariant &key) const;
    int findRowById(const QVariant &id) const;
    void commitPendingBeforeMove();

    QSqlDatabase connection() const;

    QString sql_;
    QVariantList params_;
    QString table_;
    QString idColumn_;
    QString connectionName_;
    bool open_ = false;
    quint64 generation_ = 0;

    QStringList columns_;
    QHash<QString, int> columnByName_; // lower-case name -> index
    int idIndex_ = -1;
    QVector<Row> rows_;
    mutable QHash<qlonglong, int> idRows_; // id -> row index, built when first needed
    mutable bool idRowsValid_ = false;

    Filter filter_;
    QVector<int> filterColumns_;
    bool filterActive_ = false;
    QVector<int> visible_; // row indexes, in query order, while a filter is set

    int pos_ = 0;           // position among the visible rows; -1 before the first, count after the last
    int current_ = -1;      // row index of the current row, -1 when none (deleted or off the ends)
    bool detached_ = false; // the current row is not at pos_ (hidden by the filter, or deleted)

    bool adding_ = false;
    QHash<int, QVariant> pending_; // column index -> new value
};

// Marks every open recordset stale (after a rollback or a reconnection).
void invalidateRecordsets();

} // namespace db
