/*
 * Collects the row counts of the record families. Every count goes through familyCount, which
 * opens the family and then reads the number kept in that family's shared state. The three single
 * readers serve callers that need just one count, and readRowCounts uses them too, so both ways
 * give the same number.
 */
#include "main/row_counts.h"

#include "db/classifications.h"
#include "db/colours.h"
#include "db/connection.h"
#include "db/containers.h"
#include "db/dishes.h"
#include "db/food_pairings.h"
#include "db/geography.h"
#include "db/label_pictures.h"
#include "db/movements.h"
#include "db/owners.h"
#include "db/racks.h"
#include "db/stock_lines.h"
#include "db/suppliers.h"
#include "db/tasting_sheets.h"
#include "db/titles.h"
#include "db/vintages.h"
#include "db/wines.h"

namespace mainwin {

namespace {

// The family's count, its rows opened first (which opens the data file when it is closed).
qint32 familyCount(void (*open)(), const db::TableState &state)
{
    // One of the two paths is enough to go on; with both empty, no family is opened.
    if (db::DataFilePath.isEmpty() && db::DbPath.isEmpty()) return 0;
    // Must come before the read: RowCount starts at 0 and would not yet tell the rows. The state
    // is passed by reference for the same reason, as a copy would keep the count from before
    // opening.
    open();
    return state.RowCount;
}

} // namespace

qint32 readTypMetCount()
{
    return familyCount(db::TypMetOpen, db::TypMetState);
}

qint32 readStockLineCount()
{
    return familyCount(db::SoldeOpen, db::SoldeState);
}

qint32 readRackCount()
{
    return familyCount(db::RngOpen, db::RngState);
}

// Nothing is caught here, so if opening one family throws, the caller gets no counts at all rather
// than a partly filled set.
RowCounts readRowCounts()
{
    RowCounts c;
    c.App = familyCount(db::AppOpen, db::AppState);
    c.Art = familyCount(db::ArtOpen, db::ArtState);
    c.Categ = familyCount(db::CategOpen, db::CategState);
    c.Classement = familyCount(db::ClassementOpen, db::ClassementState);
    c.Client = familyCount(db::ClientOpen, db::ClientState);
    c.Cond = familyCount(db::CondOpen, db::CondState);
    c.Cont = familyCount(db::ContOpen, db::ContState);
    c.Cru = familyCount(db::CruOpen, db::CruState);
    c.CruMet = familyCount(db::CruMetOpen, db::CruMetState);
    c.Deg = familyCount(db::DegOpen, db::DegState);
    c.Etiquet = familyCount(db::EtiquetOpen, db::EtiquetState);
    c.Fournisseur = familyCount(db::FournisseurOpen, db::FournisseurState);
    c.Met = familyCount(db::MetOpen, db::MetState);
    c.Mill = familyCount(db::MillOpen, db::MillState);
    c.Pays = familyCount(db::PaysOpen, db::PaysState);
    c.Rng = readRackCount();
    c.Sortie = familyCount(db::SortieOpen, db::SortieState);
    c.StockLine = readStockLineCount();
    c.Terroir = familyCount(db::TerroirOpen, db::TerroirState);
    c.Titre = familyCount(db::TitreOpen, db::TitreState);
    c.TypFou = familyCount(db::TypFouOpen, db::TypFouState);
    c.TypMet = readTypMetCount();
    return c;
}

} // namespace mainwin
