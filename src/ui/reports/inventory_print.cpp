#include "ui/reports/inventory_print.h"

#include "data/core/errors.h"
#include "data/core/texts.h"
#include "data/db/table_state.h"
#include "ui/printing/printer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace reports {

namespace {

constexpr qint32 kGrey = 192 | 192 << 8 | 192 << 16;
constexpr qint32 kBlack = 0;
// A text keeps this much clear of its column's edges, so that it stays off the rules and
// apart from its neighbours: a figure ends there. A line's texts start this far into their
// column.
constexpr qint32 kColumnGap = 30;
constexpr qint32 kCellInset = 60;
// The smallest size a column title, or a figure that its column cannot hold, is printed at.
constexpr double kSmallestSize = 6;
// Where the page number starts, before the right limit.
constexpr qint32 kPageNumberRoom = 1020;

QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

QString windowText(const char *key)
{
    return core::ResString(QLatin1String("FInvt01") + QLatin1String(key));
}

// The wine as printed: title, article and name parted by blanks; no title (".") puts the
// article in front of the name, capitalised.
QString printedWineName(const InvLine &l)
{
    const QString wine = l.CruLib.trimmed();
    if (wine.isEmpty()) return {};
    const QString title = l.TitLib.trimmed();
    const QString article = l.ArtLib.trimmed();
    if (title == u"." || title.isEmpty()) {
        if (article.isEmpty()) return wine;
        QString t = article + u' ' + wine;
        t[0] = t[0].toUpper();
        return t;
    }
    return article.isEmpty() ? title + u' ' + wine : title + u' ' + article + u' ' + wine;
}

// The cell as printed: the compartment label of a fixed model, two blanks, row and column.
QString printedCell(const InvLine &l)
{
    const QString cell = cellText(l);
    if (cell.isEmpty() || !l.HasCompartment) return cell;
    return l.Compartment + QStringLiteral("  ") + cell;
}

// What identifies a printed line: its description is printed again when any of it changes.
struct Key
{
    qint32 rack = 0;
    QString place, country, region, colour, appellation, wine, vintage, container;
    bool operator==(const Key &) const = default;
};

class InventoryPrinter
{
public:
    InventoryPrinter(frame::Printer &printer, const InvPrintJob &job) : p_(printer), j_(job), w_(job.plan) {}

    bool run()
    {
        p_.setOrientation(2);
        p_.FontName = QStringLiteral("Times New Roman");
        p_.FontSize = 11;
        p_.FontBold = false;
        p_.CurrentX = 0;
        p_.CurrentY = w_.PrnTop;
        p_.DrawWidth = 1;
        p_.Print(QStringLiteral(" "));
        // The size whose sample text fits its reference width, not below 6 points.
        const QString sample = windowText("0486tip");
        p_.ShrinkToFit(sample, w_.WSample, kSmallestSize);
        const bool done = j_.shape == InvShape::Rack ? byRack() : byCountryOrColour();
        if (!done) {
            p_.KillDoc();
            return false;
        }
        core::IgnoreErrors([&] { p_.EndDoc(); });
        return true;
    }

private:
    bool rack() const { return j_.shape == InvShape::Rack; }

    Key keyOf(const InvLine &l) const
    {
        return {j_.shape == InvShape::Rack ? l.Rng_Id : 0,
                l.Empl.str().left(32),
                l.PayLib.str(),
                l.TerLib.str(),
                l.CatLib.str(),
                l.AppLib.str(),
                l.CruLib.str(),
                l.MilLib.str(),
                l.CntLib.str()};
    }

    // ---- page heading and page end ----------------------------------------------------

    // The part of a column from x that lies inside the printed area.
    qint32 shownWidth(qint32 x, qint32 width) const { return std::max(0, std::min(width, w_.PrnRight - x)); }

    // A title centred in its column, at a smaller size and then cut where the column is too
    // narrow for it, so that it never runs into its neighbours.
    void centredTitle(const QString &title, qint32 width)
    {
        const double size = p_.FontSize;
        const qint32 shown = shownWidth(xCur_, width);
        p_.PrintCentred(title, xCur_ + shown / 2.0, shown - 2 * kColumnGap, kSmallestSize);
        p_.FontSize = size;
    }

    qint32 titled(qint32 width, const QString &title, qint32 *edge)
    {
        centredTitle(title, width);
        xCur_ += width;
        if (edge) *edge = xCur_;
        return xCur_;
    }

    void optionalTitles()
    {
        if (w_.PxUOn) titled(w_.WPx, shared("MMirl20184tit"), &xPxU_);
        if (w_.PxVOn) titled(w_.WPx, shared("MMirl21416tit"), &xPxV_);
        if (w_.QtOOn) titled(w_.WQtO, windowText("1580tit"), &xQtO_);
    }

    void header()
    {
        xCell_ = xCat_ = xApp_ = xCru_ = xMil_ = xCnt_ = xPxU_ = xPxV_ = xQtO_ = xRng_ = xBlank_ = xPay_ =
            xTer_ = 0;
        p_.CurrentX = w_.PrnLeft;
        p_.CurrentY = w_.PrnTop;
        ++page_;
        QString heading;
        if (rack()) heading = (shared("MMirl21388tit") + u' ' + j_.rackChosen).trimmed();
        heading += QStringLiteral("   ") + j_.owner;
        p_.FontSize = 11;
        p_.ShrinkToFit(shared("MMirl21388tit"), w_.WRng, kSmallestSize);
        // The page number stands where it always has, unless it is too long to end inside the
        // right limit; the heading stops short of it. The word comes without a blank of its
        // own in the language files, and the number follows it a blank apart.
        const QString pageWord = u' ' + windowText("0402tit").trimmed() + u' ';
        const QString pageNumber = QString::number(page_);
        const double pageX = std::min(double(w_.PrnRight - kPageNumberRoom),
                                      w_.PrnRight - p_.TextWidth(pageWord + pageNumber));
        p_.CurrentX = w_.PrnLeft;
        p_.PrintOn(p_.Fitted(heading, pageX - w_.PrnLeft - kColumnGap));
        p_.CurrentX = pageX;
        p_.PrintOn(pageWord);
        p_.Print(pageNumber);
        p_.DrawWidth = 2;
        yColTop_ = qint32(std::nearbyint(p_.CurrentY)) + 240;
        p_.FontTransparent = true;
        p_.Box(w_.PrnLeft, yColTop_, w_.PrnRight, yColTop_ + 360, kGrey, true);
        p_.DrawWidth = 3;
        p_.Line(w_.PrnLeft, yColTop_, w_.PrnRight, yColTop_, kBlack);
        p_.DrawWidth = 1;
        p_.Line(w_.PrnLeft, yColTop_ + 360, w_.PrnRight, yColTop_ + 360, kBlack);
        p_.CurrentY = yColTop_ + 90;
        yFrameTop_ = yColTop_;
        xCur_ = w_.PrnLeft;
        const bool anyAfter = w_.PxUOn || w_.PxVOn || w_.QtOOn || w_.ObsOn;
        if (rack()) {
            if (j_.cellFirst && j_.detail) titled(w_.WCell, windowText("1556tit"), &xRng_);
            titled(w_.WPay, shared("MMirl21992tit"), &xPay_);
            titled(w_.WTer, shared("MMirl20786tit"), &xTer_);
            titled(w_.WApp, shared("MMirl20060tit"), &xApp_);
            titled(w_.WCru, shared("MMirl20064tit"), &xCru_);
            titled(w_.WCat, shared("MMirl20058tit"), &xCat_);
            titled(w_.WMil, shared("MMirl20362tit"), &xMil_);
            if (!j_.cellFirst && j_.detail) titled(w_.WCell + w_.WUnit, windowText("1556tit"), &xRng_);
            if (anyAfter)
                titled(w_.WCnt, shared("MMirl20068tit"), &xCnt_);
            else
                centredTitle(shared("MMirl20068tit"), w_.WCnt);
            optionalTitles();
            if (w_.ObsOn) titled(w_.WUnit + w_.WObsBase, windowText("0494tit"), nullptr);
            xCur_ = w_.PrnRight;
            yNameTop_ = yColTop_ + 375;
            yNameBottom_ = yColTop_ + 660;
            // A rack's name runs over the first columns, whose rules stop above it, as far as
            // the first rule that runs down past it.
            nameEnd_ = !j_.cellFirst && j_.detail ? xPay_ : xTer_;
            const auto down = [&](qint32 x, qint32 to) { p_.Line(x, yColTop_, x, to, kBlack); };
            if (j_.cellFirst && j_.detail) down(xRng_, yNameTop_);
            down(xPay_, yNameTop_);
            for (qint32 x : {xTer_, xApp_, xCru_, xCat_, xMil_})
                down(x, yNameBottom_);
            if (!j_.cellFirst && j_.detail) {
                down(xRng_, yNameBottom_);
                down(xPay_, yNameBottom_);
            }
            down(anyAfter ? xCnt_ : w_.PrnRight, yNameBottom_);
            if (w_.PxUOn) down(xPxU_, yNameBottom_);
            if (w_.PxVOn) down(xPxV_, yNameBottom_);
            if (w_.QtOOn) down(xQtO_, yNameBottom_);
            if (w_.ObsOn) down(w_.PrnRight, yNameBottom_);
            down(w_.PrnLeft, yNameBottom_);
        } else {
            if (j_.shape == InvShape::Country) {
                titled(w_.WPay, shared("MMirl21992tit"), &xPay_);
                titled(w_.WTer, shared("MMirl20786tit"), &xTer_);
                titled(w_.WApp, shared("MMirl20060tit"), &xApp_);
                titled(w_.WCru, shared("MMirl20064tit"), &xCru_);
                titled(w_.WCat, shared("MMirl20058tit"), &xCat_);
            } else {
                titled(w_.WCat, shared("MMirl20058tit"), &xCat_);
                titled(w_.WApp, shared("MMirl20060tit"), &xApp_);
                titled(w_.WCru, shared("MMirl20064tit"), &xCru_);
            }
            titled(w_.WMil, shared("MMirl20362tit"), &xMil_);
            titled(w_.WCnt, shared("MMirl20068tit"), &xCnt_);
            optionalTitles();
            if (w_.RngOn) titled(w_.WRng, shared("MMirl21388tit"), &xRng_);
            if (w_.CellOn)
                titled(w_.WCell + w_.WUnit, windowText("1556tit"), &xCell_);
            else
                titled(w_.WUnit, windowText("1558tit"), &xBlank_);
            if (w_.ObsOn) titled(w_.WObsBase, windowText("0494tit"), nullptr);
        }
        p_.CurrentY = yColTop_ + 375;
        p_.FontSize = std::min(p_.FontSize, 10.0);
        p_.FontBold = false;
    }

    void pageEnd()
    {
        if (!rack()) return;
        yFrameBottom_ = qint32(std::nearbyint(p_.CurrentY)) + 30;
        const auto down = [&](qint32 x, qint32 from) {
            if (x != 0) p_.Line(x, from, x, yFrameBottom_, kBlack);
        };
        down(w_.PrnLeft, yFrameTop_);
        down(xPay_, yNameBottom_);
        down(xTer_, yColTop_);
        for (qint32 x : {xCat_, xApp_, xCru_, xMil_, xCnt_, xPxU_, xPxV_, xQtO_})
            down(x, yFrameTop_);
        down(xRng_, yNameBottom_);
        down(xCell_, yFrameTop_);
        down(xBlank_, yFrameTop_);
        down(w_.PrnRight, yColTop_);
        p_.Line(w_.PrnLeft, yFrameBottom_, w_.PrnRight, yFrameBottom_, kBlack);
    }

    void newPage()
    {
        pageEnd();
        p_.NewPage();
        header();
    }

    bool pageFull() const { return p_.CurrentY > w_.PrnBottom - p_.TextHeight(QStringLiteral("A")) - 240; }

    // ---- one line --------------------------------------------------------------------

    // The text of a cell that starts at posX_, cut at its end so that it ends before its
    // column's right edge (the next column's rule) and inside the printed area.
    QString fitted(QString text, qint32 width) const
    {
        db::UnescapeApos(text);
        return p_.Fitted(text, shownWidth(posX_ - kCellInset, width) - kCellInset - kColumnGap);
    }

    void left(const QString &text, qint32 width, bool printed)
    {
        if (printed) {
            p_.CurrentX = posX_;
            p_.PrintOn(fitted(text, width));
        }
        posX_ += width;
    }

    // A figure ending before its column's right edge; one too wide for its column takes a
    // smaller size rather than lose a digit.
    void right(const QString &text, qint32 width)
    {
        const qint32 columnLeft = posX_ - kCellInset;
        const qint32 shown = shownWidth(columnLeft, width);
        p_.PrintFigure(text, columnLeft + shown - kColumnGap, shown - 2 * kColumnGap, kSmallestSize);
        posX_ += width;
    }

    QString quantity(const InvLine &l) const
    {
        return j_.detail ? QStringLiteral("1") : QString::number(l.QtéCnt);
    }

    void printLine(const InvLine &l, bool desc)
    {
        posX_ = w_.PrnLeft + 60;
        p_.CurrentX = posX_;
        if (rack()) {
            if (j_.cellFirst && j_.detail) left(printedCell(l), w_.WCell, true);
        } else if (j_.shape == InvShape::Colour) {
            left(l.CatLib.trimmed(), w_.WCat, desc);
            left(l.AppLib.trimmed(), w_.WApp, desc);
            left(printedWineName(l), w_.WCru, desc);
        }
        if (j_.shape != InvShape::Colour) {
            left(l.PayLib.trimmed(), w_.WPay, desc);
            left(l.TerLib.trimmed(), w_.WTer, desc);
            left(l.AppLib.trimmed(), w_.WApp, desc);
            left(printedWineName(l), w_.WCru, desc);
            left(l.CatLib.trimmed(), w_.WCat, desc);
        }
        left(l.MilLib.trimmed(), w_.WMil, desc);
        if (rack() && !j_.cellFirst && j_.detail) left(printedCell(l), w_.WCell + w_.WUnit, true);
        left(l.CntLib.trimmed(), w_.WCnt, desc);
        if (w_.PxUOn) right(priceText(l.PrixUn), w_.WPx);
        if (w_.PxVOn) right(priceText(l.PrixUV), w_.WPx);
        if (w_.QtOOn) right(quantity(l), w_.WQtO);
        if (!rack()) {
            if (w_.RngOn) left(l.Empl.str(), w_.WRng, desc);
            if (w_.CellOn) {
                p_.CurrentX = posX_;
                p_.Print(fitted(printedCell(l), w_.WCell + w_.WUnit));
                return;
            }
        }
        p_.Print(QStringLiteral(" "));
    }

    // ---- by country and by colour -------------------------------------------------------

    // Whether the page break ticked falls between two lines. Each box compares its own texts
    // (by country, the region too; by wine, not the wine), which is what the printed
    // inventory has always done.
    bool breakBetween(const InvLine &a, const InvLine &b) const
    {
        if (j_.shape != InvShape::Country || j_.pageBreak < 0 || j_.pageBreak > 4) return false;
        // The texts compared, in the order country, region, colour, appellation, wine.
        static constexpr int kCompared[] = {2, 3, 4, 4, 5};
        const QString ka[] = {a.PayLib.trimmed(), a.TerLib.trimmed(), a.CatLib.trimmed(), a.AppLib.trimmed(),
                              a.CruLib.trimmed()};
        const QString kb[] = {b.PayLib.trimmed(), b.TerLib.trimmed(), b.CatLib.trimmed(), b.AppLib.trimmed(),
                              b.CruLib.trimmed()};
        for (int i = 0; i < kCompared[j_.pageBreak]; ++i)
            if (ka[i] != kb[i]) return true;
        return false;
    }

    bool byCountryOrColour()
    {
        header();
        std::optional<Key> prev;
        for (qsizetype i = 0; i < j_.lines.size(); ++i) {
            const InvLine &l = j_.lines[i];
            Key key = keyOf(l);
            bool desc = !prev || !(j_.shape == InvShape::Colour ? sameColourKey(*prev, key) : *prev == key);
            if (pageFull()) {
                newPage();
                desc = true;
            }
            if (desc) prev = key;
            printLine(l, desc);
            if (i + 1 < j_.lines.size() && breakBetween(l, j_.lines[i + 1])) {
                newPage();
                prev.reset();
            }
            if (j_.cancelled && j_.cancelled()) return false;
        }
        pageEnd();
        return true;
    }

    // By colour, country and region do not part two lines.
    static bool sameColourKey(const Key &a, const Key &b)
    {
        return a.place == b.place && a.colour == b.colour && a.appellation == b.appellation &&
               a.wine == b.wine && a.vintage == b.vintage && a.container == b.container;
    }

    // ---- by rack -------------------------------------------------------------------------

    void ruleRackBlock()
    {
        yFrameBottom_ = qint32(std::nearbyint(p_.CurrentY)) + 30;
        const auto down = [&](qint32 x, qint32 from, qint32 to) {
            if (x != 0) p_.Line(x, from, x, to, kBlack);
        };
        down(w_.PrnLeft, yNameTop_, yFrameBottom_);
        for (qint32 x : {xCat_, xApp_, xCru_, xMil_})
            down(x, yNameTop_, yFrameBottom_);
        down(xPay_, yNameBottom_, yFrameBottom_ - 30);
        for (qint32 x : {xTer_, xCnt_, xPxU_, xPxV_, xQtO_})
            down(x, yNameTop_, yFrameBottom_);
        down(xRng_, yNameBottom_, yFrameBottom_ - 30);
        down(w_.PrnRight, yNameTop_, yFrameBottom_);
        yNameTop_ = yFrameBottom_;
        yNameBottom_ = yNameTop_;
    }

    void closeRackTable()
    {
        if (blockOpen_) ruleRackBlock();
        p_.Line(w_.PrnLeft, yFrameBottom_, w_.PrnRight, yFrameBottom_, kBlack);
    }

    void rackHeading(const InvLine &l)
    {
        p_.CurrentX = w_.PrnLeft;
        if (p_.CurrentY > w_.PrnBottom - 480) {
            closeRackTable();
            p_.NewPage();
            header();
        }
        if (p_.CurrentY > yNameTop_) ruleRackBlock();
        p_.CurrentX = w_.PrnLeft;
        p_.Print(
            p_.Fitted(QStringLiteral("        ") + shared("MMirl21388tit") + QStringLiteral(": ") + l.RngNom,
                      nameEnd_ - w_.PrnLeft - kColumnGap));
        // The rules that stop above the name go on below it.
        yNameBottom_ = std::max(yNameBottom_, qint32(std::nearbyint(p_.CurrentY)));
        yFrameTop_ = qint32(std::nearbyint(p_.CurrentY));
        p_.Print();
        blockOpen_ = true;
    }

    void rackPageChange(const InvLine &next)
    {
        if (j_.rackPages) {
            pageEnd();
            p_.NewPage();
            header();
        } else {
            closeRackTable();
            p_.NewPage();
            header();
        }
        rackHeading(next);
    }

    bool byRack()
    {
        header();
        if (!j_.lines.isEmpty()) rackHeading(j_.lines.first());
        std::optional<Key> prev;
        for (qsizetype i = 0; i < j_.lines.size(); ++i) {
            const InvLine &l = j_.lines[i];
            const Key key = keyOf(l);
            bool desc = !prev || *prev != key;
            if (pageFull()) {
                rackPageChange(l);
                desc = true;
            }
            if (desc) prev = key;
            printLine(l, desc);
            if (i + 1 < j_.lines.size() && j_.lines[i + 1].Rng_Id != l.Rng_Id) {
                if (j_.rackPages) {
                    rackPageChange(j_.lines[i + 1]);
                } else {
                    p_.Print();
                    ruleRackBlock();
                    rackHeading(j_.lines[i + 1]);
                }
            }
            if (j_.cancelled && j_.cancelled()) return false;
        }
        if (!j_.rackPages && blockOpen_)
            closeRackTable();
        else
            pageEnd();
        return true;
    }

    frame::Printer &p_;
    const InvPrintJob &j_;
    const InvPlan &w_;
    qint32 page_ = 0;
    qint32 xCur_ = 0, posX_ = 0;
    qint32 xPay_ = 0, xTer_ = 0, xApp_ = 0, xCru_ = 0, xCat_ = 0, xMil_ = 0, xCnt_ = 0;
    qint32 xPxU_ = 0, xPxV_ = 0, xQtO_ = 0, xRng_ = 0, xCell_ = 0, xBlank_ = 0;
    qint32 yColTop_ = 0, yFrameTop_ = 0, yNameTop_ = 0, yNameBottom_ = 0, yFrameBottom_ = 0;
    qint32 nameEnd_ = 0;
    bool blockOpen_ = false;
};

} // namespace

bool PrintInventory(frame::Printer &printer, const InvPrintJob &job)
{
    try {
        return InventoryPrinter(printer, job).run();
    } catch (...) {
        // A print that fails leaves no document behind.
        printer.KillDoc();
        throw;
    }
}

} // namespace reports
