/*
 * Turns clock readings into fixed-width stamp texts, and dates into day numbers and back.
 * StampDate and StampTime are shared, so each currentStamp overwrites what the last SetMajStamp
 * left.
 */
#include "data/db/stamp.h"

#include <cmath>

namespace db {

namespace {
const QDate kEpoch(1899, 12, 30);
}

void SetMajStamp()
{
    StampDate = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    StampTime = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

QString currentStamp()
{
    SetMajStamp();
    return StampDate + StampTime;
}

double toDayNumber(const QDate &d)
{
    return d.isValid() ? double(kEpoch.daysTo(d)) : 0.0;
}

double toDayNumber(const QDateTime &dt)
{
    if (!dt.isValid()) return 0.0;
    const double days = toDayNumber(dt.date());
    return days + dt.time().msecsSinceStartOfDay() / 86400000.0;
}

QDate dateFromDayNumber(double n)
{
    return kEpoch.addDays(qint64(std::floor(n)));
}

QDateTime dateTimeFromDayNumber(double n)
{
    // Rounding down keeps the fraction positive before the epoch: -1.25 gives day -2 and 0.75, 28
    // December 1899 at 18:00.
    const double whole = std::floor(n);
    const int ms = int(std::llround((n - whole) * 86400000.0));
    return QDateTime(kEpoch.addDays(qint64(whole)), QTime(0, 0).addMSecs(ms));
}

QString StampDate;
QString StampTime;

} // namespace db
