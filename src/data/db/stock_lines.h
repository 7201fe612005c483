#pragma once
// Record access of the stock lines (table Solde): what one owner holds of one wine in one
// container. The rows held are those of the current owner (CurCli when they open); the
// finders end without a filter, so Next after a finder walks from the second stock line.

#include "data/db/pick_list.h"
#include "data/db/stock_records.h"
#include "data/db/table_state.h"

#include <QStringList>

namespace db {

extern TableState SoldeState;
// The stock lines the last of SoldeFindOrFillCateg, SoldeFillMillCnt and SoldeFillMill
// matched (for the first, with several matches, the colours it listed).
inline qint32 SoldeMatches = 0;

void SoldeOpen();
void SoldeClose();
void SoldeRead(SoldeRow &rec);
void SoldeFirst(SoldeRow &rec);
void SoldeNext(SoldeRow &rec);
void SoldeFindId(SoldeRow &rec);
// By the record's owner, six wine ids and container (the packaging is not looked at).
void SoldeFindKey(SoldeRow &rec);
void SoldeFindKeyAlt(SoldeRow &rec);
// Adds the stock line; the record receives the new row with its Sol_Id.
void SoldeAdd(SoldeRow &rec);
// Rewrites the row found last.
void SoldeUpdate(SoldeRow &rec);
// Rewrites the stock line of the record's Sol_Id, wherever the rows held stand.
void SoldeUpdateById(const SoldeRow &rec);
// Writes into the stock line of the record's Sol_Id only the columns named, as SoldeUpdate
// stores them, with a new stamp: every other column keeps what the data file holds, whatever
// another copy of the program wrote there since the record was read. A line no longer there
// is an error (RowNotFound).
void SoldeUpdateColumnsById(const SoldeRow &rec, const QStringList &columns);
// The stock line of that id as the data file holds it now, read as the finders read it;
// blank when there is none. The rows held and their position stay where they were.
SoldeRow SoldeInFile(qint32 Sol_Id);
// Deletes the stock line of the record's Sol_Id; with `reconnect` the main connection is
// opened again afterwards, which closes every table.
void SoldeDelete(SoldeRow &rec, bool reconnect);

// Finders whose key comes from elsewhere than the record.
// The owner (Client), country and region (Terroir), colour, appellation, wine, vintage
// and container of the program-wide reference records.
void SoldeFindRefs(SoldeRow &rec);
// The owner, country, region, colour, appellation and wine: any vintage and container.
void SoldeFindRefsAnyMil(SoldeRow &rec);
// The current selection (CurCli ... CurCnt).
void SoldeFindChoice(SoldeRow &rec);
// The owner and the re-keying target (TgtPays ... TgtCont).
void SoldeFindTarget(SoldeRow &rec);
// The record's owner, six wine ids: any container.
void SoldeFindWineCli(SoldeRow &rec);

// Pick-list finders: the record gives the key; the list they return is to be put into the
// window's combo box (an empty list that does not clear leaves the combo as it is).
// Any colour and vintage: with one match the record receives it; with several the
// distinct colour labels are listed.
PickList SoldeFindOrFillCateg(SoldeRow &rec);
// Any vintage of the colour and container: the vintage of each match.
PickList SoldeFillMillCnt(SoldeRow &rec);
// Any vintage and container of the colour: the vintage of each match.
PickList SoldeFillMill(SoldeRow &rec);

// The program-wide stock line receives the colour of the record's wine (stock lines of
// every owner; 0 when the wine has none).
void SoldeCategOfCru(const SoldeRow &rec);
// The program-wide stock line becomes the one whose bottle lies in the cell of the
// program-wide rack cell (Lig, Col) in the program-wide rack (Nom) of the current owner.
void SoldeFindCell();

} // namespace db
