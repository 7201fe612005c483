// The racks' program-wide values back to their values at start: no layout in hand.

#include "core/program_state.h"
#include "racks/rack_layout.h"
#include "racks/rack_moves.h"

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
