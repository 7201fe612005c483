// Pick lists built on the current owner's stock lines.

#include "data/db/list_filler.h"
#include "data/db/list_fillers.h"

#include "data/core/selection.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"

namespace db {

namespace {

// The stock lines whose wine, appellation, country and region agree with each other.
const QString kConsistentWine = QStringLiteral(
    "FROM Solde INNER JOIN Categ ON Categ.Cat_Id = Solde.Cat_Id "
    "INNER JOIN Cont ON Cont.Cnt_Id = Solde.Cnt_Id "
    "INNER JOIN Cru ON Cru.Cru_Id = Solde.Cru_Id "
    "INNER JOIN Mill ON Mill.Mil_Id = Solde.Mil_Id "
    "INNER JOIN App ON App.App_Id = Solde.App_Id AND App.App_Id = Cru.App_Id "
    "INNER JOIN Pays ON Pays.Pay_Id = Solde.Pay_Id AND Pays.Pay_Id = Cru.Pay_Id AND Pays.Pay_Id = App.Pay_Id "
    "INNER JOIN Terroir ON Terroir.Ter_Id = Solde.Ter_Id AND Terroir.Ter_Id = Cru.Ter_Id "
    "AND Terroir.Ter_Id = App.Ter_Id AND Terroir.Pay_Id = Pays.Pay_Id ");

} // namespace

// A stock line counts here only if its wine, appellation, region and country agree, as the shared
// joins demand; one that contradicts its wine's region adds no container.
PickList FillContOfCliCruCat()
{
    FillerSpec s =
        labelSpec(u"Cont", {}, u"LibCnt", ClearRule::Clear, {Client.Cli_Id, Cru.Cru_Id, Categ.Cat_Id});
    // The shared joins hold no "?", so the three bound values meet the marks of this WHERE in
    // order: owner, wine, colour. Sorting goes by the base label, so the labels shown in another
    // language may not look alphabetical.
    s.sql =
        QStringLiteral("SELECT DISTINCT Cont.CntLib, {CntLang} AS LibCnt ") + kConsistentWine +
        QStringLiteral("WHERE Solde.Cli_Id = ? AND Cru.Cru_Id = ? AND Categ.Cat_Id = ? ORDER BY Cont.CntLib");
    s.label.fallback = QStringLiteral("CntLib");
    return runFiller(s);
}

PickList FillContOfCliCruCatMil()
{
    // Appends, unlike FillContOfCliCruCat, which clears.
    FillerSpec s = labelSpec(u"Cont", {}, u"LibCnt", ClearRule::Keep,
                             {Client.Cli_Id, Cru.Cru_Id, Categ.Cat_Id, Mill.Mil_Id});
    // Joins just the tables named by the four criteria, so a stock line whose region or country
    // disagrees with its wine still counts here. Sorting goes by the language label first, then by
    // the base one.
    s.sql =
        QStringLiteral("SELECT DISTINCT Cont.CntLib, {CntLang} AS LibCnt FROM Solde "
                       "INNER JOIN Cont ON Cont.Cnt_Id = Solde.Cnt_Id "
                       "INNER JOIN Cru ON Cru.Cru_Id = Solde.Cru_Id "
                       "INNER JOIN Categ ON Categ.Cat_Id = Solde.Cat_Id "
                       "INNER JOIN Mill ON Mill.Mil_Id = Solde.Mil_Id "
                       "WHERE Solde.Cli_Id = ? AND Cru.Cru_Id = ? AND Categ.Cat_Id = ? AND Mill.Mil_Id = ? "
                       "ORDER BY LibCnt, Cont.CntLib");
    s.label.fallback = QStringLiteral("CntLib");
    return runFiller(s);
}

// The two halves cannot share a wine: the first needs a stock line, the second requires that none
// exists, so UNION ALL brings no duplicates. Grp is 0 for the first half and 1 for the second, and
// sorting by it first keeps the owner's wines on top. The appellation id is bound twice, once for
// each half, so the five values must stay in this order. Cru_Id is selected so that DISTINCT keeps
// two wines with the same label as two items.
PickList FillCruOfCliApp()
{
    // The owner's wines of the appellation, whatever their quantity, then those of the
    // appellation that no stock line of any owner holds; a wine without its title or
    // article row is not listed.
    return runFiller(labelSpec(
        u"Cru",
        u"SELECT DISTINCT Cru.CruLib, Cru.Cru_Id, 0 AS Grp FROM Cru "
        u"INNER JOIN Titre ON Titre.Tit_Id = Cru.Tit_Id INNER JOIN Art ON Art.Art_Id = Cru.Art_Id "
        u"INNER JOIN App ON App.App_Id = Cru.App_Id "
        u"INNER JOIN Solde ON Solde.Cru_Id = Cru.Cru_Id AND Solde.App_Id = App.App_Id "
        u"INNER JOIN Client ON Client.Cli_Id = Solde.Cli_Id "
        u"WHERE Client.Cli_Id = ? AND App.App_Id = ? "
        u"UNION ALL "
        u"SELECT DISTINCT Cru.CruLib, Cru.Cru_Id, 1 AS Grp FROM Cru "
        u"INNER JOIN Titre ON Titre.Tit_Id = Cru.Tit_Id INNER JOIN Art ON Art.Art_Id = Cru.Art_Id "
        u"INNER JOIN App ON App.App_Id = Cru.App_Id "
        u"INNER JOIN Terroir ON Terroir.Ter_Id = Cru.Ter_Id AND Terroir.Ter_Id = App.Ter_Id "
        u"INNER JOIN Pays ON Pays.Pay_Id = Terroir.Pay_Id AND Pays.Pay_Id = Cru.Pay_Id "
        u"AND Pays.Pay_Id = App.Pay_Id "
        u"WHERE App.App_Id = ? AND Terroir.Ter_Id = ? AND Pays.Pay_Id = ? "
        u"AND NOT EXISTS (SELECT 1 FROM Solde WHERE Solde.Cru_Id = Cru.Cru_Id) "
        u"ORDER BY Grp, CruLib",
        u"CruLib", ClearRule::Keep, {Client.Cli_Id, App.App_Id, App.App_Id, Terroir.Ter_Id, Pays.Pay_Id}));
}

PickList FillCategOfCli()
{
    // Each criterion narrows the list only when the ones before it are chosen.
    QString where = QStringLiteral("WHERE Client.Cli_Id = ? ");
    // Grows in step with the WHERE text: each "?" added below needs its value appended in the same
    // branch, or the later values would bind to the wrong marks.
    QVariantList params{Client.Cli_Id};
    // The Cur values decide whether a criterion applies, while the ids bound come from the
    // records, so both must describe the same choice. With CurPay 3, CurTer 0 and CurApp 5, the
    // country alone narrows the list and the appellation is ignored.
    if (core::CurPay != 0) {
        where += QStringLiteral("AND Pays.Pay_Id = ? ");
        params << Pays.Pay_Id;
        if (core::CurTer != 0) {
            where += QStringLiteral("AND Terroir.Ter_Id = ? ");
            params << Terroir.Ter_Id;
            if (core::CurApp != 0) {
                where += QStringLiteral("AND App.App_Id = ? ");
                params << App.App_Id;
                if (core::CurCru != 0) {
                    where += QStringLiteral("AND Cru.Cru_Id = ? ");
                    params << Cru.Cru_Id;
                }
            }
        }
    }
    // The spec stores its own copy of the values, so it is built after the last criterion;
    // anything appended to params later would not reach the query.
    FillerSpec s = labelSpec(u"Categ", {}, u"LibCat", ClearRule::Clear, params);
    // The joins check the chain of country, region, appellation and wine even when nothing is
    // chosen: a stock line whose region belongs to another country than its own is left out.
    s.sql =
        QStringLiteral("SELECT DISTINCT Categ.CatLib, {CatLang} AS LibCat FROM Solde "
                       "INNER JOIN Client ON Client.Cli_Id = Solde.Cli_Id "
                       "INNER JOIN Categ ON Categ.Cat_Id = Solde.Cat_Id "
                       "INNER JOIN Pays ON Pays.Pay_Id = Solde.Pay_Id "
                       "INNER JOIN Terroir ON Terroir.Ter_Id = Solde.Ter_Id AND Terroir.Pay_Id = Pays.Pay_Id "
                       "INNER JOIN App ON App.App_Id = Solde.App_Id AND App.Ter_Id = Terroir.Ter_Id "
                       "AND App.Pay_Id = Pays.Pay_Id "
                       "INNER JOIN Cru ON Cru.Cru_Id = Solde.Cru_Id AND Cru.Ter_Id = Terroir.Ter_Id "
                       "AND Cru.Pay_Id = Pays.Pay_Id AND Cru.App_Id = App.App_Id ") +
        where + QStringLiteral("ORDER BY Categ.CatLib, LibCat");
    // The labels go in as they are stored.
    s.label.fallback = QStringLiteral("CatLib");
    // Labels stored with "#" or outer blanks reach the list unchanged, unlike those of
    // FillCategOfCliCru. The fallback still applies to a null language label.
    s.label.unescape = false;
    s.label.trim = false;
    return runFiller(s);
}

// Looks at the stock lines without testing their quantity, and without the chain of joins used by
// FillCategOfCli, so it can list a colour that the other leaves out. DISTINCT folds several stock
// lines of one colour into one item.
PickList FillCategOfCliCru()
{
    FillerSpec s = labelSpec(u"Categ",
                             u"SELECT DISTINCT Categ.CatLib, {CatLang} AS LibCat FROM Categ INNER JOIN Solde "
                             u"ON Categ.Cat_Id = Solde.Cat_Id WHERE Solde.Cli_Id = ? AND Solde.Cru_Id = ? "
                             u"ORDER BY Categ.CatLib, LibCat",
                             u"LibCat", ClearRule::Keep, {Client.Cli_Id, Cru.Cru_Id});
    s.label.fallback = QStringLiteral("CatLib");
    return runFiller(s);
}

// The stock line serves only to find the wine, vintage and container; entries are then matched on
// those three. Fou_Id is selected, though not shown, so that two suppliers with the same name,
// postcode and town stay two items.
PickList FillFournisseurOfSol()
{
    // Suppliers of the entries (of any owner) of the stock line's wine, vintage and container.
    FillerSpec s = labelSpec(
        u"Fournisseur",
        u"SELECT DISTINCT Fournisseur.FouNom, Fournisseur.FouCPo, Fournisseur.FouVil, Fournisseur.Fou_Id "
        u"FROM Fournisseur INNER JOIN Entree ON Fournisseur.Fou_Id = Entree.Fou_Id "
        u"INNER JOIN Solde ON Entree.Cnt_Id = Solde.Cnt_Id AND Entree.Mil_Id = Solde.Mil_Id "
        u"AND Entree.Cru_Id = Solde.Cru_Id WHERE Solde.Sol_Id = ? "
        u"ORDER BY Fournisseur.FouNom, Fournisseur.FouCPo, Fournisseur.FouVil, Fournisseur.Fou_Id",
        {}, ClearRule::Clear, {Solde.Sol_Id});
    // "Cave ", "21200" and "Beaune" give "Cave 21200 Beaune". A null in one of the three columns
    // raises and ends the whole fill, while an empty string merely leaves two blanks in a row or
    // one at the end, the latter trimmed by the engine.
    s.label.compose = [](const QueryRows &rows, int r) {
        return textOf(rows, r, QStringLiteral("FouNom")).trimmed() + u' ' +
               textOf(rows, r, QStringLiteral("FouCPo")).trimmed() + u' ' +
               textOf(rows, r, QStringLiteral("FouVil")).trimmed();
    };
    // The last item is the last in sort order, not the latest entry: with 3 suppliers index 2 is
    // selected, and with none the selection is left as PickList sets it.
    s.selectLast = true;
    return runFiller(s);
}

// Binds the wine before the owner, the reverse of the other fillers here, because the WHERE names
// them in that order. The joins drop a stock line whose container row does not exist, although
// nothing of the container is shown.
PickList FillMillOfCruCli()
{
    FillerSpec s = labelSpec(u"Mill",
                             u"SELECT DISTINCT Mill.MilLib FROM Solde "
                             u"INNER JOIN Client ON Client.Cli_Id = Solde.Cli_Id "
                             u"INNER JOIN Mill ON Mill.Mil_Id = Solde.Mil_Id "
                             u"INNER JOIN Cru ON Cru.Cru_Id = Solde.Cru_Id "
                             u"INNER JOIN Cont ON Cont.Cnt_Id = Solde.Cnt_Id "
                             u"WHERE Cru.Cru_Id = ? AND Client.Cli_Id = ? ORDER BY Mill.MilLib DESC",
                             {}, ClearRule::Keep, {Cru.Cru_Id, Client.Cli_Id});
    // Supplies the label column left empty in the call above; without it the engine would look up
    // a column with no name.
    s.label = storedLabel(u"MilLib");
    return runFiller(s);
}

// Narrows by colour as well, lists the vintages in ascending order and clears the list first,
// where FillMillOfCruCli appends in descending order. The two are therefore not interchangeable
// for a window that relies on position.
PickList FillMillOfCliCruCat()
{
    FillerSpec s = labelSpec(u"Mill",
                             u"SELECT DISTINCT Mill.MilLib FROM Solde "
                             u"INNER JOIN Cru ON Cru.Cru_Id = Solde.Cru_Id "
                             u"INNER JOIN Mill ON Mill.Mil_Id = Solde.Mil_Id "
                             u"INNER JOIN Categ ON Categ.Cat_Id = Solde.Cat_Id "
                             u"WHERE Solde.Cli_Id = ? AND Cru.Cru_Id = ? AND Categ.Cat_Id = ? "
                             u"ORDER BY Mill.MilLib",
                             {}, ClearRule::Clear, {Client.Cli_Id, Cru.Cru_Id, Categ.Cat_Id});
    s.label = storedLabel(u"MilLib");
    return runFiller(s);
}

} // namespace db
