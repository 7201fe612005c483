#pragma once
// The inventory as a table of texts, the shape the window's list shows and the workbook
// receives: by country, by colour or by rack (the place first, or after the wine as the
// "Case" column), the optional columns after the fixed ones, one row per line.

#include "data/reports/inventory_lines.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace reports {

enum class InvShape {
    Country,
    Colour,
    Rack,
};

// The optional columns ticked.
struct InvColumns
{
    bool purchase = false;
    bool sale = false;
    bool quantity = false;
    bool rack = false; // by country and by colour only
    bool notes = false;
    // By rack: "1" the place first, "2" the rack after the container.
    QString exportOrder = QStringLiteral("1");
};

struct InvTableColumn
{
    QString heading;
    bool right = false;
    bool price = false;
};

struct InvTable
{
    QVector<InvTableColumn> columns;
    QVector<QStringList> rows;
};

InvTable inventoryTable(const QVector<InvLine> &lines, InvShape shape, const InvColumns &columns);

// The wine as the list shows it: title, article and name joined by non-breaking spaces; no
// title (".") puts the article in front of the name, capitalised, an article ending with an
// apostrophe joins the name directly.
QString listedWineName(const InvLine &line);

// The heading of the computer-quantity column.
QString quantityHeading();

} // namespace reports
