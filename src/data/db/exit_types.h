#pragma once
// Record access of the exit types (table TypSor), labelled once per interface language
// (8 characters, no short labels). The label of the interface language travels in
// TypSorLabel (language_labels.h). No exit type is ever deleted.

#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState TypSorState;

void TypSorOpen();
void TypSorClose();
void TypSorFirst(TypSorRow &rec);
void TypSorNext(TypSorRow &rec);
void TypSorFindId(TypSorRow &rec);
// By TypSorLabel in the interface language, else by the base label.
void TypSorFindLib(TypSorRow &rec);
// Adds the record's base label and its label in the interface language.
void TypSorAdd(TypSorRow &rec);
// Writes the record's label in the interface language and its base label.
void TypSorUpdate(TypSorRow &rec);
// The exit-type read: fills the record and TypSorLabel; the standard exit types 1 to 5
// without a label in the interface language get it from the language file, written back;
// any other such exit type is reported.
void zzTSrRead(TypSorRow &rec);

// The label of standard exit type 1 to 5 in the interface language, from the language file.
QString standardExitTypeLabel(qint32 id);

} // namespace db
