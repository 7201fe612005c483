/*
 * Checks a typed date by cutting out its day, month and year, testing them in turn and stopping at
 * the first fault; a future date is still returned along with its fault.
 */
#include "stock/exit_checks.h"

namespace stock {

namespace {

bool readNumber(const QString &text, int *value)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    *value = int(v);
    return ok;
}

} // namespace

ExitDateCheck CheckTypedDate(const QString &text, bool dayFirst, const QDate &today)
{
    ExitDateCheck out;
    int first = 0, second = 0, year = 0;
    if (!readNumber(text.mid(0, 2), &first) || !readNumber(text.mid(3, 2), &second) ||
        !readNumber(text.right(4), &year)) {
        out.fault = ExitDateFault::NotNumeric;
        return out;
    }
    const int day = dayFirst ? first : second;
    const int month = dayFirst ? second : first;
    // 2000 is a leap year, so 29 February passes the length test and is then judged by the typed
    // year. The month is tested first because a wrong one would make that date invalid.
    if (month < 1 || month > 12 || day < 1 || day > QDate(2000, month, 1).daysInMonth() ||
        (month == 2 && day == 29 && !QDate::isLeapYear(year))) {
        out.fault = ExitDateFault::OutOfRange;
        return out;
    }
    if (year < 1800) {
        out.fault = ExitDateFault::TooEarly;
        return out;
    }
    out.date = QDate(year, month, day);
    if (out.date > today) out.fault = ExitDateFault::Future;
    return out;
}

} // namespace stock
