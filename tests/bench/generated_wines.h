#pragma once
// The geography, titles, articles and 5,000 wines that the benchmarks' generated cellars
// share: 5 countries, 50 regions, 500 appellations; and the columns that place their stock
// lines and movements.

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

// Stock line i of owner 1: its wine, vintage, colour and container vary with i (10 colours,
// 60 vintages, 4 containers).
inline QVariantMap stockLineOfWine()
{
    return {{"Cli_Id", "1"},
            {"Pay_Id", "((i - 1) % 5000) / 1000 + 1"},
            {"Ter_Id", "((i - 1) % 5000) / 100 + 1"},
            {"Cat_Id", "(i - 1) % 10 + 1"},
            {"App_Id", "((i - 1) % 5000) / 10 + 1"},
            {"Cru_Id", "(i - 1) % 5000 + 1"},
            {"Mil_Id", "i % 60 + 1"},
            {"Cnt_Id", "(i - 1) / 5000 + 1"}};
}

// Movement i of stock line (i - 1) % lines + 1: its owner, wine, colour, vintage and container.
inline QVariantMap movementOfLine(int lines)
{
    const QString line = QStringLiteral("(SELECT %1 FROM Solde WHERE Sol_Id = (i - 1) % %2 + 1)");
    QVariantMap movement;
    for (const char *c : {"Cli_Id", "Pay_Id", "Ter_Id", "Cat_Id", "App_Id", "Cru_Id", "Mil_Id", "Cnt_Id"})
        movement.insert(QString::fromUtf8(c), line.arg(QString::fromUtf8(c)).arg(lines));
    return movement;
}

} // namespace bench
