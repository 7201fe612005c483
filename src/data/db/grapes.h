#pragma once
// Record access of the grape varieties (Cepage) and of the grape mix of each wine
// (CruCep: the share of each variety in a wine of one colour).

#include "data/db/reference_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState CepageState;
extern TableState CruCepState;

void CepageOpen();
void CepageClose();
void CepageFirst(CepageRow &rec);
void CepageNext(CepageRow &rec);
void CepageFindId(CepageRow &rec);
void CepageFindLib(CepageRow &rec);
void CepageAdd(CepageRow &rec);
void CepageUpdate(CepageRow &rec);
void CepageDelete();
void CepageRead(CepageRow &rec);

// Opens the grape mix; an older table gets its colour column, and the rows without a
// colour take the colour of their wine's stock.
void CruCepOpen();
void CruCepClose();
void CruCepFirst(CruCepRow &rec);
// Goes on from the row last reached, through the whole table, whatever a finder filtered.
void CruCepNext(CruCepRow &rec);
void CruCepFindId(CruCepRow &rec);
// By wine, variety and colour; lands on the first such row by its id.
void CruCepFindKey(CruCepRow &rec);
void CruCepAdd(CruCepRow &rec);
void CruCepUpdate(CruCepRow &rec);
void CruCepDelete();
// The same delete without reopening the main connection, so that it can take part in a
// transaction.
void CruCepDeleteInTransaction();
void CruCepRead(CruCepRow &rec);

} // namespace db
