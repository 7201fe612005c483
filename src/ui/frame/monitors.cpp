/*
 * Keeps a list of the screens' available areas in pixels and picks one for a point given in twips,
 * leaving its edges and size in shared variables. The lookup reads only the stored list, so
 * EnumMonitors has to run before it.
 */
#include "ui/frame/monitors.h"

#include "data/core/twips.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace frame {

bool AddMonitorRect(const QRect &area, qint32 &counter)
{
    MonitorRects.resize(counter + 1);
    // Right and Bottom are exclusive: left 0 and width 1920 give 1920, where QRect::right() would
    // give 1919.
    MonitorRects[counter] = {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
    ++counter;
    return true;
}

void EnumMonitors()
{
    MonitorRects.clear();
    MonitorCount = 0;
    QList<QScreen *> screens = QGuiApplication::screens();
    // The primary screen stands first, as the lookups take monitor 0 for it.
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary && screens.removeOne(primary)) screens.prepend(primary);
    for (const QScreen *s : screens) {
        if (!AddMonitorRect(s->availableGeometry(), MonitorCount)) break;
    }
}

void FindMonitorOfPoint(qint32 y, qint32 x)
{
    constexpr qint32 t = core::kTwipsPerPixel;
    MonIndex = 0;
    bool above = false;
    for (const MonitorRect &m : std::as_const(MonitorRects))
        above = above || y < m.Bottom * t;
    if (above) {
        // The first match in list order wins; x beyond every right edge keeps monitor 0.
        for (qint32 i = 0; i < MonitorRects.size(); ++i) {
            if (x < MonitorRects.at(i).Right * t) {
                MonIndex = i;
                break;
            }
        }
    }
    // An empty list yields zeros here instead of an out-of-range read.
    const MonitorRect m = MonIndex < MonitorRects.size() ? MonitorRects.at(MonIndex) : MonitorRect{};
    MonLeft = m.Left * t;
    MonTop = m.Top * t;
    MonRight = m.Right * t;
    MonBottom = m.Bottom * t;
    MonWidth = MonRight - MonLeft;
    MonHeight = MonBottom - MonTop;
}

void resetMonitors()
{
    MonIndex = MonLeft = MonTop = MonRight = MonBottom = MonWidth = MonHeight = 0;
}

QVector<MonitorRect> MonitorRects;

} // namespace frame
