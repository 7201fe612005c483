// The reports' program-wide values back to their values at start: no drinking-window
// filter, no period, no criteria.

#include "data/core/program_state.h"
#include "data/reports/drink_filter.h"
#include "data/reports/report_period.h"
#include "data/reports/report_selection.h"

namespace reports {

namespace {

void resetReports()
{
    resetDrinkFilter();
    PeriodFrom = PeriodTo = 0;
    resetReportSelection();
}

const core::ProgramStateReset registered(&resetReports);

} // namespace

} // namespace reports
