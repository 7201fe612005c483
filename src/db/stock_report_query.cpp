#include "db/stock_report_query.h"

#include "core/errors.h"
#include "core/text_helpers.h"
#include "db/connection.h"
#include "db/language_columns.h"
#include "db/open_all_tables.h"
#include "db/report_lines.h"
#include "db/stock_records.h"
#include "db/table_state.h"
#include "reports/drink_filter.h"
#include "stock/stock_list_state.h"

#include <QHash>
#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace db {

namespace {

const QString kColumns = QStringLiteral(
    "SELECT Pays.PayLib, Terroir.TerLib, Categ.CatLib, {CatLang} AS LibCat, App.AppLib, Cru.CruLib, "
    "Mill.MilLib, Cont.CntLib, {CntLang} AS LibCnt, Solde.Empl, Solde.QtéCnt, Solde.PrixUn, Solde.PrixUV, "
    "Art.ArtLib, Titre.TitLib, Solde.Sol_Id, Classement.ClaLib");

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

// The drinking-window conditions: the stock lines with bottles that each filter code
// selects, with the bounds bound to its "?" in order ('F' EtatFrom, 'T' EtatTo).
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

// The condition of a filter code, its bounds added to `params`; empty for no filter.
QString drinkCondition(const QString &code, QVariantList &params)
{
    for (const DrinkFilter &f : kDrinkFilters) {
        if (code.size() != 1 || code.at(0) != QLatin1Char(f.code)) continue;
        for (const char *b = f.bounds; *b; ++b)
            params << (*b == 'F' ? reports::EtatFrom : reports::EtatTo);
        return QStringLiteral("Solde.QtéCnt > 0 AND ") + QString::fromUtf8(f.condition);
    }
    return {};
}

// The query of the report mode, with its bound values.
QString reportQuery(const QString &mode, QVariantList &params)
{
    QString columns = kColumns;
    QString from = kFrom;
    QString where;
    if (mode == QLatin1String("7") || mode == QLatin1String("9")) {
        columns += QStringLiteral(", ") + kNbRng + QStringLiteral(" AS NbRng");
        from += kCells;
        // A blank storage text is stored as blanks: it compares as a label, trailing blanks ignored.
        where = mode == QLatin1String("7")
                    ? kNbRng + QStringLiteral(" < Solde.QtéCnt AND IFNULL(Solde.Empl, '') = '' COLLATE LABEL")
                    : kNbRng + QStringLiteral(" > Solde.QtéCnt");
    } else if (mode == QLatin1String("6")) {
        where = QStringLiteral("Solde.QtéCnt = 0");
    } else if (mode == QLatin1String("8")) {
        where = QStringLiteral("Solde.QtéCnt > 0 AND Solde.PrixUn = 0");
    } else {
        where = drinkCondition(reports::EtatDrink, params);
        if (where.isEmpty()) where = QStringLiteral("Solde.QtéCnt > 0");
    }
    params << Client.Cli_Id;
    return columns + from + QStringLiteral(" WHERE ") + where + QStringLiteral(" AND Client.Cli_Id = ?");
}

QString sortOrder(qint16 sortIndex)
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
    return QStringLiteral(" ORDER BY ") + QLatin1String(kOrders[sortIndex]);
}

// The columns of a report row, found once by name.
struct ReportColumns
{
    int PayLib, TerLib, CatLib, LibCat, AppLib, CruLib, MilLib, CntLib, LibCnt, Empl, QtéCnt, PrixUn, PrixUV,
        ArtLib, TitLib, Sol_Id, ClaLib, NbRng;

    explicit ReportColumns(const QSqlRecord &rec, bool cells)
    {
        const auto at = [&rec](const char *name) {
            const int i = rec.indexOf(QString::fromUtf8(name));
            if (i < 0)
                throw DbError(dberr::ItemNotFound, QStringLiteral("Item cannot be found in the collection "
                                                                  "corresponding to the requested name: %1.")
                                                       .arg(QString::fromUtf8(name)));
            return i;
        };
        PayLib = at("PayLib");
        TerLib = at("TerLib");
        CatLib = at("CatLib");
        LibCat = at("LibCat");
        AppLib = at("AppLib");
        CruLib = at("CruLib");
        MilLib = at("MilLib");
        CntLib = at("CntLib");
        LibCnt = at("LibCnt");
        Empl = at("Empl");
        QtéCnt = at("QtéCnt");
        PrixUn = at("PrixUn");
        PrixUV = at("PrixUV");
        ArtLib = at("ArtLib");
        TitLib = at("TitLib");
        Sol_Id = at("Sol_Id");
        ClaLib = at("ClaLib");
        NbRng = cells ? at("NbRng") : -1;
    }
};

// A label of the row: "#" turned back into apostrophes; no value reads as blank.
QString labelAt(const QSqlQuery &q, int column)
{
    QString s = q.value(column).toString();
    UnescapeApos(s);
    return s;
}

// The label of the interface language, or the base label when it has no value.
QString languageLabelAt(const QSqlQuery &q, int alias, int base)
{
    return labelAt(q, q.isNull(alias) ? base : alias);
}

QString softened(QString label)
{
    core::ProperCaseUpper(label);
    return label;
}

// A number in the general format of the user's locale: no group separator, no fixed
// number of decimals.
class NumberText
{
public:
    NumberText() : point_(locale_.decimalPoint()), minus_(locale_.negativeSign()) {}
    QString operator()(double v) const
    {
        QString s = QString::number(v, 'g', 15);
        if (point_ != QLatin1String(".")) s.replace(u'.', point_);
        if (minus_ != QLatin1String("-")) s.replace(u'-', minus_);
        return s;
    }

private:
    QLocale locale_;
    QString point_;
    QString minus_;
};

void fillLine(EtatLine &line, const QSqlQuery &q, const ReportColumns &c, const QString &mode,
              const NumberText &number)
{
    QString classification = labelAt(q, c.ClaLib);
    if (classification.trimmed() == QLatin1String(".")) classification.clear();
    line.ClaLib = classification;
    line.PayLib = softened(labelAt(q, c.PayLib));
    line.TerLib = softened(labelAt(q, c.TerLib));
    line.LibCnt = languageLabelAt(q, c.LibCnt, c.CntLib);
    line.MilLib = q.value(c.MilLib).toString();
    line.LibCat = languageLabelAt(q, c.LibCat, c.CatLib);
    line.AppLib = softened(labelAt(q, c.AppLib));
    line.CruLib = labelAt(q, c.CruLib);
    line.TitLib = labelAt(q, c.TitLib);
    line.ArtLib = labelAt(q, c.ArtLib);
    line.Sol_Id = q.value(c.Sol_Id).toInt();
    line.Empl = q.value(c.Empl).toString();
    qlonglong quantity = q.value(c.QtéCnt).toLongLong();
    if (mode == QLatin1String("7"))
        quantity -= q.value(c.NbRng).toLongLong();
    else if (mode == QLatin1String("9"))
        quantity = q.value(c.NbRng).toLongLong() - quantity;
    line.QtéCnt = QString::number(quantity);
    line.PrixUn = number(q.value(c.PrixUn).toDouble());
    line.PrixUV = number(q.value(c.PrixUV).toDouble());
}

// Modes "0" and "9": a stock line held in racks shows, in place of its storage text, the
// name of the rack of its last rack row.
void putRackNames()
{
    QHash<qint32, int> lineOf;
    for (int i = EtatCount; i >= 1; --i)
        lineOf.insert(EtatLines.at(i).Sol_Id, i);
    QSqlQuery q = openQuery(
        QStringLiteral("SELECT DISTINCT Solde.Sol_Id, Rng.Nom FROM Solde "
                       "INNER JOIN Client ON Client.Cli_Id = Solde.Cli_Id "
                       "INNER JOIN Rng ON Rng.Cli_Id = Client.Cli_Id "
                       "INNER JOIN RDt ON RDt.Sol_Id = Solde.Sol_Id AND RDt.Rng_Id = Rng.Rng_Id "
                       "WHERE Solde.QtéCnt > 0 AND Client.Cli_Id = ? ORDER BY Solde.Sol_Id, Rng.Nom"),
        {Client.Cli_Id});
    while (q.next()) {
        const auto it = lineOf.constFind(q.value(0).toInt());
        if (it != lineOf.constEnd()) EtatLines[*it].Empl = q.value(1).toString();
    }
    if (q.lastError().isValid()) throw DbError::fromSql(q.lastError());
}

} // namespace

void rqEtat_Std(qint16 sortIndex)
{
    if (!BaseOpen) OpenAllTables();
    QString step = QStringLiteral("Chargement 1");
    EtatCount = 0;
    const QString mode = stock::EtatMode;
    QVariantList params;
    const QString sql = withLanguageColumns(reportQuery(mode, params) + sortOrder(sortIndex));
    QSqlQuery q = openQuery(sql, params);

    step = QStringLiteral("Chargement table");
    try {
        const ReportColumns columns(q.record(), mode == QLatin1String("7") || mode == QLatin1String("9"));
        const NumberText number;
        QVector<EtatLine> lines(1);
        while (q.next()) {
            ++EtatCount;
            fillLine(lines.emplace_back(), q, columns, mode, number);
        }
        if (q.lastError().isValid()) throw DbError::fromSql(q.lastError());
        EtatLines = std::move(lines);
        if (mode == QLatin1String("0") || mode == QLatin1String("9")) putRackNames();
    } catch (const std::exception &e) {
        core::ShowErrorDialog(core::ErrorInfo::from(e), QStringLiteral("mdbmirl"),
                              QStringLiteral("rqEtat_Std"), QStringLiteral("Rst"), QString::number(EtatCount),
                              QStringLiteral("Err_rqEtat_Std"), false, step);
        EtatCount = 0;
    }
}

} // namespace db
