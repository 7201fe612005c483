#pragma once
// The geography, titles, articles and 5,000 wines that the benchmarks' generated cellars
// share: 5 countries, 50 regions, 500 appellations.

#include <QString>
#include <QVariantMap>

namespace bench {

// `rows(table, count, exprs)` inserts `count` rows whose columns are SQL expressions of i;
// `wineName` is the expression of the wines' names.
template <class Rows> void generateWines(Rows rows, const char *wineName)
{
    rows("Pays", 5, {{"PayLib", "'PAYS ' || i"}});
    rows("Terroir", 50, {{"TerLib", "'Region ' || i"}, {"Pay_Id", "(i - 1) / 10 + 1"}});
    rows(
        "App", 500,
        {{"AppLib", "'APPELLATION ' || i"}, {"Pay_Id", "(i - 1) / 100 + 1"}, {"Ter_Id", "(i - 1) / 10 + 1"}});
    rows("Titre", 5, {{"TitLib", "CASE i WHEN 1 THEN '.' ELSE 'Titre ' || i END"}});
    rows("Art", 5, {{"ArtLib", "CASE i WHEN 1 THEN ' ' ELSE 'Le' || i END"}});
    rows("Cru", 5000,
         {{"CruLib", wineName},
          {"Pay_Id", "(i - 1) / 1000 + 1"},
          {"Ter_Id", "(i - 1) / 100 + 1"},
          {"App_Id", "(i - 1) / 10 + 1"},
          {"Tit_Id", "i % 5 + 1"},
          {"Art_Id", "i % 5 + 1"}});
}

} // namespace bench
