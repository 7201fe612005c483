#pragma once
// The percentages of a grape mix as the grid's boxes hold them: how a box's text reads as
// a number, the total that a save checks, and how a stored share is shown.

#include <QString>
#include <QStringList>

namespace wines {

// The share a box's text stands for: its first comma taken as the decimal mark, then the
// leading number (blanks ignored, a text without a number reads as 0). "12,5" and "12.5"
// both give 12.5.
double GrapePercent(const QString &text);

// The sum of the boxes' shares, rounded off below the millionth so that shares such as
// 33.3, 33.3 and 33.4 make exactly 100.
double GrapeTotal(const QStringList &texts);

// A total a save refuses: above 100 (100 itself passes, and there is no lower bound).
inline bool GrapeTotalTooHigh(double total)
{
    return total > 100;
}

// The total as the refusal message writes it, in the system's number format.
QString GrapeTotalText(double total);

// A stored share as the grid shows it: one decimal, the system's decimal mark.
QString GrapePercentText(double share);

} // namespace wines
