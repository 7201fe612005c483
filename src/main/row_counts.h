#pragma once
// The row counts on which the main window's menus depend: those the record families keep
// (each family opened when it is not yet), and, for the tables whose families have not
// come yet, counts read from the data file. Those of Solde, Sortie and Rng count the
// current owner's rows only.

#include <QtGlobal>

namespace mainwin {

struct RowCounts
{
    qint32 App = 0, Art = 0, Categ = 0, Classement = 0, Client = 0, Cond = 0, Cont = 0, Cru = 0, CruMet = 0,
           Deg = 0, Etiquet = 0, Fournisseur = 0, Met = 0, Mill = 0, Pays = 0, Rng = 0, Sortie = 0,
           StockLine = 0, Terroir = 0, Titre = 0, TypFou = 0, TypMet = 0;
};

// The counts of the open data file; all 0 while none is open.
RowCounts readRowCounts();
// The number of dish types.
qint32 readTypMetCount();
// The number of rows of a table of the data file; with ownerOnly those of the current
// owner (CurCli) only.
qint32 countRows(const char *table, bool ownerOnly);

} // namespace mainwin
