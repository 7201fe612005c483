// The wines' program-wide values back to their values at start: no wine creation
// abandoned, no mode of the reference lists editor.

#include "data/core/program_state.h"
#include "data/wines/reference_lists_state.h"
#include "data/wines/wine_state.h"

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
