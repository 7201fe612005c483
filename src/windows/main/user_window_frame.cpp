/*
 * Adds the size rules of the user windows to the general frame. loadWindow() runs the normal load
 * and then sets the smallest size. The event filter watches the window for maximising and for
 * double clicks on its bare surface, resizes it through the window helpers, and still passes the
 * event to the base frame.
 */
#include "windows/main/user_window_frame.h"

#include "ui/frame/monitors.h"
#include "ui/frame/window_geometry.h"
#include "ui/frame/window_helpers.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace mainwin {

namespace {

frame::FrameSpec specOf(qint32 width, qint32 height, qint32 closingHelpContext)
{
    frame::FrameSpec s;
    s.DefaultWidth = width;
    s.DefaultHeight = height;
    s.Background = false;
    s.Zoom = false;
    s.SaveSizeAtClosing = true;
    s.ClosingHelpContext = closingHelpContext;
    return s;
}

} // namespace

UserWindowFrame::UserWindowFrame(QWidget *window, qint32 width, qint32 height, qint32 closingHelpContext)
    : frame::Frame(window, specOf(width, height, closingHelpContext))
{}

void UserWindowFrame::loadWindow()
{
    // The buttons' fonts of every activation, already while the controls are laid out.
    frame::SetFormFonts(window());
    load();
    revertFormNameOver(window());
    // The default height includes the title bar, while Qt's minimum size covers only the area
    // inside the window frame, so the title height is taken off.
    window()->setMinimumSize(frame::toPx(spec().DefaultWidth),
                             frame::toPx(spec().DefaultHeight - frame::kTitleHeight));
}

void UserWindowFrame::fitMaximised()
{
    QWidget *w = window();
    frame::setNormalState(w);
    // The point is passed top first, then left. The Mon values used below describe the monitor
    // found here, so this call comes before them.
    frame::FindMonitorOfPoint(frame::roundEven(frame::windowTop(w)), frame::roundEven(frame::windowLeft(w)));
    const double aspect = spec().aspect();
    const qint32 width = qint32(frame::MonWidth / 1.5);
    const qint32 height = qint32(frame::MonHeight / 1.5);
    // The width is tried first. With a work area of 1800 by 900 and an aspect of 1.6, width 1200
    // would need height 750, more than the 600 allowed, so the window becomes 960 by 600.
    const double d = width / aspect;
    if (height < d) {
        frame::setWindowHeight(w, height);
        frame::setWindowWidth(w, height * aspect);
    } else {
        frame::setWindowWidth(w, width);
        frame::setWindowHeight(w, d);
    }
    frame::setWindowLeft(w, frame::MonLeft + (frame::MonWidth - frame::windowWidth(w)) / 2);
    frame::setWindowTop(w, frame::MonTop + (frame::MonHeight - frame::windowHeight(w)) / 2);
}

bool UserWindowFrame::eventFilter(QObject *watched, QEvent *event)
{
    QWidget *w = window();
    if (watched == w) {
        if (event->type() == QEvent::WindowStateChange && w->isMaximized()) {
            // The state change is under way: leave it to end first.
            QTimer::singleShot(0, this, [this] {
                // The state is tested again because the window may have left the maximised state
                // before the timer ran.
                if (window()->isMaximized()) fitMaximised();
            });
        } else if (event->type() == QEvent::MouseButtonDblClick &&
                   !w->childAt(static_cast<QMouseEvent *>(event)->position().toPoint())) {
            frame::setWindowHeight(w, spec().DefaultHeight);
            frame::setWindowWidth(w, spec().DefaultWidth);
            frame::CentreFormOnMonitor(w, 0);
        }
    }
    return frame::Frame::eventFilter(watched, event);
}

} // namespace mainwin
