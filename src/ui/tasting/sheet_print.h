#pragma once
// The printed tasting sheet: one landscape page drawn from the sheet a tasting window
// shows (its name and the date, the title, the wine, the grid's headings and every item
// with a mark telling chosen from not chosen), and the print that the tasting windows'
// Print buttons start.

#include "data/tasting/tasting_sheet.h"

namespace frame {
class Printer;
}

namespace tasting {

// The marks as printed: an option chosen or not, a check item ticked or not.
inline constexpr QChar kChosenMark = QChar(u'\u25C9');
inline constexpr QChar kUnchosenMark = QChar(u'\u25CB');
inline constexpr QChar kTickedMark = QChar(u'\u2611');
inline constexpr QChar kUntickedMark = QChar(u'\u2610');

// Draws the sheet on the printer's page and ends the document. When the wine's colour is
// not known, the nuance, tannin and type rows are printed as the fixed lines of every
// colour, nothing chosen.
void PrintDegSheet(frame::Printer &printer, const SheetModel &sheet);

// The print of a tasting window's Print button: the sheet on the program's printer; a
// message when the printer fails, and nothing half-printed is kept. Without a printer, the
// print goes into the file the user chooses, and does nothing more when none is chosen.
void PrintSheetNow(const SheetModel &sheet);

} // namespace tasting
