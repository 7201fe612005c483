#pragma once
// What the tests of the windows that move bottles share: racks laid out free, the cell rows
// of the data file, a bottle stored by another copy of the program, and drags driven by
// hand (QDrag::exec would wait for a real pointer).

#include "ui/printing/printer.h"
#include "windows/racks/rack_plan_window.h"

#include <QList>
#include <QPoint>
#include <QStringList>

#include <functional>

class QWidget;

namespace rackstest {

// Cave or Armoire given a layout with every place free: a plain grid of 4 rows of `cols`
// cells, or the fixed model `model` (31 rows of 63 cells).
void layRack(qint32 rack, qint16 model, qint16 cols = 6);
// Every cell row of the data file, "rack line Lig, Col", in that order.
QStringList cellRows();
// Another copy of the program stores a bottle of that stock line in that cell.
void storeMeanwhile(qint32 rack, const QString &lig, const QString &col, qint32 line);

// From now on the drags the windows start are recorded instead of run.
void recordDrags();
void stopRecordingDrags();
QList<racks::DraggedCell> &recordedDrags();

// Runs `drive` in the window of that name once `open` has shown it, then closes it with its
// close button; `open` and the window must both have happened.
void shownThen(const QString &name, const std::function<bool()> &open,
               const std::function<void(QWidget *)> &drive);
template <class Window>
void inWindow(const QString &name, const std::function<bool()> &open,
              const std::function<void(Window *)> &drive)
{
    shownThen(name, open, [&](QWidget *w) { drive(static_cast<Window *>(w)); });
}

// A left press and release at that point, the pointer moved there first.
void pressAt(QWidget *plan, const QPoint &point);
// The pointer of a drag of that cell entering a plan at that point, then released there;
// whether the plan took the drag over that point.
bool dropAt(QWidget *plan, const racks::DraggedCell &from, const QPoint &point);

// The coupons go into coupons.pdf of the test's folder, or, for a printer that fails, into
// a folder that does not exist, on a printer left in that orientation; the path.
QString printCouponsToPdf(bool failing = false, qint16 orientation = 1);
// Whether every page of the PDF file is upright, and where its reader finds the coupons of
// a page begin: the tops of its wine lines (its tallest words), whole twips below the first.
bool uprightPdf(const QString &pdf);
QList<double> pdfCouponSpacing(const QString &pdf, int page);
// The texts of a printed page that read `text` once trimmed.
QList<frame::Printer::Item> printedTexts(const QList<frame::Printer::Item> &page, const QString &text);
// The cutting lines of a printed page: lines across at 5655 and 11310 twips.
int cuttingLines(const QList<frame::Printer::Item> &page);
// The tops of a printed page's coupons (their wine lines, the page's largest texts), from
// the top, and the lowest line across the page (the bottom rule of its last box).
QList<double> couponTops(const QList<frame::Printer::Item> &page);
double lowestRule(const QList<frame::Printer::Item> &page);
// The height of a printed page's last box, from its top rule (the first line across below
// the last coupon's wine line) to the page's lowest line across.
double lastBoxHeight(const QList<frame::Printer::Item> &page);
// The height of a coupon's box for the printer calibration: half a third of the printed
// height.
double couponBoxHeight();
// The base size of the coupons for that sample text: 11 points, lowered while the sample is
// wider than the page's scaled 720 twips, 6 at least.
double fittedSize(const QString &sample);

} // namespace rackstest
