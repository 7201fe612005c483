#pragma once
// The drinking-window filter that the to-drink window leaves for the stock report.

#include <QString>

namespace reports {

// "0" no filter; "1" drinkable in the month EtatFrom; "2" drink-before month given and not
// after the month EtatTo; "3" no drinking window; "4" at its peak in the year EtatFrom; "5"
// no peak given; "6" drink-before month passed at the month EtatFrom; "7" too young at the
// month EtatFrom; "8" keeping year passed at the year EtatFrom.
extern QString EtatDrink;
// Months as year * 100 + month, or years.
inline qint32 EtatFrom = 0;
inline qint32 EtatTo = 0;

inline void resetDrinkFilter()
{
    EtatDrink = QStringLiteral("0");
    EtatFrom = EtatTo = 0;
}

} // namespace reports
