/*
 * Puts the shared sizing flags back to their starting values, along with the found monitor and
 * printer margins.
 */
#include "ui/frame/frame_flags.h"

#include "ui/frame/monitors.h"
#include "ui/printing/printer_setup.h"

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
