#include "ui/printing/coupons.h"

#include "data/core/globals.h"
#include "ui/frame/window_geometry.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"

#include <QDate>
#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace frame {

namespace {

QString part(const QString &text)
{
    const QString t = text.trimmed();
    return t == QLatin1String(".") ? QString() : t;
}

// The dotted lines along which a page is cut into its three coupons, twips from the top
// whatever the margins and the page.
constexpr double kCuttingLines[] = {5655, 11310};

// The box's column rules, from the headings: each text starts 60 twips after its rule, the
// rack's rule 1200 twips after its heading and the next ones 120 twips after theirs. A
// place or a date wider than its heading widens its column, so that no cell runs into the
// next one; a rack name is cut at its column's edge instead.
struct Columns
{
    double place = 0;
    double date = 0;
    double last = 0;
};

Columns columnsOf(const Printer &p, const CouponTexts &texts, const QList<Coupon> &coupons, double left)
{
    double place = 0, date = 0;
    for (const Coupon &coupon : coupons)
        for (const CouponRow &row : coupon.rows) {
            place = std::max(place, p.TextWidth(row.place.trimmed()));
            date = std::max(date, p.TextWidth(row.date.trimmed()));
        }
    Columns c;
    c.place = left + 60 + p.TextWidth(texts.rack) + 1200 - 60;
    c.date = c.place + 60 + std::max(p.TextWidth(texts.place), place) + 180 - 60;
    c.last = c.date + 60 + std::max(p.TextWidth(texts.date), date) + 180 - 60;
    return c;
}

void printHeadings(Printer &p, const CouponTexts &texts, double left, double right, const Columns &columns)
{
    const double y = p.CurrentY;
    for (const auto &[x, heading] : {std::pair{left, &texts.rack}, std::pair{columns.place, &texts.place},
                                     std::pair{columns.date, &texts.date}}) {
        p.CurrentX = x + 60;
        p.CurrentY = y;
        p.PrintOn(*heading);
    }
    p.CurrentX = columns.last + 60;
    p.Print(p.Fitted(texts.last, right - 60 - p.CurrentX));
}

void printRow(Printer &p, const CouponRow &row, double left, const Columns &columns)
{
    const double y = p.CurrentY;
    p.FontStrikethru = row.struck == CouponRow::Struck::RackAndPlace;
    p.CurrentX = left + 60;
    p.PrintOn(p.Fitted(row.rack, columns.place - 60 - p.CurrentX));
    p.FontStrikethru = row.struck != CouponRow::Struck::Nothing;
    p.CurrentX = columns.place + 60;
    p.CurrentY = y;
    p.PrintOn(row.place);
    p.FontStrikethru = false;
    p.CurrentX = columns.date + 60;
    p.CurrentY = y;
    p.Print(row.date);
}

} // namespace

QString couponWineLine(const CouponWine &wine)
{
    const QString title = part(wine.title);
    const QString article = part(wine.article);
    QString line;
    if (!title.isEmpty()) line += title + u' ';
    line += article;
    if (!(title.isEmpty() && article.isEmpty()) && !article.endsWith(u'\'')) line += u' ';
    line += wine.name.trimmed() + u' ' + part(wine.vintage);
    if (!line.isEmpty()) line[0] = line.at(0).toUpper();
    return line;
}

QString couponAppellationLine(const CouponWine &wine)
{
    return wine.appellation.trimmed() + u' ' + wine.colour.trimmed();
}

QString CouponDate()
{
    return QDate::currentDate().toString(
        core::DateOrder == QLatin1String("E") ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy"));
}

void PrintCouponPages(Printer &p, const CouponTexts &texts, const QList<Coupon> &coupons, CouponPlaces places)
{
    // The cutting lines stand at fixed heights of an upright sheet: on a page turned by an
    // earlier print (the stock list, the inventory) the third coupon would fall off it. The
    // printer's orientation is given back once the coupons are printed.
    const qint16 orientation = p.Orientation();
    const auto restore = qScopeGuard([&p, orientation] { p.setOrientation(orientation); });
    p.setOrientation(1);
    LoadPrinterMargins();
    if (p.Width() > p.Height()) {
        std::swap(PrnRight, PrnBottom);
        std::swap(PrnLeft, PrnTop);
    }
    const double top = PrnTop;
    const double left = PrnLeft;
    const double right = PrnRight;
    const double bottom = PrnBottom;

    try {
        p.FontName = QStringLiteral("Times New Roman");
        p.FontSize = 11;
        p.FontBold = false;
        p.FontStrikethru = false;
        p.DrawWidth = 1;
        p.CurrentX = 0;
        p.CurrentY = top;
        p.Print(QStringLiteral(" "));

        // The base size: the longest expected text fits the scaled width.
        p.ShrinkToFit(texts.sample, PrnW720, 6);
        const int size = int(p.FontSize);
        const double height = roundEven((bottom - top) / 3.0);
        const Columns columns = columnsOf(p, texts, coupons, left);

        for (qsizetype i = 0; i < coupons.size(); ++i) {
            const Coupon &coupon = coupons.at(i);
            const qsizetype k = i % 3;
            if (k == 0 && i > 0) p.NewPage();
            p.DrawStyle = 2;
            if (k == 1) p.Line(left, kCuttingLines[0], right, kCuttingLines[0]);
            if (k == 2) p.Line(left, kCuttingLines[1], right, kCuttingLines[1]);
            p.DrawStyle = 0;
            const double band = places == CouponPlaces::Bands ? (top + height) * double(k)
                                : k == 0                      ? 0
                                                              : kCuttingLines[k - 1];
            p.CurrentY = band + top;

            p.FontSize = size + 6;
            p.FontBold = true;
            // Centred between left and right, in a smaller size, or cut, when it is wider.
            p.PrintCentred(coupon.wine, left + (right - left) / 2, right - left, size + 2, 1, true);
            p.Print();
            p.FontSize = size + 4;
            p.PrintCentred(coupon.appellation, left + (right - left) / 2, right - left, size + 2, 1, true);
            p.Print();
            p.Print();

            p.FontSize = size;
            p.FontBold = false;
            const double y0 = double(qint32(p.CurrentY));
            p.Line(left, y0, right, y0);
            p.CurrentY += 60;
            printHeadings(p, texts, left, right, columns);
            p.Line(left, p.CurrentY, right, p.CurrentY);
            p.CurrentY += 60;
            for (const CouponRow &row : coupon.rows)
                printRow(p, row, left, columns);

            for (const double at : {left, columns.place, columns.date, columns.last, right})
                p.Line(at, y0, at, y0 + height / 2);
            // The bottom rule closes the box where its column rules end.
            p.Line(left, y0 + height / 2, right, y0 + height / 2);
        }
    } catch (...) {
        p.FontStrikethru = false;
        p.KillDoc();
        throw;
    }
    p.EndDoc();
}

} // namespace frame
