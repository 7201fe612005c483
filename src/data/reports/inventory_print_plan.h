#pragma once
// The page and columns of the printed inventory. The inventory prints in landscape from the
// printer calibration made for a portrait page: the calibrated left margin becomes the top
// one, the calibrated top margin the left one, and the calibrated height runs across. The
// columns ticked add their widths to the seven fixed ones, and the whole is scaled to fill
// 15240 twips.

#include "data/reports/inventory_table.h"

#include <QtGlobal>

namespace reports {

// The calibrated portrait page, twips.
struct Calibration
{
    qint32 top = 630;
    qint32 left = 630;
    qint32 width = 10635;
    qint32 height = 14610;
};

struct InvPlanChoice
{
    InvShape shape = InvShape::Country;
    bool detail = false;
    // Ticked, plainly or greyed.
    bool purchase = false;
    bool sale = false;
    bool quantity = false;
    bool notes = false;
    // Ticked plainly.
    bool rack = false;
};

struct InvPlan
{
    // The landscape page: where lines start (left) and the first line (top), the right and
    // bottom limits.
    qint32 PrnTop = 0, PrnLeft = 0, PrnRight = 0, PrnBottom = 0;
    float PrnScale = 1;
    qint32 WPay = 0, WTer = 0, WApp = 0, WCru = 0, WCat = 0, WMil = 0, WCnt = 0;
    qint32 WPx = 0, WQtO = 0, WObsBase = 0, WSample = 0;
    qint32 WRng = 0, WCell = 0, WUnit = 0;
    bool PxUOn = false, PxVOn = false, QtOOn = false, ObsOn = false, RngOn = false, CellOn = false;
};

InvPlan InvPrintPlan(const Calibration &calibration, const InvPlanChoice &choice);

// Scaled widths: to the nearest twip (halves to even), then, for the snapped columns, up
// to the next multiple of 15 strictly above.
qint32 scaledWidth(qint32 base, float scale);
qint32 snappedWidth(qint32 base, float scale);

} // namespace reports
