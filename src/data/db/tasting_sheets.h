#pragma once
// Record access of the tasting sheets (table Deg): one sheet per owner and wine, with the
// seventy marks of the tasting grid. The finders leave their filter.

#include "data/db/stock_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState DegState;

void DegOpen();
void DegClose();
void DegRead(DegRow &rec);
void DegFirst(DegRow &rec);
void DegNext(DegRow &rec);
void DegFindId(DegRow &rec);
// The sheet of the current selection (CurCli ... CurMil).
void DegFindChoice(DegRow &rec);
// The sheet of the record's owner and wine.
void DegFindKey(DegRow &rec);
// The sheet of the program-wide stock line's owner and wine.
void DegFindSolde(DegRow &rec);
// Adds the sheet, then looks for the record's Deg_Id: for a new sheet's record (id 0) the
// record ends blank; DegFindKey or DegFindSolde finds the new sheet.
void DegAdd(DegRow &rec);
// Rewrites the sheet found last, its owner and wine included; the record is left as it is.
void DegUpdate(DegRow &rec);
// Deletes the sheet of the record's Deg_Id, then opens the main connection again, which
// closes every table.
void DegDelete(DegRow &rec);
// Writes by id for the tasting windows: they leave the shared rows' cursor and the main
// connection as they are, and have the shared rows read afresh at their next use; each
// sets DataDirty to "1" and refuses to write for a user who may not.
// Adds the record's sheet and returns its id (the record's Deg_Id is not used).
qint32 DegAddById(const DegRow &rec);
// Rewrites the sheet of the record's Deg_Id, its owner and wine included.
void DegUpdateById(const DegRow &rec);
// Deletes the sheet of that id; false when there was none.
bool DegDeleteById(qint32 id);
// Gives an older sheets table the marks added since (Check65 to Check70).
void DegUpgrade();

} // namespace db
