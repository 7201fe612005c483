#pragma once
// Zoom levels: 6 is a window's default size, 1 to 5 add that many sixths of the room left
// on its monitor, 0 fills the monitor's width (wide windows) or height (tall ones).

#include <QtGlobal>

class QWidget;

namespace frame {

// The width leads when the aspect ratio is at least this.
inline constexpr double kWideAspect = 1.78;

// Sizes the window for the level ZoomLevel on its monitor, keeping its aspect ratio, and
// centres it there (at the saved left on the first sizing after a load). Levels 1 to 5 add
// their sixths of the monitor's room to the default size; level 6 and the least size are the
// room the window's laid-out controls need (leastHeight, leastWidth), which may be more than
// the default size (0: the default size). All values in twips.
void SizeFormForZoom(QWidget *w, qint32 savedLeft, qint32 defaultHeight, qint32 defaultWidth, double aspect,
                     qint16 extra, qint32 leastHeight = 0, qint32 leastWidth = 0);

// Ticks the zoom menu item of the level (SRMax for 0, SR1 to SR5, SRMin for 6), found by
// name in the window, after unticking all seven.
void CheckZoomMenu(QWidget *w, qint16 level);

} // namespace frame
