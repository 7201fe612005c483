#pragma once
// The checks and conversions of the values typed in the entry window, without the window:
// the purchase date, the drinking-window months, the keeping and peak years, the quantity,
// and the forms in which the stock line's values are shown and stored.

#include <QDate>
#include <QString>

namespace stock {

// What the purchase-date check finds wrong with a date.
enum class DateFault {
    None,
    NotNumeric, // day, month or year is not a number
    OutOfRange, // no such day or month (31 April included)
    TooEarly,   // before 1800
    Future,     // after today
};

struct DateCheck
{
    DateFault fault = DateFault::None;
    QDate date; // the date, when there is no fault
};

// Reads a purchase date typed "dd/mm/yyyy" (dayFirst) or "mm/dd/yyyy": the characters at
// positions 1-2 and 4-5 and the last four; what stands between them is not looked at.
DateCheck checkPurchaseDate(const QString &text, bool dayFirst, const QDate &today);
// The date as the purchase-date box shows it.
QString purchaseDateText(const QDate &date, bool dayFirst);

// A drinking-window month typed "mm/yyyy": empty, or a month 1 to 12 and a year from 1800.
bool monthYearValid(const QString &text);
// The six characters yyyymm that the save stores for a month typed "mm/yyyy" (an empty
// text stays empty); empty `ok` when it is not a month.
QString storedYearMonth(const QString &text, bool *ok);
// "mm/yyyy" for a month stored as the number yyyymm; empty for 0.
QString monthYearText(qint32 yyyymm);

// The peak years stored as one number: first + last / 10000; 0 when both are empty.
double peakValue(const QString &first, const QString &last);
// The two peak years of a stored peak value (an empty text for a 0 year).
void peakTexts(double value, QString *first, QString *last);
// The keeping year shown for a stored one; empty for 0.
QString keepingYearText(qint32 year);

// A price as the entry window shows it: two decimals when the currency has them, none
// otherwise; always with a dot.
QString priceText(double price, bool decimals);
// Rounded as the stored prices are: to two decimals, or to whole units.
double roundedPrice(double price, bool decimals);

// The number a quantity text starts with, rounded to a whole number (halves to even);
// 0 when it starts with none.
qint32 quantityValue(const QString &text);
// The bottles of an entry: a whole number of at least 1 typed with digits only; 0 when
// the text is anything else.
qint32 wholeQuantity(const QString &text);

} // namespace stock
