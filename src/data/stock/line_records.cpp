/*
 * Loads the program-wide reference records that go with a stock line, one look-up by id after
 * another.
 */
#include "data/stock/line_records.h"

#include "data/db/colours.h"
#include "data/db/containers.h"
#include "data/db/geography.h"
#include "data/db/reference_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"

namespace stock {

void FindLineRecords(const db::SoldeRow &line)
{
    db::Cru.Cru_Id = line.Cru_Id;
    db::CruFindId(db::Cru);
    db::Mill.Mil_Id = line.Mil_Id;
    db::MillFindId(db::Mill);
    db::Cont.Cnt_Id = line.Cnt_Id;
    db::ContFindId(db::Cont);
    db::App.App_Id = line.App_Id;
    db::AppFindId(db::App);
    db::Categ.Cat_Id = line.Cat_Id;
    db::CategFindId(db::Categ);
    // The title and article ids come from the wine record just found, so the wine look-up has to
    // run before these two.
    db::Titre.Tit_Id = db::Cru.Tit_Id;
    db::TitreFindId(db::Titre);
    db::Art.Art_Id = db::Cru.Art_Id;
    db::ArtFindId(db::Art);
}

} // namespace stock
