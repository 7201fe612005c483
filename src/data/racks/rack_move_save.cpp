/*
 * Moves or frees stored bottles by deleting and adding rack cell rows, each call inside one
 * transaction. Rows are looked up in the data file by rack, row label and column, and an RDt_Id of
 * 0 means that none was found. A return before the commit abandons the whole call.
 */
#include "data/racks/rack_move_save.h"

#include "data/db/rack_cells.h"
#include "data/db/stamp.h"
#include "data/db/transaction.h"
#include "data/db/typed_query.h"
#include "data/racks/rack_store_save.h"

namespace racks {

CellMoveResult SaveCellMove(const CellMoveDraft &draft)
{
    CellMoveResult result;
    db::Transaction t;
    const db::RDtRow source = db::RDtCellInFile(draft.fromRack, draft.fromLig, draft.fromCol);
    if (source.RDt_Id == 0) return result;
    // A bottle dropped back on its own cell is written again there.
    const bool samePlace =
        draft.fromRack == draft.toRack && draft.fromLig == draft.toLig && draft.fromCol == draft.toCol;
    // The bottle's own cell is exempt, since its row is still there and would count as a taken
    // target.
    if (!samePlace && db::RDtCellInFile(draft.toRack, draft.toLig, draft.toCol).RDt_Id != 0) {
        result.outcome = CellMoveOutcome::TargetTaken;
        return result;
    }
    db::RDtDeleteById(source.RDt_Id);
    db::RDtRow target;
    target.Lig = draft.toLig;
    target.Col = draft.toCol;
    target.Sol_Id = source.Sol_Id;
    target.Rng_Id = draft.toRack;
    db::RDtAdd(target);
    if (!draft.place.isEmpty())
        db::updateRowById(
            QStringLiteral("Solde"), QStringLiteral("Sol_Id"), source.Sol_Id,
            {{QStringLiteral("Empl"), draft.place}, {QStringLiteral("SolMaj"), db::currentStamp()}});
    t.commit();
    result.outcome = CellMoveOutcome::Moved;
    result.line = source.Sol_Id;
    return result;
}

QString SaveFreedCells(qint32 rack, const QStringList &cells)
{
    db::Transaction t;
    for (const QString &cell : cells) {
        QString lig, col;
        SplitCellAddress(cell, &lig, &col);
        const db::RDtRow row = db::RDtCellInFile(rack, lig, col);
        // Cells earlier in the list are already deleted at this point, so it is the return without
        // commit that leaves them stored.
        if (row.RDt_Id == 0) return cell;
        db::RDtDeleteById(row.RDt_Id);
    }
    t.commit();
    return {};
}

} // namespace racks
