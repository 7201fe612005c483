#include "data/db/recordset.h"

#include "data/core/control_characters.h"
#include "data/core/text_helpers.h"
#include "data/db/connection.h"
#include "data/db/sqlite_ext.h"

#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <sqlite3.h>

#include <algorithm>

namespace db {

namespace {

quint64 g_generation = 1;

QString quoted(const QString &name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

bool isText(const QVariant &v)
{
    const int t = v.typeId();
    return t == QMetaType::QString || t == QMetaType::QByteArray || t == QMetaType::QChar;
}

bool cellMatches(const QVariant &cell, const QVariant &want)
{
    if (cell.isNull() || want.isNull()) return false;
    if (isText(want)) return labelsEqual(cell.toString(), want.toString());
    bool okCell = false;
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

DbError noCurrentRecord()
{
    return DbError(dberr::NoCurrentRecord,
                   QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
}

DbError rowNotFound()
{
    return DbError(dberr::RowNotFound, QStringLiteral("Row cannot be located for updating. Some values may "
                                                      "have been changed since it was last read."));
}

QString withoutEndMark(const QString &sql)
{
    QString s = sql.trimmed();
    while (s.endsWith(u';'))
        s = s.chopped(1).trimmed();
    return s;
}

bool isWordChar(QChar ch)
{
    return ch.isLetterOrNumber() || ch == u'_';
}

bool isBlank(QChar ch)
{
    return core::isAsciiSpace(ch.unicode());
}

// Where the word (any letter case) stands alone in the text from `from` on; -1 when nowhere.
qsizetype wordAt(QStringView text, QLatin1StringView word, qsizetype from = 0)
{
    for (qsizetype at = text.indexOf(word, from, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(word, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + word.size();
        if ((at == 0 || !isWordChar(text.at(at - 1))) && (end == text.size() || !isWordChar(text.at(end))))
            return at;
    }
    return -1;
}

// The query without its final ordering, for counting its rows: an ORDER BY after which
// nothing is quoted or nested goes, unless a limit follows it, for then it chooses the rows.
QString withoutOrdering(const QString &sql)
{
    const QStringView text(sql);
    for (qsizetype order = wordAt(text, QLatin1StringView("ORDER")); order >= 0;
         order = wordAt(text, QLatin1StringView("ORDER"), order + 1)) {
        qsizetype begin = order;
        while (begin > 0 && isBlank(text.at(begin - 1)))
            --begin;
        qsizetype by = order + 5;
        const qsizetype afterOrder = by;
        while (by < text.size() && isBlank(text.at(by)))
            ++by;
        if (begin == order || by == afterOrder || wordAt(text, QLatin1StringView("BY"), by) != by ||
            by + 2 >= text.size() || !isBlank(text.at(by + 2)))
            continue;
        const QStringView rest = text.mid(by + 2);
        if (rest.contains(u'(') || rest.contains(u')') || rest.contains(u'\'')) continue;
        if (wordAt(rest, QLatin1StringView("LIMIT")) >= 0) return sql;
        return sql.left(begin);
    }
    return sql;
}

// For a query of plain rows ("SELECT * FROM ..." with no compound, grouping, limit or nested
// query), given without its final ordering: its own FROM clause. Empty for any other query.
QString plainSource(const QString &unordered)
{
    const QStringView text(unordered);
    qsizetype at = 0;
    // One step of the plain start: the word, then at least one blank.
    const auto step = [&](QStringView word) {
        if (!text.mid(at).startsWith(word, Qt::CaseInsensitive)) return false;
        const qsizetype end = at + word.size();
        if (end >= text.size() || !isBlank(text.at(end))) return false;
        at = end;
        while (at < text.size() && isBlank(text.at(at)))
            ++at;
        return true;
    };
    if (!step(u"SELECT") || !step(u"*")) return {};
    const QStringView source = text.mid(at);
    static const QLatin1StringView changesRows[] = {
        QLatin1StringView("UNION"), QLatin1StringView("EXCEPT"), QLatin1StringView("INTERSECT"),
        QLatin1StringView("GROUP"), QLatin1StringView("HAVING"), QLatin1StringView("LIMIT"),
        QLatin1StringView("WINDOW")};
    const bool plain = step(u"FROM") && !source.contains(u'(') && !source.contains(u';') &&
                       std::none_of(std::begin(changesRows), std::end(changesRows),
                                    [&](QLatin1StringView w) { return wordAt(source, w) >= 0; });
    return plain ? source.toString() : QString();
}

// The rows a count or an existence test asks about: a plain query's own FROM clause, which
// SQLite compiles without listing every column, or else the query wrapped as a subquery.
QString rowsSource(const QString &sql)
{
    const QString unordered = withoutOrdering(sql);
    const QString plain = plainSource(unordered);
    return plain.isEmpty() ? QStringLiteral("FROM (%1)").arg(unordered) : plain;
}

} // namespace

void invalidateRecordsets()
{
    ++g_generation;
}

QVariant storedValue(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString) return value;
    const QString &text = *static_cast<const QString *>(value.constData());
    if (!core::hasControlCharacters(text, core::Lines::Several)) return value;
    return core::withoutControlCharacters(text, core::Lines::Several);
}

QSqlDatabase Recordset::connection() const
{
    return connectionName_.isEmpty() ? MainConn() : QSqlDatabase::database(connectionName_, false);
}

void Recordset::open(const QString &sql, const QVariantList &params, const QString &table,
                     const QString &idColumn, const QString &connectionName)
{
    close();
    sql_ = withoutEndMark(sql);
    countSql_.clear();
    params_ = params;
    table_ = table;
    idColumn_ = idColumn;
    connectionName_ = connectionName;
    filter_.clear();
    filterColumns_.clear();
    filterActive_ = false;
    // Rows held are read at once, and a query that fails, fails here. Other queries read
    // nothing, not even their columns, until a verb needs them: a start opens every table.
    if (held()) ensureColumns();
    open_ = true;
    generation_ = g_generation;
    toFirst();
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
    forgetRows();
    columns_.clear();
    columnByName_.clear();
    columnBySpelling_.clear();
    columnsKnown_ = false;
    idIndex_ = -1;
    toFirst();
    pendingFirst_ = false;
}

void Recordset::requery()
{
    ensureOpen();
    cancelUpdate();
    forgetRows();
    // Rows held are read again now: what they are at the requery is what they stay.
    if (held()) loadAll();
    toFirst();
}

void Recordset::forgetRows()
{
    all_.clear();
    allLoaded_ = false;
    view_.clear();
    viewLoaded_ = false;
    viewIds_.clear();
    viewIdsValid_ = false;
    count_ = -1;
    appended_.clear();
    appendedVisible_.clear();
    appendedRows_.clear();
}

void Recordset::toFirst()
{
    pendingFirst_ = true;
    pendingEnd_ = false;
    hasCurrent_ = false;
    current_.clear();
    pos_ = 0;
    posKnown_ = true;
    detached_ = false;
}

void Recordset::learnColumns(const QStringList &names) const
{
    if (columnsKnown_) return;
    columns_ = names;
    columnByName_.clear();
    columnBySpelling_.clear();
    for (int i = 0; i < names.size(); ++i)
        columnByName_.insert(names.at(i).toLower(), i);
    // Each name as the query spells it finds the column its lower-case name finds.
    for (const QString &name : std::as_const(columns_))
        columnBySpelling_.insert(name, columnByName_.value(name.toLower()));
    idIndex_ = keyed() ? columnByName_.value(idColumn_.toLower(), -1) : int(columns_.size());
    columnsKnown_ = true;
}

void Recordset::ensureColumns() const
{
    if (columnsKnown_) return;
    if (held())
        loadAll();
    else
        select(limitedTo(0), params_);
}

QVector<Recordset::Row> Recordset::select(const QString &sql, const QVariantList &params) const
{
    QueryRows read = readRows(connection(), sql, params);
    learnColumns(read.columns);
    return std::move(read.rows);
}

QString Recordset::wrapped(const QString &where) const
{
    // Plain rows of one table take the condition into their own WHERE clause, ahead of their
    // ordering: the statement SQLite would flatten the subquery into, compiled once. An
    // ordering left in place (it quotes a text) would stand inside the condition.
    const QString unordered = withoutOrdering(sql_);
    const QString source = plainSource(unordered);
    const QStringView text(source);
    if (!source.isEmpty() && wordAt(text, QLatin1StringView("ORDER")) < 0) {
        qsizetype at = 4; // past FROM
        while (at < text.size() && isBlank(text.at(at)))
            ++at;
        const qsizetype name = at;
        if (at < text.size() && text.at(at) == u'"') {
            at = text.indexOf(u'"', at + 1);
            at = at < 0 ? text.size() + 1 : at + 1;
        } else {
            while (at < text.size() && isWordChar(text.at(at)))
                ++at;
        }
        const QStringView table = at <= text.size() ? text.mid(name, at - name) : QStringView();
        while (at < text.size() && isBlank(text.at(at)))
            ++at;
        const QString ordering = sql_.mid(unordered.size());
        if (!table.isEmpty() && at == text.size())
            return QStringLiteral("SELECT * FROM %1 WHERE %2%3").arg(table, where, ordering);
        if (!table.isEmpty() && wordAt(text, QLatin1StringView("WHERE"), at) == at && at + 5 < text.size() &&
            isBlank(text.at(at + 5)))
            return QStringLiteral("SELECT * FROM %1 WHERE (%2) AND (%3)%4")
                .arg(table, text.mid(at + 6).trimmed(), where, ordering);
    }
    return QStringLiteral("SELECT * FROM (%1) WHERE %2").arg(sql_, where);
}

QString Recordset::limitedTo(int rows) const
{
    // A query with no limit of its own takes one as it stands: SQLite compiles it once.
    if (wordAt(sql_, QLatin1StringView("LIMIT")) < 0) return sql_ + QStringLiteral("\nLIMIT %1").arg(rows);
    return QStringLiteral("SELECT * FROM (%1) LIMIT %2").arg(sql_).arg(rows);
}

void Recordset::loadAll() const
{
    if (allLoaded_) return;
    all_ = select(sql_, params_);
    if (!keyed()) {
        for (int i = 0; i < all_.size(); ++i)
            all_[i].append(i);
    }
    allLoaded_ = true;
}

int Recordset::heldIndexOf(const QVariant &id) const
{
    loadAll();
    if (!keyed()) {
        bool ok = false;
        const int i = id.toInt(&ok);
        return ok && i >= 0 && i < all_.size() ? i : -1;
    }
    for (int i = 0; i < all_.size(); ++i) {
        if (idOf(all_.at(i)) == id.toLongLong()) return i;
    }
    return -1;
}

bool Recordset::matchesFilter(const Row &row) const
{
    for (int i = 0; i < filter_.size(); ++i) {
        if (!cellMatches(row.at(filterColumns_.at(i)), filter_.at(i).value)) return false;
    }
    return true;
}

QVector<Recordset::Row> Recordset::rowsOf(const Filter &filter) const
{
    if (held()) {
        loadAll();
        QVector<Row> out;
        for (const Row &r : all_) {
            if (matchesFilter(r)) out.append(r);
        }
        return out;
    }
    if (filter.isEmpty()) return select(sql_, params_);
    QStringList terms;
    QVariantList values = params_;
    for (int i = 0; i < filter.size(); ++i) {
        const QVariant &v = filter.at(i).value;
        const QString column = quoted(columns_.at(filterColumns_.at(i)));
        if (v.isNull()) {
            terms.append(QStringLiteral("0"));
            continue;
        }
        terms.append(column + (isText(v) ? QStringLiteral(" = ? COLLATE LABEL") : QStringLiteral(" = ?")));
        values.append(v);
    }
    return select(wrapped(terms.join(QStringLiteral(" AND "))), values);
}

bool Recordset::fetchById(const QVariant &id, Row *row) const
{
    if (held()) {
        const int i = heldIndexOf(id);
        if (i < 0) return false;
        *row = all_.at(i);
        return true;
    }
    const QVector<Row> rows =
        select(wrapped(quoted(idColumn_) + QStringLiteral(" = ?")), params_ + QVariantList{id});
    if (!rows.isEmpty()) {
        *row = rows.first();
        return true;
    }
    // A row added here that the query itself does not select is held all the same.
    if (!appended_.contains(id)) return false;
    try {
        *row = readRow(quoted(idColumn_), id);
    } catch (const DbError &) {
        return false;
    }
    return true;
}

void Recordset::loadView() const
{
    if (viewLoaded_) return;
    QVector<Row> rows = rowsOf(filter_);
    if (!appended_.isEmpty()) {
        // The rows added since the rows were read stay after the others, in the order added.
        QSet<qlonglong> added;
        for (const QVariant &id : appended_)
            added.insert(id.toLongLong());
        QHash<qlonglong, Row> found;
        QVector<Row> kept;
        for (Row &r : rows) {
            if (added.contains(idOf(r)))
                found.insert(idOf(r), std::move(r));
            else
                kept.append(std::move(r));
        }
        for (const QVariant &id : appended_) {
            const auto it = found.constFind(id.toLongLong());
            if (it != found.constEnd()) {
                kept.append(*it);
                appendedRows_.insert(id.toLongLong(), *it);
                continue;
            }
            // Not among the rows the query gives now. A row that the filter hides as it was
            // last written or read here stays hidden without being read again, so that a find
            // does not read every row added before it; only a row that may still show is read.
            const bool visible = !filterActive_ || appendedVisible_.contains(id);
            if (!visible) {
                const auto known = appendedRows_.constFind(id.toLongLong());
                if (known != appendedRows_.cend() && !matchesFilter(*known)) continue;
            }
            Row r;
            if (!fetchById(id, &r)) continue;
            appendedRows_.insert(id.toLongLong(), r);
            if (visible || matchesFilter(r)) kept.append(r);
        }
        rows = std::move(kept);
    }
    view_ = std::move(rows);
    viewLoaded_ = true;
    viewIdsValid_ = false;
    if (!filterActive_ && !held()) count_ = int(view_.size());
}

QVector<QVariant> Recordset::orderedIds() const
{
    QVector<QVariant> ids;
    if (held()) {
        loadAll();
        for (const Row &r : std::as_const(all_))
            ids.append(r.at(idIndex_));
        return ids;
    }
    QSqlQuery q(connection());
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT %1 FROM (%2)").arg(quoted(idColumn_), sql_);
    if (!q.prepare(sql)) throw DbError::fromSql(q.lastError(), sql);
    for (int i = 0; i < params_.size(); ++i)
        q.bindValue(i, params_.at(i));
    if (!q.exec()) throw DbError::fromSql(q.lastError(), sql);
    while (q.next()) {
        const QVariant id = q.value(0);
        if (!appended_.contains(id)) ids.append(id);
    }
    ids += appended_;
    return ids;
}

int Recordset::viewIndexOf(const QVariant &id) const
{
    loadView();
    if (!viewIdsValid_) {
        viewIds_.clear();
        viewIds_.reserve(view_.size());
        for (int r = int(view_.size()) - 1; r >= 0; --r)
            viewIds_.insert(idOf(view_.at(r)), r);
        viewIdsValid_ = true;
    }
    return viewIds_.value(id.toLongLong(), -1);
}

void Recordset::settle(int pos) const
{
    loadView();
    const int n = int(view_.size());
    pos_ = std::clamp(pos, -1, n);
    posKnown_ = true;
    detached_ = false;
    pendingFirst_ = false;
    pendingEnd_ = false;
    hasCurrent_ = pos_ >= 0 && pos_ < n;
    current_ = hasCurrent_ ? view_.at(pos_) : Row();
}

void Recordset::resolveFirst() const
{
    if (pendingEnd_) {
        pendingEnd_ = false;
        pos_ = recordCount();
        return;
    }
    if (!pendingFirst_) return;
    if (!viewLoaded_ && !filterActive_ && !held() && appended_.isEmpty()) {
        // The first row alone, without reading the others.
        const QVector<Row> rows = select(limitedTo(1), params_);
        pendingFirst_ = false;
        pos_ = 0;
        posKnown_ = true;
        detached_ = false;
        hasCurrent_ = !rows.isEmpty();
        if (hasCurrent_) {
            current_ = rows.first();
        } else {
            count_ = 0;
            view_.clear();
            viewLoaded_ = true;
            settle(0);
        }
        return;
    }
    settle(0);
}

void Recordset::resolvePosition() const
{
    resolveFirst();
    if (posKnown_) return;
    loadView();
    posKnown_ = true;
    if (!hasCurrent_) { // deleted where its place was never known: the moves start over
        pos_ = -1;
        detached_ = true;
        return;
    }
    const QVariant id = current_.at(idIndex_);
    const int i = viewIndexOf(id);
    if (i >= 0) {
        pos_ = i;
        detached_ = false;
        return;
    }
    // A hidden row: its place among the visible rows, in query order.
    const QVector<QVariant> ids = orderedIds();
    QHash<qlonglong, int> rank;
    rank.reserve(ids.size());
    for (int r = 0; r < ids.size(); ++r)
        rank.insert(ids.at(r).toLongLong(), r);
    const int mine = rank.value(id.toLongLong(), int(ids.size()));
    int before = 0;
    for (const Row &r : std::as_const(view_)) {
        if (rank.value(idOf(r), int(ids.size())) >= mine) break;
        ++before;
    }
    pos_ = before - 1;
    detached_ = true;
}

void Recordset::ensureOpen() const
{
    if (!isOpen())
        throw DbError(dberr::ObjectClosed,
                      QStringLiteral("Operation is not allowed when the object is closed."));
}

int Recordset::columnIndex(const QString &column) const
{
    ensureColumns();
    // Fields are nearly always named as the query spells them: no lower-casing then.
    const auto spelt = columnBySpelling_.constFind(column);
    if (spelt != columnBySpelling_.cend()) return *spelt;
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
    QVector<int> cols;
    for (const Condition &c : filter)
        cols.append(columnIndexOrThrow(c.column));
    filter_ = filter;
    filterColumns_ = cols;
    filterActive_ = !filter_.isEmpty();
    view_.clear();
    viewLoaded_ = false;
    viewIdsValid_ = false;
    appendedVisible_.clear();
    toFirst();
}

void Recordset::clearFilter()
{
    setFilter({});
}

QVariant Recordset::scalarOfQuery(const QString &sql) const
{
    const QueryRows read = readRows(connection(), sql, params_, 1);
    return read.rows.isEmpty() ? QVariant() : read.rows.first().value(0);
}

int Recordset::queryCount() const
{
    if (sql_.isEmpty()) return 0;
    if (!countSql_.isEmpty()) return scalarOfQuery(countSql_).toInt();
    return scalarOfQuery(QStringLiteral("SELECT COUNT(*) ") + rowsSource(sql_)).toInt();
}

bool Recordset::queryHasRows() const
{
    if (sql_.isEmpty()) return false;
    return scalarOfQuery(QStringLiteral("SELECT 1 %1 LIMIT 1").arg(rowsSource(sql_))).isValid();
}

int Recordset::recordCount() const
{
    ensureOpen();
    // The rows of the whole query are counted, not read; rows added here since they were
    // read are counted with the view, which holds them however the query selects them.
    if (!viewLoaded_ && !filterActive_ && !held() && (count_ >= 0 || appended_.isEmpty())) {
        if (count_ < 0) count_ = queryCount();
        return count_;
    }
    loadView();
    return int(view_.size());
}

bool Recordset::eof() const
{
    ensureOpen();
    if (pendingEnd_) return true;
    resolveFirst();
    if (detached_ || hasCurrent_) return false;
    const int n = recordCount();
    return n == 0 || pos_ >= n;
}

bool Recordset::bof() const
{
    ensureOpen();
    resolveFirst();
    if (detached_ || hasCurrent_) return false;
    return recordCount() == 0 || pos_ < 0;
}

void Recordset::commitPendingBeforeMove()
{
    if (editPending()) update();
}

void Recordset::moveFirst()
{
    ensureOpen();
    commitPendingBeforeMove();
    toFirst();
}

void Recordset::moveLast()
{
    ensureOpen();
    commitPendingBeforeMove();
    loadView();
    settle(int(view_.size()) - 1);
    if (view_.isEmpty()) settle(0);
}

void Recordset::moveEnd()
{
    ensureOpen();
    commitPendingBeforeMove();
    pendingFirst_ = false;
    hasCurrent_ = false;
    current_.clear();
    pos_ = 0;
    posKnown_ = true;
    detached_ = false;
    // The rows are counted only when a move needs to know where the end is.
    pendingEnd_ = true;
}

void Recordset::moveNext()
{
    ensureOpen();
    if (eof()) throw noCurrentRecord();
    commitPendingBeforeMove();
    resolvePosition();
    settle(pos_ + 1);
}

void Recordset::movePrevious()
{
    ensureOpen();
    if (bof()) throw noCurrentRecord();
    commitPendingBeforeMove();
    resolvePosition();
    // On a hidden or deleted row, pos_ already names the visible row before it.
    settle(detached_ ? pos_ : pos_ - 1);
}

QVariant Recordset::bookmark() const
{
    ensureOpen();
    resolveFirst();
    if (!hasCurrent_ || idIndex_ < 0) return {};
    return current_.at(idIndex_);
}

void Recordset::setBookmark(const QVariant &bookmark)
{
    ensureOpen();
    commitPendingBeforeMove();
    if (!bookmark.isValid()) throw DbError(dberr::InvalidBookmark, QStringLiteral("Not a valid bookmark."));
    if (viewLoaded_ || held()) {
        const int i = viewIndexOf(bookmark);
        if (i >= 0) {
            settle(i);
            return;
        }
    }
    Row row;
    if (!fetchById(bookmark, &row))
        throw DbError(dberr::InvalidBookmark, QStringLiteral("Not a valid bookmark."));
    // A row the view holds is visible; otherwise the filter says whether it would be.
    const bool visible =
        !viewLoaded_ && (!filterActive_ || appendedVisible_.contains(bookmark) || matchesFilter(row));
    pendingFirst_ = false;
    pendingEnd_ = false;
    hasCurrent_ = true;
    current_ = std::move(row);
    detached_ = !visible;
    posKnown_ = false;
}

QVariant Recordset::value(const QString &column) const
{
    ensureOpen();
    const int i = columnIndexOrThrow(column);
    if (adding_ || pending_.contains(i)) return pending_.value(i);
    resolveFirst();
    if (!hasCurrent_) throw noCurrentRecord();
    return current_.at(i);
}

void Recordset::setValue(const QString &column, const QVariant &value)
{
    ensureOpen();
    const int i = columnIndexOrThrow(column);
    if (!adding_) {
        resolveFirst();
        if (!hasCurrent_) throw noCurrentRecord();
    }
    pending_.insert(i, value);
}

void Recordset::ensureWritable() const
{
    ensureColumns();
    if (table_.isEmpty() || !keyed() || idIndex_ < 0)
        throw DbError(dberr::NotUpdatable, QStringLiteral("Current Recordset does not support updating."));
    checkWriteAllowed(table_);
}

void Recordset::addNew()
{
    ensureOpen();
    ensureWritable();
    commitPendingBeforeMove();
    adding_ = true;
    pending_.clear();
}

void Recordset::cancelUpdate()
{
    adding_ = false;
    pending_.clear();
}

Recordset::Row Recordset::readRow(const QString &keyColumn, const QVariant &key) const
{
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(quoted(table_), keyColumn);
    const QueryRows read = readRows(connection(), sql, {key}, 1);
    if (read.count() == 0) throw rowNotFound();
    Row row(columns_.size());
    for (int i = 0; i < read.columns.size(); ++i) {
        const int mine = columnIndex(read.columns.at(i));
        if (mine >= 0) row[mine] = read.rows.at(0).at(i);
    }
    return row;
}

void Recordset::update()
{
    ensureOpen();
    if (!editPending()) return;
    auto dropPending = qScopeGuard([this] {
        adding_ = false;
        pending_.clear();
    });
    ensureWritable();
    if (!adding_) {
        resolveFirst();
        if (!hasCurrent_) throw noCurrentRecord();
    }

    QList<int> cols = pending_.keys();
    std::sort(cols.begin(), cols.end());
    QString sql;
    if (adding_) {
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
    QVariantList values;
    values.reserve(cols.size() + 1);
    for (int c : cols)
        values.append(textsAsGiven_ ? pending_.value(c) : storedValue(pending_.value(c)));
    if (!adding_) values.append(current_.at(idIndex_));
    // Through the statements the connection keeps: the values are as they are stored already.
    const int changed = exec(sql, values, connectionName_, Texts::AsGiven);

    if (adding_) {
        // The new row alone is read back, and becomes the current row, after the others.
        sqlite3 *handle = sqliteHandle(connection());
        const qint64 added = handle ? sqlite3_last_insert_rowid(handle) : 0;
        const QVariant rowid = added != 0 ? QVariant(qlonglong(added)) : QVariant();
        Row row = readRow(QStringLiteral("rowid"), rowid);
        const QVariant id = row.at(idIndex_);
        adding_ = false;
        pending_.clear();
        if (count_ >= 0) ++count_;
        if (holdAll_ && allLoaded_) all_.append(row);
        appended_.append(id);
        appendedRows_.insert(id.toLongLong(), row);
        if (filterActive_) appendedVisible_.append(id);
        if (viewLoaded_) {
            view_.append(row);
            if (viewIdsValid_) viewIds_.insert(id.toLongLong(), int(view_.size()) - 1);
            settle(int(view_.size()) - 1);
        } else {
            pendingFirst_ = false;
            pendingEnd_ = false;
            hasCurrent_ = true;
            current_ = std::move(row);
            detached_ = false;
            posKnown_ = false;
        }
    } else {
        if (changed == 0) throw rowNotFound();
        const QVariant id = current_.at(idIndex_);
        pending_.clear();
        current_ = readRow(quoted(idColumn_), id);
        if (holdAll_ && allLoaded_) {
            const int i = heldIndexOf(id);
            if (i >= 0) all_[i] = current_;
        }
        if (viewLoaded_) {
            const int i = viewIndexOf(id);
            if (i >= 0) view_[i] = current_;
        }
        const auto added = appendedRows_.find(id.toLongLong());
        if (added != appendedRows_.end()) *added = current_;
    }
}

void Recordset::deleteCurrent()
{
    ensureOpen();
    cancelUpdate();
    ensureWritable();
    resolveFirst();
    if (!hasCurrent_) throw noCurrentRecord();
    const bool wasVisible = !detached_;
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quoted(table_), quoted(idColumn_));
    const QVariant id = current_.at(idIndex_);
    if (exec(sql, {id}, connectionName_) == 0) throw rowNotFound();
    if (count_ >= 0) --count_;
    if (holdAll_ && allLoaded_) {
        const int i = heldIndexOf(id);
        if (i >= 0) all_.remove(i);
    }
    appended_.removeAll(id);
    appendedVisible_.removeAll(id);
    appendedRows_.remove(id.toLongLong());
    if (viewLoaded_) {
        const int i = viewIndexOf(id);
        if (i >= 0) {
            view_.remove(i);
            viewIdsValid_ = false;
            pos_ = i - 1;
            posKnown_ = true;
        }
        // A hidden row leaves the visible rows as they are: pos_ already names the one before it.
    } else if (posKnown_ && wasVisible) {
        --pos_;
    }
    // The cursor stays on the deleted row until the next move, which goes on from there.
    hasCurrent_ = false;
    current_.clear();
    detached_ = true;
}

} // namespace db
