#pragma once
// Small text, number and date helpers that many windows share.

#include <QLocale>
#include <QString>

namespace db {
struct MvtRow;
struct DeviseRow;
} // namespace db

namespace core {

// The locale of the interface language (the system's for a language the program does not
// know).
QLocale InterfaceLocale();
// Heading line of a printed or exported report: title, data file and period.
QString RptPeriodCaption();
// The plural of a container name in the interface language.
QString MakePlural(const QString &label);
// The word of one container in the interface language: Italian and Catalan labels are
// plural words, which take their singular ending (Italian -i to -o, -e to -a, keeping the
// hard sound of -chi, -ghi, -che, -ghe; Catalan -es to -a); the Italian containers of the
// templates that are singular in -e (Matusalemme, Baldassarre) and other labels stay as
// they are.
QString MakeSingular(const QString &label);
// Trims the label and, when it is all capitals, proper-cases each word.
void ProperCaseUpper(QString &label);
// Sets the movement's euro price and currency code from its unit price and the currency;
// refuses a rate of 0 or less.
void DevConvert(db::MvtRow &mvt, const db::DeviseRow &currency);
// True for 6 characters whose last two read as a month 1 to 12.
bool IsValidYearMonth(const QString &text);
// Free space of the volume holding the path, in megabytes; 0 when it cannot be read.
double DiskFreeMB(const QString &path);
// Percent-encodes a text for a mail link (UTF-8); NUL becomes a blank.
QString UrlEncode(const QString &text);
void SwapInt(qint16 &a, qint16 &b);
void SwapStr(QString &a, QString &b);
// The text with its first "," turned into ".".
QString CommaToDot(const QString &text);
// The number a typed text starts with: blanks, tabs, line breaks and no-break spaces are
// ignored wherever they stand (a thousands blank, as in "1 234.50", joins its digits); then
// an optional sign, digits with at most one "." and an exponent after E or D; reading stops
// at the first other character, and a text without a number gives 0.
double LeadingNumber(const QString &text);
// The text without the blanks, tabs, line breaks and no-break spaces that LeadingNumber skips.
QString WithoutBlanks(const QString &text);
// The text cut to at most `units` UTF-16 units, never between the two halves of a
// character outside the basic plane: such a character that does not fit whole goes, so the
// cut text may be one unit shorter.
inline QString LeftWhole(const QString &text, qsizetype units)
{
    if (text.size() <= units) return text;
    if (units <= 0) return QString();
    const qsizetype n =
        text.at(units - 1).isHighSurrogate() && text.at(units).isLowSurrogate() ? units - 1 : units;
    return text.left(n);
}
// Removes the text's last character: both units of a character outside the basic plane.
inline void ChopWhole(QString &text)
{
    const qsizetype n = text.size();
    text.chop(n > 1 && text.at(n - 1).isLowSurrogate() && text.at(n - 2).isHighSurrogate() ? 2 : 1);
}
// A blank of ASCII: space, tab, line feed, vertical tab, form feed or carriage return.
inline bool isAsciiSpace(char16_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

} // namespace core
