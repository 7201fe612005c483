#pragma once
// Record access of the suppliers (Fournisseur) and supplier types (TypFou). Opening a
// data file without supplier types creates the table with its one row "Divers".

#include "data/db/reference_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState FournisseurState;
extern TableState TypFouState;
// Set when the opening of a data file gave it the supplier types' table: the next TypFouOpen
// then gives it its row "Divers" as a file without the table would have been.
inline bool TypFouSeedDue = false;

void FournisseurOpen();
void FournisseurClose();
void FournisseurFirst(FournisseurRow &rec);
void FournisseurNext(FournisseurRow &rec);
void FournisseurFindId(FournisseurRow &rec);
void FournisseurFindNom(FournisseurRow &rec);
void FournisseurAdd(FournisseurRow &rec);
// Opens the table when it is closed, then rewrites the row at the kept bookmark.
void FournisseurUpdate(FournisseurRow &rec);
void FournisseurDelete();
void FournisseurRead(FournisseurRow &rec);

void TypFouOpen();
void TypFouClose();
void TypFouFirst(TypFouRow &rec);
void TypFouNext(TypFouRow &rec);
void TypFouFindId(TypFouRow &rec);
void TypFouFindLib(TypFouRow &rec);
void TypFouAdd(TypFouRow &rec);
void TypFouUpdate(TypFouRow &rec);
void TypFouDelete();
void TypFouRead(TypFouRow &rec);

} // namespace db
