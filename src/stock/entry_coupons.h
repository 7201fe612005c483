#pragma once
// The coupons of an entry: one slip per bottle naming the wine, its rack, its cell and the
// purchase date, three to a page with dotted cutting lines between them.

#include "stock/position_file.h"

#include <QList>
#include <QString>

namespace frame {
class Printer;
}

namespace stock {

// The wine a coupon names (texts trimmed; "." stands for no title, article or vintage).
struct CouponWine
{
    QString title;
    QString article;
    QString name;
    QString vintage;
    QString appellation;
    QString colour;
};

// The first line: title, article, name and vintage, its first letter a capital.
QString couponWineLine(const CouponWine &wine);

// Prints `quantity` coupons on the printer, coupon i naming position record i, within the
// page geometry of the printer calibration.
void PrintCoupons(frame::Printer &printer, const CouponWine &wine, const QString &purchaseDate,
                  const QList<RngPosRecord> &positions, qint32 quantity);

} // namespace stock
