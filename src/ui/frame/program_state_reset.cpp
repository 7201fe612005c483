// The frame's program-wide values back to their values at start: zoom and sizing flags,
// the monitors, the printer margins, Qt's own texts, and the table walks and callbacks that the start
// installs.

#include "data/core/program_state.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/help.h"
#include "ui/frame/monitors.h"
#include "ui/frame/qt_texts.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"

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
    ForgetQtTexts();
}

const core::ProgramStateReset registered(&resetFrameFolder);

} // namespace

} // namespace frame
