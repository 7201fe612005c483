#pragma once
// What a printed page must keep to for a reader: no text over another text, none through a
// column's rule, none outside the printed area.

#include "ui/printing/printer.h"

#include <QRectF>
#include <QStringList>

namespace mirltest {

// The languages the program ships, whose texts every print is checked in.
inline const QStringList kEveryLanguage = {QStringLiteral("French"),     QStringLiteral("English"),
                                           QStringLiteral("Spanish"),    QStringLiteral("Catalan"),
                                           QStringLiteral("German"),     QStringLiteral("Dutch"),
                                           QStringLiteral("Portuguese"), QStringLiteral("Italian")};

// The printed area that the calibration (frame::LoadPrinterMargins) gives the page the
// current printer prints on, in twips from the top-left corner of its printable area: from
// the left margin to the end of the print across, from the top margin to the bottom limit
// (an upright calibration turned with the page in landscape: its top margin on the left,
// its left margin on top).
QRectF calibratedArea();

// Each fault of the page, in words a failing test shows: two texts whose letters meet, a
// text that a vertical rule (a line, or the side of a box) runs through, a text whose
// letters lie outside the area. Struck-through texts are meant to be crossed and are left
// out of the rules' check. Empty when the page reads well.
QStringList layoutFaults(const QList<frame::Printer::Item> &page, const QRectF &area);

// The faults of every page of the printer's last document, each headed by its page number.
QStringList layoutFaults(const QList<QList<frame::Printer::Item>> &pages, const QRectF &area);

// The height of a text's baseline on its page, in twips: where the letters of a line stand,
// whatever size each of its texts is printed at.
double baseline(const frame::Printer::Item &text);

// Of those faults, the texts of every page whose letters lie outside the area alone.
QStringList textsOutside(const QList<QList<frame::Printer::Item>> &pages, const QRectF &area);

} // namespace mirltest
