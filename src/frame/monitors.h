#pragma once
// The monitors of the desktop, recorded once at start.

#include <QRect>
#include <QVector>

namespace frame {

inline qint32 MonitorCount = 0;
// Each monitor's area in pixels.
inline QVector<QRect> MonitorRects;

// Records the monitors of the desktop.
void EnumMonitors();

} // namespace frame
