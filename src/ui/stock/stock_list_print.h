#pragma once
// The print of the stock list: the report lines db::EtatLines 1 to EtatCount as one table.
// Every page opens with a heading (the title line with the page number, then a grey band
// with the column titles), carries one row per line and closes with a grid of rules. The
// caption columns follow the list's sort captions; the classification, storage, quantity
// and price columns come after them as the report mode allows. The columns are scaled to
// the width of the page, in either orientation.

#include <QString>
#include <QStringList>

#include <functional>

namespace frame {
class Printer;
}

namespace stock {

// What the stock list gives its print, besides the report lines and the report mode.
struct StockListPrint
{
    // The captions of the list's nine sort slots, in order (empty slots allowed).
    QStringList colTitles;
    // The number of the sort order shown in the title line.
    qint32 sortNo = 11;
    // True for the reports by criteria: their title line names no sort order and their
    // price column is titled as a value.
    bool criteria = false;
};

// The choices of the print window.
struct PrintChoice
{
    bool portrait = false;
    bool duplex = false;
};

// Prints the report lines on the printer. `progress(page)` runs once before the first row
// and after every row with the page being printed; when it returns false the document is
// dropped and the print stops. Any error (printer, data file) drops the document and
// reaches the caller; the printer's duplex setting is given back in every case.
void PrintStockList(frame::Printer &printer, const StockListPrint &print, const PrintChoice &choice,
                    const std::function<bool(qint32 page)> &progress);

// The wine name printed for a title, an article and a wine label.
QString printedWineName(const QString &title, const QString &article, const QString &wine);

} // namespace stock
