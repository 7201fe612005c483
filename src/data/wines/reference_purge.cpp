#include "data/wines/reference_purge.h"

#include "data/db/connection.h"
#include "data/db/schema_sql.h"
#include "data/db/table_gateway.h"
#include "data/db/transaction.h"

#include <QHash>
#include <QSet>

namespace wines {

namespace {

using db::schema::quoted;

// A relation that deletes the rows of `child` naming a deleted row of its parent.
struct Cascade
{
    QString child;
    QString column; // of the child
    QString parentColumn;
};

// The cascading relations of the data file, by parent table (in lower case).
QHash<QString, QVector<Cascade>> cascades()
{
    QHash<QString, QVector<Cascade>> out;
    const QString schema = QLatin1String(db::kDataSchema);
    const db::QueryRows tables =
        db::select(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                  "'sqlite!_%' ESCAPE '!' ORDER BY name")
                       .arg(schema));
    for (const QVector<QVariant> &t : tables.rows) {
        const QString child = t.at(0).toString();
        const db::QueryRows keys = db::select(
            QStringLiteral(
                "SELECT \"table\", \"from\", \"to\", on_delete FROM pragma_foreign_key_list(?, ?)"),
            {child, schema});
        for (const QVector<QVariant> &k : keys.rows) {
            if (k.at(3).toString().compare(QLatin1String("CASCADE"), Qt::CaseInsensitive) != 0) continue;
            out[k.at(0).toString().toLower()].append({child, k.at(1).toString(), k.at(2).toString()});
        }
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

// The values of one column of the query, for the ids given, run in bounded batches.
QVector<QVariant> valuesFor(const QString &sqlWithList, const QVector<QVariant> &ids)
{
    constexpr qsizetype kBatch = 500;
    QVector<QVariant> out;
    for (qsizetype i = 0; i < ids.size(); i += kBatch) {
        const QVector<QVariant> part = ids.mid(i, kBatch);
        const db::QueryRows rows = db::select(sqlWithList.arg(marks(part.size())), part);
        for (const QVector<QVariant> &r : rows.rows)
            out.append(r.at(0));
    }
    return out;
}

// The table names as the schema writes them, by their lower-case form.
QString canonical(const QHash<QString, QVector<Cascade>> &edges, const QString &lower)
{
    for (const QVector<Cascade> &list : edges) {
        for (const Cascade &c : list) {
            if (c.child.toLower() == lower) return c.child;
        }
    }
    return lower;
}

// The stock lines with no bottle that no entry, exit or rack cell names.
const QString kEmptyLines =
    QStringLiteral("FROM Solde WHERE Solde.\"QtéCnt\" = 0 "
                   "AND NOT EXISTS (SELECT 1 FROM RDt WHERE RDt.Sol_Id = Solde.Sol_Id) "
                   "AND NOT EXISTS (SELECT 1 FROM Entree m WHERE %1) "
                   "AND NOT EXISTS (SELECT 1 FROM Sortie m WHERE %1)");

QString emptyLinesSql(const QString &verb)
{
    QStringList same;
    for (const char *c : {"Cli_Id", "Pay_Id", "Ter_Id", "Cat_Id", "App_Id", "Cru_Id", "Mil_Id", "Cnt_Id"})
        same << QStringLiteral("m.%1 = Solde.%1").arg(QLatin1String(c));
    return verb + u' ' + kEmptyLines.arg(same.join(QStringLiteral(" AND ")));
}

// Every cached table reads its rows afresh: the relations may have emptied any of them.
void afterDeletion()
{
    db::CloseAllTables();
    db::gateway::markChanged();
}

} // namespace

QVector<CascadeRows> CascadeOfEntry(db::RefKind kind, qint32 id)
{
    const db::RefTable start = db::refTableOf(kind);
    const QHash<QString, QVector<Cascade>> edges = cascades();
    QHash<QString, QSet<qint64>> doomed;
    QStringList order;
    struct Step
    {
        QString table;
        QVector<QVariant> rowIds;
    };
    QVector<Step> todo;
    const QVector<QVariant> first =
        valuesFor(QStringLiteral("SELECT rowid FROM %1 WHERE %2 IN (%3)")
                      .arg(quoted(start.table), quoted(start.idColumn), QStringLiteral("%1")),
                  {id});
    for (const QVariant &r : first)
        doomed[start.table.toLower()].insert(r.toLongLong());
    todo.append({start.table, first});
    while (!todo.isEmpty()) {
        const Step step = todo.takeFirst();
        for (const Cascade &c : edges.value(step.table.toLower())) {
            const QVector<QVariant> keys =
                valuesFor(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE rowid IN (%3)")
                              .arg(quoted(c.parentColumn), quoted(step.table), QStringLiteral("%1")),
                          step.rowIds);
            const QVector<QVariant> rows =
                valuesFor(QStringLiteral("SELECT rowid FROM %1 WHERE %2 IN (%3)")
                              .arg(quoted(c.child), quoted(c.column), QStringLiteral("%1")),
                          keys);
            QSet<qint64> &seen = doomed[c.child.toLower()];
            QVector<QVariant> fresh;
            for (const QVariant &r : rows) {
                if (seen.contains(r.toLongLong())) continue;
                seen.insert(r.toLongLong());
                fresh.append(r);
            }
            if (fresh.isEmpty()) continue;
            if (!order.contains(c.child.toLower())) order.append(c.child.toLower());
            todo.append({c.child, fresh});
        }
    }
    QVector<CascadeRows> out;
    for (const QString &lower : order) {
        qint64 n = doomed.value(lower).size();
        if (lower == start.table.toLower()) --n;
        if (n > 0) out.append({canonical(edges, lower), n});
    }
    return out;
}

DeleteOutcome DeleteReferenceEntry(db::RefKind kind, qint32 id)
{
    const db::RefTable t = db::refTableOf(kind);
    DeleteOutcome outcome = DeleteOutcome::Deleted;
    {
        db::Transaction transaction;
        const QString where =
            QStringLiteral(" FROM %1 WHERE %2 = ?").arg(quoted(t.table), quoted(t.idColumn));
        if (db::scalar(QStringLiteral("SELECT count(*)") + where, {id}).toLongLong() == 0)
            outcome = DeleteOutcome::NotFound;
        else if (db::CountUses(kind, id) > 0)
            outcome = DeleteOutcome::InUse;
        else
            db::exec(QStringLiteral("DELETE") + where, {id});
        transaction.commit();
    }
    if (outcome == DeleteOutcome::Deleted) afterDeletion();
    return outcome;
}

qint64 CountEmptyStockLines()
{
    return db::scalar(emptyLinesSql(QStringLiteral("SELECT count(*)"))).toLongLong();
}

qint64 PurgeEmptyStockLines()
{
    qint64 gone = 0;
    {
        db::Transaction transaction;
        gone = db::exec(emptyLinesSql(QStringLiteral("DELETE")));
        transaction.commit();
    }
    if (gone > 0) afterDeletion();
    return gone;
}

} // namespace wines
