#pragma once
// Record access of the classifications of wines (table ClaVin): a wine identity linked to
// a classification, one row per pair. The finders leave their filter on the row found;
// Next goes on in the whole table from the row last reached.

#include "data/db/stock_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState ClaVinState;
// Set when the opening of a data file gave it an empty ClaVin table: the next ClaVinOpen
// then classifies the owner's wines as a file without the table would have been.
inline bool ClaVinSeedDue = false;

// Opens every row. A data file without the table gets it, and every wine identity of the
// current owner's stock lines is given the first classification (a "Divers" one is made
// when there is none).
void ClaVinOpen();
void ClaVinClose();
void ClaVinRead(ClaVinRow &rec);
void ClaVinFirst(ClaVinRow &rec);
void ClaVinNext(ClaVinRow &rec);
void ClaVinFindId(ClaVinRow &rec);
// By the six wine ids and the classification.
void ClaVinFindKey(ClaVinRow &rec);
// By the six wine ids, whatever the classification (the lowest CVn_Id).
void ClaVinFindWine(ClaVinRow &rec);
void ClaVinAdd(ClaVinRow &rec);
void ClaVinUpdate(ClaVinRow &rec);
// Deletes the row of the record's CVn_Id, then opens the main connection again, which
// closes every table.
void ClaVinDelete(ClaVinRow &rec);

} // namespace db
