#pragma once
// The save of the free-cells windows: the cells of a stock line picked on a rack's plan to
// be freed. In one transaction the rack's row gets a new stamp (its layout as loaded, never
// an empty one), each cell's RDt row is deleted, and when every cell asked for is freed the
// stock line, once it holds no bottle, loses its storage place. A cell that no longer holds
// the stock line (freed or taken by someone else meanwhile) rolls everything back.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace racks {

struct FreeCellsDraft
{
    qint32 rack = 0;        // Rng_Id
    QByteArray layout;      // the rack's layout as loaded; empty leaves the stored one
    qint32 line = 0;        // Sol_Id of the bottles
    QStringList cells;      // addresses "B, 12"
    bool lastCells = false; // every cell asked for is among them
};

// The address of the first cell that does not hold the stock line (nothing written), or
// empty once every cell is freed.
QString SaveFreedCells(const FreeCellsDraft &draft);

} // namespace racks
