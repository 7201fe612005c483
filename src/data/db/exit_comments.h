#pragma once
// Record access of the exit comments (table CmtSor): the comment typed for one exit. The
// finder leaves its filter; the comments are neither walked nor deleted here.

#include "data/db/stock_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState CmtSorState;

void CmtSorOpen();
void CmtSorClose();
void CmtSorRead(CmtSorRow &rec);
// The comment of the record's exit (Sor_Id).
void CmtSorFindKey(CmtSorRow &rec);
// Adds the comment of the record's exit (apostrophes stored as "#", a blank comment as
// blanks); the record then holds the stored row, apostrophes given back.
void CmtSorAdd(CmtSorRow &rec);
// Rewrites the comment found last; the record keeps the "#" of its apostrophes.
void CmtSorUpdate(CmtSorRow &rec);

} // namespace db
