#include "data/reports/date_range.h"

#include "data/db/stamp.h"
#include "data/db/typed_query.h"

#include <cmath>

namespace reports {

namespace {

// A day written yyyymmdd at the start of a text; invalid when it is not one.
QDate dayOfText(const QString &text)
{
    return QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
}

} // namespace

QDate firstMovementDay(qint32 owner, bool entries, const QDate &today)
{
    struct First
    {
        double date = 0;
        QString day;
        QString stamp;
    };
    const QString sql = entries ? QStringLiteral("SELECT Date, Dat1, MvEMaj FROM Entree WHERE Cli_Id = ? "
                                                 "ORDER BY Dat1, MvE_Id LIMIT 1")
                                : QStringLiteral("SELECT Date, Dat1, MvSMaj FROM Sortie WHERE Cli_Id = ? "
                                                 "ORDER BY Dat1, MvS_Id LIMIT 1");
    const QVector<First> rows = db::queryRows<First>(sql, {owner}, [](const QSqlQuery &q, First &f) {
        f.date = q.value(0).toDouble();
        f.day = q.value(1).toString();
        f.stamp = q.value(2).toString();
    });
    if (rows.isEmpty()) return today;
    const First &f = rows.first();
    // An entry is dated by the whole part of its day number (below 0 before 30 December
    // 1899), an exit by its day text; either falls back on the day the row was stamped when
    // it has none.
    const double whole = std::floor(f.date);
    QDate day = entries && whole != 0 ? db::dateFromDayNumber(whole) : QDate();
    if (!entries) day = dayOfText(f.day);
    if (!day.isValid()) day = dayOfText(f.stamp);
    return day.isValid() ? day : today;
}

} // namespace reports
