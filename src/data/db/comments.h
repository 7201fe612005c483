#pragma once
// Record access of the wine comments (table Cmnt): one comment per wine identity.

#include "data/db/stock_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState CmntState;
// The comment text of the wine last read.
extern QString WineComment;

void CmntOpen();
void CmntClose();
void CmntRead(CmntRow &rec);
void CmntFirst(CmntRow &rec);
void CmntNext(CmntRow &rec);
void CmntFindId(CmntRow &rec);
void CmntFindKey(CmntRow &rec);
void CmntAdd(CmntRow &rec, const QString &text);
void CmntUpdate(CmntRow &rec, const QString &text);
void CmntDelete(CmntRow &rec);

} // namespace db
