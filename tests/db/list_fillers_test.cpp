// The pick-list fillers, filling real widgets from the test cellar.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"
#include "support/test_cellar.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/list_filler.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "ui/controls/pick_list_widgets.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>

using Filler = db::PickList (*)();
// Runs the pick-list fillers and compares the labels, ids, marks and selection that reach Qt
// widgets with literal expectations. A filler takes no arguments: it reads its parents from global
// records such as db::Client and db::Pays, so init sets these after building the cellar, and a
// test changes them before it calls a filler. The resulting db::PickList goes to
// db_widgets::fillList or fillLists, which fill one, two or three widgets. Expected ids follow
// from the order in which the rows are inserted. The declaration below lets a filler's function
// pointer serve as a column of test data.
Q_DECLARE_METATYPE(Filler)

namespace {

// Keeps the order of the items, so comparing two results checks the sorting as well as the labels.
QStringList texts(const QComboBox &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.itemText(i);
    return out;
}

QStringList texts(const QListWidget &list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->text();
    return out;
}

// Ids as the two-list fillers give them: a blank for the sign.
QStringList signedIds(std::initializer_list<int> ids)
{
    QStringList out;
    // The order given is kept: {3, 1} becomes " 3", " 1", which has to match the order of the
    // labels beside it.
    for (int id : ids)
        out << QStringLiteral(" %1").arg(id);
    return out;
}

// Put into a list before it is filled. If it is still there afterwards, the filler appended; if it
// is gone, the filler cleared.
const QString kOld = QStringLiteral("older item");

// A null value of type string, which is stored as SQL NULL; it marks the dishes that have no
// recipe.
QVariant none()
{
    return QVariant(QMetaType::fromType<QString>());
}

// What the lists need beside the cellar's rows: labels with "#" (an apostrophe), in small
// letters and blank; values nothing uses; a sparkling wine; a recipe; small grape and dish
// lists:
//   countries    3 espagne, 4 Pays d#Oc; regions 3 Bourgogne (France), 4 Rioja (espagne)
//   appellations 4 Pommard (Bourgogne), 5 Rioja Alta (Rioja)
//   titles       3 Domaine, 4 Clos; articles 3 La, 4 L#
//   wines        4 Moulin d#Or (Margaux, ".", Le, sparkling), 5 Colline d#Or (Pommard,
//                Domaine, La), 6 Vieux stock (Rioja Alta)
//   colours      French and English labels: Vin rouge / Red, Vin blanc / White, blank for
//                Rosé, and 4 Jaune (Vin jaune / Yellow); containers: Bouteille 75 cl / Bottle
//                for Bouteille, and 3 Jéroboam
//   vintage 4 "."; classification 3 "."; supplier type 2 Caviste; suppliers 3 Cave d#Aline,
//   4 Unused
//   stock lines  of Martin: Moulin d#Or white 2020 (3 bottles), Colline d#Or rosé 2015 (2),
//                Vieux stock red 2015 (none), Palmer red 2020 in magnums (none); Palmer 2015
//                bought from Cave Dupont and Cave d#Aline, one more cell in Armoire, a
//                tasting sheet
//   grapes       1 Merlot (of Palmer), 2 Cabernet, 3 Syrah; dish types 1 Viandes, 2 Poissons;
//                dishes 1 Boeuf (with a recipe), 2 Agneau, 3 Sole
//   exit types   Offert without English label, Vendu with a blank one; no other
void addListRows()
{
    using namespace cellar;
    // The ids come from the order of insertion, and later rows use them as plain numbers: espagne
    // becomes country 3, which Rioja and Rioja Alta name below. Adding or moving a row here shifts
    // those numbers and the expected ids.
    for (const char *country : {"espagne", "Pays d#Oc"})
        addRow("Pays", {{"PayLib", country}});
    addRow("Terroir", {{"TerLib", "Bourgogne"}, {"Pay_Id", kFrance}});
    addRow("Terroir", {{"TerLib", "Rioja"}, {"Pay_Id", 3}});
    addRow("App", {{"AppLib", "Pommard"}, {"Pay_Id", kFrance}, {"Ter_Id", 3}});
    addRow("App", {{"AppLib", "Rioja Alta"}, {"Pay_Id", 3}, {"Ter_Id", 4}});
    for (const char *title : {"Domaine", "Clos"})
        addRow("Titre", {{"TitLib", title}});
    for (const char *article : {"La", "L#"})
        addRow("Art", {{"ArtLib", article}});
    // In order: name, country, region, appellation, title, article and the sparkling mark. The -1
    // of Moulin d#Or comes back as the flag "-1" in the list of stocked wines.
    const QVariantList wines[] = {{"Moulin d#Or", kFrance, kBordeaux, kMargaux, kNoTitle, kLe, -1},
                                  {"Colline d#Or", kFrance, 3, 4, 3, 3, 0},
                                  {"Vieux stock", 3, 4, 5, kChateau, kNoArticle, 0}};
    for (const QVariantList &w : wines)
        addRow("Cru", {{"CruLib", w[0]},
                       {"Pay_Id", w[1]},
                       {"Ter_Id", w[2]},
                       {"App_Id", w[3]},
                       {"Tit_Id", w[4]},
                       {"Art_Id", w[5]},
                       {"Eff_Chk", w[6]}});
    // Has to run before Jaune is added: the ELSE branch blanks the labels of every colour other
    // than 1 and 2, which at this point is meant for Rosé.
    db::exec(QStringLiteral("UPDATE Categ SET CatLibF = CASE Cat_Id WHEN 1 THEN 'Vin rouge' "
                            "WHEN 2 THEN 'Vin blanc' ELSE '   ' END, CatLibE = CASE Cat_Id "
                            "WHEN 1 THEN 'Red' WHEN 2 THEN 'White' ELSE '   ' END"));
    reftest::addLabelledRow("Categ", "Cat", "Jaune", {{u'F', "Vin jaune"}, {u'E', "Yellow"}}, {});
    db::exec(
        QStringLiteral("UPDATE Cont SET CntLibF = 'Bouteille 75 cl', CntLibE = 'Bottle' WHERE Cnt_Id = 1"));
    reftest::addLabelledRow("Cont", "Cnt", "Jéroboam", {{u'F', "Jéroboam"}}, {{"CntVol", 3.0}});
    addRow("Mill", {{"MilLib", "."}});
    addRow("Classement", {{"ClaLib", "."}});
    addRow("TypFou", {{"TFoLib", "Caviste"}});
    addRow("Fournisseur", {{"FouNom", "Cave d#Aline"}, {"FouCPo", "33000"}, {"FouVil", "Bordeaux"}});
    addRow("Fournisseur", {{"FouNom", "Unused"}, {"FouCPo", " "}, {"FouVil", "Lyon"}});
    // In order: country, region, appellation, wine, colour, vintage, container and number of
    // bottles. The line of Vieux stock has 0 bottles on purpose: it still counts for the colours
    // of the owner, but does not make its wine, appellation, region or country a used value.
    const QVariantList lines[] = {{kFrance, kBordeaux, kMargaux, 4, kWhite, k2020, kBottle, 3},
                                  {kFrance, 3, 4, 5, kRose, k2015, kBottle, 2},
                                  {3, 4, 5, 6, kRed, k2015, kBottle, 0},
                                  {kFrance, kBordeaux, kMargaux, kPalmer, kRed, k2020, kMagnum, 0}};
    for (const QVariantList &l : lines)
        addRow("Solde", {{"Cli_Id", kMartin},
                         {"Pay_Id", l[0]},
                         {"Ter_Id", l[1]},
                         {"App_Id", l[2]},
                         {"Cru_Id", l[3]},
                         {"Cat_Id", l[4]},
                         {"Mil_Id", l[5]},
                         {"Cnt_Id", l[6]},
                         {"Cnd_Id", 0},
                         {"QtéCnt", l[7]},
                         {"Empl", QString(64, u' ')}});
    // Two entries of the same stock line from different suppliers, so that the supplier list of
    // that line has two names to sort and one to select.
    addEntry({kPalmer2015, 6, QStringLiteral("20230105"), 50.0, 0, 0, kCaveDupont});
    addEntry({kPalmer2015, 3, QStringLiteral("20230410"), 48.0, 0, 0, 3});
    addRow("RDt", {{"Lig", "C"}, {"Col", "1"}, {"Sol_Id", kPalmer2015}, {"Rng_Id", kArmoire}});
    // This sheet makes Palmer the one tasted wine of Margaux, while Moulin d#Or is stocked there
    // without a sheet.
    addRow("Deg", {{"Cli_Id", kMartin},
                   {"Pay_Id", kFrance},
                   {"Ter_Id", kBordeaux},
                   {"Cat_Id", kRed},
                   {"App_Id", kMargaux},
                   {"Cru_Id", kPalmer},
                   {"Mil_Id", k2015}});
    // The rows that follow count on ids starting at 1 in these tables: Merlot is 1 in the link to
    // Palmer, and Viandes is 1 in the dishes Boeuf and Agneau.
    emptyTables({"CruCep", "Cepage", "CruMet", "Met", "TypMet"});
    for (const char *grape : {"Merlot", "Cabernet", "Syrah"})
        addRow("Cepage", {{"CepLib", grape}});
    addRow("CruCep", {{"Cru_Id", kPalmer}, {"Cep_Id", 1}});
    for (const char *type : {"Viandes", "Poissons"})
        addRow("TypMet", {{"TMtLib", type}});
    addRow("Met", {{"MetLib", "Boeuf"}, {"TMt_Id", 1}, {"MetRec", "{\\rtf1 Boeuf}"}});
    addRow("Met", {{"MetLib", "Agneau"}, {"TMt_Id", 1}, {"MetRec", none()}});
    addRow("Met", {{"MetLib", "Sole"}, {"TMt_Id", 2}, {"MetRec", none()}});
    // NULL and blanks are the two ways a label can be missing, and both have to fall back on the
    // base label. ELSE TSrLibE keeps the other labels; without it the CASE would set them to NULL.
    db::exec(QStringLiteral("UPDATE TypSor SET TSrLibE = CASE TSr_Id WHEN 2 THEN NULL WHEN 3 THEN '  ' "
                            "ELSE TSrLibE END"));
    db::exec(QStringLiteral("DELETE FROM TypSor WHERE TSr_Id > 3"));
}

} // namespace

// Most checks sit in the table of fillsWidgets_data, one line for a filler. The other tests cover
// what depends on the language, on the choices made so far, on empty results and on errors.
class TestListFillers : public QObject
{
    Q_OBJECT

    void row(const char *name, Filler filler, const char *word, bool clears, const QStringList &labels,
             const QStringList &ids = {}, const QStringList &flags = {}, int selected = -1)
    {
        // The values must follow the order and the types of the columns declared in
        // fillsWidgets_data. Leaving out ids and flags also picks the widgets: no ids means one
        // list, ids alone two lists, ids with flags three. A selected of -1 means that the filler
        // chooses no item.
        QTest::newRow(name) << filler << QString::fromUtf8(word) << clears << labels << ids << flags
                            << selected;
    }

private Q_SLOTS:
    void init()
    {
        // Qt Test calls init before every data row as well, so a case starts from the same rows
        // and records whatever the one before it changed.
        mirltest::freshProgramFolder();
        cellar::use();
        addListRows();
        // The records on Martin, France, Bordeaux, Margaux, Palmer, red, the first dish
        // type, stock line 1 and Cave.
        db::Client.Cli_Id = cellar::kMartin;
        // A region or appellation is looked up together with its parents, so the records of all
        // the levels have to agree on France and Bordeaux.
        db::Pays.Pay_Id = db::Terroir.Pay_Id = db::App.Pay_Id = cellar::kFrance;
        db::Terroir.Ter_Id = db::App.Ter_Id = cellar::kBordeaux;
        db::App.App_Id = cellar::kMargaux;
        db::Cru.Cru_Id = cellar::kPalmer;
        db::Categ.Cat_Id = cellar::kRed;
        db::TypMet.TMt_Id = 1;
        db::Solde.Sol_Id = cellar::kPalmer2015;
        db::Rng.Rng_Id = cellar::kCave;
        // Zero means that nothing is chosen at that level. The list of the owner's colours then
        // ignores the country, region, appellation and wine set above.
        core::CurPay = core::CurTer = core::CurApp = core::CurCru = 0;
    }

    void fillsWidgets_data()
    {
        QTest::addColumn<Filler>("filler");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("clears");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("flags");
        QTest::addColumn<int>("selected");

        // Whole reference tables and the rows under a parent.
        row("FillAppOfTer", db::FillAppOfTer, "App", false, {"Margaux", "Pauillac"});
        // The article without a name is listed as an empty label, and "L#" is shown as "L'", since
        // "#" stands for an apostrophe in the stored text.
        row("FillArt", db::FillArt, "Article", false, {"", "L'", "La", "Le"});
        row("FillCepage", db::FillCepage, "Cepage", true, {"Cabernet", "Merlot", "Syrah"});
        row("FillClassement", db::FillClassement, "Classement", false, {".", "Divers", "Grand cru classé"});
        row("FillCruOfAppTer", db::FillCruOfAppTer, "Cru", false, {"Moulin d'Or", "Palmer"});
        row("FillFournisseur", db::FillFournisseur, "Fournisseur", false,
            {"Cave d'Aline", "Cave Dupont", "Unused", "Vins et Co"});
        row("FillMetOfTMt", db::FillMetOfTMt, "Met", false, {"Agneau", "Boeuf"});
        // Vintages run from the newest to the oldest here, with "." at the end; FillMillId lists
        // the same four in ascending order, so "." comes first there.
        row("FillMill", db::FillMill, "Mill", false, {"2020", "2018", "2015", "."});
        // The sorting ignores case: "espagne" comes before "France", whereas a comparison by
        // character code would put the small letter after all the capitals.
        row("FillPays", db::FillPays, "Pays", true, {"espagne", "France", "Italie", "Pays d'Oc"});
        row("FillTerroir", db::FillTerroir, "Terroir", true, {"Bordeaux", "Bourgogne", "Rioja", "Toscane"});
        row("FillTerroirOfPay", db::FillTerroirOfPay, "Terroir", false, {"Bordeaux", "Bourgogne"});
        // Lists the same regions as FillTerroirOfPay but leaves "Pays" in core::ErrTable, so the
        // two differ in the word they report.
        row("FillTerroirOfPayAlt", db::FillTerroirOfPayAlt, "Pays", false, {"Bordeaux", "Bourgogne"});
        row("FillTitre", db::FillTitre, "Titre", false, {".", "Château", "Clos", "Domaine"});
        row("FillTypFou", db::FillTypFou, "TypFou", false, {"Caviste", "Divers"});
        row("FillTypMet", db::FillTypMet, "TypMet", false, {"Poissons", "Viandes"});
        row("FillTypSor", db::FillTypSor, "TypSor", false, {"Bu", "Offert", "Vendu"});

        // Label lists and id lists.
        row("FillAppId", db::FillAppId, "App", true,
            {"Chianti", "Margaux", "Pauillac", "Pommard", "Rioja Alta"}, signedIds({3, 1, 2, 4, 5}));
        row("FillArtId", db::FillArtId, "Article", false, {"", "L'", "La", "Le"}, signedIds({1, 4, 3, 2}));
        row("FillCepageId", db::FillCepageId, "Cepage", true, {"Cabernet", "Merlot", "Syrah"},
            signedIds({2, 1, 3}));
        row("FillClassementId", db::FillClassementId, "Classement", false,
            {".", "Divers", "Grand cru classé"}, signedIds({3, 2, 1}));
        row("FillCruId", db::FillCruId, "Cru", true,
            {"Colline d'Or", "Latour", "Moulin d'Or", "Palmer", "Solaia", "Vieux stock"},
            signedIds({5, 2, 4, 1, 3, 6}));
        row("FillFournisseurId", db::FillFournisseurId, "Fournisseur", false,
            {"Cave d'Aline", "Cave Dupont", "Unused", "Vins et Co"}, signedIds({3, 1, 4, 2}));
        row("FillMetId", db::FillMetId, "Met", true, {"Agneau", "Boeuf", "Sole"}, signedIds({2, 1, 3}));
        // Boeuf is the one dish with a recipe; Agneau and Sole hold NULL there and are left out.
        row("FillMetWithRec", db::FillMetWithRec, "Met", true, {"Boeuf"}, signedIds({1}));
        row("FillMillId", db::FillMillId, "Mill", false, {".", "2015", "2018", "2020"},
            signedIds({4, 1, 2, 3}));
        row("FillPaysId", db::FillPaysId, "Pays", true, {"espagne", "France", "Italie", "Pays d'Oc"},
            signedIds({3, 1, 2, 4}));
        row("FillTerroirId", db::FillTerroirId, "Terroir", true,
            {"Bordeaux", "Bourgogne", "Rioja", "Toscane"}, signedIds({1, 3, 4, 2}));
        row("FillTitreId", db::FillTitreId, "Titre", false, {".", "Château", "Clos", "Domaine"},
            signedIds({1, 2, 4, 3}));
        row("FillTypFouId", db::FillTypFouId, "TypFou", false, {"Caviste", "Divers"}, signedIds({2, 1}));
        row("FillTypMetId", db::FillTypMetId, "TypMet", false, {"Poissons", "Viandes"}, signedIds({2, 1}));
        row("FillTypSorId", db::FillTypSorId, "TypSor", true, {"Bu", "Offert", "Vendu"},
            signedIds({1, 2, 3}));
        // The French label; an empty item when it is blank.
        row("FillCategCombo", db::FillCategCombo, "Categ", false, {"Vin rouge", "Vin blanc", "", "Vin jaune"},
            signedIds({1, 2, 3, 4}));
        row("FillCategId", db::FillCategId, "Categ", false, {"Vin rouge", "Vin blanc", "", "Vin jaune"},
            signedIds({1, 2, 3, 4}));
        row("FillContCombo", db::FillContCombo, "Cont", false, {"Bouteille 75 cl", "Magnum", "Jéroboam"},
            signedIds({1, 2, 3}));
        row("FillContId", db::FillContId, "Cont", false, {"Bouteille 75 cl", "Magnum", "Jéroboam"},
            signedIds({1, 2, 3}));

        // The owner's stock (Martin, Palmer, red, stock line 1).
        row("FillContOfCliCruCat", db::FillContOfCliCruCat, "Cont", true, {"Bouteille 75 cl", "Magnum"});
        // As stored: the blank French label of Rosé is kept whole.
        row("FillCategOfCli", db::FillCategOfCli, "Categ", true, {"Vin blanc", "   ", "Vin rouge"});
        row("FillCategOfCliCru", db::FillCategOfCliCru, "Categ", false, {"Vin rouge"});
        // The label joins name, postcode and town. The last supplier is selected: index 1, Cave
        // Dupont.
        row("FillFournisseurOfSol", db::FillFournisseurOfSol, "Fournisseur", true,
            {"Cave d'Aline 33000 Bordeaux", "Cave Dupont 21200 Beaune"}, {}, {}, 1);
        // This filler and the next give the same vintages in opposite order, and the first appends
        // while the second clears.
        row("FillMillOfCruCli", db::FillMillOfCruCli, "Mill", false, {"2020", "2018", "2015"});
        row("FillMillOfCliCruCat", db::FillMillOfCliCruCat, "Mill", true, {"2015", "2018", "2020"});

        // Racks (Martin, stock line 1, Cave).
        row("FillRngOfCli", db::FillRngOfCli, "Rng", false, {"Armoire", "Cave"});
        row("FillRDtOfSolRng", db::FillRDtOfSolRng, "RDt", false, {"A, 1", "A, 2"});
        // All the racks, Casier included; the next filler keeps to the two racks of Martin.
        row("FillRngId", db::FillRngId, "Rng", true, {"Armoire", "Casier", "Cave"}, signedIds({2, 3, 1}));
        row("FillRngOfCliId", db::FillRngOfCliId, "Rng", true, {"Armoire", "Cave"}, signedIds({2, 1}));
        row("FillRngOfSol", db::FillRngOfSol, "Rng", true, {"Armoire", "Cave"});

        // Wines of the appellation Margaux: title, article and name; plain ids; sparkling marks.
        row("FillCruStockedOfApp", db::FillCruStockedOfApp, "Cru", false,
            {"Le Moulin d'Or", "Château Palmer"}, {"4", "1"}, {"-1", "0"});
        row("FillCruTastedOfApp", db::FillCruTastedOfApp, "Cru", false, {"Château Palmer"}, {"1"}, {"0"});

        // Values that nothing uses (a stock line without bottles does not count).
        row("FillAppUnused", db::FillAppUnused, "App", true, {"Rioja Alta"}, signedIds({5}));
        row("FillArtUnused", db::FillArtUnused, "Article", false, {"L'"}, signedIds({4}));
        row("FillCepageUnused", db::FillCepageUnused, "Cepage", true, {"Cabernet", "Syrah"},
            signedIds({2, 3}));
        row("FillContUnused", db::FillContUnused, "Cont", false, {"Jéroboam"}, signedIds({3}));
        row("FillCategUnused", db::FillCategUnused, "Categ", false, {"Vin jaune"}, signedIds({4}));
        row("FillCruUnused", db::FillCruUnused, "Cru", true, {"Vieux stock"}, signedIds({6}));
        row("FillFournisseurUnused", db::FillFournisseurUnused, "Fournisseur", false, {"Unused"},
            signedIds({4}));
        row("FillMillUnused", db::FillMillUnused, "Mill", false, {"."}, signedIds({4}));
        row("FillPaysUnused", db::FillPaysUnused, "Pays", true, {"espagne", "Pays d'Oc"}, signedIds({3, 4}));
        row("FillTerroirUnused", db::FillTerroirUnused, "Terroir", true, {"Rioja"}, signedIds({4}));
        // Domaine is missing here because Colline d'Or, which carries it, has bottles in stock; no
        // wine carries Clos.
        row("FillTitreUnused", db::FillTitreUnused, "Titre", false, {"Clos"}, signedIds({4}));
    }
    void fillsWidgets()
    {
        QFETCH(Filler, filler);
        QFETCH(QString, word);
        QFETCH(bool, clears);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, flags);
        QFETCH(int, selected);

        // Every list already holds an item: a filler that does not clear appends after it.
        const QStringList before = clears ? QStringList() : QStringList{kOld};
        // Emptied first, so the word compared at the end must have been set by this filler and
        // cannot be left from an earlier one.
        core::ErrTable.clear();
        if (ids.isEmpty()) {
            QComboBox list;
            list.addItem(kOld);
            db_widgets::fillList(&list, filler());
            QCOMPARE(texts(list), before + labels);
            // Without a selection the current index is 0, be it the older item or the first new
            // one, since a combo box makes its first item current. A selection counts from the
            // first new item: 1 stays 1 after clearing, but would be 2 behind the older item.
            QCOMPARE(list.currentIndex(), selected < 0 ? 0 : int(before.size()) + selected);
        } else if (flags.isEmpty()) {
            QListWidget labelList, idList;
            labelList.addItem(kOld);
            idList.addItem(kOld);
            db_widgets::fillLists(&labelList, &idList, filler());
            QCOMPARE(texts(labelList), before + labels);
            QCOMPARE(texts(idList), before + ids);
            // The label list keeps each id beside its label too.
            for (int i = 0; i < ids.size(); ++i)
                QCOMPARE(labelList.item(int(before.size()) + i)->data(Qt::UserRole).toString(), ids.at(i));
        } else {
            // These lists start empty, so this branch compares the content alone and says nothing
            // about clearing or appending.
            QComboBox labelList;
            QListWidget idList, flagList;
            db_widgets::fillLists(&labelList, &idList, &flagList, filler());
            QCOMPARE(texts(labelList), labels);
            QCOMPARE(texts(idList), ids);
            QCOMPARE(texts(flagList), flags);
        }
        QCOMPARE(core::ErrTable, word);
    }

    void labelsFollowTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("colours");
        QTest::addColumn<QStringList>("exitTypes");
        QTest::newRow("French") << "French" << QStringList{"Vin rouge", "Vin blanc", "", "Vin jaune"}
                                << QStringList{"Bu", "Offert", "Vendu"};
        // An exit type without English label, or with a blank one, shows its base label.
        QTest::newRow("English") << "English" << QStringList{"Red", "White", "", "Yellow"}
                                 << QStringList{"Drunk", "Offert", "Vendu"};
        // A language that has no label columns gives the base labels, so Rosé appears by name. In
        // French and English its blank label gives an empty item instead, whereas an exit type
        // with a missing label falls back on the base one.
        QTest::newRow("a language without labels")
            << "Klingon" << QStringList{"Rouge", "Blanc", "Rosé", "Jaune"}
            << QStringList{"Bu", "Offert", "Vendu"};
    }
    void labelsFollowTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, colours);
        QFETCH(QStringList, exitTypes);
        // Set before the fillers run, because they choose the label while they build the list.
        core::LangName = language;
        QComboBox colourList, exitTypeList;
        QListWidget colourIds;
        db_widgets::fillLists(&colourList, &colourIds, db::FillCategCombo());
        db_widgets::fillList(&exitTypeList, db::FillTypSor());
        QCOMPARE(texts(colourList), colours);
        QCOMPARE(texts(colourIds), signedIds({1, 2, 3, 4}));
        QCOMPARE(texts(exitTypeList), exitTypes);
    }

    void coloursOfTheOwnerNarrowStepByStep_data()
    {
        // The chosen numbers tell whether a level narrows the list; the id to compare with comes
        // from the records in the second column.
        QTest::addColumn<QList<int>>("chosen"); // CurPay, CurTer, CurApp, CurCru
        QTest::addColumn<QList<int>>("values"); // Pays, Terroir, App, Cru of the records
        QTest::addColumn<QStringList>("colours");
        // The records hold ids other than those of Martin's wines, which would empty the list if
        // they were used without a choice.
        QTest::newRow("nothing chosen") << QList<int>{0, 0, 0, 0} << QList<int>{2, 2, 3, 3}
                                        << QStringList{"Vin blanc", "   ", "Vin rouge"};
        QTest::newRow("country") << QList<int>{1, 0, 0, 0} << QList<int>{1, 2, 3, 3}
                                 << QStringList{"Vin blanc", "   ", "Vin rouge"};
        // Region 3 is Bourgogne, where Martin's one stock line is the rosé Colline d'Or, so the
        // blank label of Rosé remains alone.
        QTest::newRow("region") << QList<int>{1, 3, 0, 0} << QList<int>{1, 3, 1, 1} << QStringList{"   "};
        // A level counts only when the one above it is chosen too: with no country, the choice of
        // region 3 has no effect and all three colours stay.
        QTest::newRow("region without country") << QList<int>{0, 3, 0, 0} << QList<int>{1, 3, 1, 1}
                                                << QStringList{"Vin blanc", "   ", "Vin rouge"};
        QTest::newRow("wine") << QList<int>{1, 1, 1, 4} << QList<int>{1, 1, 1, 4} << QStringList{"Vin blanc"};
        // The choice says 1 but the record says country 3, and the result is the red of Vieux
        // stock: the record decides. It also shows that a line with 0 bottles counts here.
        QTest::newRow("another country")
            << QList<int>{1, 0, 0, 0} << QList<int>{3, 1, 1, 1} << QStringList{"Vin rouge"};
    }
    void coloursOfTheOwnerNarrowStepByStep()
    {
        QFETCH(QList<int>, chosen);
        QFETCH(QList<int>, values);
        QFETCH(QStringList, colours);
        core::CurPay = chosen[0];
        core::CurTer = chosen[1];
        core::CurApp = chosen[2];
        core::CurCru = chosen[3];
        db::Pays.Pay_Id = values[0];
        db::Terroir.Ter_Id = values[1];
        db::App.App_Id = values[2];
        db::Cru.Cru_Id = values[3];
        QComboBox list;
        list.addItem(kOld);
        db_widgets::fillList(&list, db::FillCategOfCli());
        QCOMPARE(texts(list), colours);
    }

    void dishesWithRecipeClearOnlyWhenThereAreDishes()
    {
        QListWidget labels, ids;
        labels.addItem(kOld);
        ids.addItem(kOld);
        // The dishes stay and only their recipes go: the filler finds dishes, clears both lists
        // and then has nothing to add.
        db::exec(QStringLiteral("UPDATE Met SET MetRec = NULL"));
        db_widgets::fillLists(&labels, &ids, db::FillMetWithRec());
        QCOMPARE(labels.count(), 0);
        QCOMPARE(ids.count(), 0);

        // The first fill removed the older items, so they are put back; without them the second
        // half could not tell an untouched list from a cleared one.
        labels.addItem(kOld);
        ids.addItem(kOld);
        db::exec(QStringLiteral("DELETE FROM Met"));
        db_widgets::fillLists(&labels, &ids, db::FillMetWithRec());
        QCOMPARE(texts(labels), QStringList{kOld});
        QCOMPARE(texts(ids), QStringList{kOld});
    }

    void aParentWithoutRowsAppendsNothing()
    {
        // No appellation belongs to region 0. This filler does not clear, so the older item must
        // survive.
        db::Terroir.Ter_Id = 0;
        QListWidget list;
        list.addItem(kOld);
        db_widgets::fillList(&list, db::FillAppOfTer());
        QCOMPARE(texts(list), QStringList{kOld});
        // No owner or stock line has the id 99. FillRngOfCli appends nothing and keeps the older
        // item, then FillRngOfSol clears even without rows, which is why the count ends at 0.
        db::Client.Cli_Id = 99;
        db::Solde.Sol_Id = 99;
        db_widgets::fillList(&list, db::FillRngOfCli());
        db_widgets::fillList(&list, db::FillRngOfSol());
        QCOMPARE(list.count(), 0);
    }

    void aLabelWithoutValueIsAnErrorAndLeavesTheListAlone()
    {
        QComboBox list;
        list.addItem(kOld);
        try {
            // The filler runs while the argument is being evaluated, so the error is thrown before
            // fillList touches the widget. That is how the older item survives although the rule
            // says to clear.
            db_widgets::fillList(&list, db::runFiller(db::labelSpec(u"Cepage", u"SELECT NULL AS CepLib",
                                                                    u"CepLib", db::ClearRule::Clear)));
            QFAIL("a label without value was listed");
        } catch (const core::Error &e) {
            QCOMPARE(e.number(), db::kInvalidUseOfNull);
        }
        QCOMPARE(texts(list), QStringList{kOld});
        // The word is set before the rows are read, so it names the list that failed.
        QCOMPARE(core::ErrTable, QStringLiteral("Cepage"));
        // Among the unused values, only a value to be listed is read.
        db::FillerSpec unused =
            db::idSpec(u"Cepage", u"SELECT NULL AS CepLib, 1 AS Cep_Id UNION ALL SELECT 'Syrah', 2",
                       u"CepLib", u"Cep_Id", db::ClearRule::Clear);
        // The test query gets the id of a row and marks it as used when it returns something. With
        // 1, the row without label is skipped unread and Syrah, id 2, is the single item.
        unused.referenceTest = QStringLiteral("SELECT 1 WHERE ? = 1");
        QCOMPARE(db::runFiller(unused).items.size(), 1);
        // Now Syrah is the used value, so the row with the NULL label would have to be listed, and
        // reading it throws.
        unused.referenceTest = QStringLiteral("SELECT 1 WHERE ? = 2");
        QVERIFY_THROWS_EXCEPTION(core::Error, db::runFiller(unused));
    }

    void singleListKeepsIdsAsItemData()
    {
        QListWidget list;
        QComboBox combo;
        // A filler with ids can also fill a single widget; the ids then travel as the user data of
        // the items, with the blank for the sign still in front.
        db_widgets::fillList(&list, db::FillPaysId());
        db_widgets::fillList(&combo, db::FillRngId());
        QCOMPARE(list.item(1)->text(), QStringLiteral("France"));
        QCOMPARE(list.item(1)->data(Qt::UserRole).toString(), QStringLiteral(" 1"));
        // Armoire sorts first among the racks and has id 2.
        QCOMPARE(combo.itemData(0).toString(), QStringLiteral(" 2"));
        // The supplier list selects its last supplier in a list widget too.
        db_widgets::fillList(&list, db::FillFournisseurOfSol());
        // The filler clears the countries left from above, so the second of the two suppliers is
        // at row 1.
        QCOMPARE(list.currentRow(), 1);
    }

    void tastingListLeavesTitleAndArticleOfTheLastWine()
    {
        // Pommard in Bourgogne, with the country still France from init. Its one stocked wine has
        // both a title and an article, so the label shows all three parts.
        db::App.App_Id = 4;
        db::App.Ter_Id = 3;
        const db::PickList wines = db::FillCruStockedOfApp();
        QCOMPARE(wines.items.size(), 1);
        QCOMPARE(wines.items[0].label, QStringLiteral("Domaine La Colline d'Or"));
        // The filler reads title and article through the global records db::Titre and db::Art, and
        // these keep the values of the last wine once the list is built.
        QCOMPARE(db::Titre.Tit_Id, 3);
        QCOMPARE(db::Titre.TitLib.trimmed(), QStringLiteral("Domaine"));
        QCOMPARE(db::Art.ArtLib.trimmed(), QStringLiteral("La"));
        // An appellation whose wines have no stock and no sheet.
        db::App.App_Id = 5;
        // The three ids are changed together: Rioja Alta lies in region 4 of country 3, and a
        // leftover France or Bourgogne would give an empty list for the wrong reason.
        db::App.Pay_Id = 3;
        db::App.Ter_Id = 4;
        QVERIFY(db::FillCruTastedOfApp().items.isEmpty());
    }
};

MIRL_TEST_CLASS(TestListFillers)
#include "list_fillers_test.moc"
