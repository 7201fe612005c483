/*
 * Builds one coupon per bottle, with the same two wine lines on each and the rack, cell and
 * purchase date of its own position record, then hands them with the captions to the page printer.
 */
#include "ui/stock/entry_coupons.h"

#include "data/core/error.h"
#include "data/core/texts.h"
#include "ui/printing/printer.h"

namespace stock {

void PrintCoupons(frame::Printer &p, const CouponWine &wine, const QString &purchaseDate,
                  const QList<RngPosRecord> &positions, qint32 quantity)
{
    // A bottle without its place in the entry's position file: nothing is printed.
    if (quantity > positions.size()) {
        // The open document is dropped before the error leaves, so the caller gets no half-made
        // print job.
        p.KillDoc();
        throw core::Error(62, QStringLiteral("Input past end of file"));
    }
    const QString line1 = couponWineLine(wine);
    const QString line2 = frame::couponAppellationLine(wine);
    QList<frame::Coupon> coupons;
    // Records past the quantity are ignored: 3 bottles with 5 records use records 0 to 2.
    for (qint32 i = 0; i < quantity; ++i) {
        const RngPosRecord &place = positions.at(i);
        coupons.append({line1, line2, {{place.Nom.str(), place.LigCol.str(), purchaseDate}}});
    }
    frame::CouponTexts texts;
    texts.sample = core::ResString(QStringLiteral("Fmirl20486tip"));
    texts.rack = core::SharedText(QStringLiteral("MMirl21388tit"));
    texts.place = core::ResString(QStringLiteral("Fmirl21518tit"));
    texts.date = core::ResString(QStringLiteral("Fmirl21520tit"));
    texts.last = core::ResString(QStringLiteral("Fmirl20494tit"));
    frame::PrintCouponPages(p, texts, coupons, frame::CouponPlaces::Bands);
}

} // namespace stock
