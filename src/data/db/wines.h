#pragma once
// Record access of the wines (table Cru), with the start-up check that gives older data
// files the sparkling mark.

#include "data/db/reference_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState CruState;

void CruOpen();
void CruClose();
void CruFirst(CruRow &rec);
void CruNext(CruRow &rec);
void CruFindId(CruRow &rec);
// By name alone.
void CruFindLib(CruRow &rec);
// By name within the record's appellation.
void CruFindLibApp(CruRow &rec);
// By name within the record's country, region and appellation.
void CruFindLibPayTerApp(CruRow &rec);
void CruAdd(CruRow &rec);
void CruUpdate(CruRow &rec);
// Deletes the wine at the kept bookmark and the grape mix of the program-wide Cru record,
// in one transaction; an error (everything rolled back) throws a PlacedError for the error
// window.
void CruDelete();
void CruRead(CruRow &rec);
// Gives a data file made before the sparkling mark its column Eff_Chk.
void CruAddEffChk();

} // namespace db
