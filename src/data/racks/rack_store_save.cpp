/*
 * Compares the cells picked with the line's bottles still without a cell, checks the ones that fit
 * against the data file, then writes them, all inside one transaction. No write comes before the
 * last check, so a cell found taken ends the save without a commit.
 */
#include "data/racks/rack_store_save.h"

#include "data/db/rack_cells.h"
#include "data/db/stamp.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/transaction.h"
#include "data/db/typed_query.h"

#include <algorithm>

namespace racks {

void SplitCellAddress(const QString &address, QString *lig, QString *col)
{
    // Only the first comma splits the address; without one the whole text becomes the row label
    // and the column is empty.
    const QString a = address.trimmed();
    const qsizetype comma = a.indexOf(u',');
    *lig = (comma < 0 ? a : a.left(comma)).trimmed();
    *col = comma < 0 ? QString() : a.mid(comma + 1).trimmed();
}

StoredCells SaveStoredCells(const StoreCellsDraft &draft)
{
    db::Transaction t;
    StoredCells out;
    const qint32 withoutCell = db::SoldeInFile(draft.line).QtéCnt - db::RDtCellsOfLineInFile(draft.line);
    // With 12 bottles and 5 cells already theirs, 7 remain: of 9 cells picked, 7 are stored, 2 are
    // excess and left is 0. More cells than bottles would make the difference negative, and the
    // clamp then stores none.
    const qsizetype room = std::clamp<qsizetype>(withoutCell, 0, draft.cells.size());
    out.stored = draft.cells.mid(0, room);
    out.excess = draft.cells.mid(room);
    out.left = withoutCell - qint32(room);
    for (const QString &cell : std::as_const(out.stored)) {
        QString lig, col;
        SplitCellAddress(cell, &lig, &col);
        if (db::RDtCellInFile(draft.rack, lig, col).RDt_Id != 0) {
            // A fresh result keeps the stored and excess lists filled above from reaching the
            // caller as if they had been written.
            StoredCells taken;
            taken.taken = cell;
            return taken;
        }
    }
    if (!draft.layout.isEmpty())
        db::updateRowById(
            QStringLiteral("Rng"), QStringLiteral("Rng_Id"), draft.rack,
            {{QStringLiteral("Tab"), draft.layout}, {QStringLiteral("RngMaj"), db::currentStamp()}});
    for (const QString &cell : std::as_const(out.stored)) {
        db::RDtRow row;
        QString lig, col;
        SplitCellAddress(cell, &lig, &col);
        row.Lig = lig;
        row.Col = col;
        row.Sol_Id = draft.line;
        row.Rng_Id = draft.rack;
        db::RDtAdd(row);
    }
    t.commit();
    return out;
}

} // namespace racks
