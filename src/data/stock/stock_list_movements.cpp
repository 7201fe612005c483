/*
 * Builds the query of a movement report and turns its rows into report lines. movementReport gets
 * the SQL and its parameters from movementReportStatement and passes both to db::appendRows, which
 * calls fillLine with each row. Values are read by position, so the Column enum and the two SELECT
 * lists have to change together. Parameters are positional as well and have to be added in the
 * order of their question marks.
 */
#include "data/stock/stock_list_movements.h"

#include "data/core/text_helpers.h"
#include "data/db/language_columns.h"
#include "data/db/report_line_fields.h"
#include "data/db/stock_report.h"
#include "data/db/typed_query.h"

#include <cmath>

namespace stock {

namespace {

// Entries and exits share the positions up to MvtId; the next two hold different fields for each.
// Entries end at FouNomOrLibTSr, and the last three exist for exits only.
enum Column {
    PayLib,
    TerLib,
    LibCat,
    AppLib,
    CruLib,
    MilLib,
    LibCnt,
    QtéCnt,
    PrixUn,
    PrixUV,
    ArtLib,
    TitLib,
    Sol_Id,
    Date,
    Dat1,
    Dat2,
    MvtId,
    // Entries: supplier; exits: storage place, exit type and comment.
    FouIdOrEmpl,
    FouNomOrLibTSr,
    TSr_Id,
    CSr_Id,
    CSrtxt
};

// The stock line of the movement's owner and wine: of several, the first of the same
// packaging, else the first (a line of another packaging ranks after every line of the same).
const char *const kLine =
    " LEFT JOIN Solde ON Solde.Sol_Id = (SELECT MIN((S.Cnd_Id <> M.Cnd_Id) * 4294967296 + S.Sol_Id)"
    " % 4294967296 FROM Solde AS S WHERE S.Cli_Id = M.Cli_Id AND S.Pay_Id = M.Pay_Id AND S.Cat_Id = M.Cat_Id"
    " AND S.App_Id = M.App_Id AND S.Cru_Id = M.Cru_Id AND S.Mil_Id = M.Mil_Id AND S.Cnt_Id = M.Cnt_Id)";

// Left joins keep a movement whose reference row is gone, with empty labels. Terroir is reached
// through App, and Art and Titre through Cru, so those joins have to come after the table they
// depend on.
const char *const kReferences = " LEFT JOIN Pays ON Pays.Pay_Id = M.Pay_Id"
                                " LEFT JOIN App ON App.App_Id = M.App_Id"
                                " LEFT JOIN Terroir ON Terroir.Ter_Id = App.Ter_Id"
                                " LEFT JOIN Cru ON Cru.Cru_Id = M.Cru_Id"
                                " LEFT JOIN Art ON Art.Art_Id = Cru.Art_Id"
                                " LEFT JOIN Titre ON Titre.Tit_Id = Cru.Tit_Id"
                                " LEFT JOIN Categ ON Categ.Cat_Id = M.Cat_Id"
                                " LEFT JOIN Mill ON Mill.Mil_Id = M.Mil_Id"
                                " LEFT JOIN Cont ON Cont.Cnt_Id = M.Cnt_Id";

// `exits` has to match the value the statement was built with, since it decides how the positions
// after MvtId are read.
void fillLine(const QSqlQuery &q, db::EtatLine &line, bool exits)
{
    using db::putField;
    using db::putSoftened;
    putField(line.LibCnt, q.value(LibCnt).toString(), true);
    putField(line.MilLib, q.value(MilLib).toString(), false);
    putSoftened(line.PayLib, q.value(PayLib).toString());
    putSoftened(line.TerLib, q.value(TerLib).toString());
    QString colour = q.value(LibCat).toString();
    core::ProperCaseUpper(colour);
    putField(line.LibCat, colour, false);
    putSoftened(line.AppLib, q.value(AppLib).toString());
    putField(line.CruLib, q.value(CruLib).toString(), true);
    putField(line.TitLib, q.value(TitLib).toString(), true);
    putField(line.ArtLib, q.value(ArtLib).toString(), true);
    line.Date = q.value(Date).toDouble();
    putField(line.Dat1, q.value(Dat1).toString(), false);
    putField(line.Dat2, q.value(Dat2).toString(), false);
    line.QtéCnt = db::bottleCount(q.value(QtéCnt));
    line.PrixUn = q.value(PrixUn).toDouble();
    line.PrixUV = q.value(PrixUV).toDouble(); // no price reads as 0
    line.Sol_Id = q.value(Sol_Id).toInt();
    line.MvtId = q.value(MvtId).toInt();
    // Entries return before the last three positions, which their query does not select.
    if (!exits) {
        line.Fou_Id = q.value(FouIdOrEmpl).toInt();
        putField(line.FouNom, q.value(FouNomOrLibTSr).toString(), true);
        return;
    }
    putField(line.Empl, q.value(FouIdOrEmpl).toString(), false);
    putField(line.LibTSr, q.value(FouNomOrLibTSr).toString(), false);
    line.TSr_Id = q.value(TSr_Id).toInt();
    line.CSr_Id = q.value(CSr_Id).toInt();
    putField(line.CSrtxt, q.value(CSrtxt).toString(), true);
}

} // namespace

MovementReportStatement movementReportStatement(const MovementReportCriteria &c)
{
    const int language = db::languageIndex(c.language);
    const QString tsrLang = db::withLanguageSuffix(QStringLiteral("TypSor.TSrLib"), language);

    // The part common to both kinds ends with a comma, so each branch below has to go on with the
    // sale price, the next position in Column.
    QString sql = QStringLiteral("SELECT Pays.PayLib, Terroir.TerLib, %1, App.AppLib, "
                                 "Cru.CruLib, Mill.MilLib, %2, M.QtéCnt, M.PrixUn, ")
                      .arg(db::shownColourLabel(language), db::shownContainerLabel(language));
    // An exit carries its own sale price; an entry takes that of its stock line. IFNULL gives 0
    // when there is no price or no stock line.
    if (c.exits) {
        sql +=
            QStringLiteral("IFNULL(M.PrixUV, 0), Art.ArtLib, Titre.TitLib, IFNULL(Solde.Sol_Id, 0), M.Date, "
                           "M.Dat1, M.Dat2, M.MvS_Id, Solde.Empl, %1, M.TSr_Id, "
                           "IFNULL(CmtSor.CSr_Id, 0), CmtSor.CSrtxt FROM Sortie AS M")
                .arg(db::labelOrBase(tsrLang, QStringLiteral("TypSor.TSrLib")));
    } else {
        sql +=
            QStringLiteral("IFNULL(Solde.PrixUV, 0), Art.ArtLib, Titre.TitLib, IFNULL(Solde.Sol_Id, 0), "
                           "M.Date, M.Dat1, M.Dat2, M.MvE_Id, M.Fou_Id, Fournisseur.FouNom FROM Entree AS M");
    }
    sql += QLatin1String(kReferences);
    sql += QLatin1String(kLine);
    if (c.exits) {
        sql += QStringLiteral(" LEFT JOIN TypSor ON TypSor.TSr_Id = M.TSr_Id"
                              " LEFT JOIN CmtSor ON CmtSor.Sor_Id = M.MvS_Id");
    } else {
        sql += QStringLiteral(" LEFT JOIN Fournisseur ON Fournisseur.Fou_Id = M.Fou_Id");
    }

    MovementReportStatement out;
    sql += QStringLiteral(" WHERE M.Date BETWEEN ? AND ? AND M.Cli_Id = ?");
    // Bounds lose their time of day, so 45000.75 is bound as 45000; BETWEEN includes both ends.
    out.params << std::floor(c.from) << std::floor(c.to) << c.owner;
    // The exit type is ignored for entries. Its value follows the owner's, as its question mark
    // does.
    if (c.exits && c.exitType != 0) {
        sql += QStringLiteral(" AND M.TSr_Id = ?");
        out.params << c.exitType;
    }
    // The twelfth order but one groups the movements like the ninth.
    QString order = db::stockReportOrder(c.sortIndex == 10 ? 8 : c.sortIndex, c.language);
    if (c.dateSortMode == 1 || c.dateSortMode == 2) {
        const QString date = c.dateSortMode == 1 ? QStringLiteral("M.Dat1") : QStringLiteral("M.Dat2");
        // The date goes in front of the existing keys: " ORDER BY App.AppLib" becomes " ORDER BY
        // M.Dat1, App.AppLib". This needs the order text to contain exactly " ORDER BY "; spelled
        // otherwise, the date would be left out without an error.
        order = order.isEmpty()
                    ? QStringLiteral(" ORDER BY ") + date
                    : order.replace(QLatin1String(" ORDER BY "), QStringLiteral(" ORDER BY %1, ").arg(date));
    }
    // Movements of the same group keep the order they were made in.
    sql += order.isEmpty() ? QStringLiteral(" ORDER BY M.Date, M.Dat1") : order + QStringLiteral(", M.Date");
    out.sql = sql;
    return out;
}

QVector<db::EtatLine> movementReport(const MovementReportCriteria &criteria)
{
    const MovementReportStatement statement = movementReportStatement(criteria);
    QVector<db::EtatLine> lines;
    const bool exits = criteria.exits;
    db::appendRows(statement.sql, statement.params, lines,
                   [exits](const QSqlQuery &q, db::EtatLine &line) { fillLine(q, line, exits); });
    return lines;
}

} // namespace stock
