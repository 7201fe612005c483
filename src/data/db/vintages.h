#pragma once
// Record access of the vintages (table Mill). The vintage label is stored as typed:
// apostrophes are not replaced.

#include "data/db/reference_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState MillState;

void MillOpen();
void MillClose();
void MillFirst(MillRow &rec);
void MillNext(MillRow &rec);
void MillFindId(MillRow &rec);
// By the whole 4-character label, as the record holds it.
void MillFindLib(MillRow &rec);
void MillAdd(MillRow &rec);
void MillUpdate(MillRow &rec);
void MillDelete();
void MillRead(MillRow &rec);

} // namespace db
