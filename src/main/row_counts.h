#pragma once
// The row counts on which the main window's menus depend, as the record families keep
// them (each family opened when it is not yet). Those of Solde, Sortie and Rng count the
// current owner's rows only.

#include <QtGlobal>

namespace mainwin {

struct RowCounts
{
    qint32 App = 0, Art = 0, Categ = 0, Classement = 0, Client = 0, Cond = 0, Cont = 0, Cru = 0, CruMet = 0,
           Deg = 0, Etiquet = 0, Fournisseur = 0, Met = 0, Mill = 0, Pays = 0, Rng = 0, Sortie = 0,
           StockLine = 0, Terroir = 0, Titre = 0, TypFou = 0, TypMet = 0;
};

// The counts of the data file; all 0 while no data file is chosen.
RowCounts readRowCounts();
// Single counts: dish types, the owner's stock lines and racks.
qint32 readTypMetCount();
qint32 readStockLineCount();
qint32 readRackCount();

} // namespace mainwin
