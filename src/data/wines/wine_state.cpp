/*
 * Loads a wine and its five related records into the program-wide records. The wine must be read
 * first, because its ids drive the five finds that follow.
 */
#include "data/wines/wine_state.h"

#include "data/db/geography.h"
#include "data/db/reference_records.h"
#include "data/db/titles.h"
#include "data/db/wines.h"

namespace wines {

void ReadWineRecords(qint32 cruId)
{
    db::Cru.Cru_Id = cruId;
    db::CruFindId(db::Cru);
    db::Art.Art_Id = db::Cru.Art_Id;
    db::ArtFindId(db::Art);
    db::Titre.Tit_Id = db::Cru.Tit_Id;
    db::TitreFindId(db::Titre);
    db::Pays.Pay_Id = db::Cru.Pay_Id;
    db::PaysFindId(db::Pays);
    db::Terroir.Ter_Id = db::Cru.Ter_Id;
    db::TerroirFindId(db::Terroir);
    db::App.App_Id = db::Cru.App_Id;
    db::AppFindId(db::App);
}

} // namespace wines
