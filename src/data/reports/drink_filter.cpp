/*
 * Holds the shared drinking-window code, which starts at no filter.
 */
#include "data/reports/drink_filter.h"

namespace reports {

QString EtatDrink = QStringLiteral("0");

} // namespace reports
