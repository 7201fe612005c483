/*
 * Turns what a window changed of a stock line into an update of just those columns. lineChangeFrom
 * compares the values shown with those saved and leaves equal ones unset. SaveStockLineChange
 * passes the change to applyStockLineChange, which fills the row and names the columns to write.
 * Both peak years live in MntOri, so changing one needs the other from the stored row.
 */
#include "data/stock/line_change_save.h"

#include "data/db/stock_lines.h"
#include "data/db/transaction.h"
#include "data/stock/entry_checks.h"

#include <utility>

namespace stock {

QStringList applyStockLineChange(const StockLineChange &change, db::SoldeRow *line)
{
    QStringList columns;
    // An unset optional adds no column name, so its field of the row is not written.
    const auto take = [line, &columns](const auto &value, auto db::SoldeRow::*member, const QString &column) {
        if (!value) return;
        line->*member = *value;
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
    if (change.PeakFirst || change.PeakLast) {
        QString first, last;
        peakTexts(line->MntOri, &first, &last);
        // With 2015.2020 on the line and only PeakLast set to "2022", the result is 2015.2022.
        line->MntOri = peakValue(change.PeakFirst.value_or(first), change.PeakLast.value_or(last));
        columns << QStringLiteral("MntOri");
    }
    return columns;
}

db::SoldeRow SaveStockLineChange(const StockLineChange &change)
{
    db::Transaction transaction;
    // The year changed joins the other one as the data file now holds it.
    db::SoldeRow line = change.PeakFirst || change.PeakLast ? db::SoldeInFile(change.Sol_Id) : db::SoldeRow{};
    // Without a peak change the row is a blank one, so the id must be set here.
    line.Sol_Id = change.Sol_Id;
    db::SoldeUpdateColumnsById(line, applyStockLineChange(change, &line));
    // Read before the commit, so the row returned is the one this transaction leaves.
    const db::SoldeRow stored = db::SoldeInFile(change.Sol_Id);
    transaction.commit();
    return stored;
}

namespace {

// The two years of a peak, a single one standing for both.
std::pair<QString, QString> peakYears(double peak)
{
    QString first, last;
    peakTexts(peak, &first, &last);
    if (first.isEmpty()) first = last;
    if (last.isEmpty()) last = first;
    return {first, last};
}

} // namespace

// Sol_Id stays 0 in the result; the caller must set it before saving.
StockLineChange lineChangeFrom(const std::optional<StockLineValues> &shown, const StockLineValues &saved)
{
    StockLineChange change;
    const auto take = [&shown, &saved, &change](auto StockLineValues::*value, auto StockLineChange::*column) {
        if (!shown || (*shown).*value != saved.*value) change.*column = saved.*value;
    };
    take(&StockLineValues::Apres, &StockLineChange::Apres);
    take(&StockLineValues::Avant, &StockLineChange::Avant);
    take(&StockLineValues::QtéCnd, &StockLineChange::QtéCnd);
    take(&StockLineValues::PrixUn, &StockLineChange::PrixUn);
    take(&StockLineValues::PrixUV, &StockLineChange::PrixUV);
    // The years are taken as they are, so a single year is not doubled here.
    if (!shown) {
        QString first, last;
        peakTexts(saved.peak, &first, &last);
        change.PeakFirst = first;
        change.PeakLast = last;
    } else {
        const auto [first, last] = peakYears(saved.peak);
        const auto [shownFirst, shownLast] = peakYears(shown->peak);
        // Shown 2018 alone and saved 2018 to 2020, only PeakLast is set.
        if (first != shownFirst) change.PeakFirst = first;
        if (last != shownLast) change.PeakLast = last;
    }
    return change;
}

} // namespace stock
