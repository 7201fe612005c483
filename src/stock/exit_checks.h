#pragma once
// Checks of the dates typed in the exit windows, without the windows.

#include <QDate>
#include <QString>

namespace stock {

enum class ExitDateFault {
    None,
    NotNumeric, // day, month or year is not a number
    OutOfRange, // no such day or month (31 April included)
    TooEarly,   // before 1800
    Future,     // after today
};

struct ExitDateCheck
{
    ExitDateFault fault = ExitDateFault::None;
    QDate date;
};

// A date typed "dd/mm/yyyy" (dayFirst) or "mm/dd/yyyy": the characters at positions 1-2
// and 4-5 and the last four; what stands between them is not looked at.
ExitDateCheck CheckTypedDate(const QString &text, bool dayFirst, const QDate &today);

} // namespace stock
