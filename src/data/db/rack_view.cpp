/*
 * Reads rack cells joined with the labels of their wine, and turns the current one into a record
 * plus a description in CellWineText. A caller starts with RngViewFindRng, which narrows the view
 * to one rack and refreshes RowCount, then walks it with RngViewFirst and RngViewNext. These three
 * set RngViewState.Status, 0 for a row and -1 for none, and end in RngViewRead, which goes by that
 * status. A separate query lists the racks that hold one stock line.
 */
#include "data/db/rack_view.h"

#include "data/core/errors.h"
#include "data/db/language_columns.h"
#include "data/db/table_gateway.h"

namespace db {

namespace {

const QString kRng = QStringLiteral("Rng");

// Only the cells whose rack, stock line and wine exist and agree.
const char *const kViewQuery =
    "SELECT RDt.Lig, RDt.Col, RDt.Rng_Id, Categ.CatLib, {CatLang} AS LibCat, Solde.Sol_Id, Pays.Pay_Id, "
    "Terroir.Ter_Id, Titre.TitLib, Art.ArtLib, Cru.CruLib, RDt.RDt_Id, App.AppLib, Cont.CntLib, "
    "{CntLang} AS LibCnt, Mill.MilLib "
    "FROM RDt INNER JOIN Rng ON Rng.Rng_Id = RDt.Rng_Id "
    "INNER JOIN Solde ON Solde.Sol_Id = RDt.Sol_Id "
    "INNER JOIN Cru ON Cru.Cru_Id = Solde.Cru_Id "
    "INNER JOIN App ON App.App_Id = Cru.App_Id AND App.App_Id = Solde.App_Id "
    "INNER JOIN Art ON Art.Art_Id = Cru.Art_Id "
    "INNER JOIN Titre ON Titre.Tit_Id = Cru.Tit_Id "
    "INNER JOIN Categ ON Categ.Cat_Id = Solde.Cat_Id "
    "INNER JOIN Cont ON Cont.Cnt_Id = Solde.Cnt_Id "
    "INNER JOIN Mill ON Mill.Mil_Id = Solde.Mil_Id "
    "INNER JOIN Pays ON Pays.Pay_Id = Solde.Pay_Id AND Pays.Pay_Id = Cru.Pay_Id AND Pays.Pay_Id = App.Pay_Id "
    "INNER JOIN Terroir ON Terroir.Ter_Id = Solde.Ter_Id AND Terroir.Ter_Id = Cru.Ter_Id "
    "AND Terroir.Ter_Id = App.Ter_Id AND Terroir.Pay_Id = Pays.Pay_Id "
    "ORDER BY RDt.Lig, RDt.Col, RDt.RDt_Id";

// How many rows the view holds, counted on its base table: the cells whose rack exists and
// whose stock line exists with a colour, container and vintage, and a wine whose title,
// article, appellation, country and region exist and agree with the line's, as the view's
// joins ask. The reference tables are read once each rather than joined cell by cell.
const char *const kViewCount =
    "SELECT COUNT(*) FROM RDt INNER JOIN Solde ON Solde.Sol_Id = RDt.Sol_Id "
    "WHERE RDt.Rng_Id IN (SELECT Rng_Id FROM Rng) AND Solde.Cat_Id IN (SELECT Cat_Id FROM Categ) "
    "AND Solde.Cnt_Id IN (SELECT Cnt_Id FROM Cont) AND Solde.Mil_Id IN (SELECT Mil_Id FROM Mill) "
    "AND (Solde.Cru_Id, Solde.App_Id, Solde.Pay_Id, Solde.Ter_Id) IN "
    "(SELECT Cru.Cru_Id, Cru.App_Id, Cru.Pay_Id, Cru.Ter_Id FROM Cru "
    "INNER JOIN App ON App.App_Id = Cru.App_Id "
    "INNER JOIN Art ON Art.Art_Id = Cru.Art_Id "
    "INNER JOIN Titre ON Titre.Tit_Id = Cru.Tit_Id "
    "INNER JOIN Pays ON Pays.Pay_Id = Cru.Pay_Id AND Pays.Pay_Id = App.Pay_Id "
    "INNER JOIN Terroir ON Terroir.Ter_Id = Cru.Ter_Id AND Terroir.Ter_Id = App.Ter_Id "
    "AND Terroir.Pay_Id = Pays.Pay_Id)";

QString textOf(const Recordset &rs, const char *column)
{
    return rs.value(QString::fromLatin1(column)).toString();
}

// A language label, or the base label when the language's is missing.
QString labelOf(const Recordset &rs, const char *column, const char *base)
{
    const QVariant v = rs.value(QString::fromLatin1(column));
    return v.isNull() ? textOf(rs, base) : v.toString();
}

// Title, article and name of the wine: a title "." is no title, and the article then
// leads with a capital.
QString winePart(const QString &title, const QString &article, const QString &name)
{
    if (title != QLatin1String("."))
        return article.isEmpty() ? title + u' ' + name : title + u' ' + article + u' ' + name;
    if (article.isEmpty()) return name;
    QString part = article + u' ' + name;
    // The article is not empty here, so there is a first character to raise: "le" and "Moulin"
    // give "Le Moulin".
    part[0] = part[0].toUpper();
    return part;
}

} // namespace

void RngViewOpen()
{
    if (RngViewState.ready()) return;
    if (!BaseOpen) zzInitmirl();
    gateway::setContext(kRng);
    gateway::openRows(RngViewState, QStringLiteral("RngView"), QStringLiteral("RDt_Id"),
                      withLanguageColumns(QString::fromLatin1(kViewQuery)), {}, &RngViewClose);
    // Counted, when asked, on the base table rather than through the view's joins.
    RngViewState.Rs.setCountQuery(QString::fromLatin1(kViewCount));
}

void RngViewClose()
{
    gateway::closeRows(RngViewState, false);
}

void RngViewRead(RDtRow &rec)
{
    gateway::setContext(kRng);
    // Without a row the record is blanked except for CasHar and LibCnt, which keep their values.
    // The test comes before the column reads because Recordset::value throws when there is no
    // current row.
    if (RngViewState.Status != 0) {
        const auto compartment = rec.CasHar;
        const auto container = rec.LibCnt;
        rec = RDtRow{};
        rec.CasHar = compartment;
        rec.LibCnt = container;
        CellWineText.clear();
        return;
    }
    const Recordset &rs = RngViewState.Rs;
    rec.Lig = textOf(rs, "Lig");
    rec.Col = textOf(rs, "Col");
    rec.Sol_Id = rs.value(QStringLiteral("Sol_Id")).toInt();
    rec.Rng_Id = rs.value(QStringLiteral("Rng_Id")).toInt();
    rec.RDt_Id = rs.value(QStringLiteral("RDt_Id")).toInt();
    // The view does not select this stamp, so the one of an earlier record must not linger.
    rec.RDtMaj.clear();
    rec.LibCat = labelOf(rs, "LibCat", "CatLib");
    rec.LibCnt = labelOf(rs, "LibCnt", "CntLib");

    QString text = textOf(rs, "AppLib") + u' ' +
                   winePart(textOf(rs, "TitLib").trimmed(), textOf(rs, "ArtLib").trimmed(),
                            textOf(rs, "CruLib").trimmed()) +
                   u' ';
    const QString vintage = textOf(rs, "MilLib");
    // A vintage "." is left out together with its blank: "Graves Le Moulin Rouge Bouteille", but
    // with 2005 "Graves Le Moulin 2005 Rouge Bouteille".
    if (vintage.trimmed() != QLatin1String(".")) text += vintage + u' ';
    text += rec.LibCat.trimmed() + u' ' + rec.LibCnt.trimmed();
    UnescapeApos(text);
    CellWineText = text.trimmed();
}

void RngViewFindRng(const RngRow &rack)
{
    RngViewOpen();
    gateway::setContext(kRng);
    Recordset &rs = RngViewState.Rs;
    // The previous rack's filter goes first, so that the count below covers the whole view.
    // Otherwise a previous rack with no cells would give 0, and this rack would be reported empty
    // without being looked up.
    rs.clearFilter();
    if (rs.recordCount() <= 0) {
        RngViewState.Status = -1;
    } else {
        rs.setFilter({{QStringLiteral("Rng_Id"), rack.Rng_Id}});
        RngViewState.Status = rs.recordCount() == 0 ? -1 : 0;
    }
    RngViewState.RowCount = rs.recordCount();
    RngViewRead(RDt);
}

void RngViewFirst(RDtRow &rec)
{
    RngViewOpen();
    if (RngViewState.RowCount <= 0) {
        RngViewState.Status = -1;
    } else {
        RngViewState.Rs.moveFirst();
        RngViewState.Status = 0;
    }
    RngViewRead(rec);
}

void RngViewNext(RDtRow &rec)
{
    RngViewOpen();
    if (RngViewState.RowCount <= 0) {
        RngViewState.Status = -1;
    } else {
        // With three cells, RngViewFirst and two calls here give Status 0, and the third call
        // gives -1. A caller must stop there, since moveNext throws once past the last row.
        RngViewState.Rs.moveNext();
        RngViewState.Status = RngViewState.Rs.eof() ? -1 : 0;
    }
    RngViewRead(rec);
}

void RngOfSolOpen()
{
    gateway::setContext(kRng);
    if (RngOfSolState.ready()) return;
    if (!BaseOpen) zzInitmirl();
    // The line and owner are bound as they stand at the opening, and a set already open is left
    // alone, so another stock line needs RngOfSolClose first. Rows are cells, not racks: three
    // bottles in one rack return its name three times.
    gateway::openRows(
        RngOfSolState, QStringLiteral("RngOfSol"), QString(),
        QStringLiteral("SELECT Rng.Nom FROM RDt INNER JOIN Rng ON Rng.Rng_Id = RDt.Rng_Id "
                       "INNER JOIN Solde ON Solde.Sol_Id = RDt.Sol_Id "
                       "INNER JOIN Client ON Client.Cli_Id = Solde.Cli_Id AND Client.Cli_Id = Rng.Cli_Id "
                       "WHERE Solde.Sol_Id = ? AND Client.Cli_Id = ?"),
        {Solde.Sol_Id, Solde.Cli_Id}, &RngOfSolClose);
}

void RngOfSolClose()
{
    core::IgnoreErrors([] { gateway::closeRows(RngOfSolState, false); });
    // Cleared here as well, so that the flag is down even when closeRows fails.
    RngOfSolState.IsOpen = false;
}

TableState RngViewState;
TableState RngOfSolState;
QString CellWineText;

} // namespace db
