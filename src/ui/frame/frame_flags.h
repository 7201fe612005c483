#pragma once
// The program-wide flags through which the windows' loads, their zoom sizing and their
// control resizers steer the resize events that a size change raises.

#include <QtGlobal>

namespace frame {

// The level a window's resize handling hands to SizeFormForZoom.
inline qint16 ZoomLevel = 6;
// While true, a window's resize handling sizes the window for its zoom level.
inline bool SizingOn = false;
// While true, the next sizing puts the window back at its stored Left.
inline bool FirstSizing = false;
// While true, the resizers lay the controls out for the window's size.
inline bool ResizeOn = false;
// True from the end of a window's load until its next resize event has put it back at its
// stored place.
inline bool Placing = false;

// The flags, the found monitor and the printed page's geometry as at start.
void resetFrame();

} // namespace frame
