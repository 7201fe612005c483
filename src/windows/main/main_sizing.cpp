// The main window's sizing: the zoom mode, where its size follows the zoom level and every
// control scales with it, and the fixed mode, where the user sizes it above its default
// size and only the background picture and the quick buttons stretch.

#include "windows/main/main_window.h"

#include "data/core/globals.h"
#include "data/core/twips.h"
#include "ui/frame/form_control_pos.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/window_geometry.h"
#include "ui/frame/zoom.h"
#include "windows/main/menu_column.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

namespace mainwin {

namespace {

constexpr qint32 kDefaultWidth = 11955;
constexpr qint32 kDefaultHeight = 6705;
constexpr double kAspect = 1.9112709832134294; // 11955 / (6705 - 450)
// The client area of the default size, to which the zoom scales the menu column.
constexpr double kDesignInnerWidth = kDefaultWidth;
constexpr double kDesignInnerHeight = kDefaultHeight - frame::kTitleHeight;

using Mode = frame::Form_ControlPos::Mode;

} // namespace

void Fmirl1::RegisterMainControls(bool zoomMode)
{
    Resizer->Init(this);
    if (zoomMode) {
        Resizer->AddProp(Image45);
        for (QPushButton *b : MCde)
            Resizer->AddProp(b);
        return;
    }
    Resizer->Add(Image45, Mode::Fixed, Mode::Proportional, Mode::FollowEdge, Mode::Proportional, false);
    for (QPushButton *b : MCde)
        Resizer->Add(b, Mode::FollowEdge, Mode::Proportional, Mode::Fixed, Mode::Proportional, false);
}

void Fmirl1::resizeEvent(QResizeEvent *e)
{
    QMainWindow::resizeEvent(e);
    centralWidget()->setGeometry(rect());
    if (!loaded_ || unloaded_ || resizing_) return;
    Form_Resize();
    layOutColumn();
}

void Fmirl1::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && loaded_ && !unloaded_ && !resizing_) {
        Form_Resize();
        layOutColumn();
    }
}

void Fmirl1::Form_Resize()
{
    if (core::AgrMnuOn)
        resizeZoomMode();
    else
        resizeFixedMode();
}

void Fmirl1::resizeZoomMode()
{
    if (frame::SizingOn && !frame::Placing) {
        frame::ZoomLevel = FormZoom;
        frame::SizeFormForZoom(this, KeptLeft, kDefaultHeight, kDefaultWidth, kAspect, 0);
        FormZoom = frame::ZoomLevel;
        KeptHeight = frame::roundEven(frame::windowHeight(this));
        KeptWidth = frame::roundEven(frame::windowWidth(this));
        frame::CheckZoomMenu(this, FormZoom);
        layOutColumn();
        MnuP0->stack.closeAllForResize();
        MnuP0->stack.resetArrows();
        MnuP0->render();
        frame::Placing = false;
    } else if (frame::Placing) {
        frame::setWindowTop(this, KeptTop);
        frame::setWindowLeft(this, KeptLeft);
        frame::Placing = false;
    }
}

void Fmirl1::resizeFixedMode()
{
    if (!frame::SizingOn) return;
    frame::SizingOn = false;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const double screenWidth = area.width() * core::kTwipsPerPixel;
    const double screenHeight = area.height() * core::kTwipsPerPixel;
    const qint32 state = frame::windowStateCode(this);
    if (state == 2) {
        // A maximised window fills the screen at the window's proportions instead.
        frame::ResizeOn = false;
        frame::setNormalState(this);
        const qint32 h0 = frame::roundEven(screenWidth / kAspect);
        if (screenHeight >= h0) {
            frame::setWindowWidth(this, screenWidth);
            frame::ResizeOn = true;
            frame::setWindowHeight(this, h0);
        } else {
            frame::setWindowHeight(this, screenHeight);
            frame::ResizeOn = true;
            frame::setWindowWidth(this, frame::roundEven(screenHeight * kAspect));
        }
        frame::setWindowLeft(this, area.left() * core::kTwipsPerPixel);
        frame::setWindowTop(this, area.top() * core::kTwipsPerPixel +
                                      qint32(frame::roundEven(screenHeight - frame::windowHeight(this)) / 2));
    }
    if (frame::windowStateCode(this) == 0) {
        bool clamped = false;
        if (frame::windowHeight(this) + 7.5 < kDefaultHeight) {
            frame::ResizeOn = false;
            frame::setWindowHeight(this, kDefaultHeight);
            clamped = true;
        }
        if (frame::windowWidth(this) + 7.5 < kDefaultWidth) {
            frame::ResizeOn = false;
            frame::setWindowWidth(this, kDefaultWidth);
            clamped = true;
        }
        frame::ResizeOn = true;
        // The controls follow the size the window was given back.
        if (clamped && Resizer) Resizer->m_Form_Resize();
        KeptHeight = frame::roundEven(frame::windowHeight(this));
        KeptWidth = frame::roundEven(frame::windowWidth(this));
        KeptTop = frame::roundEven(frame::windowTop(this));
        KeptLeft = frame::roundEven(frame::windowLeft(this));
        MnuP0->stack.fitToHeight(frame::roundEven(frame::innerHeight(this)));
        MnuP0->render();
    }
    frame::SizingOn = true;
}

void Fmirl1::layOutColumn()
{
    if (core::AgrMnuOn) {
        const double sx = frame::innerWidth(this) / kDesignInnerWidth;
        const double sy = frame::innerHeight(this) / kDesignInnerHeight;
        MnuP0->setScale(sx, sy);
        MnuP0->stack.innerHeight = frame::roundEven(frame::innerHeight(this) / sy);
    } else {
        MnuP0->setScale(1, 1);
        MnuP0->stack.innerHeight = frame::roundEven(frame::innerHeight(this));
    }
    MnuP0->render();
}

void Fmirl1::SR_Click(qint16 level)
{
    FormZoom = level;
    frame::CheckZoomMenu(this, level);
    KeptLeft = frame::roundEven(frame::windowLeft(this));
    // The sizing for the level turns the maximised window into the sized normal one.
    resizeZoomMode();
    layOutColumn();
}

void Fmirl1::SRMin_Click()
{
    resetSize(0);
}

void Fmirl1::resetSize(qint16 centreKey)
{
    FormZoom = 6;
    frame::setWindowHeight(this, kDefaultHeight);
    frame::setWindowWidth(this, kDefaultWidth);
    frame::CentreFormOnMonitor(this, centreKey);
    frame::CheckZoomMenu(this, 6);
    // The column comes back fitted to the height, without a row cut at the top, even when
    // the size did not change.
    MnuP0->stack.fitToHeight(MnuP0->stack.innerHeight);
    MnuP0->stack.showWholeRows();
    MnuP0->render();
}

} // namespace mainwin
