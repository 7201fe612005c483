/*
 * Holds the whole result of a query in memory and lets callers walk, filter and edit it row by
 * row. load() fills rows_ for open() and requery(); a filter leaves rows_ alone and lists the
 * matching row indexes in visible_, and settle() turns a position into the current row. Edits
 * gather in pending_ until update() writes them, which a move, a filter change, a bookmark or
 * addNew() also brings about. update() and deleteCurrent() change the table first and the rows in
 * memory only after that succeeded.
 */
#include "db/recordset.h"

#include "db/connection.h"
#include "db/sqlite_ext.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace db {

namespace {

// A recordset notes this number when it opens and counts as closed once the two differ: opened at
// 4, it is closed when the number becomes 5.
quint64 g_generation = 1;

QString quoted(const QString &name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Byte arrays count as text too, so they are compared as labels.
bool isText(const QVariant &v)
{
    const int t = v.typeId();
    return t == QMetaType::QString || t == QMetaType::QByteArray || t == QMetaType::QChar;
}

bool cellMatches(const QVariant &cell, const QVariant &want)
{
    // A missing value matches nothing, not even another missing value.
    if (cell.isNull() || want.isNull()) return false;
    if (isText(want)) return labelsEqual(cell.toString(), want.toString());
    bool okCell = false;
    // One fractional side is enough to compare as doubles. As whole numbers, a cell of 2.4 would
    // be rounded and match 2.
    if (want.typeId() == QMetaType::Double || want.typeId() == QMetaType::Float ||
        cell.typeId() == QMetaType::Double) {
        const double c = cell.toDouble(&okCell);
        return okCell && c == want.toDouble();
    }
    const qlonglong c = cell.toLongLong(&okCell);
    if (!okCell) // a text column compared with a number: compare the texts
        return labelsEqual(cell.toString(), want.toString());
    return c == want.toLongLong();
}

} // namespace

void invalidateRecordsets()
{
    ++g_generation;
}

QSqlDatabase Recordset::connection() const
{
    // An empty name stands for the main connection. The false keeps Qt from opening a closed
    // connection on its own.
    return connectionName_.isEmpty() ? MainConn() : QSqlDatabase::database(connectionName_, false);
}

void Recordset::open(const QString &sql, const QVariantList &params, const QString &table,
                     const QString &idColumn, const QString &connectionName)
{
    close();
    sql_ = sql;
    params_ = params;
    table_ = table;
    idColumn_ = idColumn;
    connectionName_ = connectionName;
    filter_.clear();
    filterActive_ = false;
    load();
    // Set only after load() has succeeded, so a failing query leaves the recordset closed.
    open_ = true;
    generation_ = g_generation;
    settle(0);
}

bool Recordset::isOpen() const
{
    return open_ && generation_ == g_generation;
}

void Recordset::close()
{
    open_ = false;
    adding_ = false;
    pending_.clear();
    rows_.clear();
    visible_.clear();
    columns_.clear();
    columnByName_.clear();
    idIndex_ = -1;
    current_ = -1;
    pos_ = 0;
    detached_ = false;
}

// Drops an unsaved edit, keeps the filter and puts the cursor on the first row that passes it.
void Recordset::requery()
{
    ensureOpen();
    cancelUpdate();
    load();
    applyFilter();
}

void Recordset::load()
{
    QSqlQuery q(connection());
    // The rows are copied into rows_ below, so the query need not keep its own.
    q.setForwardOnly(true);
    if (!q.prepare(sql_)) throw DbError::fromSql(q.lastError(), sql_);
    for (int i = 0; i < params_.size(); ++i)
        q.bindValue(i, params_.at(i));
    if (!q.exec()) throw DbError::fromSql(q.lastError(), sql_);
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    // Cleared only once the query has run: when it fails, a requery() still has its earlier
    // columns and rows.
    columns_.clear();
    columnByName_.clear();
    for (int i = 0; i < n; ++i) {
        columns_.append(rec.fieldName(i));
        // Names are looked up without regard to case. When a join gives two columns the same name,
        // the last one is found.
        columnByName_.insert(rec.fieldName(i).toLower(), i);
    }
    // Without an id column the recordset cannot be written, and bookmarks are plain row indexes.
    idIndex_ = idColumn_.isEmpty() ? -1 : columnByName_.value(idColumn_.toLower(), -1);
    rows_.clear();
    while (q.next()) {
        Row r(n);
        for (int i = 0; i < n; ++i)
            r[i] = q.value(i);
        rows_.append(std::move(r));
    }
    idRowsValid_ = false;
    adding_ = false;
    pending_.clear();
}

void Recordset::ensureOpen() const
{
    if (!isOpen())
        throw DbError(dberr::ObjectClosed,
                      QStringLiteral("Operation is not allowed when the object is closed."));
}

int Recordset::columnIndex(const QString &column) const
{
    return columnByName_.value(column.toLower(), -1);
}

int Recordset::columnIndexOrThrow(const QString &column) const
{
    const int i = columnIndex(column);
    if (i < 0)
        throw DbError(dberr::ItemNotFound,
                      QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                     "name or ordinal: %1")
                          .arg(column));
    return i;
}

void Recordset::setFilter(const Filter &filter)
{
    ensureOpen();
    commitPendingBeforeMove();
    // The columns are looked up before filter_ changes, so an unknown one throws and leaves the
    // earlier filter in force.
    QVector<int> cols;
    for (const Condition &c : filter)
        cols.append(columnIndexOrThrow(c.column));
    filter_ = filter;
    filterColumns_ = cols;
    applyFilter();
}

void Recordset::clearFilter()
{
    ensureOpen();
    commitPendingBeforeMove();
    filter_.clear();
    filterColumns_.clear();
    applyFilter();
}

// A row must meet all conditions. Indexes are added in rising order, which the binary search in
// positionOfRow() relies on. If rows 1 and 3 of five match, visible_ is {1, 3} and the count is 2.
void Recordset::applyFilter()
{
    filterActive_ = !filter_.isEmpty();
    visible_.clear();
    if (filterActive_) {
        for (int r = 0; r < rows_.size(); ++r) {
            const Row &row = rows_.at(r);
            bool ok = true;
            for (int i = 0; ok && i < filter_.size(); ++i)
                ok = cellMatches(row.at(filterColumns_.at(i)), filter_.at(i).value);
            if (ok) visible_.append(r);
        }
    }
    settle(0);
}

int Recordset::recordCount() const
{
    ensureOpen();
    return filterActive_ ? int(visible_.size()) : int(rows_.size());
}

bool Recordset::eof() const
{
    ensureOpen();
    // On a deleted or hidden row the cursor is at neither end, so moveNext() and movePrevious()
    // can go on from there.
    if (detached_) return false;
    const int n = recordCount();
    return n == 0 || pos_ >= n;
}

bool Recordset::bof() const
{
    ensureOpen();
    if (detached_) return false;
    return recordCount() == 0 || pos_ < 0;
}

// Positions run from -1, before the first row, to n, after the last; both ends have no current
// row. With 3 rows, settle(7) gives pos_ 3 and current_ -1.
void Recordset::settle(int pos)
{
    const int n = filterActive_ ? int(visible_.size()) : int(rows_.size());
    pos_ = std::clamp(pos, -1, n);
    detached_ = false;
    current_ = (pos_ >= 0 && pos_ < n) ? rowAt(pos_) : -1;
}

// When the write fails, update() throws and the move is not made.
void Recordset::commitPendingBeforeMove()
{
    if (editPending()) update();
}

void Recordset::moveFirst()
{
    ensureOpen();
    commitPendingBeforeMove();
    settle(0);
}

void Recordset::moveLast()
{
    ensureOpen();
    commitPendingBeforeMove();
    settle(recordCount() - 1);
    // On an empty set the line above leaves pos_ at -1; this puts it at 0, where moveFirst()
    // would.
    if (recordCount() == 0) settle(0);
}

void Recordset::moveNext()
{
    ensureOpen();
    if (eof())
        throw DbError(dberr::NoCurrentRecord,
                      QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    commitPendingBeforeMove();
    // Saving a new row has put the cursor on it, the last one, so this step then reaches the end.
    settle(pos_ + 1);
}

void Recordset::movePrevious()
{
    ensureOpen();
    if (bof())
        throw DbError(dberr::NoCurrentRecord,
                      QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    commitPendingBeforeMove();
    // On a hidden or deleted row, pos_ already names the visible row before it.
    settle(detached_ ? pos_ : pos_ - 1);
}

// For a hidden row it gives the place the row would take: with visible_ {1, 4, 6}, row 5 gives 2
// and `visible` false.
int Recordset::positionOfRow(int rowIndex, bool *visible) const
{
    if (!filterActive_) {
        *visible = true;
        return rowIndex;
    }
    const auto it = std::lower_bound(visible_.begin(), visible_.end(), rowIndex);
    *visible = it != visible_.end() && *it == rowIndex;
    return int(it - visible_.begin());
}

// An id still names the same row after requery(). A row index, used when there is no id column,
// shifts when an earlier row is deleted.
QVariant Recordset::bookmark() const
{
    ensureOpen();
    if (current_ < 0) return {};
    if (idIndex_ >= 0) return rows_.at(current_).at(idIndex_);
    return current_;
}

int Recordset::findRowById(const QVariant &id) const
{
    if (idIndex_ < 0) {
        bool ok = false;
        const int i = id.toInt(&ok);
        return ok && i >= 0 && i < rows_.size() ? i : -1;
    }
    if (!idRowsValid_) {
        idRows_.clear();
        idRows_.reserve(rows_.size());
        // Runs backwards, since insert() overwrites: of several rows with the same id, the first
        // is the one found.
        for (int r = int(rows_.size()) - 1; r >= 0; --r)
            idRows_.insert(rows_.at(r).at(idIndex_).toLongLong(), r);
        idRowsValid_ = true;
    }
    return idRows_.value(id.toLongLong(), -1);
}

void Recordset::setBookmark(const QVariant &bookmark)
{
    ensureOpen();
    commitPendingBeforeMove();
    const int r = bookmark.isValid() ? findRowById(bookmark) : -1;
    if (r < 0) throw DbError(dberr::InvalidBookmark, QStringLiteral("Not a valid bookmark."));
    bool visible = false;
    const int pos = positionOfRow(r, &visible);
    if (visible) {
        settle(pos);
    } else {
        // The filtered-out row becomes current and can be read, while pos_ names the visible row
        // before it, so moveNext() goes to the visible row that follows.
        pos_ = pos - 1;
        current_ = r;
        detached_ = true;
    }
}

QVariant Recordset::value(const QString &column) const
{
    ensureOpen();
    const int i = columnIndexOrThrow(column);
    // While a row is being added, a column not yet set gives an invalid value, not the one of the
    // row the cursor was on.
    if (adding_ || pending_.contains(i)) return pending_.value(i);
    if (current_ < 0)
        throw DbError(dberr::NoCurrentRecord,
                      QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    return rows_.at(current_).at(i);
}

// The table is untouched until update() runs.
void Recordset::setValue(const QString &column, const QVariant &value)
{
    ensureOpen();
    const int i = columnIndexOrThrow(column);
    if (!adding_ && current_ < 0)
        throw DbError(dberr::NoCurrentRecord,
                      QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    pending_.insert(i, value);
}

// The id column is needed because UPDATE and DELETE find their row by it.
void Recordset::ensureWritable() const
{
    if (table_.isEmpty() || idIndex_ < 0)
        throw DbError(dberr::NotUpdatable, QStringLiteral("Current Recordset does not support updating."));
    checkWriteAllowed(table_);
}

void Recordset::addNew()
{
    ensureOpen();
    ensureWritable();
    // Must come before the two lines below, which would otherwise discard the unsaved edit.
    commitPendingBeforeMove();
    adding_ = true;
    pending_.clear();
}

void Recordset::cancelUpdate()
{
    adding_ = false;
    pending_.clear();
}

// keyColumn goes into the statement as given, so the caller quotes it where needed.
Recordset::Row Recordset::readRow(const QString &keyColumn, const QVariant &key) const
{
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quoted(table_), keyColumn);
    if (!q.prepare(sql)) throw DbError::fromSql(q.lastError(), sql);
    q.addBindValue(key);
    if (!q.exec()) throw DbError::fromSql(q.lastError(), sql);
    Row row(columns_.size());
    if (!q.next())
        throw DbError(dberr::RowNotFound,
                      QStringLiteral("Row cannot be located for updating. Some values may "
                                     "have been changed since it was last read."));
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) {
        // Matched by name, because the table's columns may differ in number and order from the
        // query's. Columns that the table lacks, such as those of a join, are left without a value
        // in the row.
        const int mine = columnIndex(rec.fieldName(i));
        if (mine >= 0) row[mine] = q.value(i);
    }
    return row;
}

void Recordset::update()
{
    ensureOpen();
    if (!editPending()) return;
    // Runs on failure too: a write that was refused is dropped and not tried again at the next
    // move.
    auto dropPending = qScopeGuard([this] {
        adding_ = false;
        pending_.clear();
    });
    ensureWritable();
    if (!adding_ && current_ < 0)
        throw DbError(dberr::NoCurrentRecord,
                      QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));

    // One fixed order of columns serves the names, the marks and the bound values, which are
    // matched by position.
    QList<int> cols = pending_.keys();
    std::sort(cols.begin(), cols.end());
    QSqlQuery q(connection());
    QString sql;
    if (adding_) {
        // addNew() followed by update() with nothing set; SQLite accepts no empty column list.
        if (cols.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table_));
        } else {
            QStringList names, marks;
            for (int c : cols) {
                names.append(quoted(columns_.at(c)));
                marks.append(QStringLiteral("?"));
            }
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(table_), names.join(u','), marks.join(u','));
        }
    } else {
        QStringList sets;
        for (int c : cols)
            sets.append(quoted(columns_.at(c)) + QStringLiteral(" = ?"));
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                  .arg(quoted(table_), sets.join(u','), quoted(idColumn_));
    }
    if (!q.prepare(sql)) throw DbError::fromSql(q.lastError(), sql);
    for (int c : cols)
        q.addBindValue(pending_.value(c));
    // The mark of the WHERE comes last in the statement, so the id is bound after the new values.
    if (!adding_) q.addBindValue(rows_.at(current_).at(idIndex_));
    if (!q.exec()) throw DbError::fromSql(q.lastError(), sql);

    if (adding_) {
        const QVariant rowid = q.lastInsertId();
        q.finish();
        // Read back from the table to pick up the generated id and the column defaults.
        Row row = readRow(QStringLiteral("rowid"), rowid);
        rows_.append(std::move(row));
        const int r = int(rows_.size()) - 1;
        if (idRowsValid_) idRows_.insert(rows_.at(r).at(idIndex_).toLongLong(), r);
        // The new row shows even if it does not meet the filter, until the filter is next applied.
        // Its index is the highest, so visible_ stays in rising order.
        if (filterActive_) visible_.append(r);
        adding_ = false;
        pending_.clear();
        settle(recordCount() - 1);
    } else {
        // No row has this id any more, so the edit has nothing to change.
        if (q.numRowsAffected() == 0)
            throw DbError(dberr::RowNotFound,
                          QStringLiteral("Row cannot be located for updating. Some values "
                                         "may have been changed since it was last read."));
        q.finish();
        const QVariant id = rows_.at(current_).at(idIndex_);
        pending_.clear();
        // Read back, so the row in memory holds the values as they were stored.
        rows_[current_] = readRow(quoted(idColumn_), id);
    }
}

void Recordset::deleteCurrent()
{
    ensureOpen();
    // An unsaved edit is dropped, not written, before the row goes.
    cancelUpdate();
    ensureWritable();
    if (current_ < 0)
        throw DbError(dberr::NoCurrentRecord,
                      QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(table_), quoted(idColumn_));
    QSqlQuery q(connection());
    if (!q.prepare(sql)) throw DbError::fromSql(q.lastError(), sql);
    q.addBindValue(rows_.at(current_).at(idIndex_));
    if (!q.exec()) throw DbError::fromSql(q.lastError(), sql);
    if (q.numRowsAffected() == 0)
        throw DbError(dberr::RowNotFound,
                      QStringLiteral("Row cannot be located for updating. Some values may "
                                     "have been changed since it was last read."));
    const int removed = current_;
    bool visible = false;
    // Found before the row leaves rows_, while visible_ and the row indexes still agree.
    const int pos = positionOfRow(removed, &visible);
    rows_.remove(removed);
    idRowsValid_ = false;
    if (filterActive_) {
        if (visible) visible_.remove(pos);
        // Rows after the removed one move down by one. With visible_ {1, 3, 5} and row 3 deleted,
        // pos is 1 and visible_ becomes {1, 4}; pos_ is then 0, so moveNext() goes to row 4 and
        // movePrevious() to row 1.
        for (int &v : visible_) {
            if (v > removed) --v;
        }
    }
    // The cursor stays on the deleted row until the next move, which goes on from there.
    pos_ = pos - 1;
    // Until the next move, value() throws, while eof() and bof() are both false.
    current_ = -1;
    detached_ = true;
}

} // namespace db
