/*
 * Turns stored texts into numbers: core::ValOf does the parsing, and storedNumber clamps to the
 * 32-bit limits before roundEven, whose cast needs a value that fits.
 */
#include "ui/frame/numbers.h"

#include "data/core/update_checks.h"
#include "ui/frame/window_geometry.h"

#include <limits>

namespace frame {

double leadingNumber(const QString &text)
{
    return core::ValOf(text);
}

qint32 storedNumber(const QString &text)
{
    const double v = leadingNumber(text);
    if (v >= double(std::numeric_limits<qint32>::max())) return std::numeric_limits<qint32>::max();
    if (v <= double(std::numeric_limits<qint32>::min())) return std::numeric_limits<qint32>::min();
    return roundEven(v);
}

} // namespace frame
