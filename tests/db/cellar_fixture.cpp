/*
 * Fills the attached data file with a small cellar and points the program-wide records at its
 * first rows. createCellar writes no ids: a row's id is its place in the order of adding to its
 * table, and later rows name earlier ones by that number, so a row put in the middle shifts the
 * references after it. A # in a label stands for an apostrophe, the form in which the program
 * stores it. selectParents sets ids in memory only and does not touch the file.
 */
#include "cellar_fixture.h"

#include "support/test_cellar.h"

#include "core/selection.h"
#include "db/reference_records.h"
#include "db/stock_records.h"

namespace fixture {

namespace {

using cellar::addRow;
using cellar::emptyDataTables;

// A null typed as text, for a column without a value; not the same as a text of blanks.
QVariant none()
{
    return QVariant(QMetaType::fromType<QString>());
}

void addLabels(const QString &table, const QString &column, const QStringList &labels)
{
    for (const QString &l : labels)
        addRow(table, {{column, l}});
}

void addStock(int owner, int wine, int colour, int vintage, int container, int quantity)
{
    // Indexed by wine id, with an empty entry at 0, so wine must be 1 to 5. The country, region
    // and appellation repeat the wines of createCellar and must change with them: wine 3 is
    // country 1, region 2, appellation 3 in both.
    const QVariantMap wines[] = {{},
                                 {{"Pay_Id", 1}, {"Ter_Id", 1}, {"App_Id", 1}},
                                 {{"Pay_Id", 1}, {"Ter_Id", 1}, {"App_Id", 1}},
                                 {{"Pay_Id", 1}, {"Ter_Id", 2}, {"App_Id", 3}},
                                 {{"Pay_Id", 1}, {"Ter_Id", 1}, {"App_Id", 2}},
                                 {{"Pay_Id", 2}, {"Ter_Id", 3}, {"App_Id", 4}}};
    QVariantMap row = wines[wine];
    row.insert({{"Cli_Id", owner},
                {"Cru_Id", wine},
                {"Cat_Id", colour},
                {"Mil_Id", vintage},
                {"Cnt_Id", container},
                {"Cnd_Id", 0},
                {"QtéCnt", quantity},
                {"PrixUn", 10.0},
                {"Empl", QString(64, u' ')}});
    addRow(QStringLiteral("Solde"), row);
}

} // namespace

void createCellar()
{
    // The ids counted on below start at 1 only when the tables begin empty.
    emptyDataTables();
    // In an order that ignores letter case espagne comes first; in one that puts capitals before
    // small letters it comes last.
    addLabels("Pays", "PayLib", {"France", "espagne", "Pays d#Oc"});
    addRow("Terroir", {{"TerLib", "Bordeaux"}, {"Pay_Id", 1}});
    addRow("Terroir", {{"TerLib", "Bourgogne"}, {"Pay_Id", 1}});
    addRow("Terroir", {{"TerLib", "Rioja"}, {"Pay_Id", 2}});
    addRow("App", {{"AppLib", "Margaux"}, {"Pay_Id", 1}, {"Ter_Id", 1}});
    addRow("App", {{"AppLib", "Saint-Julien"}, {"Pay_Id", 1}, {"Ter_Id", 1}});
    addRow("App", {{"AppLib", "Pommard"}, {"Pay_Id", 1}, {"Ter_Id", 2}});
    addRow("App", {{"AppLib", "Rioja Alta"}, {"Pay_Id", 2}, {"Ter_Id", 3}});
    addLabels("Titre", "TitLib", {"Château", ".", "Domaine", "Clos"});
    addLabels("Art", "ArtLib", {QString(16, u' '), "Le", "La", "L#"});
    // Label, country, region, appellation, title, article, sparkling mark. Colline d#Or is thus in
    // region 2 and appellation 3, with title 3 and article 3.
    const QVariantList wines[] = {{"Margaux", 1, 1, 1, 1, 1, 0},
                                  {"Moulin d#Or", 1, 1, 1, 2, 2, 1},
                                  {"Colline d#Or", 1, 2, 3, 3, 3, 0},
                                  {"Talbot", 1, 1, 2, 1, 1, 0},
                                  {"Vieux stock", 2, 3, 4, 1, 1, 0}};
    for (const QVariantList &w : wines)
        addRow("Cru", {{"CruLib", w[0]},
                       {"Pay_Id", w[1]},
                       {"Ter_Id", w[2]},
                       {"App_Id", w[3]},
                       {"Tit_Id", w[4]},
                       {"Art_Id", w[5]},
                       {"Eff_Chk", w[6]}});
    addRow("Categ", {{"CatLib", "Rouge"}, {"CatLibF", "Vin rouge"}, {"CatLibE", "Red"}});
    addRow("Categ", {{"CatLib", "Blanc"}, {"CatLibF", "Vin blanc"}, {"CatLibE", "White"}});
    addRow("Categ", {{"CatLib", "Rosé"}, {"CatLibF", "   "}, {"CatLibE", "   "}});
    addRow("Categ", {{"CatLib", "Jaune"}, {"CatLibF", "Vin jaune"}, {"CatLibE", "Yellow"}});
    addRow("Cont", {{"CntLib", "Bouteille"}, {"CntLibF", "Bouteille 75 cl"}, {"CntLibE", "Bottle"}});
    addRow("Cont", {{"CntLib", "Magnum"}, {"CntLibF", "Magnum"}, {"CntLibE", "Magnum"}});
    addLabels("Mill", "MilLib", {"2015", "2010", ".", "2020"});
    addLabels("Classement", "ClaLib", {"Grand cru", ".", "1er cru"});
    addRow("Client", {{"Nom", "Dupont"}, {"Prénom", "Jean"}});
    addRow("Client", {{"Nom", "Martin"}, {"Prénom", "Anne"}});
    addStock(1, 1, 1, 1, 1, 6);
    addStock(1, 1, 1, 2, 2, 0);
    addStock(1, 2, 2, 4, 1, 3);
    addStock(1, 3, 3, 1, 1, 2);
    addStock(2, 4, 1, 4, 1, 1);
    addStock(1, 5, 1, 1, 1, 0);
    addRow("Rng", {{"Nom", "Cave"}, {"Cli_Id", 1}});
    addRow("Rng", {{"Nom", "Armoire"}, {"Cli_Id", 1}});
    addRow("Rng", {{"Nom", "Autre"}, {"Cli_Id", 2}});
    const QVariantList cells[] = {{"A", "1", 1, 1}, {"A", "2", 1, 1}, {"B", "1", 1, 2}, {"C", "3", 3, 1}};
    for (const QVariantList &c : cells)
        addRow("RDt", {{"Lig", c[0]}, {"Col", c[1]}, {"Sol_Id", c[2]}, {"Rng_Id", c[3]}});
    addLabels("Cepage", "CepLib", {"Merlot", "Cabernet", "Syrah"});
    addRow("CruCep", {{"Cru_Id", 1}, {"Cep_Id", 1}});
    addLabels("TypFou", "TFoLib", {"Caviste", "Domaine"});
    addRow("Fournisseur", {{"FouNom", "Nicolas"}, {"FouCPo", "75001"}, {"FouVil", "Paris"}});
    addRow("Fournisseur", {{"FouNom", "Cave d#Aline"}, {"FouCPo", "33000"}, {"FouVil", "Bordeaux"}});
    addRow("Fournisseur", {{"FouNom", "Unused"}, {"FouCPo", " "}, {"FouVil", "Lyon"}});
    // Owner, wine, supplier, quantity. The supplier named Unused does have an entry, but of
    // quantity 0. Only wines 1 and 2 fit the region 1 and appellation 1 written for all three
    // entries.
    const QVariantList entries[] = {{1, 1, 1, 6}, {2, 1, 2, 3}, {1, 2, 3, 0}};
    for (const QVariantList &e : entries)
        addRow("Entree", {{"Cli_Id", e[0]},
                          {"Pay_Id", 1},
                          {"Ter_Id", 1},
                          {"Cat_Id", 1},
                          {"App_Id", 1},
                          {"Cru_Id", e[1]},
                          {"Mil_Id", 1},
                          {"Cnt_Id", 1},
                          {"Cnd_Id", 0},
                          {"Fou_Id", e[2]},
                          {"QtéCnt", e[3]}});
    addLabels("TypMet", "TMtLib", {"Viandes", "Poissons"});
    addRow("Met", {{"MetLib", "Boeuf"}, {"TMt_Id", 1}, {"MetRec", "{\\rtf1 Boeuf}"}});
    addRow("Met", {{"MetLib", "Agneau"}, {"TMt_Id", 1}, {"MetRec", none()}});
    addRow("Met", {{"MetLib", "Sole"}, {"TMt_Id", 2}, {"MetRec", none()}});
    // The English label takes three forms in these rows: filled, null and blank.
    addRow("TypSor", {{"TSrLib", "Bu"}, {"TSrLibF", "Bu"}, {"TSrLibE", "Drunk"}});
    addRow("TypSor", {{"TSrLib", "Offert"}, {"TSrLibF", "Offert"}, {"TSrLibE", none()}});
    addRow("TypSor", {{"TSrLib", "Vendu"}, {"TSrLibF", "Vendu"}, {"TSrLibE", "  "}});
    // The sheet belongs to owner 2, while selectParents picks owner 1.
    addRow("Deg", {{"Cli_Id", 2},
                   {"Pay_Id", 1},
                   {"Ter_Id", 1},
                   {"Cat_Id", 1},
                   {"App_Id", 1},
                   {"Cru_Id", 1},
                   {"Mil_Id", 1}});
}

void selectParents()
{
    db::Client.Cli_Id = 1;
    db::Pays.Pay_Id = 1;
    db::Terroir.Ter_Id = 1;
    // Region and appellation carry their parents' ids as well, in agreement with the rows
    // createCellar adds.
    db::Terroir.Pay_Id = 1;
    db::App.App_Id = 1;
    db::App.Pay_Id = 1;
    db::App.Ter_Id = 1;
    db::Cru.Cru_Id = 1;
    db::Categ.Cat_Id = 1;
    db::TypMet.TMt_Id = 1;
    db::Solde.Sol_Id = 1;
    db::Rng.Rng_Id = 1;
    // These are program-wide too, so what an earlier test chose would otherwise carry over.
    core::CurPay = core::CurTer = core::CurApp = core::CurCru = 0;
}

} // namespace fixture
