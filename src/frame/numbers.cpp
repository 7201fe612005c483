/*
 * Reads the number at the start of a text and can bring it into the qint32 range.
 */
#include "frame/numbers.h"

#include "frame/window_geometry.h"

#include <QRegularExpression>

#include <limits>

namespace frame {

// "12.5 cm" gives 12.5, " .5e1x" gives 5, and "abc" gives 0.
double leadingNumber(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?))"));
    const QRegularExpressionMatch m = number.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

qint32 storedNumber(const QString &text)
{
    const double v = leadingNumber(text);
    // Limits are tested before rounding, so "3e9" gives 2147483647 instead of overflowing.
    if (v >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
    return roundEven(v);
}

} // namespace frame
