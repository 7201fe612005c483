#pragma once
// The rows on which the main window's menus depend, read straight from the data file (the
// file opened first when it is closed). Those of Solde and Sortie are the current owner's
// rows only, those of Rng the owner record's (db::Client), as their record families read
// them.

#include <QtGlobal>

namespace mainwin {

// Whether each table holds a row.
struct RowPresence
{
    bool App = false, Art = false, Categ = false, Classement = false, Client = false, Cond = false,
         Cont = false, Cru = false, CruMet = false, Deg = false, Etiquet = false, Fournisseur = false,
         Met = false, Mill = false, Pays = false, Rng = false, Sortie = false, StockLine = false,
         Terroir = false, Titre = false, TypFou = false, TypMet = false;
};

// The presence of rows in the data file; none while no data file is chosen.
RowPresence readRowPresence();
// Single counts: dish types, the owner's stock lines and racks; 0 while no data file is
// chosen.
qint32 readTypMetCount();
qint32 readStockLineCount();
qint32 readRackCount();

} // namespace mainwin
