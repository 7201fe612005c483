#pragma once
// The rack view: every occupied cell of every rack with the labels of the bottle it holds
// (colour and container in the interface language), read into rack-cell records, for the
// windows that draw racks; and the cells one stock line occupies in its owner's racks.

#include "data/db/stock_records.h"
#include "data/db/table_state.h"

#include <QString>

namespace db {

extern TableState RngViewState;
extern TableState RngOfSolState;
// The description of the bottle in the cell read last.
extern QString CellWineText;

void RngViewOpen();
void RngViewClose();
void RngViewRead(RDtRow &rec);
// Narrows the view to the cells of the rack's Rng_Id (RngViewState.RowCount: how many)
// and reads the first into the program-wide rack cell.
void RngViewFindRng(const RngRow &rack);
void RngViewFirst(RDtRow &rec);
void RngViewNext(RDtRow &rec);

// The cells of the program-wide stock line in racks of its owner (RngOfSolState.RowCount).
void RngOfSolOpen();
void RngOfSolClose();

} // namespace db
