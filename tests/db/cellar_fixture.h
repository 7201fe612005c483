#pragma once
// A small cellar in the attached data file (emptied first), on which the fillers are checked:
//   countries   1 France, 2 espagne, 3 Pays d#Oc
//   regions     1 Bordeaux (1), 2 Bourgogne (1), 3 Rioja (2)
//   appellations 1 Margaux (1/1), 2 Saint-Julien (1/1), 3 Pommard (1/2), 4 Rioja Alta (2/3)
//   titles      1 Château, 2 ".", 3 Domaine, 4 Clos; articles 1 blank, 2 Le, 3 La, 4 L#
//   wines       1 Margaux (Château, -), 2 Moulin d#Or (".", Le, sparkling), 3 Colline d#Or
//               (Domaine, La; Pommard), 4 Talbot (Saint-Julien), 5 Vieux stock (Rioja Alta)
//   colours     1 Rouge ("Vin rouge" / "Red"), 2 Blanc ("Vin blanc" / "White"),
//               3 Rosé (blank French and English labels), 4 Jaune ("Vin jaune" / "Yellow")
//   containers  1 Bouteille ("Bouteille 75 cl" / "Bottle"), 2 Magnum
//   vintages    1 2015, 2 2010, 3 ".", 4 2020
//   owners      1 Dupont, 2 Martin
//   stock lines 1 (1: wine 1, colour 1, 2015, bottle, 6), 2 (1: wine 1, colour 1, 2010, magnum, 0),
//               3 (1: wine 2, colour 2, 2020, bottle, 3), 4 (1: wine 3, colour 3, 2015, bottle, 2),
//               5 (2: wine 4, colour 1, 2020, bottle, 1), 6 (1: wine 5, colour 1, 2015, bottle, 0)
//   racks       1 Cave (1), 2 Armoire (1), 3 Autre (2); cells A1, A2 of line 1 in Cave, B1 of
//               line 1 in Armoire, C3 of line 3 in Cave
// with grape varieties, suppliers and entries, dish types and dishes, exit types and a
// tasting sheet of wine 1.

namespace fixture {

void createCellar();
// Points the program-wide records at owner 1, France, Bordeaux, Margaux (appellation and
// wine), colour 1, dish type 1, stock line 1 and rack 1.
void selectParents();

} // namespace fixture
