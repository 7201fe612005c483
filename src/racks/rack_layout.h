#pragma once
// The header of a rack layout, as the rack windows exchange it.

#include "db/fixed_text.h"

namespace racks {

struct RngLayoutHeader
{
    db::Fixed<32> Name;
    qint16 Phase = 0;         // 1 header only, 2 cells chosen, 3 complete
    qint16 LowerCaseRows = 0; // 1: row letters in lower case
    qint16 Staggered = 0;     // 1: rows alternate their offset
    qint16 Model = 0;         // 1 plain grid, 2 to 4 fixed models, 9 none chosen
    qint16 RowNumbering = 0;  // 1 numbered, 2 lettered
    qint16 ColNumbering = 0;  // 1 numbered, 2 lettered
    qint16 Rows = 0;
    qint16 Cols = 0;
    qint16 FirstRowShifted = 0; // 1: the first row starts shifted to the right
    db::Fixed<1> HeadToTail;    // "1" or "0"
    db::Fixed<1> RowsDescending;
};

// The layout of the rack in hand.
inline RngLayoutHeader RngLayout;
// True while the wizard takes up a definition left unfinished in the work file.
inline bool RngResume = false;

} // namespace racks
