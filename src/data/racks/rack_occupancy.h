#pragma once
// The rack in hand as every rack cell window loads it: the layout of the work file, each
// occupied cell coloured by its wine and described, and the plan's size; and the one
// classifier that turns a wine's colour label into the colour of its cells.

#include "data/racks/rack_layout.h"

#include <QSize>
#include <QString>
#include <QVector>

namespace db {
struct RngRow;
}

namespace racks {

// The states a cell takes in the rack cell windows, beyond kNoPlace and kFreePlace: the
// colour of its wine, and the marks of the picks (never stored).
inline constexpr qint32 kRedWine = 0xFF;
inline constexpr qint32 kWhiteWine = 0xFFFF;
inline constexpr qint32 kRoseWine = 0xFF00FF;
inline constexpr qint32 kOtherWine = 0x808080;
inline constexpr qint32 kPickedCell = 0xFF0000;
inline constexpr qint32 kLeavingCell = 0xFFFFFF;

// The description of the wine in each cell of the rack in hand, by row and cell index
// (one more of each than the layout holds); empty for a free cell.
extern QVector<QVector<QString>> RngCellTexts;

// The state of a cell holding a bottle of that colour label (LibCat as stored). The plain
// windows try the legend words and the colour words of every language at their lengths;
// the fixed-model windows try the colour words of their own text section first, then those
// of the plain windows.
qint32 WineColourState(const QString &colourLabel, bool fixedModel, const QString &section);

// The plan's size in twips as the rack cell windows give it.
QSize RackWindowPlanSize(const RngLayoutHeader &header, const QVector<RngLayoutRow> &rows);

enum class RackLoad {
    Loaded,
    Unfinished, // the rack was never completed (phase below 2)
    Unreadable, // missing, short or damaged work file
};

// Reads the work file into RngLayout and RngRows, colours every cell the rack view finds
// for the rack, fills RngCellTexts, and gives the plan's size. A view row naming no cell
// of the layout is skipped and logged.
RackLoad LoadRackInHand(const QString &workFile, const db::RngRow &rack, bool fixedModel,
                        const QString &section, QSize *planTwips);

} // namespace racks
