#pragma once
// What the stock list's line formatting and print keep of the previous report line, so
// that the next line can be compared with it.

#include "data/db/report_lines.h"

#include <QString>

namespace stock {

// The column values of the previous report line.
extern db::EtatLine EtatPrev;
// The current line of db::EtatLines.
inline qint32 LineIdx = 0;
// The caption of the report column to keep.
extern QString ColCaption;

inline void resetPreviousLine()
{
    EtatPrev = db::EtatLine{};
    LineIdx = 0;
    ColCaption.clear();
}

} // namespace stock
