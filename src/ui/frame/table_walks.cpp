/*
 * Fills the three walks with functions on the record layer's global records, so that
 * PreloadTSrCntCat can step through each table while its Status is 0; until then it skips them.
 */
#include "ui/frame/table_walks.h"

#include "data/db/colours.h"
#include "data/db/containers.h"
#include "data/db/exit_types.h"
#include "ui/frame/window_helpers.h"

namespace frame {

void registerTableWalks()
{
    TypSorWalk = {[] { db::TypSorFirst(db::TypSor); }, [] { db::TypSorNext(db::TypSor); },
                  [] { return db::TypSorState.Status; }};
    ContWalk = {[] { db::ContFirst(db::Cont); }, [] { db::ContNext(db::Cont); },
                [] { return db::ContState.Status; }};
    CategWalk = {[] { db::CategFirst(db::Categ); }, [] { db::CategNext(db::Categ); },
                 [] { return db::CategState.Status; }};
}

} // namespace frame
