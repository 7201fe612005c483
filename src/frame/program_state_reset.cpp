// The frame's program-wide values back to their values at start: zoom and sizing flags,
// the monitors, the printer margins, and the table walks and callbacks that the start
// installs.

#include "core/program_state.h"
#include "frame/error_guard.h"
#include "frame/frame_flags.h"
#include "frame/help.h"
#include "frame/monitors.h"
#include "frame/window_helpers.h"

namespace frame {

namespace {

void resetFrameFolder()
{
    resetFrame();
    MonitorCount = 0;
    MonitorRects.clear();
    TypSorWalk = ContWalk = CategWalk = {};
    core::EndProgramHook = nullptr;
    core::OpenUrlHook = nullptr;
}

const core::ProgramStateReset registered(&resetFrameFolder);

} // namespace

} // namespace frame
