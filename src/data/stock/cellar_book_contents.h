#pragma once
// What the cellar-book sheet of one stock line shows, without the window: the wine read
// into the program-wide records, its notes, and its entries and exits with the stock
// balance after each. The notes window reads the wine the same way.

#include <QDate>
#include <QString>
#include <QVector>

namespace stock {

// Reads the stock line core::CurSol and its wine (vintage, container, appellation,
// colour, title, article, country, region) into the program-wide records, makes the
// current keys its own (CurPay ... CurMil, CurCnt) and returns the wine's stored notes,
// exactly as typed (empty when it has none). With CurSol 0 nothing is read.
QString BookHeading();

// The container's word after a count of bottles: its plural above 1; else the label as it
// is, but for the languages whose labels are plural words (Italian, Catalan), which take
// their singular ending.
QString BookContainerWord(const QString &label, qint32 count);
// The drinking window as the sheet tells it: from and to (months as mm/yyyy), the peak
// years and the keeping years, after the words given; a value not set leaves its word alone.
struct DrinkingWords
{
    QString from;
    QString to;
    QString peak;
    QString keep;
};
QString BookDrinkingLine(const DrinkingWords &words, qint32 apres, qint32 avant, double peak, qint32 keep);

struct BookMovement
{
    bool exit = false;
    qint32 id = 0;
    QDate date;
    qint32 quantity = 0;
    double PrixUn = 0;
    double PrixUV = 0;  // 0 for none stored
    qint32 balance = 0; // bottles of the stock line after this movement
};
// The entries and exits of the stock line (the Solde record: its owner, wine and
// container), by date, entries before exits of the same day, then id, each with the
// balance after it. Nothing is written.
QVector<BookMovement> BookFillMvtPrices();

// The sheet's movement table (totals, a blank row, then the movements from the latest),
// each cell as shown; the prices of the stock line stand in for those not stored.
struct BookViewRow
{
    QString cells[10];
};
QVector<BookViewRow> BookFillMvtView(const QVector<BookMovement> &movements, double linePrixUn,
                                     double linePrixUV, bool decimals, const QString &totalsWord);

} // namespace stock
