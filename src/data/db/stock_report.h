#pragma once
// The standard stock report: one owner's stock lines in one report mode, optionally
// narrowed by a drinking-window filter, as report lines (report_lines.h). It reads through
// a statement of its own, so no table's cursor moves; the stock list, its print and its
// exports render the lines it returns.

#include "data/db/report_lines.h"

#include <QString>
#include <QVariantList>

namespace db {

struct StockReportCriteria
{
    qint32 owner = 0; // Cli_Id
    // "7" wines not all in racks and without a storage text (the quantity is the bottles
    // without a cell), "6" stock lines without bottles, "9" more rack cells than bottles (the
    // quantity is the cells without a bottle), "8" bottles without a purchase price; any other
    // mode lists the stock, with the drinking-window filter.
    QString mode = QStringLiteral("0");
    // "0" no filter; "1" drinkable in the month drinkFrom; "2" drink-before month given and not
    // after the month drinkTo; "3" no drinking window; "4" at its peak in the year drinkFrom;
    // "5" no peak given; "6" drink-before month passed at the month drinkFrom; "7" too young at
    // the month drinkFrom; "8" keeping year passed at the year drinkFrom.
    QString drinkCode = QStringLiteral("0");
    qint32 drinkFrom = 0; // a month as year * 100 + month, or a year
    qint32 drinkTo = 0;
    // 0 to 11 picks one of the twelve sort orders; any other value leaves the lines in the
    // database's order.
    qint16 sortIndex = -1;
    // The interface language, whose colour and container labels the lines show.
    QString language;
};

// The one statement the report runs, with its bound values.
struct StockReportStatement
{
    QString sql;
    QVariantList params;
};
StockReportStatement stockReportStatement(const StockReportCriteria &criteria);

// " ORDER BY" and the columns of one of the twelve sort orders (0 to 11), a colour and a
// container by the label they show in the language (db::labelOrBase); empty for any other
// index.
QString stockReportOrder(qint16 sortIndex, const QString &language);

// Appends the report's lines to `lines`. In modes "0" and "9" a stock line with bottles
// held in racks shows a rack's name in place of its storage text. Throws DbError; the
// lines read before a failure stay in `lines`.
void appendStockReport(const StockReportCriteria &criteria, QVector<EtatLine> &lines);

inline QVector<EtatLine> StockReport(const StockReportCriteria &criteria)
{
    QVector<EtatLine> lines;
    appendStockReport(criteria, lines);
    return lines;
}

} // namespace db
