#pragma once
// The save of the store-bottles windows: the cells picked on a rack's plan for the bottles
// of a stock line that had none. Every cell is first checked free in the data file itself
// (another copy of the program may have stored a bottle there meanwhile); then, in one
// transaction, the rack's row is rewritten with its layout and one RDt row is added per cell,
// in the order picked. A cell found taken writes nothing.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace racks {

struct StoreCellsDraft
{
    qint32 rack = 0;   // Rng_Id
    QByteArray layout; // the rack's layout as loaded; empty leaves the stored one
    qint32 line = 0;   // Sol_Id of the bottles
    QStringList cells; // addresses "B, 12"
};

// The address of the first cell found taken (nothing written), or empty once every cell is
// written.
QString SaveStoredCells(const StoreCellsDraft &draft);

// The row label and the column of an address ("B, 12": "B" and "12").
void SplitCellAddress(const QString &address, QString *lig, QString *col);

} // namespace racks
