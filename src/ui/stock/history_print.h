#pragma once
// The print of a wine's movement history: the history lines as the window shows them, in
// the fixed-pitch font, each of their fields in its column of a ruled table of five columns,
// under a page heading (program, title, date, page, owner and wine), a blank line between
// months, 55 counted lines to a page (fewer where the paper is too short for them).

#include "data/stock/history_queries.h"

#include <QString>
#include <QVector>

namespace frame {
class Printer;
}

namespace stock {

struct HistoryPrint
{
    QString owner; // name, first name and address
    QString wine;  // country, region, title, article, wine, appellation and colour
    QVector<HistoryLine> lines;
    // In step with lines: the lines the user selected; with selectedOnly, only those print.
    QVector<bool> selected;
    bool selectedOnly = false;
};

// The wine line of the heading: the country, the region, the wine (an article ending in
// an apostrophe joins its name), its appellation and colour, after the wine's caption.
QString HistoryWineLine(const QString &caption, const QString &country, const QString &region,
                        const QString &title, const QString &article, const QString &wine,
                        const QString &appellation, const QString &colour);

// Prints the history as one document. A failure drops the document and reaches the caller.
void PrintHistory(frame::Printer &printer, const HistoryPrint &print);

} // namespace stock
