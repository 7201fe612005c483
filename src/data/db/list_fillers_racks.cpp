// Pick lists of racks and rack cells.

#include "data/db/list_filler.h"
#include "data/db/list_fillers.h"

#include "data/db/stock_records.h"

namespace db {

// Rack names are shown and bound as stored: a "#" typed in a name stays a "#".
PickList FillRngOfCli()
{
    FillerSpec s = labelSpec(u"Rng", u"SELECT Nom FROM Rng WHERE Cli_Id = ? ORDER BY Nom", u"Nom",
                             ClearRule::Keep, {Client.Cli_Id});
    // With unescaping left on, a rack stored as "A#1" would be listed as "A'1", and a search by
    // the listed name would miss the stored one.
    s.label.unescape = false;
    return runFiller(s);
}

PickList FillRngOfCliId()
{
    FillerSpec s = idSpec(u"Rng", u"SELECT Nom, Rng_Id FROM Rng WHERE Cli_Id = ? ORDER BY Nom", u"Nom",
                          u"Rng_Id", ClearRule::Clear, {Client.Cli_Id});
    s.label.unescape = false;
    return runFiller(s);
}

PickList FillRDtOfSolRng()
{
    FillerSpec s =
        labelSpec(u"RDt",
                  u"SELECT RDt.Lig, RDt.Col FROM Solde INNER JOIN RDt ON Solde.Sol_Id = RDt.Sol_Id "
                  u"WHERE Solde.Sol_Id = ? AND RDt.Rng_Id = ? ORDER BY RDt.Lig, RDt.Col",
                  {}, ClearRule::Keep, {Solde.Sol_Id, Rng.Rng_Id});
    s.label.unescape = false;
    // Row 2, column 5 of the rack is listed as "2, 5". The label column is left empty above
    // because compose replaces it; a null in either column raises through textOf.
    s.label.compose = [](const QueryRows &rows, int r) {
        return textOf(rows, r, QStringLiteral("Lig")).trimmed() + QStringLiteral(", ") +
               textOf(rows, r, QStringLiteral("Col")).trimmed();
    };
    return runFiller(s);
}

PickList FillRngId()
{
    // Every owner's racks; their layouts are not read.
    return runFiller(
        idSpec(u"Rng", u"SELECT Nom, Rng_Id FROM Rng ORDER BY Rng.Nom", u"Nom", u"Rng_Id", ClearRule::Clear));
}

PickList FillRngOfSol()
{
    // A stock line lying in 6 cells of one rack joins to 6 rows, which DISTINCT folds into one
    // item. The name is the one column selected, so two racks of the same name fold into one item
    // as well.
    FillerSpec s =
        labelSpec(u"Rng",
                  u"SELECT DISTINCT Rng.Nom FROM Solde INNER JOIN RDt ON Solde.Sol_Id = RDt.Sol_Id "
                  u"INNER JOIN Rng ON Rng.Rng_Id = RDt.Rng_Id WHERE Solde.Sol_Id = ? "
                  u"ORDER BY Rng.Nom",
                  u"Nom", ClearRule::Clear, {Solde.Sol_Id});
    s.label.unescape = false;
    return runFiller(s);
}

} // namespace db
