// The wine windows' program-wide values back to their values at start.

#include "core/program_state.h"
#include "wines/reference_lists_state.h"
#include "wines/wine_windows.h"

namespace wines {

namespace {

void resetWines()
{
    CruAbandoned = false;
    RefEditMode.clear();
}

const core::ProgramStateReset registered(&resetWines);

} // namespace

} // namespace wines
