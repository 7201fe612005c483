#pragma once
// The deletion of reference entries that nothing uses any more, and the purge of empty
// stock lines, without the window. An entry goes with every row that names it, and the rows
// that name those, whether the data file ties them by a relation or not (linked_rows.h):
// what would go besides the entry is counted first, so that the window can name it before
// anything goes; each deletion runs in one transaction.

#include "data/db/reference_usage.h"

#include <QString>
#include <QVector>

namespace wines {

// Rows of one table that a deletion would also remove.
struct CascadeRows
{
    QString table;
    qint64 rows = 0;
};

// What deleting the entry would remove besides it, table by table in the order they are
// reached; empty when nothing else goes.
QVector<CascadeRows> CascadeOfEntry(db::RefKind kind, qint32 id);

enum class DeleteOutcome {
    Deleted,
    NotFound, // no entry has that id: nothing was deleted
    InUse,    // the usage rule of its kind finds rows using it: nothing was deleted
};

// Deletes the entry, with the rows that go along with it, in one transaction, when it is
// still there and its kind's usage rule finds it free. Every table reads its rows afresh
// afterwards.
DeleteOutcome DeleteReferenceEntry(db::RefKind kind, qint32 id);

// The empty stock lines: no bottle, and no entry, exit or rack cell that names them.
qint64 CountEmptyStockLines();
// Deletes them in one transaction; how many went.
qint64 PurgeEmptyStockLines();

} // namespace wines
