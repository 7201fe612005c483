#pragma once
// Record access of the label pictures (table Etiquet): one picture per wine identity. The
// picture never enters the record: a row written here holds the path of the picture file,
// given in PicPath; a read exports the stored value into the work file "pic.tmp" and
// names that file in PicPath.

#include "data/db/stock_records.h"
#include "data/db/table_state.h"

#include <QString>

namespace db {

extern TableState EtiquetState;
// The rows of the label browser, opened with a query of its own; closed with the table.
extern TableState EtiquetViewState;
// Before Add or Update: the picture file to store. After a read: the work file holding
// the row's value, or empty when the row has none.
extern QString PicPath;
// The label picture in hand: its Eti_Id, or 0 when the label window is to look it up by
// the wine's identity.
inline qint32 CurEti = 0;

void EtiquetOpen();
// Closes the rows and the label browser's rows.
void EtiquetClose();
void EtiquetRead(EtiquetRow &rec);
// The first row of the rows shown (a finder's matches, or all); nothing is read when
// there is none.
void EtiquetFirst(EtiquetRow &rec);
void EtiquetNext(EtiquetRow &rec);
void EtiquetFindId(EtiquetRow &rec);
// By the six wine ids.
void EtiquetFindKey(EtiquetRow &rec);
// The label of the record's colour, appellation, wine and vintage, provided the vintage
// label of the program-wide Mill record is not lower than the vintage's.
void EtiquetFindVintage(EtiquetRow &rec);
// Adds the label of the record's wine with the picture path PicPath.
void EtiquetAdd(EtiquetRow &rec);
// Rewrites the row found last; its picture is replaced only when PicPath names another
// file than the work file of the last read.
void EtiquetUpdate(EtiquetRow &rec);
// Deletes the row of the record's Eti_Id, then opens the main connection again, which
// closes every table.
void EtiquetDelete(EtiquetRow &rec);

} // namespace db
