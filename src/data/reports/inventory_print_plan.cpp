/*
 * Turns the page calibration and the ticked columns into a landscape layout in twips. InvPrintPlan
 * first adds up the unscaled widths, then divides 15240 by that sum and scales the columns by the
 * result, so a width must be added before PrnScale is set.
 */
#include "data/reports/inventory_print_plan.h"

#include <cmath>

namespace reports {

qint32 scaledWidth(qint32 base, float scale)
{
    return qint32(std::nearbyint(float(base) * scale));
}

qint32 snappedWidth(qint32 base, float scale)
{
    // The integer division drops the remainder and the + 1 steps past it: 1332 gives 88, then 89 *
    // 15 = 1335, and an exact 1020 still grows to 1035.
    return (scaledWidth(base, scale) / 15 + 1) * 15;
}

InvPlan InvPrintPlan(const Calibration &c, const InvPlanChoice &choice)
{
    InvPlan p;
    // Turned a quarter for the landscape page.
    p.PrnLeft = c.top;
    p.PrnTop = c.left;
    p.PrnRight = c.top + c.height;
    p.PrnBottom = c.left + c.width;

    // 10440 is the sum of the seven fixed widths scaled below, 1020 + 1200 + 2100 + 3300 + 1110 +
    // 690 + 1020; they must change together.
    qint32 needed = p.PrnLeft + 10440;
    if (choice.purchase) {
        p.PxUOn = true;
        needed += 900;
    }
    if (choice.sale) {
        p.PxVOn = true;
        needed += 900;
    }
    if (choice.quantity) {
        p.QtOOn = true;
        needed += 570;
    }
    // By rack, choice.rack is ignored, so RngOn and CellOn stay false.
    if (choice.shape != InvShape::Rack) {
        if (choice.rack) {
            p.RngOn = true;
            needed += 1950;
            if (choice.detail) {
                p.CellOn = true;
                needed += 600;
            }
        }
        // The cell or blank column.
        needed += 600;
    } else if (choice.detail) {
        needed += 600;
    }
    if (choice.notes) {
        p.ObsOn = true;
        needed += 2880;
    }
    p.PrnScale = 15240.0f / float(needed);
    p.WPay = snappedWidth(1020, p.PrnScale);
    p.WTer = snappedWidth(1200, p.PrnScale);
    p.WApp = snappedWidth(2100, p.PrnScale);
    p.WCru = snappedWidth(3300, p.PrnScale);
    p.WCat = snappedWidth(1110, p.PrnScale);
    p.WMil = snappedWidth(690, p.PrnScale);
    p.WCnt = snappedWidth(1020, p.PrnScale);
    p.WRng = snappedWidth(1950, p.PrnScale);
    p.WCell = snappedWidth(600, p.PrnScale);
    p.WUnit = snappedWidth(600, p.PrnScale);
    p.WPx = scaledWidth(900, p.PrnScale);
    p.WQtO = scaledWidth(570, p.PrnScale);
    p.WObsBase = scaledWidth(2280, p.PrnScale);
    p.WSample = scaledWidth(720, p.PrnScale);
    return p;
}

} // namespace reports
