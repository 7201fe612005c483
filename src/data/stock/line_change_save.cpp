#include "data/stock/line_change_save.h"

#include "data/db/stock_lines.h"
#include "data/db/transaction.h"
#include "data/stock/entry_checks.h"

#include <QStringList>

namespace stock {

db::SoldeRow SaveStockLineChange(const StockLineChange &change)
{
    db::SoldeRow line;
    line.Sol_Id = change.Sol_Id;
    QStringList columns;
    const auto take = [&line, &columns](const auto &value, auto db::SoldeRow::*member,
                                        const QString &column) {
        if (!value) return;
        line.*member = *value;
        columns << column;
    };
    take(change.Empl, &db::SoldeRow::Empl, QStringLiteral("Empl"));
    take(change.DevOri, &db::SoldeRow::DevOri, QStringLiteral("DevOri"));
    take(change.PrixUn, &db::SoldeRow::PrixUn, QStringLiteral("PrixUn"));
    take(change.PrixUE, &db::SoldeRow::PrixUE, QStringLiteral("PrixUE"));
    take(change.PrixUV, &db::SoldeRow::PrixUV, QStringLiteral("PrixUV"));
    take(change.Apres, &db::SoldeRow::Apres, QStringLiteral("Apres"));
    take(change.Avant, &db::SoldeRow::Avant, QStringLiteral("Avant"));
    take(change.QtéCnd, &db::SoldeRow::QtéCnd, QStringLiteral("QtéCnd"));
    db::Transaction transaction;
    if (change.PeakFirst || change.PeakLast) {
        // The year changed joins the other one as the data file now holds it.
        QString first, last;
        peakTexts(db::SoldeInFile(change.Sol_Id).MntOri, &first, &last);
        first = change.PeakFirst.value_or(first);
        last = change.PeakLast.value_or(last);
        line.MntOri = peakValue(first, last);
        columns << QStringLiteral("MntOri");
    }
    db::SoldeUpdateColumnsById(line, columns);
    const db::SoldeRow stored = db::SoldeInFile(change.Sol_Id);
    transaction.commit();
    return stored;
}

} // namespace stock
