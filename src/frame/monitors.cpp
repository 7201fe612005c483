/*
 * Rebuilds the shared monitor list from Qt's screens, cleared first so a repeated call adds no
 * duplicates.
 */
#include "frame/monitors.h"

#include <QGuiApplication>
#include <QScreen>

namespace frame {

void EnumMonitors()
{
    MonitorRects.clear();
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *s : screens)
        MonitorRects.append(s->geometry());
    MonitorCount = qint32(MonitorRects.size());
}

} // namespace frame
