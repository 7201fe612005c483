#pragma once
// The pick-list fillers of the windows, each a named entry over the filler engine
// (list_filler.h). A filler reads the tables afresh at each call and returns the items
// with its clearing rule; ui/controls/pick_list_widgets.h puts them into the window's
// combo boxes and lists. Parent values come from the program-wide records: the current
// owner (Client), country (Pays), region (Terroir), appellation (App), wine (Cru), colour
// (Categ), dish type (TypMet), stock line (Solde) and rack (Rng).

#include "data/db/pick_list.h"

namespace db {

// Reference tables, one label per row.
PickList FillAppOfTer();        // appellations of the region
PickList FillArt();             // name articles
PickList FillCepage();          // grape varieties (clears)
PickList FillClassement();      // classifications
PickList FillCruOfAppTer();     // wines of the appellation and region
PickList FillFournisseur();     // suppliers
PickList FillMetOfTMt();        // dishes of the dish type
PickList FillMill();            // vintages, highest first, as stored
PickList FillPays();            // countries (clears)
PickList FillTerroir();         // regions (clears)
PickList FillTerroirOfPay();    // regions of the country
PickList FillTerroirOfPayAlt(); // the same, with the country as error context
PickList FillTitre();           // titles
PickList FillTypFou();          // supplier types
PickList FillTypMet();          // dish types
PickList FillTypSor();          // exit types in the interface language, by id

// Reference tables, a label list and an id list in step.
PickList FillAppId();
PickList FillArtId();
PickList FillCepageId();
PickList FillClassementId();
PickList FillCruId();
PickList FillFournisseurId();
PickList FillMetId();
PickList FillMetWithRec(); // the dishes that have a recipe; clears only when there are dishes
PickList FillMillId();
PickList FillPaysId();
PickList FillTerroirId();
PickList FillTitreId();
PickList FillTypFouId();
PickList FillTypMetId();
PickList FillTypSorId(); // exit types in the interface language, by id
// Colours and containers in the interface language, by id.
PickList FillCategCombo();
PickList FillCategId();
PickList FillContCombo();
PickList FillContId();

// The current owner's stock.
PickList FillContOfCliCruCat();    // containers of the wine and colour
PickList FillContOfCliCruCatMil(); // containers of the wine, colour and vintage
PickList FillCruOfCliApp();        // wines of the appellation: the owner's, then those never stocked
PickList FillCategOfCli();         // colours, narrowed by the country, region, appellation and wine chosen
PickList FillCategOfCliCru();      // colours of the wine
PickList
FillFournisseurOfSol();         // suppliers of the stock line's wine, vintage and container; selects the last
PickList FillMillOfCruCli();    // vintages of the wine, newest first
PickList FillMillOfCliCruCat(); // vintages of the wine and colour, oldest first

// Racks.
PickList FillRngOfCli();    // the owner's racks
PickList FillRDtOfSolRng(); // cells ("row, column") of the stock line in the rack
PickList FillRngId();       // every rack, with its id
PickList FillRngOfCliId();  // the owner's racks, with their ids
PickList FillRngOfSol();    // racks that hold the stock line

// Wines of the appellation, for the tasting windows: label (title, article, name), the
// wine's id and its sparkling mark ("0" or "-1").
PickList FillCruStockedOfApp(); // wines with stock lines
PickList FillCruTastedOfApp();  // wines with tasting sheets

// The values of a reference table that nothing uses, with their ids.
PickList FillAppUnused();
PickList FillArtUnused();
PickList FillCepageUnused();
PickList FillContUnused();
PickList FillCategUnused();
PickList FillCruUnused();
PickList FillFournisseurUnused();
PickList FillMillUnused();
PickList FillPaysUnused();
PickList FillTerroirUnused();
PickList FillTitreUnused();

} // namespace db
