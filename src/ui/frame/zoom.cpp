/*
 * Turns the zoom level into a window's size and place on its monitor, and ticks the matching menu
 * item. One side is worked out from the level and the other follows from it through the aspect
 * ratio; then the window is centred, and last of all checked against its least size. The sizing
 * works through shared state: it reads ZoomLevel and the Mon values, and clears FirstSizing once
 * used.
 */
#include "ui/frame/zoom.h"

#include "ui/frame/frame_flags.h"
#include "ui/frame/monitors.h"
#include "ui/frame/window_geometry.h"

#include <QAction>
#include <QWidget>

#include <optional>

namespace frame {

namespace {

// The leading dimension at a level; none for a level outside 0 to 6.
std::optional<double> leadingSize(qint16 level, qint32 monitor, qint32 defaultSize, qint32 step, qint32 least)
{
    if (level == 0) return monitor;
    if (level >= 1 && level <= 5) return defaultSize + double(level) * step;
    if (level == 6) return least;
    return std::nullopt;
}

} // namespace

void SizeFormForZoom(QWidget *w, qint32 savedLeft, qint32 defaultHeight, qint32 defaultWidth, double aspect,
                     qint16 extra, qint32 leastHeight, qint32 leastWidth)
{
    // A least size of 0, or one below the default, becomes the default here.
    leastHeight = qMax(leastHeight, defaultHeight);
    leastWidth = qMax(leastWidth, defaultWidth);
    ResizeOn = true;
    SizingOn = false;
    setNormalState(w);
    FindMonitorOfPoint(roundEven(windowTop(w)), roundEven(windowLeft(w)));
    if (aspect >= kWideAspect) {
        const qint32 step = (MonWidth - defaultWidth) / 6;
        if (const auto width = leadingSize(ZoomLevel, MonWidth, defaultWidth, step, leastWidth))
            setWindowWidth(w, *width);
        setWindowHeight(w, windowWidth(w) / aspect + kTitleHeight - extra);
    } else {
        // With a monitor 15000 high and a default of 9000 the step is 1000, so level 3 gives
        // 12000.
        const qint32 step = roundEven((MonHeight - defaultHeight) / 6.0);
        if (const auto height = leadingSize(ZoomLevel, MonHeight, defaultHeight, step, leastHeight))
            setWindowHeight(w, *height);
        // The ratio applies to the height without the title bar, plus extra. A width cut to the
        // monitor's gives up the ratio.
        const double width = (windowHeight(w) - kTitleHeight + extra) * aspect;
        setWindowWidth(w, width > MonWidth ? double(MonWidth) : width);
    }
    setWindowLeft(w, (MonWidth - windowWidth(w)) / 2 + MonLeft);
    setWindowTop(w, (MonHeight - windowHeight(w)) / 2 + MonTop);
    // Only the left is replaced; the top stays centred.
    if (FirstSizing) {
        setWindowLeft(w, savedLeft);
        FirstSizing = false;
    }
    // Pixel rounding may put a designed size a fraction of a pixel below itself.
    const double slack = 7.5;
    // For a least height of 6000, 5993 passes and 5992 does not; one short side resets both.
    if (windowHeight(w) + slack < leastHeight || windowWidth(w) + slack < leastWidth) {
        setWindowHeight(w, leastHeight);
        setWindowWidth(w, leastWidth);
    }
    ResizeOn = true;
    SizingOn = true;
}

void CheckZoomMenu(QWidget *w, qint16 level)
{
    static const char *const kItems[7] = {"SRMax", "SR1", "SR2", "SR3", "SR4", "SR5", "SRMin"};
    for (const char *name : kItems) {
        if (auto *a = w->findChild<QAction *>(QLatin1String(name))) a->setChecked(false);
    }
    // A level outside 0 to 6 leaves all seven unticked.
    if (level >= 0 && level <= 6) {
        if (auto *a = w->findChild<QAction *>(QLatin1String(kItems[level]))) a->setChecked(true);
    }
}

} // namespace frame
