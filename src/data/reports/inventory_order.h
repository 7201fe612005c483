#pragma once
// The order of the inventory's lines and their folding. The lines take the very order that
// an exchange sort of their keys gives, equal keys included (for each position in turn, the
// lines after it are compared with the one standing there and exchanged with it whenever
// theirs is lower), worked out without its quadratic cost: the keys become integer ranks
// (texts compared by their 16-bit character codes, every field at its full width) and each
// pass follows only the lines it exchanges. Folding keeps the first of identical lines and
// counts the others into it.

#include "data/reports/inventory_lines.h"

#include <QVector>

namespace reports {

// The rank of each line's key in the layout: equal keys, equal ranks; a lower key, a lower
// rank. The fields of the key, in order:
//   by country, and by rack wine first: country, region, appellation, wine, colour, vintage,
//     container;
//   by colour: colour, appellation, wine, vintage, container, country, region;
//   with the rack column, and by rack cell first: the place text, then the fields above.
QVector<qint32> inventoryKeyRanks(const QVector<InvLine> &lines, InvLayout layout);

// Where the exchange sort puts the lines: element p is the index of the line that ends at
// position p.
QVector<qint32> exchangeSortOrder(const QVector<qint32> &ranks);

// The lines in that order.
QVector<InvLine> sortInventory(const QVector<InvLine> &lines, InvLayout layout);

// One line per wine: of the lines whose place texts (trimmed) and labels, title, article
// and prices are the same, the first stays, counting all of them; the others go.
QVector<InvLine> foldInventory(const QVector<InvLine> &sorted);

} // namespace reports
