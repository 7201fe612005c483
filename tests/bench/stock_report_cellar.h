#pragma once
// The cellar of the stock-report benchmark, generated into the attached data file: 20,000
// stock lines and 200,000 movements over 5,000 wines, with racks and classifications.

#include "bench_figures.h"
#include "generated_wines.h"

#include "data/db/connection.h"

namespace bench {

inline constexpr int kStockLines = 20000;
inline constexpr int kMovements = 200000;

inline void generateStockReportCellar()
{
    db::TransBegin();
    // 5 countries, 50 regions, 500 appellations, 5,000 wines, 10 colours, 4 containers,
    // 60 vintages, 5 titles, 5 articles, 10 classifications, 3 owners, 3 exit types, a
    // supplier.
    bench::generateWines(rows, "'Vin d#ici ' || i");
    rows("Categ", 10,
         {{"CatLib", "'Couleur ' || i"},
          {"CatLibF", "CASE WHEN i % 3 = 0 THEN ' ' ELSE 'Teinte ' || i END"},
          {"CatLibE", "'Colour ' || i"}});
    rows("Cont", 4, {{"CntLib", "'Flacon ' || i"}, {"CntLibF", "'Contenant ' || i"}});
    rows("Mill", 60, {{"MilLib", "1960 + i"}});
    rows("Classement", 10, {{"ClaLib", "'Classement ' || i"}});
    rows("Client", 3, {{"Nom", "'Nom ' || i"}, {"Monnaie", "(SELECT MIN(Dev_Id) FROM Devise)"}});
    rows("TypSor", 3, {{"TSrLib", "'Sortie ' || i"}});
    rows("TypFou", 1, {{"TFoLib", "'Caviste'"}});
    rows("Fournisseur", 1, {{"FouNom", "'Fournisseur'"}});

    // Stock lines of owner 1: wine, vintage and container vary; prices, drinking windows
    // and storage texts on some.
    QVariantMap line = bench::stockLineOfWine();
    line.insert(QVariantMap{
        {"Cnd_Id", "0"},
        {"QtéCnd", "CASE WHEN i % 4 = 0 THEN 2015 + i % 20 ELSE 0 END"},
        {"QtéCnt", "i % 13"},
        {"PrixUn", "CASE WHEN i % 7 = 0 THEN 0 ELSE 10.5 + i % 50 END"},
        {"PrixUV", "CASE WHEN i % 5 = 0 THEN 0 ELSE 15 END"},
        {"Avant", "CASE WHEN i % 3 = 0 THEN 0 ELSE 202000 + (i % 15) * 100 + 12 END"},
        {"Apres", "CASE WHEN i % 3 = 0 THEN 0 ELSE 201500 + (i % 10) * 100 + 1 END"},
        {"Empl", "CASE WHEN i % 9 = 0 THEN 'Cellier' ELSE ' ' END"},
        {"DevOri", "'EUR'"},
        {"MntOri", "CASE WHEN i % 2 = 0 THEN 2015 + i % 10 + (2025 + i % 10) / 10000.0 ELSE 0 END"}});
    rows("Solde", kStockLines, line);
    // Classifications of a third of the wines, some twice (stock line i holds wine i up to 5,000).
    const QString wine = QStringLiteral("(SELECT %1 FROM Solde WHERE Sol_Id = i * 3)");
    QVariantMap classified;
    for (const char *c : {"Pay_Id", "Ter_Id", "Cat_Id", "App_Id", "Cru_Id", "Mil_Id"})
        classified.insert(QString::fromUtf8(c), wine.arg(QString::fromUtf8(c)));
    classified.insert(QStringLiteral("Cla_Id"), QStringLiteral("i % 10 + 1"));
    rows("ClaVin", 5000 / 3, classified);
    classified.insert(QStringLiteral("Cla_Id"), QStringLiteral("((4 * i) % 10 + 1) % 10 + 1"));
    for (auto it = classified.begin(); it != classified.end(); ++it)
        it.value() = it.value().toString().replace(QStringLiteral("i * 3"), QStringLiteral("i * 12"));
    rows("ClaVin", 5000 / 12, classified);
    // 200,000 movements: entries and exits of the stock lines.
    QVariantMap movement = bench::movementOfLine(kStockLines);
    movement.insert(QStringLiteral("QtéCnt"), QStringLiteral("1"));
    movement.insert(QStringLiteral("PrixUn"), QStringLiteral("12.0"));
    movement.insert(QStringLiteral("Date"), QStringLiteral("40000 + i % 9000"));
    rows("Entree", kMovements / 2, movement);
    movement.insert(QStringLiteral("TSr_Id"), QStringLiteral("i % 3 + 1"));
    rows("Sortie", kMovements / 2, movement);
    // 20 racks of owner 1 with 15,000 occupied cells.
    rows("Rng", 20, {{"Nom", "'Casier ' || i"}, {"Cli_Id", "1"}});
    rows("RDt", 15000,
         {{"Lig", "char(65 + i % 26)"},
          {"Col", "i % 40"},
          {"Sol_Id", QStringLiteral("(i * 7) % %1 + 1").arg(kStockLines)},
          {"Rng_Id", "i % 20 + 1"}});
    db::TransCommit();
}

} // namespace bench
