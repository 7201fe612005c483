#pragma once
// What the windows that open the wine windows (through the window table) set beforehand,
// and what they find afterwards.
//
// The bottle entry window, when the user has typed a wine that does not exist yet and
// agreed to create it, prepares the program-wide records and opens "Fmirl2A":
//   db::Cru    CruLib (the typed name, trimmed), CruLab (the abbreviation, blank without
//              abbreviations), Pay_Id, Ter_Id, App_Id, Tit_Id, Art_Id
//   db::Pays, db::Terroir, db::App   the country, region and appellation chosen (labels shown)
//   db::Titre, db::Art               the title and article in hand
//   db::Categ, db::CatLibLang        the colour chosen and its label
// The window gives back the new wine, as db::Cru then also holds it (with its new Cru_Id),
// or nothing when the user abandoned the creation (CruAbandoned is then true and no wine
// was written). db::Titre and db::Art hold the title and article last chosen or created in
// the window either way.
//
// The reference-list editor reads the wine into db::Cru (CruFindId) and its title,
// article, country, region and appellation into their records, then opens "Fmirl2B".
//
// The consultation card and the stock list set core::PickSol to a stock line and open
// "Fmirl2C"; afterwards PickSol is 0, and db::Cru and db::Categ hold the wine and colour
// whose grape mix was edited.

#include <QtGlobal>

namespace wines {

// True when the wine creation window was closed without saving.
inline bool CruAbandoned = false;

// Reads the wine into db::Cru, and its title, article, country, region and appellation
// into their records, as the reference-list editor does before it opens "Fmirl2B".
void ReadWineRecords(qint32 cruId);

} // namespace wines
