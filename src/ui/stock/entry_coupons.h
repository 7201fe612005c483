#pragma once
// The coupons of an entry: one slip per bottle naming the wine, its rack, its cell and the
// purchase date, three to a page with dotted cutting lines between them.

#include "data/stock/position_file.h"
#include "ui/printing/coupons.h"

#include <QList>
#include <QString>

namespace frame {
class Printer;
}

namespace stock {

using frame::CouponWine;
using frame::couponWineLine;

// Prints `quantity` coupons on the printer, coupon i naming position record i, within the
// page geometry of the printer calibration.
void PrintCoupons(frame::Printer &printer, const CouponWine &wine, const QString &purchaseDate,
                  const QList<RngPosRecord> &positions, qint32 quantity);

} // namespace stock
