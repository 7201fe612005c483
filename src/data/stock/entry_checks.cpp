/*
 * Converts between the texts typed for an entry and the values stored for it, working only on the
 * arguments given. Dates and months are cut at fixed positions, then each part is checked as a
 * number before it is converted. Peak years and quantities take the number a text starts with,
 * while the bottle count accepts digits only. Most stored forms have a function that turns them
 * back into text, and the two must change together.
 */
#include "data/stock/entry_checks.h"

#include "data/core/text_helpers.h"

#include <cmath>
#include <limits>

namespace stock {

namespace {

// A text that reads as a number as a whole (blanks around it allowed).
bool isNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

int wholeValue(const QString &text)
{
    // Text that is no number would read as 0 here, so callers test it with isNumber first. Halves
    // go to the even number.
    return int(std::nearbyint(text.trimmed().toDouble()));
}

bool allDigits(const QString &text)
{
    if (text.isEmpty()) return false;
    for (const QChar c : text) {
        // Compared with 0 to 9 directly, since QChar::isDigit also accepts the digits of other
        // scripts.
        if (c < u'0' || c > u'9') return false;
    }
    return true;
}

} // namespace

DateCheck checkPurchaseDate(const QString &text, bool dayFirst, const QDate &today)
{
    DateCheck out;
    // Both parts need two characters: "3/12/2024" gives "3/" as its first part and is refused as
    // not numeric.
    const QString first = text.mid(0, 2);
    const QString second = text.mid(3, 2);
    const QString yearText = text.right(4);
    if (!isNumber(first) || !isNumber(second) || !isNumber(yearText)) {
        out.fault = DateFault::NotNumeric;
        return out;
    }
    const int day = wholeValue(dayFirst ? first : second);
    const int month = wholeValue(dayFirst ? second : first);
    const int year = wholeValue(yearText);
    // 2000 is a leap year, 1900 is not.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (day < 1 || day > 31 || (month == 2 && day > 29) || (month == 2 && day == 29 && !leap) || month < 1 ||
        month > 12) {
        out.fault = DateFault::OutOfRange;
        return out;
    }
    // Tested after the day and month, so 30/02/1700 is reported as out of range, not as too early.
    if (year < 1800) {
        out.fault = DateFault::TooEarly;
        return out;
    }
    // A day the month does not have is refused rather than carried into the next month.
    const QDate date(year, month, 1);
    if (day > date.daysInMonth()) {
        out.fault = DateFault::OutOfRange;
        return out;
    }
    out.date = QDate(year, month, day);
    // Today itself is accepted. A later date is cleared again, which keeps the rule that a date is
    // given only without a fault.
    if (out.date > today) {
        out.fault = DateFault::Future;
        out.date = QDate();
    }
    return out;
}

QString purchaseDateText(const QDate &date, bool dayFirst)
{
    return date.toString(dayFirst ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy"));
}

bool monthYearValid(const QString &text)
{
    if (text.trimmed().isEmpty()) return true;
    const QString monthText = text.left(2);
    const QString yearText = text.right(4);
    if (!isNumber(monthText) || !isNumber(yearText)) return false;
    const int month = wholeValue(monthText);
    return month >= 1 && month <= 12 && wholeValue(yearText) >= 1800;
}

QString storedYearMonth(const QString &text, bool *ok)
{
    QString t = text.trimmed();
    // "03/2025" becomes "202503". A text of three characters or fewer is not rearranged and goes
    // to the check as it is.
    if (t.size() > 3) t = t.right(4) + t.left(2);
    // Stored as a number: digits only, whatever the month check lets through.
    *ok = t.isEmpty() || (core::IsValidYearMonth(t) && allDigits(t));
    // Returned even when refused, so the caller must look at ok before using it.
    return t;
}

QString monthYearText(qint32 yyyymm)
{
    if (yyyymm == 0) return {};
    const QString s = QString::number(yyyymm);
    return s.right(2) + u'/' + s.left(4);
}

double peakValue(const QString &first, const QString &last)
{
    if (first.trimmed().isEmpty() && last.trimmed().isEmpty()) return 0;
    // 2025 and 2030 give 2025.203; a first year alone gives a whole number.
    return core::LeadingNumber(first) + core::LeadingNumber(last) / 10000.0;
}

void peakTexts(double value, QString *first, QString *last)
{
    const double whole = std::trunc(value);
    *first = value == 0 ? QString() : QString::number(qint64(whole));
    // Rounded, not cut: the decimals of 2025.203 times 10000 may fall just short of 2030.
    const qint64 lastYear = std::llround((value - whole) * 10000.0);
    *last = lastYear == 0 ? QString() : QString::number(lastYear);
}

QString keepingYearText(qint32 year)
{
    return year == 0 ? QString() : QString::number(year);
}

QString priceText(double price, bool decimals)
{
    // Same rounding as roundedPrice, so the price shown matches the one stored. Halves go away
    // from zero: 2.5 without decimals gives 3.
    if (decimals) return QString::number(std::round(price * 100.0) / 100.0, 'f', 2);
    return QString::number(std::round(price), 'f', 0);
}

double roundedPrice(double price, bool decimals)
{
    return decimals ? std::round(price * 100.0) / 100.0 : std::round(price);
}

qint32 quantityValue(const QString &text)
{
    const double v = std::nearbyint(core::LeadingNumber(text));
    // Limited before the cast, because converting a double outside the range of qint32 is
    // undefined.
    if (v >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
    return qint32(v);
}

qint32 wholeQuantity(const QString &text)
{
    const QString t = text.trimmed();
    // Up to six digits: a cellar's entry, and a sum that a stock line's count holds.
    if (!allDigits(t) || t.size() > 6) return 0;
    // "007" gives 7, while "12.5", "-3" and "1234567" were turned into 0 above. Six digits always
    // fit an int.
    return t.toInt();
}

} // namespace stock
