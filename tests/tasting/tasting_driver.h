#pragma once
// Driving the tasting windows as their user does: the window shown and active, items
// picked from the lists' popups, the grid's items pressed with the mouse; and the test
// cellar as the tasting windows find it, with the wines a test adds to it.

#include "stock/exit_driver.h"

#include <QList>
#include <QString>

class QWidget;

namespace db {
struct SoldeRow;
}

namespace tasting {
class TastingGrid;
}

namespace tastingtest {

using exittest::addRow;
using exittest::backTo;
using exittest::cell;
using exittest::count;
using exittest::freshCellar;
using exittest::items;
using exittest::pick;
using exittest::showWindow;

// A wine added to the cellar, and a stock line of Martin's for it (owner, wine, colour and
// vintage as given, a bottle); it gives the ids of the stock line's record.
struct Wine
{
    QString region;      // a region of France, added when it is not Bordeaux
    QString appellation; // an appellation of the region, added when it is not Margaux
    QString name;
    bool sparkling = false;
    QString colour; // Rouge, Blanc, Rosé, or a colour added with this label
};
// Adds the wine and its stock line; the program-wide stock-line record holds the line.
void addWine(const Wine &wine);
// The stock line of that id in the program-wide stock-line record.
void useLine(qint32 line);
// A tasting sheet of the stock line in the program-wide stock-line record, with these marks,
// for the line's owner or the owner given.
qint32 addSheet(const QList<int> &marks, qint32 owner = 0);
// Every row of table Deg, as text.
QStringList sheetTable();
// The marks (1 to 70) of the sheet of that id, from the table.
QList<int> marksOf(qint32 sheetId);
// The sheets of the stock line's wine for its owner, by id.
QList<qint32> sheetsOf(const db::SoldeRow &line);
// The items the grid shows marked.
QList<int> shownMarks(const tasting::TastingGrid &grid);

// The sheet last printed, as the page holds it: its texts in order, and each mark with the
// text printed after it.
struct PrintedMark
{
    QChar mark;
    QString caption;
    bool on() const;
};
struct PrintedSheet
{
    int pages = 0;
    QStringList texts;
    QList<PrintedMark> marks;
    // The marks that tell a chosen or ticked item, by the item they stand for, the grid's
    // items taken in the order the sheet prints them (the rows the wine words as given).
    QList<int> chosen(bool nuance, bool tannin, bool type) const;
};
PrintedSheet printedSheet();

// Presses a control with the mouse button (1 left, 2 right, 4 middle), as a click does.
void press(QWidget *w, QWidget *control, int button = 1);

} // namespace tastingtest
