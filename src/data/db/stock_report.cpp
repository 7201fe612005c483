#include "data/db/stock_report.h"

#include "data/core/text_helpers.h"
#include "data/db/language_columns.h"
#include "data/db/report_line_fields.h"
#include "data/db/table_state.h"
#include "data/db/typed_query.h"

#include <algorithm>

namespace db {

namespace {

// The columns of a line, in the order the mapping reads them.
enum Column {
    PayLib,
    TerLib,
    LibCat,
    AppLib,
    CruLib,
    MilLib,
    LibCnt,
    Empl,
    QtéCnt,
    PrixUn,
    PrixUV,
    ArtLib,
    TitLib,
    Sol_Id,
    ClaLib
};

// Every reference row of a stock line must exist and agree with the others; the
// classification is that of the wine and vintage, the first one when a wine has several,
// none when it has none.
const QString kFrom = QStringLiteral(
    " FROM Solde INNER JOIN Client ON Client.Cli_Id = Solde.Cli_Id"
    " INNER JOIN Pays ON Pays.Pay_Id = Solde.Pay_Id"
    " INNER JOIN App ON App.App_Id = Solde.App_Id AND App.Pay_Id = Pays.Pay_Id"
    " INNER JOIN Terroir ON Terroir.Ter_Id = App.Ter_Id AND Terroir.Pay_Id = Pays.Pay_Id"
    " INNER JOIN Cru ON Cru.Cru_Id = Solde.Cru_Id AND Cru.Pay_Id = Pays.Pay_Id"
    " INNER JOIN Art ON Art.Art_Id = Cru.Art_Id"
    " INNER JOIN Titre ON Titre.Tit_Id = Cru.Tit_Id"
    " INNER JOIN Categ ON Categ.Cat_Id = Solde.Cat_Id"
    " INNER JOIN Mill ON Mill.Mil_Id = Solde.Mil_Id"
    " INNER JOIN Cont ON Cont.Cnt_Id = Solde.Cnt_Id"
    " LEFT JOIN (SELECT Pay_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, MIN(CVn_Id) AS CVn_Id FROM ClaVin"
    " GROUP BY Pay_Id, Cat_Id, App_Id, Cru_Id, Mil_Id) AS FirstCla ON FirstCla.Pay_Id = Solde.Pay_Id"
    " AND FirstCla.Cat_Id = Solde.Cat_Id AND FirstCla.App_Id = Solde.App_Id"
    " AND FirstCla.Cru_Id = Solde.Cru_Id AND FirstCla.Mil_Id = Solde.Mil_Id"
    " LEFT JOIN ClaVin ON ClaVin.CVn_Id = FirstCla.CVn_Id"
    " LEFT JOIN Classement ON Classement.Cla_Id = ClaVin.Cla_Id");

// The number of rack cells of each stock line.
const QString kCells =
    QStringLiteral(" LEFT JOIN (SELECT Sol_Id, COUNT(Lig) AS Cells FROM RDt GROUP BY Sol_Id) AS RackCells"
                   " ON RackCells.Sol_Id = Solde.Sol_Id");
const QString kNbRng = QStringLiteral("IFNULL(RackCells.Cells, 0)");

// A rack of the owner that holds a cell of each stock line: of several, the last by name.
const QString kRacks = QStringLiteral(
    " LEFT JOIN (SELECT RDt.Sol_Id, MAX(Rng.Nom) AS Nom FROM RDt"
    " INNER JOIN Rng ON Rng.Rng_Id = RDt.Rng_Id WHERE Rng.Cli_Id = ? GROUP BY RDt.Sol_Id) AS Racks"
    " ON Racks.Sol_Id = Solde.Sol_Id");
// A stock line with bottles shows its rack in place of its storage text.
const QString kEmplOrRack =
    QStringLiteral("CASE WHEN Solde.QtéCnt > 0 AND Racks.Nom IS NOT NULL THEN Racks.Nom ELSE Solde.Empl END");

// The drinking-window conditions: the stock lines with bottles that each filter code
// selects, with the bounds bound to its "?" in order ('F' drinkFrom, 'T' drinkTo).
struct DrinkFilter
{
    char code;
    const char *bounds;
    const char *condition;
};
const DrinkFilter kDrinkFilters[] = {
    // Drinkable in the month.
    {'1', "F", "? BETWEEN Solde.Apres AND Solde.Avant"},
    // Last month to drink given, and not after the month.
    {'2', "T", "? >= Solde.Avant AND Solde.Avant > 0"},
    // No drinking window.
    {'3', "", "Solde.Avant = 0 AND Solde.Apres = 0"},
    // At its peak in the year: the first year is the whole part of MntOri, the last its
    // four decimals.
    {'4', "FF",
     "Int(Solde.MntOri) <= ? AND Int(Solde.MntOri) > 2000 "
     "AND Int((Solde.MntOri - Int(Solde.MntOri)) * 10000 + 0.1) >= ? "
     "AND Int((Solde.MntOri - Int(Solde.MntOri)) * 10000 + 0.1) < 2200"},
    // No peak given.
    {'5', "", "Solde.MntOri < 2000"},
    // Last month to drink passed.
    {'6', "F", "? > Solde.Avant AND Solde.Avant > 0"},
    // Too young.
    {'7', "F", "? < Solde.Apres"},
    // Keeping year passed.
    {'8', "F", "? > Solde.QtéCnd AND Solde.QtéCnd > 0"},
};

// The condition of the criteria's filter code, its bounds added to `params`; empty for no
// filter.
QString drinkCondition(const StockReportCriteria &c, QVariantList &params)
{
    for (const DrinkFilter &f : kDrinkFilters) {
        if (c.drinkCode.size() != 1 || c.drinkCode.at(0) != QLatin1Char(f.code)) continue;
        for (const char *b = f.bounds; *b; ++b)
            params << (*b == 'F' ? c.drinkFrom : c.drinkTo);
        return QStringLiteral("Solde.QtéCnt > 0 AND ") + QString::fromUtf8(f.condition);
    }
    return {};
}

void fillLine(const QSqlQuery &q, EtatLine &line)
{
    const QString classification = q.value(ClaLib).toString();
    if (classification.trimmed() != QLatin1String(".")) putField(line.ClaLib, classification, true);
    putSoftened(line.PayLib, q.value(PayLib).toString());
    putSoftened(line.TerLib, q.value(TerLib).toString());
    putField(line.LibCnt, q.value(LibCnt).toString(), true);
    putField(line.MilLib, q.value(MilLib).toString(), false);
    putField(line.LibCat, q.value(LibCat).toString(), true);
    putSoftened(line.AppLib, q.value(AppLib).toString());
    putField(line.CruLib, q.value(CruLib).toString(), true);
    putField(line.TitLib, q.value(TitLib).toString(), true);
    putField(line.ArtLib, q.value(ArtLib).toString(), true);
    line.Sol_Id = q.value(Sol_Id).toInt();
    putField(line.Empl, q.value(Empl).toString(), false);
    line.QtéCnt = bottleCount(q.value(QtéCnt));
    line.PrixUn = q.value(PrixUn).toDouble();
    line.PrixUV = q.value(PrixUV).toDouble(); // no sale price reads as 0
}

} // namespace

QString stockReportOrder(qint16 sortIndex, const QString &language)
{
    static const char *const kOrders[12] = {
        "{CntLang}, Mill.MilLib, {CatLang}, App.AppLib, Cru.CruLib",
        "{CntLang}, Mill.MilLib, Pays.PayLib, Terroir.TerLib, {CatLang}, App.AppLib, Cru.CruLib",
        "{CntLang}, {CatLang}, App.AppLib, Cru.CruLib, Mill.MilLib",
        "{CntLang}, Pays.PayLib, Terroir.TerLib, {CatLang}, App.AppLib, Cru.CruLib, Mill.MilLib",
        "{CatLang}, App.AppLib, Mill.MilLib, Cru.CruLib, {CntLang}",
        "Pays.PayLib, Terroir.TerLib, {CatLang}, App.AppLib, Mill.MilLib, Cru.CruLib, {CntLang}",
        "{CatLang}, App.AppLib, Mill.MilLib, Cru.CruLib, {CntLang}",
        "Pays.PayLib, Terroir.TerLib, {CatLang}, App.AppLib, Mill.MilLib, Cru.CruLib, {CntLang}",
        "{CatLang}, App.AppLib, Cru.CruLib, Mill.MilLib, {CntLang}",
        "Pays.PayLib, Terroir.TerLib, {CatLang}, App.AppLib, Cru.CruLib, Mill.MilLib, {CntLang}",
        "Mill.MilLib, {CatLang}, App.AppLib, Cru.CruLib, {CntLang}",
        "Mill.MilLib, Pays.PayLib, Terroir.TerLib, {CatLang}, App.AppLib, Cru.CruLib, {CntLang}",
    };
    if (sortIndex < 0 || sortIndex > 11) return {};
    // A line sorts by the label it shows: the language's label, or the base label where
    // that is blank.
    const int lang = languageIndex(language);
    QString order = QStringLiteral(" ORDER BY ") + QLatin1String(kOrders[sortIndex]);
    order.replace(QLatin1String("{CatLang}"), shownColourLabel(lang));
    order.replace(QLatin1String("{CntLang}"), shownContainerLabel(lang));
    return order;
}

StockReportStatement stockReportStatement(const StockReportCriteria &c)
{
    const QString &mode = c.mode;
    const int language = languageIndex(c.language);
    const bool cells = mode == QLatin1String("7") || mode == QLatin1String("9");
    const bool racks = mode == QLatin1String("0") || mode == QLatin1String("9");

    QString quantity = QStringLiteral("Solde.QtéCnt");
    if (mode == QLatin1String("7"))
        quantity += QStringLiteral(" - ") + kNbRng; // bottles without a cell
    else if (mode == QLatin1String("9"))
        quantity = kNbRng + QStringLiteral(" - Solde.QtéCnt"); // cells without a bottle

    StockReportStatement out;
    QString from = kFrom;
    if (cells) from += kCells;
    if (racks) {
        from += kRacks;
        out.params << c.owner;
    }
    QString where;
    if (mode == QLatin1String("7")) {
        // A blank storage text is stored as blanks: it compares as a label, trailing blanks ignored.
        where = kNbRng + QStringLiteral(" < Solde.QtéCnt AND IFNULL(Solde.Empl, '') = '' COLLATE LABEL");
    } else if (mode == QLatin1String("9")) {
        where = kNbRng + QStringLiteral(" > Solde.QtéCnt");
    } else if (mode == QLatin1String("6")) {
        where = QStringLiteral("Solde.QtéCnt = 0");
    } else if (mode == QLatin1String("8")) {
        where = QStringLiteral("Solde.QtéCnt > 0 AND Solde.PrixUn = 0");
    } else {
        where = drinkCondition(c, out.params);
        if (where.isEmpty()) where = QStringLiteral("Solde.QtéCnt > 0");
    }
    out.params << c.owner;

    out.sql = QStringLiteral("SELECT Pays.PayLib, Terroir.TerLib, %1, App.AppLib, "
                             "Cru.CruLib, Mill.MilLib, %2, %3, %4, Solde.PrixUn, "
                             "Solde.PrixUV, Art.ArtLib, Titre.TitLib, Solde.Sol_Id, Classement.ClaLib")
                  .arg(shownColourLabel(language), shownContainerLabel(language),
                       racks ? kEmplOrRack : QStringLiteral("Solde.Empl"), quantity) +
              from + QStringLiteral(" WHERE ") + where + QStringLiteral(" AND Client.Cli_Id = ?") +
              stockReportOrder(c.sortIndex, c.language);
    return out;
}

void appendStockReport(const StockReportCriteria &criteria, QVector<EtatLine> &lines)
{
    const StockReportStatement statement = stockReportStatement(criteria);
    appendRows(statement.sql, statement.params, lines, &fillLine);
}

} // namespace db
