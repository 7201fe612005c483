#include "data/db/report_lines.h"

#include "data/core/text_helpers.h"

#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace db {

QVector<EtatLine> EtatLines{EtatLine{}};

qint32 bottleCount(const QVariant &stored)
{
    bool isNumber = false;
    double value = stored.toDouble(&isNumber);
    if (!isNumber) value = core::LeadingNumber(stored.toString());
    // Tested before the clamp, which would let NaN through to the integer cast.
    if (!std::isfinite(value)) return 0;
    // Halves to the even neighbour: 2.5 bottles count 2, 3.5 count 4.
    return qint32(std::clamp<double>(std::nearbyint(value), std::numeric_limits<qint32>::min(),
                                     std::numeric_limits<qint32>::max()));
}

} // namespace db
