#include "data/db/linked_rows.h"

#include "data/db/connection.h"
#include "data/db/schema.h"
#include "data/db/schema_sql.h"
#include "data/db/transaction.h"

#include <QHash>
#include <QSet>

namespace db {

namespace {

using schema::quoted;

// A column of `child` that names rows of a parent table by the parent's `parentColumn`.
struct Naming
{
    QString child;
    QString column;
    QString parentColumn;
};

// The columns that name another table's row, by that table (in lower case), left out where
// the file lacks either column.
QHash<QString, QVector<Naming>> namingsByParent()
{
    const QString data = QLatin1String(kDataSchema);
    const QueryRows columns =
        select(QStringLiteral("SELECT lower(m.name) || '.' || lower(p.name) FROM %1.sqlite_master m, "
                              "pragma_table_info(m.name, '%1') p WHERE m.type = 'table'")
                   .arg(data));
    QSet<QString> present;
    for (const QVector<QVariant> &c : columns.rows)
        present.insert(c.at(0).toString());
    const auto has = [&present](const QString &table, const QString &column) {
        return present.contains(table.toLower() + u'.' + column.toLower());
    };
    QHash<QString, QVector<Naming>> out;
    for (const schema::Link &l : schema::links()) {
        if (has(l.table, l.column) && has(l.refTable, l.refColumn))
            out[l.refTable.toLower()].append({l.table, l.column, l.refColumn});
    }
    return out;
}

// "?, ?, ?" for `n` values.
QString marks(qsizetype n)
{
    QStringList m;
    m.fill(QStringLiteral("?"), n);
    return m.join(QStringLiteral(", "));
}

constexpr qsizetype kBatch = 500;

// The first column of the query for the values given, whose "%1" stands for their list;
// run in bounded batches.
QVector<QVariant> valuesFor(const QString &sqlWithList, const QVector<QVariant> &values)
{
    QVector<QVariant> out;
    for (qsizetype i = 0; i < values.size(); i += kBatch) {
        const QVector<QVariant> part = values.mid(i, kBatch);
        const QueryRows rows = select(sqlWithList.arg(marks(part.size())), part);
        for (const QVector<QVariant> &r : rows.rows)
            out.append(r.at(0));
    }
    return out;
}

} // namespace

QVector<RowsOfTable> RowsGoingWith(const QString &table, const QString &column, const QVariantList &values)
{
    const QHash<QString, QVector<Naming>> namings = namingsByParent();
    QVector<RowsOfTable> out;
    QHash<QString, qsizetype> place; // of a table's entry in `out`, by its name in lower case
    QHash<QString, QSet<qint64>> seen;
    struct Step
    {
        QString table;
        QVector<QVariant> rowIds;
    };
    QVector<Step> todo;
    // Keeps the rows of `t` not reached before, and goes on from them.
    const auto reach = [&](const QString &t, const QVector<QVariant> &rowIds) {
        const QString lower = t.toLower();
        QSet<qint64> &known = seen[lower];
        QVector<QVariant> fresh;
        for (const QVariant &r : rowIds) {
            if (known.contains(r.toLongLong())) continue;
            known.insert(r.toLongLong());
            fresh.append(r);
        }
        if (fresh.isEmpty()) return;
        if (!place.contains(lower)) {
            place.insert(lower, out.size());
            out.append({t, {}});
        }
        for (const QVariant &r : fresh)
            out[place.value(lower)].rowIds.append(r.toLongLong());
        todo.append({t, fresh});
    };
    reach(table, valuesFor(QStringLiteral("SELECT rowid FROM %1 WHERE %2 IN (%3)")
                               .arg(quoted(table), quoted(column), QStringLiteral("%1")),
                           values));
    while (!todo.isEmpty()) {
        const Step step = todo.takeFirst();
        for (const Naming &n : namings.value(step.table.toLower())) {
            const QVector<QVariant> keys =
                valuesFor(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE rowid IN (%3)")
                              .arg(quoted(n.parentColumn), quoted(step.table), QStringLiteral("%1")),
                          step.rowIds);
            reach(n.child, valuesFor(QStringLiteral("SELECT rowid FROM %1 WHERE %2 IN (%3)")
                                         .arg(quoted(n.child), quoted(n.column), QStringLiteral("%1")),
                                     keys));
        }
    }
    return out;
}

QVector<RowsOfTable> DeleteWithLinkedRows(const QString &table, const QString &column,
                                          const QVariantList &values)
{
    Transaction transaction;
    const QVector<RowsOfTable> going = RowsGoingWith(table, column, values);
    // The rows reached last first: each statement removes its own rows, whatever the
    // relations of the file would have taken with the earlier ones.
    for (auto t = going.crbegin(); t != going.crend(); ++t) {
        for (qsizetype i = 0; i < t->rowIds.size(); i += kBatch) {
            QVariantList part;
            for (const qint64 r : t->rowIds.mid(i, kBatch))
                part.append(r);
            exec(QStringLiteral("DELETE FROM %1 WHERE rowid IN (%2)")
                     .arg(quoted(t->table), marks(part.size())),
                 part);
        }
    }
    transaction.commit();
    return going;
}

} // namespace db
