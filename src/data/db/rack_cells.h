#pragma once
// Record access of the rack cells (table RDt): one row per occupied cell, naming the rack
// and the stock line whose bottle lies there. The rows held are every cell of every rack.

#include "data/db/stock_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState RDtState;
// Set by RDtDelete: the caller reconnects once its transaction is over.
inline bool ReconnectDue = false;
// Set when opening gave the cells table its compartment column: the tables are to be
// opened once more by the opening of the data file.
inline bool ReopenTables = false;
inline bool &RDtUpgraded = ReopenTables;

void RDtOpen();
void RDtClose();
void RDtRead(RDtRow &rec);
void RDtFirst(RDtRow &rec);
void RDtNext(RDtRow &rec);
// The row of the record's cell (Lig, Col) in its rack (Rng_Id); the filter stays on it.
void RDtFindCell(RDtRow &rec);
// Adds the cell of the record (Lig, Col, Sol_Id, Rng_Id); the record then holds the stored
// row. A refused row is an error, so that a save in progress is rolled back.
void RDtAdd(RDtRow &rec);
// Rewrites the cell found last.
void RDtUpdate(RDtRow &rec);
// Rewrites the cell of the record's RDt_Id, wherever the rows held stand.
void RDtUpdateById(const RDtRow &rec);
// The cell stored at this place (Lig, Col, trimmed) of the rack, read from the data file
// itself rather than from the rows held, so that a cell another copy of the program stored
// or deleted meanwhile counts as it now stands: its RDt_Id and Sol_Id, RDt_Id 0 when the
// place is free. Inside a transaction the answer holds until its end.
RDtRow RDtCellInFile(qint32 Rng_Id, const QString &lig, const QString &col);
// The cells that hold bottles of the stock line, in every rack, counted in the data file
// itself as RDtCellInFile reads it.
qint32 RDtCellsOfLineInFile(qint32 Sol_Id);
// Deletes the cell found last (ReconnectDue is set; the rack view, when open, is read
// again).
void RDtDelete();
// Deletes the cell of this id, as RDtDelete does.
void RDtDeleteById(qint32 RDt_Id);
// Once the transaction of a deletion is over, when ReconnectDue is set: every table closed and
// its rows dropped, as a new main connection has them, and the data file attached at once
// (the pick lists read it straight away). The connection is opened again only when its files
// are no longer the settings and the data file in their places.
void ReconnectAfterCellsDeleted();
// Moves every cell of stock line `oldSol` to `newSol`, then deletes the old stock line
// (the program-wide Solde gives its owner, wine and container) when no entry refers to it.
void RDtMoveSol(qint32 oldSol, qint32 newSol);
// Gives an older cells table its compartment column and opens it again.
void RDtAddCasHar();

} // namespace db
