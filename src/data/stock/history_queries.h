#pragma once
// The data side of the movement history window: the pick lists of the values under which
// the owner holds at least one stock line (a line of 0 bottles counts), the owner's
// movements of one wine in history order, and the history lines built from them with
// their month, group and final balances. Every query takes bound values.

#include "data/db/pick_list.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace stock {

// The history window's choice; 0 is "not chosen", Mil_Id -1 every vintage.
struct HistSel
{
    qint32 Cli_Id = 0;
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 Cat_Id = 0;
    qint32 App_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Mil_Id = -1;
    qint32 Sol_Id = 0;
    qint32 Tit_Id = 0;
    qint32 Art_Id = 0;
};

// Clears every choice but the owner.
void ClearHistVars(HistSel &sel);

// The appellations of the owner's stock lines in the country and region, by label.
db::PickList HistoFillApp(const HistSel &sel);
// The wines of the owner's stock lines in the appellation, by their stored label, each
// named by HistoWineText.
db::PickList HistoFillCru(const HistSel &sel);
// The colours of the owner's stock lines of the wine, in the interface language (the base
// label where that language has none), in that label's order.
db::PickList HistoFillCat(const HistSel &sel);
// The vintages of the owner's stock lines of the wine and colour, newest first.
db::PickList HistoFillMil(const HistSel &sel);
// A wine as the history names it: its title (none for "."), its article and its label.
QString HistoWineText(const QString &title, const QString &article, const QString &label);

// One entry or exit of the history.
struct HistMovement
{
    bool exit = false;
    qint32 id = 0;
    double date = 0; // day number
    qint32 quantity = 0;
    qint32 Mil_Id = 0;
    qint32 Cnt_Id = 0;
    QString vintage;   // the vintage label, 4 characters
    QString container; // the container's short label in the interface language, 8 characters
    QString supplier;  // entries: name, postcode and town
    // Vintage, container, date (yyyymmdd), "E" or "S", id: the history's order.
    QString key() const;
};

// The owner's entries and exits of the wine and colour (of the vintage, unless it is -1;
// every container), ordered by vintage label, container label, date, entries before exits
// of the same day, then id.
QVector<HistMovement> HistoReadMvt(const HistSel &sel);

// The owner's stock line of the chosen wine in that vintage and container; 0 for none.
qint32 HistoStockLine(const HistSel &sel, qint32 vintage, qint32 container);

// The answer of the print scope window: 0 no print, 1 the selected lines, 2 every line.
inline qint16 PrintScope = 0;

// One line of the history list: its text and what it shows.
struct HistoryLine
{
    enum Kind { Entry, Exit, MonthBalance, GroupBalance, FinalBalance };
    Kind kind = Entry;
    QDate date;       // the movement's day; a month balance's month; today for the others
    qint32 count = 0; // bottles moved, or the balance
    QString container;
    QString vintage; // empty on a group balance
    QString text;
    // The fields that text shows, in its order and each without the blanks around it: the
    // word, the date (a month balance's month), the count, the container, the vintage (none
    // on a group balance) and an entry's supplier (none on the other lines).
    QStringList fields;
    // The year and month the printed history groups its lines by.
    QString month() const { return date.toString(QStringLiteral("yyyyMM")); }
};

// The words that open the four kinds of lines (entry, exit, month balance, balance).
struct HistoryWords
{
    QString entry;
    QString exit;
    QString month;
    QString balance;
};

// The history lines of the movements: each movement, a month balance before the first
// movement of a later month of the same vintage and container, a group balance (today,
// no vintage) before another vintage or container, and a final balance (today) at the end.
// The balance runs over each vintage and container. The fields stand in the same columns
// on every line, whatever the length of the words.
QVector<HistoryLine> FillHistoList(const QVector<HistMovement> &movements, const HistoryWords &words,
                                   const QDate &today, bool dayFirst);

} // namespace stock
