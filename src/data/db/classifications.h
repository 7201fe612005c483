#pragma once
// Record access of the classifications (table Classement). Opening a data file without the
// table creates it with its one row "Divers".

#include "data/db/reference_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState ClassementState;

void ClassementOpen();
void ClassementClose();
void ClassementFirst(ClassementRow &rec);
void ClassementNext(ClassementRow &rec);
void ClassementFindId(ClassementRow &rec);
void ClassementFindLib(ClassementRow &rec);
void ClassementAdd(ClassementRow &rec);
void ClassementUpdate(ClassementRow &rec);
void ClassementDelete();
void ClassementRead(ClassementRow &rec);

} // namespace db
