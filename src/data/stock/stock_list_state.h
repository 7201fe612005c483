#pragma once
// State of the stock list that other windows set, and what the list leaves for them.

#include <QString>
#include <QVector>

#include <array>

namespace stock {

// Report mode of the stock list, one character.
extern QString EtatMode;
// "1" once the report lines are built, "0" when they must be built again.
extern QString EtatBuilt;
// The criteria lines of a report by criteria: the first 14 characters of each name the
// column it concerns.
extern std::array<QString, 9> EtatCrit;
// Option of the stock report ("1" to "5" drinking window, "9" exit types, "0" none).
extern QString EtatOption;
// True: the price column shows price times quantity; false: the unit price.
inline bool EtatTotals = false;
// The exit type of the exit-type report (option "9"), its exits grouped with subtotals
// when EtatAgreg.
inline qint32 EtatTSrId = 0;
inline bool EtatAgreg = false;

// The order of the list (1 to 12, 0 none) and the one the print names (11 for the reports
// by criteria).
inline qint32 EtatOrder = 0;
inline qint32 PrintOrder = 0;
// The captions of the grouping columns of the order, in grouping order.
extern std::array<QString, 9> SortKeys;
// 0 the movement lists are not sorted by date, 1 by day, 2 by month.
inline int DateSortMode = 0;
// True once a report filled the list: its rows may be acted on.
inline bool ListBuilt = false;
// The period of the list, kept while a window it opened may change the report's period.
inline double SavedDateFrom = 0;
inline double SavedDateTo = 0;
// The exit type label of the last exit line shown.
extern QString TSrLibLang;

// The recap of the list: bottles and amounts by colour, vintage and appellation (row 0
// unused), and the totals.
struct RecapRow
{
    QString Lib;
    qint32 Qte = 0;
    double Achat = 0;
    double Vente = 0;
};
extern QVector<RecapRow> RecapCou;
extern QVector<RecapRow> RecapMil;
extern QVector<RecapRow> RecapApp;
inline qint32 EtatTotQte = 0;
inline double EtatTotAchat = 0;
inline double EtatTotVente = 0;
inline qint32 EtatNbSansAchat = 0;
inline qint32 EtatNbSansVente = 0;

inline void resetStockListState()
{
    EtatMode = EtatBuilt = EtatOption = QStringLiteral("0");
    EtatCrit = {};
    EtatTotals = false;
    EtatTSrId = 0;
    EtatAgreg = false;
    EtatOrder = PrintOrder = 0;
    SortKeys = {};
    DateSortMode = 0;
    ListBuilt = false;
    SavedDateFrom = SavedDateTo = 0;
    TSrLibLang.clear();
    RecapCou.clear();
    RecapMil.clear();
    RecapApp.clear();
    EtatTotQte = EtatNbSansAchat = EtatNbSansVente = 0;
    EtatTotAchat = EtatTotVente = 0;
}

} // namespace stock
