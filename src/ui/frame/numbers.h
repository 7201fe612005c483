#pragma once
// Numbers read from stored texts.

#include <QString>

namespace frame {

// The number a text starts with (blanks before it allowed); 0 when it starts with none.
double leadingNumber(const QString &text);
// The same, rounded to a whole number (halves to even) within the 32-bit range.
qint32 storedNumber(const QString &text);

} // namespace frame
