#pragma once
// Target identities chosen in the re-keying window, 0 meaning none; the attribute the
// window is set to and the one the stock list hands over with core::PickSol; the two racks
// of a storage move.

#include <QString>
#include <QtGlobal>

namespace stock {

inline qint32 NewPay = 0;
inline qint32 NewCat = 0;
inline qint32 NewApp = 0;
inline qint32 NewCru = 0;
inline qint32 NewMil = 0;
inline qint32 NewCnt = 0;
inline qint32 NewFou = 0;
inline qint32 NewCla = 0;
inline qint32 NewTer = 0;
inline qint32 NewTit = 0;

inline qint16 RekeyMode = 0;
inline qint16 OptionIndex = -1;
// The racks shown left and right by the two-rack windows.
extern QString RngNomG;
extern QString RngNomD;

} // namespace stock
