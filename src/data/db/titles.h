#pragma once
// Record access of the titles (Titre) and name articles (Art) that stand before a wine's
// own name.

#include "data/db/reference_records.h"
#include "data/db/table_state.h"

namespace db {

extern TableState TitreState;
extern TableState ArtState;

void TitreOpen();
void TitreClose();
void TitreFirst(TitreRow &rec);
void TitreNext(TitreRow &rec);
void TitreFindId(TitreRow &rec);
void TitreFindLib(TitreRow &rec);
void TitreAdd(TitreRow &rec);
void TitreUpdate(TitreRow &rec);
void TitreDelete();
void TitreRead(TitreRow &rec);

void ArtOpen();
void ArtClose();
void ArtFirst(ArtRow &rec);
void ArtNext(ArtRow &rec);
void ArtFindId(ArtRow &rec);
void ArtFindLib(ArtRow &rec);
void ArtAdd(ArtRow &rec);
void ArtUpdate(ArtRow &rec);
void ArtDelete();
void ArtRead(ArtRow &rec);

} // namespace db
