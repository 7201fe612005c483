#pragma once
// The small cellar the exit tests work on, in the attached data file (emptied first; the
// currencies and the five exit types of the demonstration file kept):
//   owner        1 Martin Jean, in euros (currency 1)
//   countries    1 France, 2 Italie; regions 1 Bordeaux (France), 2 Toscane (Italie)
//   appellations 1 Margaux, 2 Pauillac (Bordeaux), 3 Chianti (Toscane)
//   titles       1 ".", 2 Château; articles 1 blank, 2 Le
//   wines        1 Palmer (Château, Margaux), 2 Latour (Château, Pauillac), 3 Solaia (".",
//                Le, Chianti)
//   colours      1 Rouge, 2 Blanc; containers 1 Bouteille, 2 Magnum
//   vintages     1 2015, 2 2018, 3 2020; classifications 1 Grand cru classé, 2 Divers
//   stock lines  1 Palmer Rouge 2015 Bouteille: 5 bottles at 50.00, sold 60.00, packaging 3,
//                drink 03/2025 to 12/2030, kept until 2035, peak 2025 to 2030, stored "Cave";
//                classified Grand cru classé
//                2 Palmer Rouge 2018 Bouteille: 4 bottles
//                3 Solaia Rouge 2020 Magnum: 3 bottles (Italie has one value at each level)
//                4 Latour Rouge 2015 Bouteille: no bottle left
//   racks        1 Cave, 2 Armoire; cells A, 1 and A, 2 of Cave hold line 1, A, 3 of Cave
//                line 2, B, 1 of Armoire line 3

#include "cellar.h"

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace exittest {

// A fresh program folder with the cellar open as a data file is opened: owner 1, every
// table open, the options the exit windows read at their usual values.
void freshCellar();

// Adds a row (columns by name, the others required get a value) and returns its id.
qint32 addRow(const QString &table, const QVariantMap &values);
// Opens every table again, so that the record layer sees rows added since.
void reopenTables();
// An exit of stock line 1's wine on the day (yyyymmdd).
qint32 addPalmerExit(qint32 quantity, const QString &day, qint32 type, double prixUn, double prixUV);
// An entry of stock line 1's wine on the day (yyyymmdd).
qint32 addPalmerEntry(qint32 quantity, const QString &day, double prixUn);

// The owner's currency becomes the one of the code, with this rate.
void ownerCurrency(const QString &code, double rate);

// The first value of a query, and the rows of a table (that match `where`).
using entrytest::cell;
using entrytest::count;

} // namespace exittest
