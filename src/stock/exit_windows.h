#pragma once
// How the rest of the program opens the exit windows, and the windows of other parts of
// the program that they open. Each part sets its own hook when it is built; while one is
// not set, the control that would open it does nothing more than its own steps.

#include <QtGlobal>

#include <functional>

class QWidget;

namespace stock {

// Fmirl30, the correction of one past entry or exit ("Modifications" of the main menu).
void OpenMovementEditWindow(QWidget *parent);
// FSelTSr, the exit-type picker of the report menu.
void OpenExitTypePicker(QWidget *parent);
// Fmirl81, the edit of the stored exit `exitId` (the stock list's exit reports); true
// when the window wrote a row.
bool OpenExitEditWindow(QWidget *parent, qint32 exitId);

// The date-range window in the exit-type report mode; it opens the stock list.
inline std::function<void()> DateRangeWindow;

} // namespace stock
