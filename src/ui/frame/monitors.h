#pragma once
// The monitors of the desktop, recorded once at start, and the lookup of the monitor a
// window lies on. Rectangles are in pixels of the virtual desktop (the primary monitor's
// top-left corner is 0, 0); the found monitor's edges are in twips.

#include <QVector>

class QRect;

namespace frame {

// One monitor's work area: right and bottom are exclusive (left + width, top + height).
struct MonitorRect
{
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 Right = 0;
    qint32 Bottom = 0;
};

inline qint32 MonitorCount = 0;
extern QVector<MonitorRect> MonitorRects;

// The monitor found by the last FindMonitorOfPoint.
inline qint32 MonIndex = 0;
inline qint32 MonLeft = 0;
inline qint32 MonTop = 0;
inline qint32 MonRight = 0;
inline qint32 MonBottom = 0;
inline qint32 MonWidth = 0;
inline qint32 MonHeight = 0;

// Appends one monitor's area to the list and counts it; always true (go on).
bool AddMonitorRect(const QRect &area, qint32 &counter);
// Records the work area of every screen, the primary one first.
void EnumMonitors();

// Finds the monitor of a window's Top (y) and Left (x), in twips: the first monitor whose
// right edge lies right of x, provided y lies above the bottom of at least one monitor;
// monitor 0 otherwise. Sets MonIndex and the six Mon values.
void FindMonitorOfPoint(qint32 y, qint32 x);

void resetMonitors();

} // namespace frame
