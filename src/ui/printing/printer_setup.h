#pragma once
// The choice of the printer and the geometry of the printed page that every print
// procedure works with, from the printer calibration settings.

#include <QSize>
#include <QSizeF>
#include <QtGlobal>

class QWidget;

namespace frame {

// The page geometry, in twips: margins, page edges, the end of the print area across
// (the right edge, or the bottom in landscape), the scale of the printed columns, their
// positions (PrnX...) and widths (PrnW..., the base width in the name times the scale).
inline qint32 PrnTop = 0;
inline qint32 PrnLeft = 0;
inline qint32 PrnRight = 0;
inline qint32 PrnBottom = 0;
inline qint32 PrnEnd = 0;
inline float PrnScale = 1;
inline qint32 PrnXRight = 0;
inline qint32 PrnX300 = 0;
inline qint32 PrnX3210 = 0;
inline qint32 PrnX3930 = 0;
inline qint32 PrnX4650 = 0;
inline qint32 PrnX5650 = 0;
inline qint32 PrnX7150 = 0;
inline qint32 PrnXMode = 0;
inline qint32 PrnXMode2 = 0;
inline qint32 PrnXLast1 = 0;
inline qint32 PrnXLast2 = 0;
inline qint32 PrnW1860 = 0;
inline qint32 PrnW1050 = 0;
inline qint32 PrnW1500 = 0;
inline qint32 PrnW1350 = 0;
inline qint32 PrnW1020 = 0;
inline qint32 PrnW1260 = 0;
inline qint32 PrnW3510 = 0;
inline qint32 PrnW3000 = 0;
inline qint32 PrnW690 = 0;
inline qint32 PrnW1500b = 0;
inline qint32 PrnW4260 = 0;
inline qint32 PrnW1020b = 0;
inline qint32 PrnW1020c = 0;
inline qint32 PrnW720 = 0;
inline qint32 PrnW720b = 0;
inline qint32 PrnW570 = 0;
inline qint32 PrnW1110 = 0;
inline qint32 PrnW1000 = 0;

// The system's printer set-up dialog, filled from the program's printer; the choice
// becomes the program's printer. A cancelled dialog changes nothing.
void ShowPrinterDialog(QWidget *window);

// The margins every print takes while no calibration has stored its own, in twips; the
// printed area then keeps the same margins on the right and at the bottom of the page.
inline constexpr qint32 kDefaultPrinterTop = 630;
inline constexpr qint32 kDefaultPrinterLeft = 630;

// The width and height of the printed area, in twips, that every print takes while no
// calibration has stored its own, for the given top and left margins: the printable area of
// the current printer's upright page less a margin on the right as wide as the left one and
// one at the bottom as high as the top one. A whole sheet that earlier versions stored as
// the printed area, which no calibration gives, is replaced by them.
QSize PrintedAreaDefaults(qint32 top, qint32 left);

// The width and height of the printed area that the print in hand takes, in twips, from
// those stored for the given top and left margins: a width or height whose limit would run
// past the paper the print goes on (a calibration made on a larger paper, the defaults of an
// earlier paper) gives way, for this print, to its default on that paper. What is stored
// stays as it is.
QSizeF PrintedAreaOnPaper(qint32 top, qint32 left, const QSizeF &stored);

// Works out the page geometry from the settings PrinterTop, PrinterLeft, PrinterWidth and
// PrinterHeight (stored with those defaults when missing), bounded by the paper
// (PrintedAreaOnPaper), and the report mode of the stock list. The printer's output is
// settled first (Printer::settleOutput), so that the paper is the one the print goes on. A
// width or height that does not read as a number is an error.
void LoadPrinterMargins();

void resetPrinterMargins();

} // namespace frame
