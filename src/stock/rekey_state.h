#pragma once
// Target identities chosen in the re-keying window, 0 meaning none.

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

} // namespace stock
