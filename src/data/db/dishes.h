#pragma once
// Record access of the dish types (TypMet) and dishes (Met) of the food and wine
// pairing. Opening a data file without either table creates it, empty. The recipe of a
// dish is read and written by the recipe windows on the current row, not by this layer.

#include "data/db/reference_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState TypMetState;
extern TableState MetState;

void TypMetOpen();
void TypMetClose();
void TypMetFirst(TypMetRow &rec);
void TypMetNext(TypMetRow &rec);
void TypMetFindId(TypMetRow &rec);
void TypMetFindLib(TypMetRow &rec);
void TypMetAdd(TypMetRow &rec);
void TypMetUpdate(TypMetRow &rec);
void TypMetDelete();
void TypMetRead(TypMetRow &rec);

void MetOpen();
void MetClose();
void MetFirst(MetRow &rec);
void MetNext(MetRow &rec);
void MetFindId(MetRow &rec);
// By name, in any dish type.
void MetFindLib(MetRow &rec);
void MetAdd(MetRow &rec);
void MetUpdate(MetRow &rec);
void MetDelete();
void MetRead(MetRow &rec);

} // namespace db
