#pragma once
// Record access of the food pairings (table CruMet): a dish and its dish type paired with
// a wine identity, for one owner. The finders leave their filter on the pairing found.

#include "data/db/stock_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState CruMetState;
// Set when the opening of a data file gave the pairings their owner column: the next
// CruMetOpen gives every pairing the current owner, as it does when it adds the column.
inline bool CruMetOwnerDue = false;

// Opens every pairing. A data file without the table gets it; pairings without an owner
// column get the column and the owner of the Client record.
void CruMetOpen();
void CruMetClose();
void CruMetRead(CruMetRow &rec);
void CruMetFirst(CruMetRow &rec);
void CruMetNext(CruMetRow &rec);
void CruMetFindId(CruMetRow &rec);
// By the wine identity, dish, dish type and owner.
void CruMetFindKey(CruMetRow &rec);
// Adds the pairing (a vintage 0 becomes 1, in the record too); the record then holds it.
void CruMetAdd(CruMetRow &rec);
// Rewrites the pairing found last.
void CruMetUpdate(CruMetRow &rec);
// Deletes the pairing of the record's CMt_Id, then opens the main connection again, which
// closes every table.
void CruMetDelete(CruMetRow &rec);

} // namespace db
