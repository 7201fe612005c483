/*
 * Holds the shared list of sort criteria, initially all None.
 */
#include "data/reports/report_selection.h"

namespace reports {

std::array<Criterion, 9> EtatCritCodes{};

} // namespace reports
