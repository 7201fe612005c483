/*
 * Counts and deletes reference entries with the rows that depend on them, and stock lines left
 * empty. CascadeOfEntry only reads, so a caller can show what would go before it calls
 * DeleteReferenceEntry, which checks existence and use again inside its own transaction. The count
 * and the purge of empty lines build their statements from the same condition. After a deletion
 * has been committed, the cached tables are closed and the data is marked as changed.
 */
#include "data/wines/reference_purge.h"

#include "data/db/connection.h"
#include "data/db/linked_rows.h"
#include "data/db/schema_sql.h"
#include "data/db/table_gateway.h"
#include "data/db/transaction.h"

namespace wines {

namespace {

using db::schema::quoted;

// The stock lines with no bottle that no entry, exit or rack cell names.
const QString kEmptyLines =
    QStringLiteral("FROM Solde WHERE Solde.\"QtéCnt\" = 0 "
                   "AND NOT EXISTS (SELECT 1 FROM RDt WHERE RDt.Sol_Id = Solde.Sol_Id) "
                   "AND NOT EXISTS (SELECT 1 FROM Entree m WHERE %1) "
                   "AND NOT EXISTS (SELECT 1 FROM Sortie m WHERE %1)");

// Rack cells name a line by Sol_Id, while entries and exits match it on eight ids. The joined
// text, m.Cli_Id = Solde.Cli_Id AND m.Pay_Id = Solde.Pay_Id and so on, fills both %1 places, which
// is why both subqueries use the alias m.
QString emptyLinesSql(const QString &verb)
{
    QStringList same;
    for (const char *c : {"Cli_Id", "Pay_Id", "Ter_Id", "Cat_Id", "App_Id", "Cru_Id", "Mil_Id", "Cnt_Id"})
        same << QStringLiteral("m.%1 = Solde.%1").arg(QLatin1String(c));
    return verb + u' ' + kEmptyLines.arg(same.join(QStringLiteral(" AND ")));
}

// Every cached table reads its rows afresh: the deletion may have emptied any of them.
void afterDeletion()
{
    db::CloseAllTables();
    db::gateway::markChanged();
}

} // namespace

QVector<CascadeRows> CascadeOfEntry(db::RefKind kind, qint32 id)
{
    const db::RefTable start = db::refTableOf(kind);
    QVector<CascadeRows> out;
    for (const db::RowsOfTable &rows : db::RowsGoingWith(start.table, start.idColumn, {id})) {
        qint64 n = rows.rowIds.size();
        // The entry's own row is among those of its table and is not counted: 3 rows there give 2,
        // and 1 gives 0, which drops the table from the result.
        if (rows.table.compare(start.table, Qt::CaseInsensitive) == 0) --n;
        if (n > 0) out.append({rows.table, n});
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
            db::DeleteWithLinkedRows(t.table, t.idColumn, {id});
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
    // When no line went, the cached tables stay open and nothing is marked as changed.
    if (gone > 0) afterDeletion();
    return gone;
}

} // namespace wines
