#pragma once
// How the rest of the program opens the exit windows, and the windows of other parts of
// the program that they open. Each part sets its own hook when it is built; while one is
// not set, the control that would open it does nothing more than its own steps.

#include <QtGlobal>

#include <functional>

class QWidget;

namespace stock {

// Fmirl9 (the exit of bottles), Fmirl30 (the correction of a past entry or exit) and
// FSelTSr (the exit-type picker) open through the main window's window table; a caller
// that preselects a stock line for Fmirl9 sets core::PickSol first.

// Fmirl81, the edit of the stored exit `exitId` (the stock list's exit reports); true
// when the window wrote a row.
bool OpenExitEditWindow(QWidget *parent, qint32 exitId);

// The date-range window in the exit-type report mode; it opens the stock list.
inline std::function<void()> DateRangeWindow;

// The take-out picker of the rack named in the program-wide Rng record, whose layout is in
// the rack layout work file (`fixedModel`: one of the three fixed rack models). It offers
// the cells in RngCells, lets the user take NbToTake - NbTaken of them at most (fewer while
// RackCount is above 1), counts them in NbTaken and leaves them in RngCells; cancelled,
// it leaves NbToTake at 9999.
inline std::function<void(bool fixedModel)> TakeOutPicker;
// The tasting sheet of the wine in the program-wide Deg record.
inline std::function<void()> TastingSheetWindow;

// Rack cells of the exit: the bottles leaving, the cells taken so far, the racks listed.
inline qint16 NbToTake = 0;
inline qint32 NbTaken = 0;
inline qint16 RackCount = 0;
// The bottles the stock line keeps after the exit typed; 0 when there is no stock line.
inline qint32 BalanceAfter = 0;
// 99 once the exit window's stock lookup or quantity check failed.
inline qint16 WorkCode = 0;

} // namespace stock
