#pragma once
// The program-wide values that the exit window shares with the rack take-out pickers it
// opens through the window table ("FmirlZ4", "FmirlZ41").

#include <QtGlobal>

namespace stock {

// Rack cells of the exit: the bottles leaving, the cells taken so far, the racks listed.
inline qint16 NbToTake = 0;
inline qint32 NbTaken = 0;
inline qint16 RackCount = 0;
// The bottles the stock line keeps after the exit typed; 0 when there is no stock line.
inline qint32 BalanceAfter = 0;
// 99 once the exit window's stock lookup or quantity check failed.
inline qint16 WorkCode = 0;

} // namespace stock
