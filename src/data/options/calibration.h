#pragma once
// The printer calibration: the letters of the lettered lines the user saw printed on each
// edge of the calibration page, the margins they give, and their storage. Every printed
// report places its page by the four margin settings written here.

#include <QString>

namespace options {

// The lines of each edge step 90 twips inwards from "A", the outermost, to "Z".
inline constexpr qint32 kLineStep = 90;

// One letter per edge, as the lists show them.
struct CalibrationLetters
{
    QString top, bottom, left, right;
};

// The letters stored by the last calibration ("H" when none was made).
CalibrationLetters StoredCalibrationLetters();

// The edge (0 top, 1 bottom, 2 left, 3 right) whose text, blanks aside, is not one of the
// capitals "A" to "Z"; -1 when every edge has its letter.
int FirstEdgeWithoutLetter(const CalibrationLetters &letters);

// The printed area on a page of this printable width and height (twips): the edges of the
// lines chosen, the bottom one 210 twips below its line, each brought down to a multiple
// of 15 twips.
struct CalibratedMargins
{
    qint32 top = 0, left = 0, right = 0, bottom = 0;
};
CalibratedMargins CalibrateMargins(const CalibrationLetters &letters, qint32 pageWidth, qint32 pageHeight);

// Stores the margins (PrinterTop, PrinterLeft, PrinterWidth, PrinterHeight) and the letters,
// all or none.
void SaveCalibration(const CalibrationLetters &letters, const CalibratedMargins &margins);

} // namespace options
