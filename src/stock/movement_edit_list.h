#pragma once
// The movements that the movement edit window lists for one wine, colour, container and
// vintage of the current owner: the entries, then the exits, each in date order.

#include <QList>
#include <QString>

namespace db {
struct MvtRow;
}

namespace stock {

struct MovementItem
{
    QString text; // ends with "E" for an entry, "S" for an exit
    qint32 id = 0;
};

// The item of one movement: its date, its bottles and their word, then the kind's letter
// after 30 blanks.
QString MovementItemText(const db::MvtRow &mvt, bool exit, bool dayFirst);
// The owner's movements of the wine (Cru), colour (Categ), container (Cont) and vintage
// (Mill) of the program-wide records.
QList<MovementItem> MovementsOfChoice();
// True when the item names an exit.
inline bool IsExitItem(const QString &item)
{
    return item.endsWith(u'S');
}

} // namespace stock
