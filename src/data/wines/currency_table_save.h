#pragma once
// The reads and the save of the currency table window, without the window: the list of the
// currency rows, the reference currency, the reading of a typed rate and date of effect,
// and the write of one row in one transaction.

#include <QString>
#include <QVector>

#include <optional>

namespace wines {

// One row of table Devise as the window's code list offers it.
struct CurrencyItem
{
    qint32 id = 0;
    QString code; // 3 characters, as held
};

// Every currency row, by code, then by date of effect.
QVector<CurrencyItem> CurrencyItems();

// The label of the reference currency, the first row whose rate is 1 (its code when it has
// no label); "Euro" when there is none.
QString ReferenceCurrencyLabel();

// A rate typed, its first comma read as a dot and its blanks ignored: a number above 0, else
// nothing (0, a negative rate, text that is not wholly a number, out of range).
std::optional<double> ReadRate(const QString &text);
// A date of effect typed day/month/year (dayFirst) or month/day/year, as the 8 characters
// yyyymmdd; nothing when it is not a date. "00/00/0000", the date of the reference row of a
// new data file, is read as "00000000".
std::optional<QString> ReadDateOfEffect(const QString &text, bool dayFirst);
// The stored date of effect as the window shows it.
QString DateOfEffectText(const QString &stored, bool dayFirst);

// The row the window writes: a new one (id 0) or the row of that id.
struct CurrencyDraft
{
    qint32 id = 0;
    QString code;
    QString label;
    double rate = 0;
    bool decimals = false;
    QString dateOfEffect; // yyyymmdd
};

enum class CurrencySaved {
    Written,
    CodeAndDateTaken, // another row has this code and date of effect: nothing written
};

// Adds or rewrites the row; the program-wide currency record then holds it, and a new row's
// id goes into the draft.
CurrencySaved SaveCurrency(CurrencyDraft &draft);

} // namespace wines
