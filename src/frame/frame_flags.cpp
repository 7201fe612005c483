#include "frame/frame_flags.h"

#include "frame/monitors.h"

namespace frame {

void resetFrame()
{
    ZoomLevel = 6;
    SizingOn = false;
    FirstSizing = false;
    ResizeOn = false;
    Placing = false;
    resetMonitors();
}

} // namespace frame
