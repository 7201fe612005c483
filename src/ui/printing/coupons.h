#pragma once
// Coupons: slips put with bottles placed in a rack, three to a page with dotted cutting lines
// between them. Each names the wine on two centred bold lines and holds a small ruled box of
// four columns (rack, place, date, a blank one): a heading row, then one row per place the
// coupon tells of. The entry, store and move coupons all print through this one layout.

#include <QList>
#include <QString>

namespace frame {

class Printer;

// The wine a coupon names (texts trimmed; "." stands for no title, article or vintage).
struct CouponWine
{
    QString title;
    QString article;
    QString name;
    QString vintage;
    QString appellation;
    QString colour;
};

// The first line: title, article, name and vintage, its first letter a capital.
QString couponWineLine(const CouponWine &wine);
// The second line: appellation and colour.
QString couponAppellationLine(const CouponWine &wine);

// One row of a coupon's box. A place a bottle left is struck through: its cell only, or its
// rack as well.
struct CouponRow
{
    enum class Struck {
        Nothing,
        Place,
        RackAndPlace,
    };
    QString rack;
    QString place; // "B, 7"
    QString date;  // empty leaves the date column blank
    Struck struck = Struck::Nothing;
};

struct Coupon
{
    QString wine;        // couponWineLine
    QString appellation; // couponAppellationLine
    QList<CouponRow> rows;
};

// The texts of the coupons: the sample whose width at the base size must fit the page's
// scaled 720 twips (the base size goes down from 11 to 6 points), and the four headings.
struct CouponTexts
{
    QString sample;
    QString rack;
    QString place;
    QString date;
    QString last;
};

// Where the three coupons of a page start, the top margin T and the third of the printed
// height H given: below the cutting lines (T, 5655 + T, 11310 + T), or a band of T + H
// apart (T, 2T + H, 3T + 2H), as the entry coupons have always stood.
enum class CouponPlaces {
    BelowCuttingLines,
    Bands,
};

// Prints the coupons in their order as one document on upright pages, within the page
// geometry of the printer calibration (its margins exchanged on a sheet wider than high); the
// printer keeps the orientation it had. A printer that fails drops the document and throws.
void PrintCouponPages(Printer &printer, const CouponTexts &texts, const QList<Coupon> &coupons,
                      CouponPlaces places);

// Today's date as a move coupon shows it: day first when the date order is "E", else
// month first.
QString CouponDate();

} // namespace frame
