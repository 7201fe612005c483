#pragma once
// The bottles moved by drag and drop in the rack plan and rack move windows, in the order
// they were moved, and their net moves at closing: the coupons print one per net move.

#include <QString>
#include <QVector>

namespace racks {

struct RngMove
{
    QString RngFrom; // rack left, its name
    QString LigFrom; // cell left: row label and column, trimmed
    QString ColFrom;
    QString RngTo; // rack and cell reached
    QString LigTo;
    QString ColTo;
    qint32 Sol_Id = 0; // the bottle's stock line

    bool operator==(const RngMove &) const = default;
};

// The moves of the rack window open, emptied when one opens.
extern QVector<RngMove> RngMoves;

// The net moves: a bottle moved on from where an earlier move left it makes one move from
// the first place to the last, and a bottle back where it started makes none. Kept in the
// order of each bottle's first move.
QVector<RngMove> ReduceMoves(const QVector<RngMove> &moves);

} // namespace racks
