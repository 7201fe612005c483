/*
 * Lays out the slips of a stock entry on the printer, three to a page, and builds the wine line
 * that heads them. Margins and base font size are settled once, before the loop; the first slip
 * then fixes the column positions that later ones reuse for their texts and vertical rules. An
 * error while the slips are drawn cancels the print job and goes on to the caller.
 */
#include "stock/entry_coupons.h"

#include "core/error.h"
#include "core/texts.h"
#include "frame/printer.h"
#include "frame/printer_setup.h"
#include "frame/window_geometry.h"

#include <utility>

namespace stock {

namespace {

QString part(const QString &text)
{
    const QString t = text.trimmed();
    return t == QLatin1String(".") ? QString() : t;
}

void printCentred(frame::Printer &p, const QString &text, double left, double right)
{
    p.CurrentX = left + (right - left) / 2 - p.TextWidth(text) / 2;
    p.Print(text);
}

} // namespace

// Title "Château", article "de l'", name "Or" and vintage "." give "Château de l'Or ": the
// apostrophe leaves no space before the name, and the empty vintage leaves a blank at the end.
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

void PrintCoupons(frame::Printer &p, const CouponWine &wine, const QString &purchaseDate,
                  const QList<RngPosRecord> &positions, qint32 quantity)
{
    frame::LoadPrinterMargins();
    // On a page wider than high, right trades with bottom and left with top. The swap changes the
    // program-wide margins themselves, so they have to be loaded anew before it.
    if (p.Width() > p.Height()) {
        std::swap(frame::PrnRight, frame::PrnBottom);
        std::swap(frame::PrnLeft, frame::PrnTop);
    }
    const double top = frame::PrnTop;
    const double left = frame::PrnLeft;
    const double right = frame::PrnRight;
    const double bottom = frame::PrnBottom;

    p.FontName = QStringLiteral("Times New Roman");
    p.FontSize = 11;
    p.FontBold = false;
    p.DrawWidth = 1;
    p.CurrentX = 0;
    p.CurrentY = top;
    p.Print(QStringLiteral(" "));

    // The base size: the longest expected text fits the scaled width.
    const QString measure = core::ResString(QStringLiteral("Fmirl20486tip"));
    // The size steps down from 11 until the measuring text fits or 6 is reached.
    int size = 11;
    while (size > 6 && p.TextWidth(measure) > frame::PrnW720) {
        --size;
        p.FontSize = size;
    }
    const double height = frame::roundEven((bottom - top) / 3.0);

    const QString rackHeading = core::SharedText(QStringLiteral("MMirl21388tit"));
    const QString cellHeading = core::ResString(QStringLiteral("Fmirl21518tit"));
    const QString dateHeading = core::ResString(QStringLiteral("Fmirl21520tit"));
    const QString lastHeading = core::ResString(QStringLiteral("Fmirl20494tit"));
    const QString line1 = couponWineLine(wine);
    const QString line2 = wine.appellation.trimmed() + u' ' + wine.colour.trimmed();
    double c1 = 0, c2 = 0, c3 = 0;

    try {
        for (qint32 i = 0; i < quantity; ++i) {
            const int k = i % 3;
            // Bands repeat every top + height, and y is 0 for the first band of a page: slips 3, 6
            // and so on open a new page, while slip 0 uses the one already begun.
            double y = (top + height) * k;
            if (y == 0 && i > 0) p.NewPage();
            p.DrawStyle = 2;
            if (k == 1) p.Line(left, 5655, right, 5655);
            if (k == 2) p.Line(left, 11310, right, 11310);
            p.DrawStyle = 0;
            y += top;
            p.CurrentY = y;

            p.FontSize = size + 6;
            p.FontBold = true;
            printCentred(p, line1, left, right);
            p.Print();
            p.FontSize = size + 4;
            printCentred(p, line2, left, right);
            p.Print();
            p.Print();

            p.FontSize = size;
            p.FontBold = false;
            // Top of the table, kept because the vertical rules are drawn from here once the texts
            // are in place.
            const double y0 = double(qint32(p.CurrentY));
            p.Line(left, y0, right, y0);
            p.CurrentY += 60;
            p.CurrentX = left + 60;
            p.PrintOn(rackHeading);
            double x = p.CurrentX + 1200;
            // Measured on the first slip while its headings print: each rule stands 60 to the left
            // of its heading.
            if (i == 0) c1 = x - 60;
            p.CurrentX = x;
            p.PrintOn(cellHeading);
            x = p.CurrentX + 180;
            if (i == 0) c2 = x - 60;
            p.CurrentX = x;
            p.PrintOn(dateHeading);
            x = p.CurrentX + 180;
            if (i == 0) c3 = x - 60;
            p.CurrentX = x;
            p.Print(lastHeading);
            p.Line(left, p.CurrentY, right, p.CurrentY);
            p.CurrentY += 60;

            // Each slip needs its own position record; running out raises an error, and the
            // handler below drops the slips already drawn.
            if (i >= positions.size()) throw core::Error(62, QStringLiteral("Input past end of file"));
            const RngPosRecord &place = positions.at(i);
            const double row = p.CurrentY;
            p.CurrentX = left + 60;
            p.PrintOn(place.Nom.str());
            p.CurrentX = c1 + 60;
            p.CurrentY = row;
            p.PrintOn(place.LigCol.str());
            p.CurrentX = c2 + 60;
            p.CurrentY = row;
            p.Print(purchaseDate);

            for (const double at : {left, c1, c2, c3, right})
                p.Line(at, y0, at, y0 + height / 2);
            p.Line(left, p.CurrentY, right, p.CurrentY);
        }
    } catch (...) {
        p.KillDoc();
        throw;
    }
    p.EndDoc();
}

} // namespace stock
