#pragma once
// Record access of the currencies (table Devise). No text of this table has its
// apostrophes replaced, and no currency is ever deleted.

#include "data/db/reference_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState DeviseState;

void DeviseOpen();
void DeviseClose();
void DeviseFirst(DeviseRow &rec);
void DeviseNext(DeviseRow &rec);
void DeviseFindId(DeviseRow &rec);
// By the whole 3-character code.
void DeviseFindCod(DeviseRow &rec);
void DeviseAdd(DeviseRow &rec);
void DeviseUpdate(DeviseRow &rec);
void DeviseRead(DeviseRow &rec);

} // namespace db
