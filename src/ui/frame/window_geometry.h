#pragma once
// A window's place and size in twips, as the frame works with them. Left and Top are the
// window's outer corner; Width is its client width; Height is its client height plus the
// title bar allowance of 450 twips that the designed heights include, so that a window
// sized at width / (height - 450) keeps the proportions of its client area.
//
// Changing the size raises the window's resize event at once, also while the window is
// not shown yet, so that its resize handling runs inside the change.

#include <QtGlobal>

class QWidget;

namespace frame {

inline constexpr int kTitleHeight = 450;

// Nearest whole number, halves to the even neighbour.
qint32 roundEven(double value);
// Twips to whole pixels, to the nearest.
int toPx(double twips);

double windowLeft(const QWidget *w);
double windowTop(const QWidget *w);
double windowWidth(const QWidget *w);
double windowHeight(const QWidget *w);
// The client area (the scale width and height of the window), in twips.
double innerWidth(const QWidget *w);
double innerHeight(const QWidget *w);

void setWindowLeft(QWidget *w, double left);
void setWindowTop(QWidget *w, double top);
void setWindowWidth(QWidget *w, double width);
void setWindowHeight(QWidget *w, double height);
// Raises the resize event of the window at its present size, as a change would.
void raiseResize(QWidget *w);

// Puts the window in the normal state (neither minimised nor maximised).
void setNormalState(QWidget *w);
// 0 normal, 1 minimised, 2 maximised.
qint32 windowStateCode(const QWidget *w);

// Centres the window on the primary screen.
void CentreForm(QWidget *w);
// Key 83 ("S") centres the window on the primary screen, any other key on its own monitor.
void CentreFormOnMonitor(QWidget *w, qint16 key);

} // namespace frame
