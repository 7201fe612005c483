// The racks' program-wide values back to their values at start: no layout in hand.

#include "data/core/program_state.h"
#include "data/racks/rack_layout.h"
#include "data/racks/rack_moves.h"

namespace racks {

namespace {

void resetRacks()
{
    RngLayout = {};
    RngRows.clear();
    RngResume = false;
    RngEditCells = false;
    RngWizCancelled = false;
    RngCellFile.clear();
    RngWallFile.clear();
    RngMoves.clear();
}

const core::ProgramStateReset registered(&resetRacks);

} // namespace

} // namespace racks
