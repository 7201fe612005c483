#pragma once
// The recap of the stock list as shown and printed: a recap row as a line of its list, its
// figures as they read, and the landscape page that the print lays its three column groups
// on, from the printer's calibrated margins.

#include "data/stock/stock_list_state.h"

#include <QSize>
#include <QString>

#include <array>
#include <functional>

namespace reports {

// The characters a label keeps in the colours', the vintages' and the appellations' list.
inline constexpr int kColourWidth = 12, kVintageWidth = 5, kAppellationWidth = 23;

// A quantity with its thousands grouped.
QString recapQuantity(qint32 quantity);
// An amount with two decimals and its thousands grouped; a zero amount reads as one blank.
QString recapAmount(double amount);
// The line of a row: its label cut or filled to `labelWidth`, the quantity on 7 characters
// at least, then the two amounts on 12 characters at least, one blank before each.
QString recapLine(const stock::RecapRow &row, int labelWidth);

// The landscape page of the recap, in twips: its frame and the x of its twelve columns
// (each group's label, quantity, first and second amount; a label starts at its x, a
// number ends at its x).
struct RecapPage
{
    qint32 top = 0;
    qint32 left = 0;
    qint32 right = 0;
    qint32 bottom = 0;
    float scale = 1;
    std::array<qint32, 12> x{};
};
// The width and height of an upright page's printed area while none is stored, for its top
// and left margins.
using PrintedAreaDefault = std::function<QSize(qint32 top, qint32 left)>;
// The width and height of an upright page's printed area that a print takes, for its top
// and left margins, from those stored.
using PrintedAreaBound = std::function<QSize(qint32 top, qint32 left, const QSize &stored)>;
// The page from the settings PrinterTop, PrinterLeft, PrinterWidth and PrinterHeight (the
// margins of an upright page, each created with its default when missing: 630 for the top
// and left ones, `byDefault` for the width and height), the width and height taken through
// `onPaper` when it is given.
RecapPage PrepareRecapPage(const PrintedAreaDefault &byDefault, const PrintedAreaBound &onPaper = {});

} // namespace reports
