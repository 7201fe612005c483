#pragma once
// Record access of the racks (table Rng) of the current owner (the Client record when they
// open). A rack's layout never enters the record: the members given `layout` true export
// it into the layout work file (RngTmpPath), and Add and Update store that file back.

#include "data/db/stock_records.h"
#include "data/db/table_state.h"

#include <QString>

namespace db {

extern TableState RngState;
// The layout work file; set when racks open (and by the rack windows before they call).
extern QString RngTmpPath;

void RngOpen();
void RngClose();
// With `layout` the rack's layout is written to RngTmpPath, or the file is removed when
// there is no rack. A rack without a layout reads as not found (RngTmpPath emptied).
void RngRead(RngRow &rec, bool layout);
void RngFirst(RngRow &rec, bool layout);
void RngNext(RngRow &rec, bool layout);
void RngFindId(RngRow &rec, bool layout);
// By name, trailing blanks not counting.
void RngFindNom(RngRow &rec, bool layout);
// Adds the rack of the record's name and owner with the layout file as its layout; the
// record then holds the stored row and the layout file the stored layout.
void RngAdd(RngRow &rec);
// Rewrites the name and layout of the rack found last; it keeps its owner.
void RngUpdate(RngRow &rec);
// Deletes the rack found last, its cells with it, then opens the main connection again,
// which closes every table.
void RngDelete();

} // namespace db
