#pragma once
// The layout of one rack, as the rack windows exchange it through the work file and the
// column Tab of table Rng: a header, then the rows of cells (data/racks/rack_layout_codec.h).

#include "data/db/fixed_text.h"

#include <QString>
#include <QVector>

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

// The states a cell's colour holds in a stored layout (Windows colours, 0x00BBGGRR).
inline constexpr qint32 kNoPlace = 0;
inline constexpr qint32 kFreePlace = 0xFF00;
inline constexpr qint32 kModelNoPlace = 0x404040;

struct RngLayoutCell
{
    qint16 EditMark = 0; // -1 created or switched off by the cell editor, 0 switched on again
    qint16 ColIndex = 0; // the column number, from 0 (from 1 in some older layouts)
    qint32 Colour = kNoPlace;

    bool operator==(const RngLayoutCell &) const = default;
};

struct RngLayoutRow
{
    db::Fixed<2> Label; // " A", "12"; two blanks for a row without places
    qint16 XOffset = 0; // twips: 0, or 150 for a row shifted by half a cell
    QVector<RngLayoutCell> Cells;

    bool operator==(const RngLayoutRow &) const = default;
};

// Whether the model is one of the three fixed rack models.
inline bool IsFixedModel(qint16 model)
{
    return model >= 2 && model <= 4;
}

// The layout of the rack in hand: its header and its rows.
extern RngLayoutHeader RngLayout;
extern QVector<RngLayoutRow> RngRows;
// True while the wizard takes up a definition left unfinished in the work file.
inline bool RngResume = false;
// True while the wizard edits the cells of a stored rack.
inline bool RngEditCells = false;
// True when the last run of the wizard was cancelled.
inline bool RngWizCancelled = false;
// The cell file and the wall file of the fixed model chosen in the wizard's first step.
extern QString RngCellFile;
extern QString RngWallFile;

} // namespace racks
