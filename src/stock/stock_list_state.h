#pragma once
// State of the stock list that other windows set.

#include <QString>

namespace stock {

// Report mode of the stock list, one character.
inline QString EtatMode = QStringLiteral("0");
// "1" once the report lines are built, "0" when they must be built again.
inline QString EtatBuilt = QStringLiteral("0");
// Criteria code of the stock report ("0": none).
inline QString EtatCrit = QStringLiteral("0");
// Option of the stock report ("1" to "5" drinking window, "9" exit types, "0" none).
inline QString EtatOption = QStringLiteral("0");
// True: the price column shows price times quantity; false: the unit price.
inline bool EtatTotals = false;
// The exit type of the exit-type report (option "9"), its exits grouped with subtotals
// when EtatAgreg.
inline qint32 EtatTSrId = 0;
inline bool EtatAgreg = false;

inline void resetStockListState()
{
    EtatMode = EtatBuilt = EtatCrit = EtatOption = QStringLiteral("0");
    EtatTotals = false;
    EtatTSrId = 0;
    EtatAgreg = false;
}

} // namespace stock
