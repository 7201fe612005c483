#pragma once
// The movements that the movement edit and deletion windows list for one wine, colour,
// container and vintage of the current owner: the entries, then the exits, each in date
// order.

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

// The item of one movement: its date, its bottles and their word (a text of the window's
// `section`), then the kind's letter after 30 blanks.
QString MovementItemText(const QString &section, const db::MvtRow &mvt, bool exit, bool dayFirst);
// The owner's movements of the wine (Cru), colour (Categ), container (Cont) and vintage
// (Mill) of the program-wide records, as the window `section` lists them.
QList<MovementItem> MovementsOfChoice(const QString &section);
// True when the item names an exit.
inline bool IsExitItem(const QString &item)
{
    return item.endsWith(u'S');
}

} // namespace stock
