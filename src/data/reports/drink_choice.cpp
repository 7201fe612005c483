/*
 * Maps each to-drink option to its filter code and fills the month or year bound that the code is
 * compared with. Bounds come from the day passed in, except for Before, whose bound is parsed from
 * the typed month. The result depends on the arguments alone.
 */
#include "data/reports/drink_choice.h"

namespace reports {

namespace {

// Needed because toInt alone would also accept a sign, as in "+3".
bool digits(const QString &text)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

} // namespace

DrinkChoice drinkChoice(DrinkOption option, const QString &month, const QDate &today)
{
    DrinkChoice out;
    out.valid = true;
    // Packing as yyyymm keeps calendar order under integer comparison: March 2024 gives 202403,
    // below 202411.
    const qint32 thisMonth = today.year() * 100 + today.month();
    const qint32 thisYear = today.year();
    switch (option) {
    case DrinkOption::Now:
        out.code = QStringLiteral("1"), out.from = thisMonth;
        break;
    case DrinkOption::Before: {
        // "mm/yyyy": the month's two first characters, the year's four last.
        const QString mm = month.left(2);
        const QString yyyy = month.right(4);
        // The length test keeps the two slices apart: "12024" would otherwise read as month 12 of
        // 2024.
        const bool ok = month.size() >= 6 && digits(mm) && digits(yyyy) && mm.toInt() >= 1 &&
                        mm.toInt() <= 12 && yyyy.toInt() >= 1800;
        // A fresh value, because out is already marked valid.
        if (!ok) return DrinkChoice{};
        out.code = QStringLiteral("2");
        out.to = yyyy.toInt() * 100 + mm.toInt();
        break;
    }
    case DrinkOption::Peak:
        out.code = QStringLiteral("4"), out.from = thisYear;
        break;
    case DrinkOption::NoPeak:
        out.code = QStringLiteral("5");
        break;
    case DrinkOption::NoWindow:
        out.code = QStringLiteral("3");
        break;
    case DrinkOption::DatePassed:
        out.code = QStringLiteral("6"), out.from = thisMonth;
        break;
    case DrinkOption::KeepingPassed:
        out.code = QStringLiteral("8"), out.from = thisYear;
        break;
    case DrinkOption::TooYoung:
        out.code = QStringLiteral("7"), out.from = thisMonth;
        break;
    }
    return out;
}

} // namespace reports
