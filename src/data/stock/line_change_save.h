#pragma once
// The save of the windows that change a part of one stock line (its storage place, its unit
// prices, its drinking window, the rack its bottles were placed in), without the window: only
// what the window changed is written, into the line as the data file holds it, so that what
// another copy of the program saved there meanwhile (an exit's bottles, for one) stays.

#include "data/db/stock_records.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace stock {

// What a window changes of one stock line; every column left unset keeps its value.
struct StockLineChange
{
    qint32 Sol_Id = 0;
    std::optional<QString> Empl; // storage place: a text of its own, or the rack's name
    // Unit prices, with the currency they are in.
    std::optional<QString> DevOri;
    std::optional<double> PrixUn;
    std::optional<double> PrixUE;
    std::optional<double> PrixUV;
    // Drinking window.
    std::optional<qint32> Apres;
    std::optional<qint32> Avant;
    // One year of the peak, as typed (empty: none). The two years share one column, MntOri
    // (first + last / 10000): the year not set here stays as the data file holds it inside the
    // save, whatever another copy of the program saved there since the window read the line.
    std::optional<QString> PeakFirst;
    std::optional<QString> PeakLast;
    std::optional<qint32> QtéCnd;
};

// Writes in one transaction the columns that the change sets, with a new stamp, and returns
// the line as the data file then holds it. A line no longer there is an error (RowNotFound)
// and nothing is written.
db::SoldeRow SaveStockLineChange(const StockLineChange &change);

// Sets on the line the columns that the change sets, the peak year changed joined with the
// other one as the line holds it, and returns their names.
QStringList applyStockLineChange(const StockLineChange &change, db::SoldeRow *line);

// The values of a stock line that the entry and exit windows show and their user may change,
// in the form their saves store them: the drinking window, the keeping year, the peak
// (first + last / 10000) and the two unit prices in the owner's currency.
struct StockLineValues
{
    qint32 Apres = 0;
    qint32 Avant = 0;
    qint32 QtéCnd = 0;
    double peak = 0;
    double PrixUn = 0;
    double PrixUV = 0;
};

// The values saved, as a change of the line: with what the window showed of it, only those
// the user changed from it (the peak's years one by one, a single year standing for both), so
// that the line keeps whatever another copy of the program stored in the others since the
// window read it; with nothing shown, every one. The prices come without their currency and
// base price, which the caller adds to a price changed.
StockLineChange lineChangeFrom(const std::optional<StockLineValues> &shown, const StockLineValues &saved);

} // namespace stock
