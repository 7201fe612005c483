#pragma once
// The prints of the neck-label window on the program's printer: neck labels (collars,
// page after page until every copy is printed), label sheets of 72 labels, and pages of
// blank collars or blank label sheets. Each ends its document; a printer that fails throws
// (core::Error) with the document left open for the caller to drop.

#include "data/labels/neck_label_lines.h"

namespace frame {
class Printer;
}

namespace labels {

// Copies on one announced page: neck labels and label sheets.
inline constexpr qint32 kCollarsPerPage = 9;
inline constexpr qint32 kLabelsPerSheet = 72;

void PrintCollars(frame::Printer &printer, const PrintList &list);
void PrintLabelSheets(frame::Printer &printer, const PrintList &list);
// `pages` pages of nine blank collars each (fewer pages when more fit on a page).
void PrintBlankCollars(frame::Printer &printer, qint32 pages);
void PrintBlankLabels(frame::Printer &printer, qint32 pages);

} // namespace labels
