#pragma once
// Record access of the bottle entries (table Entree) and exits (table Sortie), both read
// into and written from a movement record. The rows held are the current owner's (CurCli
// when they open), in date order; the finders leave their filter, so Next walks their
// matches, and First (or Last) returns to every row.

#include "data/db/stock_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState EntreeState;
extern TableState SortieState;

void EntreeOpen();
void EntreeClose();
// Entries carry neither an exit type nor an amount: TSr_Id and MntOri are left as they are.
void EntreeRead(MvtRow &rec);
void EntreeFirst(MvtRow &rec);
void EntreeNext(MvtRow &rec);
void EntreeFindId(MvtRow &rec);
// The latest entry of the record's owner, wine and container.
void EntreeFindWineCliCnt(MvtRow &rec);
// Adds the entry (MntOri stored as 0); the record then holds the latest entry of the same
// owner, wine and container, which is the new one unless another bears a later date.
void EntreeAdd(MvtRow &rec);
// Rewrites the entry found last.
void EntreeUpdate(MvtRow &rec);
// Rewrites the entry of the record's Mvt_Id, wherever the rows held stand.
void EntreeUpdateById(const MvtRow &rec);
// Deletes the entry found last; with `reconnect` the main connection is opened again
// afterwards, which closes every table.
void EntreeDelete(bool reconnect);

// Opening gives every exit without an exit type the type 1.
void SortieOpen();
void SortieClose();
// Exits carry no supplier: Fou_Id is left as it is on a row, 0 when none was found.
void SortieRead(MvtRow &rec);
void SortieFirst(MvtRow &rec);
void SortieNext(MvtRow &rec);
// The owner's latest exit.
void SortieLast(MvtRow &rec);
void SortieFindId(MvtRow &rec);
// The latest exit of the record's owner, wine and container.
void SortieFindKey(MvtRow &rec);
// Adds the exit (packaging stored as 0); the record then holds the added exit with its id,
// and the rows held are the exits of its owner, wine and container.
void SortieAdd(MvtRow &rec);
// Rewrites the exit found last (its packaging from the record).
void SortieUpdate(MvtRow &rec);
// Rewrites the exit of the record's Mvt_Id (its packaging from the record), wherever the
// rows held stand.
void SortieUpdateById(const MvtRow &rec);
void SortieDelete(bool reconnect);

} // namespace db
