#pragma once
// The save of the store-bottles windows: the cells picked on a rack's plan for the bottles
// of a stock line that had none. In one transaction, the bottles of the line and the cells
// that already hold them are counted in the data file itself (another copy of the program
// may have taken bottles out or stored some meanwhile): the cells picked beyond the bottles
// still without a cell are not stored, the last picked first. Every cell to store is checked
// free there too; then the rack's row is rewritten with its layout and one RDt row is added
// per cell, in the order picked. A cell found taken writes nothing.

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

struct StoredCells
{
    QString taken;      // the first cell found taken: nothing was written
    QStringList stored; // the cells written, in the order picked
    QStringList excess; // the cells picked that the line has no bottle for: not written
    qint32 left = 0;    // the line's bottles still without a cell once the cells are written
};
StoredCells SaveStoredCells(const StoreCellsDraft &draft);

// The row label and the column of an address ("B, 12": "B" and "12").
void SplitCellAddress(const QString &address, QString *lig, QString *col);

} // namespace racks
