/*
 * Assembles one SELECT from fixed pieces and turns each row it returns into a report line. The
 * main table, whether stock, entries or exits, takes the alias M, so that the three kinds share
 * the same joins, conditions and sort columns. Rows are read by position, and a kind that lacks a
 * column selects a constant in its place to keep the later positions. Values are appended in the
 * order their question marks appear in the text, so a condition and its value must move together.
 */
#include "data/reports/criteria_report.h"

#include "data/db/language_columns.h"
#include "data/db/report_line_fields.h"
#include "data/db/typed_query.h"

namespace reports {

namespace {

using Kind = CriteriaReportCriteria::Kind;

// Positions in the SELECT list of criteriaReportStatement, 0 to 17: a column added or moved there
// needs the same change here, or fillLine reads its neighbour.
enum Column {
    PayLib,
    TerLib,
    LibCat,
    AppLib,
    TitLib,
    ArtLib,
    CruLib,
    MilLib,
    LibCnt,
    ClaLib,
    FouNom,
    Fou_Id,
    QtéCnt,
    PrixUn,
    PrixUV,
    Sol_Id,
    Date,
    TSr_Id
};

// The reference rows of the line's wine key (M), each one optional: a line whose wine
// lacks a title, an article or a classification is listed, blank there. The classification
// is the first one recorded for the wine and vintage.
const char *const kReferences =
    " LEFT JOIN Pays ON Pays.Pay_Id = M.Pay_Id"
    " LEFT JOIN Terroir ON Terroir.Ter_Id = M.Ter_Id"
    " LEFT JOIN App ON App.App_Id = M.App_Id"
    " LEFT JOIN Cru ON Cru.Cru_Id = M.Cru_Id"
    " LEFT JOIN Art ON Art.Art_Id = Cru.Art_Id"
    " LEFT JOIN Titre ON Titre.Tit_Id = Cru.Tit_Id"
    " LEFT JOIN Categ ON Categ.Cat_Id = M.Cat_Id"
    " LEFT JOIN Mill ON Mill.Mil_Id = M.Mil_Id"
    " LEFT JOIN Cont ON Cont.Cnt_Id = M.Cnt_Id"
    " LEFT JOIN Classement ON Classement.Cla_Id = (SELECT C.Cla_Id FROM ClaVin AS C"
    " WHERE C.Pay_Id = M.Pay_Id AND C.Ter_Id = M.Ter_Id AND C.Cat_Id = M.Cat_Id AND C.App_Id = M.App_Id"
    " AND C.Cru_Id = M.Cru_Id AND C.Mil_Id = M.Mil_Id ORDER BY C.CVn_Id LIMIT 1)";

// The one stock line of a movement's wine key that lends it its prices and id: of several,
// the first of the movement's packaging, else the first.
const QString kStockLine = [] {
    const QString line = QStringLiteral(
        "(SELECT MIN(S.Sol_Id) FROM Solde AS S WHERE S.Cli_Id = M.Cli_Id AND S.Pay_Id = M.Pay_Id"
        " AND S.Ter_Id = M.Ter_Id AND S.Cat_Id = M.Cat_Id AND S.App_Id = M.App_Id AND S.Cru_Id = M.Cru_Id"
        " AND S.Mil_Id = M.Mil_Id AND S.Cnt_Id = M.Cnt_Id%1)");
    return QStringLiteral(" LEFT JOIN Solde ON Solde.Sol_Id = COALESCE(%1, %2)")
        .arg(line.arg(QStringLiteral(" AND S.Cnd_Id = M.Cnd_Id")), line.arg(QString()));
}();

// What each criterion restricts (one bound value) and sorts by; "{Cat}" and "{Cnt}" stand
// for the colour and container labels of the interface language.
struct CriterionPiece
{
    Criterion criterion;
    const char *condition;
    const char *sort;
};
// The order here sets the order of the conditions, not of the sort, which follows the criteria's
// slots. LABEL is not a collation built into SQLite, so the connection must have registered it
// before such a statement runs.
const CriterionPiece kPieces[] = {
    {Criterion::Colour, "M.Cat_Id = ?", "{Cat}"},
    {Criterion::Appellation, "App.AppLib = ? COLLATE LABEL", "App.AppLib"},
    {Criterion::Wine, "Cru.CruLib = ? COLLATE LABEL", "Cru.CruLib"},
    {Criterion::Vintage, "M.Mil_Id = ?", "Mill.MilLib"},
    {Criterion::Container, "M.Cnt_Id = ?", "{Cnt}"},
    {Criterion::Region, "M.Ter_Id = ?", "Terroir.TerLib"},
    {Criterion::Country, "M.Pay_Id = ?", "Pays.PayLib"},
    {Criterion::Classification, "Classement.Cla_Id = ?", "Classement.ClaLib"},
    {Criterion::Supplier, "M.Fou_Id = ?", "Fournisseur.FouNom"},
};

// The value chosen for a criterion, invalid for all values.
QVariant chosenValue(const CriteriaReportCriteria &c, Criterion criterion)
{
    // An id of 0 and a label of blanks alone both become an invalid QVariant, on which the caller
    // adds no condition.
    const auto id = [](qint32 v) { return v != 0 ? QVariant(v) : QVariant(); };
    const auto label = [](const QString &v) {
        const QString stored = v.trimmed();
        return stored.isEmpty() ? QVariant() : QVariant(stored);
    };
    switch (criterion) {
    case Criterion::Country:
        return id(c.country);
    case Criterion::Region:
        return id(c.region);
    case Criterion::Colour:
        return id(c.colour);
    case Criterion::Appellation:
        return label(c.appellation);
    case Criterion::Wine:
        return label(c.wine);
    case Criterion::Vintage:
        return id(c.vintage);
    case Criterion::Container:
        return id(c.container);
    case Criterion::Classification:
        return id(c.classification);
    case Criterion::Supplier:
        // Fournisseur is joined and M.Fou_Id selected for entries alone, so a supplier left set
        // for another kind is ignored here.
        return c.kind == Kind::Entries ? id(c.supplier) : QVariant();
    case Criterion::None:
    case Criterion::Date:
        break;
    }
    return {};
}

// An empty result means that the criterion takes no part in the sort; None ends that way because
// no piece carries it.
QString sortColumn(const CriteriaReportCriteria &c, Criterion criterion)
{
    // The date has no entry in kPieces, since its column depends on dateSort: M.Dat1 for 1, M.Dat2
    // for 2, and no sort for another value, for stock or without all seven criteria.
    if (criterion == Criterion::Date) {
        if (!c.allSeven || c.kind == Kind::Stock || (c.dateSort != 1 && c.dateSort != 2)) return {};
        return c.dateSort == 1 ? QStringLiteral("M.Dat1") : QStringLiteral("M.Dat2");
    }
    if (criterion == Criterion::Supplier && c.kind != Kind::Entries) return {};
    for (const CriterionPiece &p : kPieces) {
        if (p.criterion == criterion) return QLatin1String(p.sort);
    }
    return {};
}

// Tells fillLine which optional parts to copy. With date or supplier false the line keeps the
// values it came with, whereas exitType false writes 0.
struct LineFields
{
    bool date = false;     // the movement's date
    bool supplier = false; // the supplier's name and id
    bool exitType = false;
};

void fillLine(const QSqlQuery &q, db::EtatLine &line, LineFields fields)
{
    using db::putField;
    using db::putSoftened;
    if (fields.date) line.Date = q.value(Date).toDouble();
    putField(line.LibCnt, q.value(LibCnt).toString(), true);
    putField(line.MilLib, q.value(MilLib).toString(), false);
    putField(line.LibCat, q.value(LibCat).toString(), true);
    putSoftened(line.AppLib, q.value(AppLib).toString());
    putField(line.CruLib, q.value(CruLib).toString(), true);
    const QString classification = q.value(ClaLib).toString();
    // A classification that is a lone dot once trimmed is not copied, so the field stays as the
    // line came.
    if (classification.trimmed() != QLatin1String(".")) putField(line.ClaLib, classification, true);
    putSoftened(line.PayLib, q.value(PayLib).toString());
    putSoftened(line.TerLib, q.value(TerLib).toString());
    putField(line.TitLib, q.value(TitLib).toString(), true);
    putField(line.ArtLib, q.value(ArtLib).toString(), true);
    if (fields.supplier) {
        putField(line.FouNom, q.value(FouNom).toString(), true);
        line.Fou_Id = q.value(Fou_Id).toInt();
    }
    line.QtéCnt = db::bottleCount(q.value(QtéCnt));
    line.PrixUn = q.value(PrixUn).toDouble(); // no price reads as 0
    line.PrixUV = q.value(PrixUV).toDouble();
    line.Sol_Id = q.value(Sol_Id).toInt();
    line.TSr_Id = fields.exitType ? q.value(TSr_Id).toInt() : 0;
}

// The date and the exit type exclude each other, as one needs all seven criteria and the other
// their absence. The supplier needs more than three levels: entries with 4 levels fill it, with 3
// they do not.
LineFields lineFields(const CriteriaReportCriteria &c)
{
    LineFields f;
    f.date = c.allSeven && c.kind != Kind::Stock;
    f.supplier = c.kind == Kind::Entries && c.levels > 3;
    f.exitType = c.kind == Kind::Exits && !c.allSeven;
    return f;
}

} // namespace

CriteriaReportStatement criteriaReportStatement(const CriteriaReportCriteria &c)
{
    const int language = db::languageIndex(c.language);
    const QString catLang = db::shownColourLabel(language);
    const QString cntLang = db::shownContainerLabel(language);
    const bool stock = c.kind == Kind::Stock;
    const bool entries = c.kind == Kind::Entries;
    // The stock line that lends its prices and id: the line itself, or the movement's.
    const QString line = stock ? QStringLiteral("M") : QStringLiteral("Solde");

    QString sql =
        QStringLiteral("SELECT Pays.PayLib, Terroir.TerLib, %1, App.AppLib, Titre.TitLib, Art.ArtLib, "
                       "Cru.CruLib, Mill.MilLib, %2, Classement.ClaLib, ")
            .arg(catLang, cntLang);
    sql += entries ? QStringLiteral("Fournisseur.FouNom, M.Fou_Id, ") : QStringLiteral("NULL, 0, ");
    // The three IFNULL calls turn a movement without a matching stock line into zeros, instead of
    // NULL prices and id.
    sql += QStringLiteral("M.QtéCnt, IFNULL(%1.PrixUn, 0), IFNULL(%1.PrixUV, 0), IFNULL(%1.Sol_Id, 0), ")
               .arg(line);
    // Completes the last two columns: stock gives both as constants, while a movement gives its
    // date and a trailing comma, after which the next test must add exactly one column.
    sql += stock ? QStringLiteral("0, 0") : QStringLiteral("M.Date, ");
    if (c.kind == Kind::Exits)
        sql += QStringLiteral("M.TSr_Id");
    else if (entries)
        sql += QStringLiteral("0");
    sql += stock     ? QStringLiteral(" FROM Solde AS M")
           : entries ? QStringLiteral(" FROM Entree AS M")
                     : QStringLiteral(" FROM Sortie AS M");
    sql += QLatin1String(kReferences);
    // Stock lines carry their own prices under M, so only movements need the join that brings in
    // Solde.
    if (!stock) sql += kStockLine;
    if (entries) sql += QStringLiteral(" LEFT JOIN Fournisseur ON Fournisseur.Fou_Id = M.Fou_Id");

    CriteriaReportStatement out;
    if (stock) {
        sql += QStringLiteral(" WHERE M.QtéCnt > 0");
    } else {
        // Whole days: a movement stored with a time of day still falls on its day.
        sql += QStringLiteral(" WHERE M.Date >= ? AND M.Date < ?");
        // The upper bound is the start of the day after: from 100 to 102 binds 100 and 103, so
        // 102.75 is listed and 103.0 is not. Adding 1 after the conversion to double avoids an
        // integer overflow.
        out.params << double(c.from) << double(c.to) + 1;
    }
    for (const CriterionPiece &p : kPieces) {
        const QVariant value = chosenValue(c, p.criterion);
        // A criterion without a value adds neither text nor parameter, which keeps the question
        // marks and the bound values in step.
        if (!value.isValid()) continue;
        sql += QStringLiteral(" AND ") + QLatin1String(p.condition);
        out.params << value;
    }
    sql += QStringLiteral(" AND M.Cli_Id = ?");
    out.params << c.owner;

    QStringList order;
    // The slots give the sort priority, and those without a column close up: Country, None,
    // Vintage sorts by Pays.PayLib, Mill.MilLib.
    for (const Criterion criterion : c.order) {
        const QString column = sortColumn(c, criterion);
        if (!column.isEmpty()) order << column;
    }
    // When no slot gives a column the clause is left out, and SQL then promises no order of the
    // lines.
    if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    // The markers arrive with the sort pieces, so they can be replaced only once ORDER BY is in
    // the text. Chosen values are bound and never pass through this replacement.
    sql.replace(QLatin1String("{Cat}"), catLang);
    sql.replace(QLatin1String("{Cnt}"), cntLang);
    out.sql = sql;
    return out;
}

void appendCriteriaReport(const CriteriaReportCriteria &criteria, QVector<db::EtatLine> &lines)
{
    const CriteriaReportStatement statement = criteriaReportStatement(criteria);
    // Derived from the same criteria as the statement, so that the date, supplier and exit type
    // are copied only for kinds that select them as real columns.
    const LineFields fields = lineFields(criteria);
    db::appendRows(statement.sql, statement.params, lines,
                   [fields](const QSqlQuery &q, db::EtatLine &line) { fillLine(q, line, fields); });
}

} // namespace reports
