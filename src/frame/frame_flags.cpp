/*
 * Restores the shared zoom level and sizing flags, then runs the monitor and printer-margin
 * resets.
 */
#include "frame/frame_flags.h"

#include "frame/monitors.h"
#include "frame/printer_setup.h"

namespace frame {

void resetFrame()
{
    ZoomLevel = 6;
    SizingOn = false;
    FirstSizing = false;
    ResizeOn = false;
    Placing = false;
    resetMonitors();
    resetPrinterMargins();
}

} // namespace frame
