#include "ui/frame/window_geometry.h"

#include "data/core/twips.h"
#include "ui/frame/monitors.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace frame {

namespace {

constexpr double kTw = core::kTwipsPerPixel;

void applySize(QWidget *w, const QSize &wanted)
{
    const QSize old = w->size();
    const QSize size(qMax(0, wanted.width()), qMax(0, wanted.height()));
    if (size == old) return;
    // A window the user cannot resize keeps that rule at its new size.
    if (w->minimumSize() == w->maximumSize())
        w->setFixedSize(size);
    else
        w->resize(size);
    // A shown window raises its resize event itself; a hidden one would only when shown.
    if (!w->isVisible() && w->size() != old) {
        QResizeEvent e(w->size(), old);
        QCoreApplication::sendEvent(w, &e);
    }
}

// Puts the window's outer corner at `corner`. A window not shown yet does not know its
// frame: moving it alone would put its client area there, and the title bar added above
// would make each opening rise by its height. The native window is told that the place
// includes the frame, and the window manager puts the frame there.
void placeCorner(QWidget *w, const QPoint &corner)
{
    if (!w->isVisible() && w->windowHandle()) w->windowHandle()->setFramePosition(corner);
    w->move(corner);
}

QRect primaryArea()
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect();
}

} // namespace

qint32 roundEven(double value)
{
    // remainder() rounds the quotient to even, so this is the nearest with halves to even.
    return qint32(value - std::remainder(value, 1.0));
}

int toPx(double twips)
{
    return int(std::lround(twips / kTw));
}

double windowLeft(const QWidget *w)
{
    return w->pos().x() * kTw;
}

double windowTop(const QWidget *w)
{
    return w->pos().y() * kTw;
}

double windowWidth(const QWidget *w)
{
    return w->width() * kTw;
}

double windowHeight(const QWidget *w)
{
    return w->height() * kTw + kTitleHeight;
}

double innerWidth(const QWidget *w)
{
    return w->width() * kTw;
}

double innerHeight(const QWidget *w)
{
    return w->height() * kTw;
}

void setWindowLeft(QWidget *w, double left)
{
    placeCorner(w, QPoint(toPx(left), w->pos().y()));
}

void setWindowTop(QWidget *w, double top)
{
    placeCorner(w, QPoint(w->pos().x(), toPx(top)));
}

void setWindowWidth(QWidget *w, double width)
{
    applySize(w, QSize(toPx(width), w->height()));
}

void setWindowHeight(QWidget *w, double height)
{
    applySize(w, QSize(w->width(), toPx(height - kTitleHeight)));
}

void raiseResize(QWidget *w)
{
    QResizeEvent e(w->size(), w->size());
    QCoreApplication::sendEvent(w, &e);
}

void setNormalState(QWidget *w)
{
    if (w->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        w->setWindowState(w->windowState() &
                          ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

qint32 windowStateCode(const QWidget *w)
{
    if (w->windowState() & Qt::WindowMinimized) return 1;
    if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return 2;
    return 0;
}

void CentreForm(QWidget *w)
{
    const QRect area = primaryArea();
    setWindowLeft(w, area.left() * kTw + (area.width() * kTw - windowWidth(w)) / 2);
    setWindowTop(w, area.top() * kTw + (area.height() * kTw - windowHeight(w)) / 2);
}

void CentreFormOnMonitor(QWidget *w, qint16 key)
{
    FindMonitorOfPoint(roundEven(windowTop(w)), roundEven(windowLeft(w)));
    if (key == 83) MonIndex = 0;
    if (MonIndex == 0) {
        CentreForm(w);
        return;
    }
    setWindowLeft(w, (MonWidth - windowWidth(w)) / 2 + MonLeft);
    setWindowTop(w, (MonHeight - windowHeight(w)) / 2 + MonTop);
}

} // namespace frame
