#pragma once
// The calibration page: along each edge of the page, 26 parallel lines 90 twips apart,
// lettered "A" (outermost) to "Z", from which the user reads where the printer really prints.

namespace frame {
class Printer;
}

namespace options {

// Prints the page on the printer and ends the document. The page ends where a letter would run
// past its bottom: that letter is left out, and the bottom series, drawn last, stops at its
// first line once the page has ended. The page is always one sheet.
void PrintCalibrationPage(frame::Printer &printer);

} // namespace options
