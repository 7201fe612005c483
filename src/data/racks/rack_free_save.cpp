/*
 * Frees picked rack cells in one all-or-nothing transaction. The rack's stamp is written first,
 * then each address is looked up and its row deleted, and last the stock line may lose its place.
 * The first cell that fails its check ends the function before the commit, and its address is the
 * result.
 */
#include "data/racks/rack_free_save.h"

#include "data/db/rack_cells.h"
#include "data/db/stamp.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/transaction.h"
#include "data/db/typed_query.h"
#include "data/racks/rack_store_save.h"

namespace racks {

QString SaveFreedCells(const FreeCellsDraft &draft)
{
    {
        db::Transaction t;
        QList<QPair<QString, QVariant>> rack{{QStringLiteral("RngMaj"), db::currentStamp()}};
        if (!draft.layout.isEmpty()) rack.append({QStringLiteral("Tab"), draft.layout});
        db::updateRowById(QStringLiteral("Rng"), QStringLiteral("Rng_Id"), draft.rack, rack);
        db::ReconnectDue = false;
        for (const QString &cell : draft.cells) {
            QString lig, col;
            SplitCellAddress(cell, &lig, &col);
            // The cell is read again at save time because the plan on screen may be out of date.
            // An id of 0 means that no row was found for the address.
            const db::RDtRow stored = db::RDtCellInFile(draft.rack, lig, col);
            if (stored.RDt_Id == 0 || stored.Sol_Id != draft.line) return cell;
            db::RDtDeleteById(stored.RDt_Id);
        }
        if (draft.lastCells) {
            // The place alone is written: the line's other columns keep what the data file
            // holds, whatever another copy of the program saved there since it was read.
            db::SoldeRow line = db::SoldeInFile(draft.line);
            if (line.Sol_Id != 0 && line.QtéCnt == 0) {
                line.Empl = QString();
                db::SoldeUpdateColumnsById(line, {QStringLiteral("Empl")});
                // The program-wide stock record is read again when it is this same line, so that
                // it does not keep the old storage place.
                if (db::Solde.Sol_Id == line.Sol_Id) db::Solde = db::SoldeInFile(line.Sol_Id);
            }
        }
        t.commit();
    }
    // Runs after the inner block has closed, when the transaction object is gone; a refused save
    // returns earlier and never gets here.
    db::ReconnectAfterCellsDeleted();
    return {};
}

} // namespace racks
