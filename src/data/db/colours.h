#pragma once
// Record access of the colours (table Categ), labelled once per interface language. The
// label of the interface language travels in CatLibLang and CatLabLang (language_labels.h).

#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState CategState;

// Opens the colours; an older table gets the language columns it lacks.
void CategOpen();
void CategClose();
void CategFirst(CategRow &rec);
void CategNext(CategRow &rec);
void CategFindId(CategRow &rec);
// By CatLibLang in the interface language, else by the base label.
void CategFindLib(CategRow &rec);
// Adds a colour labelled CatLibLang and CatLabLang; the record receives it.
void CategAdd(CategRow &rec);
// Writes the record's pair of the interface language and its base pair.
void CategUpdate(CategRow &rec);
void CategDelete();
// The colour read: fills the record and the label texts; colours 1 to 3 without a label in
// the interface language get their default label, written back; any other such colour is
// reported.
void zzCouRead(CategRow &rec);

} // namespace db
