#pragma once
// The move of one bottle from a rack cell to another, in the same rack or another one: one
// transaction that checks the target free in the data file itself (the plan may be stale,
// or another copy of the program may have stored a bottle there), finds the bottle's row by
// its rack and place, deletes it and adds the row of the target for the same stock line.
// Nothing is written when the target is taken or the source holds no bottle.

#include <QString>
#include <QStringList>

namespace racks {

struct CellMoveDraft
{
    qint32 fromRack = 0; // Rng_Id
    QString fromLig;     // row label and column as stored, trimmed
    QString fromCol;
    qint32 toRack = 0;
    QString toLig;
    QString toCol;
    // The target rack's name, written as the stock line's storage place; empty leaves it.
    QString place;
};

enum class CellMoveOutcome {
    Moved,
    NoBottle,    // the source cell holds no row
    TargetTaken, // the target cell holds a row
};

struct CellMoveResult
{
    CellMoveOutcome outcome = CellMoveOutcome::NoBottle;
    qint32 line = 0; // the stock line of the bottle moved
};

CellMoveResult SaveCellMove(const CellMoveDraft &draft);

// Frees cells of a rack (addresses "B, 12") in one transaction: the address of the first
// cell that holds no row in the data file (nothing written), or empty once all are freed.
QString SaveFreedCells(qint32 rack, const QStringList &cells);

} // namespace racks
