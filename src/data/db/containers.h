#pragma once
// Record access of the containers (table Cont), labelled once per interface language,
// and the opening of the packagings (table Cond). The container label of the interface
// language travels in CntLibLang and CntLabLang (language_labels.h).

#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState ContState;
extern TableState CondState;

// Opens the containers; an older table gets the language columns it lacks.
void ContOpen();
void ContClose();
void ContFirst(ContRow &rec);
void ContNext(ContRow &rec);
void ContFindId(ContRow &rec);
// By CntLibLang in the interface language, else by the base label.
void ContFindLib(ContRow &rec);
// Adds a container labelled CntLibLang and CntLabLang, of the record's volume.
void ContAdd(ContRow &rec);
// Writes the record's pair of the interface language and its volume.
void ContUpdate(ContRow &rec);
void ContDelete();
// Fills the record and the label texts (the base label where the interface language has
// none).
void ContRead(ContRow &rec);

void CondOpen();
void CondClose();

} // namespace db
