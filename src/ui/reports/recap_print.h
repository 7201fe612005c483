#pragma once
// The print of the stock list's recap on landscape pages: its three lists side by side as
// the three column groups of one table, under a head repeated on every page (the report's
// heading and the owner, the page number, the totals line, the grey band of the column
// titles), framed, the note on the lines without a price under the last row.

#include "data/stock/stock_list_state.h"

#include <QString>
#include <QVector>

#include <array>

namespace frame {
class Printer;
}

namespace reports {

struct RecapPrint
{
    QString heading;  // the report's heading and the owner, at the top left of each page
    QString pageWord; // before the page number
    QString totals;   // the totals line, centred under the heading
    QString zero;     // the note on the lines without a price
    // The titles of the colours, vintages and appellations, and of their three figures.
    std::array<QString, 3> groupTitles;
    QString quantityTitle;
    QString firstAmountTitle;
    QString secondAmountTitle;
    // The rows of each group as its list shows them, in its order, labels as shown.
    std::array<QVector<stock::RecapRow>, 3> rows;
};

// Prints the recap as one document. Throws what the printer throws, the document dropped.
void PrintRecap(frame::Printer &printer, const RecapPrint &recap);

} // namespace reports
