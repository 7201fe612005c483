#pragma once
// Record access of the countries (Pays), regions (Terroir) and appellations (App).

#include "data/db/reference_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState PaysState;
extern TableState TerroirState;
extern TableState AppState;

void PaysOpen();
void PaysClose();
void PaysFirst(PaysRow &rec);
void PaysNext(PaysRow &rec);
void PaysFindId(PaysRow &rec);
void PaysFindLib(PaysRow &rec);
void PaysAdd(PaysRow &rec);
void PaysUpdate(PaysRow &rec);
void PaysDelete();
void PaysRead(PaysRow &rec);

void TerroirOpen();
void TerroirClose();
void TerroirFirst(TerroirRow &rec);
void TerroirNext(TerroirRow &rec);
void TerroirFindId(TerroirRow &rec);
// By label within the record's country.
void TerroirFindLibPay(TerroirRow &rec);
void TerroirFindLib(TerroirRow &rec);
void TerroirAdd(TerroirRow &rec);
void TerroirUpdate(TerroirRow &rec);
void TerroirDelete();
void TerroirRead(TerroirRow &rec);

void AppOpen();
void AppClose();
void AppFirst(AppRow &rec);
void AppNext(AppRow &rec);
void AppFindId(AppRow &rec);
// By label within the record's region.
void AppFindLibTer(AppRow &rec);
void AppFindLib(AppRow &rec);
// Add and Update store a country 0 as country 1, in the record too.
void AppAdd(AppRow &rec);
void AppUpdate(AppRow &rec);
void AppDelete();
void AppRead(AppRow &rec);

} // namespace db
