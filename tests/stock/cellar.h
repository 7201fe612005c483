#pragma once
// The small cellar the entry tests work on, in the attached data file (emptied first):
//   currencies   EUR (rate 1, decimals), USD (1.1, decimals), JPY (130, no decimals)
//   owner        1 Martin Jean, in euros
//   countries    1 France, 2 Italie
//   regions      1 Bordeaux (France), 2 Bourgogne (France), 3 Toscane (Italie), 4 Sud (Italie)
//   appellations 1 Margaux, 2 Pauillac (Bordeaux), 3 Pommard (Bourgogne), 4 Chianti (Toscane)
//   titles       1 ".", 2 Château; articles 1 blank, 2 Le
//   wines        1 Palmer (Château, Margaux, "Grand vin"), 2 Latour (Château, Pauillac, no comment)
//   colours      1 Rouge, 2 Blanc, 3 Rosé; containers 1 Bouteille, 2 Magnum
//   vintages     2015, 2018, 2020 (ids 1 to 3); classifications 1 Grand cru classé, 2 Divers
//   suppliers    1 Cave Dupont (12 rue Haute, 21200 Beaune, 0380000000), 2 Vins et Co
//   stock line 1 Palmer, Rouge, 2015, Bouteille: 10 bottles at 50.00, drink 03/2025 to
//                12/2030, kept until 2035, peak 2025 to 2030, stored "Cave"; classified
//                Grand cru classé
//   racks        1 Cave, 2 Armoire (plain grids); cell A, 1 of Cave holds a bottle of line 1

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace entrytest {

void createCellar();
// The program-wide state of an opened data file: owner 1, the tables opened, the options
// the entry window reads at their usual values.
void openCellar();

// A rack layout as the rack windows store it: tag, header of a rack of `model`, no row.
QByteArray rackLayout(const QString &name, qint16 model);

// An entry of stock line 1's wine (6 bottles) from the supplier, on the day (yyyymmdd).
void addPalmerEntry(int supplier, const QString &day);

QVariant cell(const QString &sql, const QVariantList &params = {});
int count(const QString &table, const QString &where = {}, const QVariantList &params = {});

} // namespace entrytest
