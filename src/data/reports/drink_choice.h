#pragma once
// What the to-drink window's choice hands the stock list: the drinking-window code and its
// bounds, worked out from the option chosen, the month typed and the day.

#include <QDate>
#include <QString>

namespace reports {

// The options in the order they stand on screen.
enum class DrinkOption { Now, Before, Peak, NoPeak, NoWindow, DatePassed, KeepingPassed, TooYoung };

struct DrinkChoice
{
    bool valid = false; // false: the month typed for Before is not one
    QString code;       // "1" to "8"
    qint32 from = 0;    // the month yyyymm or the year yyyy
    qint32 to = 0;      // the month typed, yyyymm
};

// `month` is the text typed "mm/yyyy" for Before: a month 1 to 12 and a year of four
// digits from 1800.
DrinkChoice drinkChoice(DrinkOption option, const QString &month, const QDate &today);

} // namespace reports
