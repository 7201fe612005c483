/*
 * Builds and prints the coupons for bottles stored in rack cells or moved from one cell to
 * another. The two public functions hand print() a callback that makes the coupon list, so the
 * record lookups run under the same busy pointer and error handling as the printing itself.
 * wineOf() turns a stock line into the labels both kinds of coupon show, and a window's text
 * section supplies the wording.
 */
#include "windows/racks/rack_coupons.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/stock_lines.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/printing/coupons.h"
#include "ui/printing/printer.h"
#include "windows/racks/rack_window_parts.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>

namespace racks {

namespace {

// The core::Error number that print() takes as a printer that cannot print; other numbers are
// thrown on.
constexpr qint32 kPrinterError = 482;

// The wine of a stock line; a record not found leaves its labels blank on the coupon.
frame::CouponWine wineOf(const db::SoldeRow &line)
{
    db::CategRow colour;
    colour.Cat_Id = line.Cat_Id;
    // The colour's label is read from this program-wide string at the end; clearing it first keeps
    // the label of an earlier wine off this coupon when the colour is not found.
    db::CatLibLang.clear();
    db::CategFindId(colour);
    db::AppRow appellation;
    appellation.App_Id = line.App_Id;
    db::AppFindId(appellation);
    db::CruRow name;
    name.Cru_Id = line.Cru_Id;
    // Must come before the title and article lookups, whose keys are read from this record.
    db::CruFindId(name);
    db::TitreRow title;
    title.Tit_Id = name.Tit_Id;
    db::TitreFindId(title);
    db::ArtRow article;
    article.Art_Id = name.Art_Id;
    db::ArtFindId(article);
    db::MillRow vintage;
    vintage.Mil_Id = line.Mil_Id;
    db::MillFindId(vintage);
    return {title.TitLib.str(),   article.ArtLib.str(),     name.CruLib.str(),
            vintage.MilLib.str(), appellation.AppLib.str(), db::CatLibLang};
}

frame::CouponTexts textsOf(const QString &section)
{
    frame::CouponTexts texts;
    texts.sample = RackText(section, QStringLiteral("0486tip"));
    texts.rack = core::SharedText(QStringLiteral("MMirl21388tit"));
    texts.place = RackText(section, QStringLiteral("1518tit"));
    texts.date = RackText(section, QStringLiteral("1520tit"));
    texts.last = RackText(section, QStringLiteral("0494tit"));
    return texts;
}

// Prints under the busy pointer. A printer that cannot print drops the job and says so once
// the pointer is back; any other fault goes to the error window.
void print(const QString &section, const QString &procedure,
           const std::function<QList<frame::Coupon>()> &coupons)
{
    bool noPrinter = false;
    {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        // Restores the pointer on leaving the block, even through an exception, and so before the
        // message box below opens.
        const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        core::Handle(section, procedure, [&] {
            try {
                // coupons() is evaluated before the printing call starts, so a fault while reading
                // the wines leaves no half-printed job.
                frame::PrintCouponPages(frame::Printer::current(), textsOf(section), coupons(),
                                        frame::CouponPlaces::BelowCuttingLines);
            } catch (const core::Error &e) {
                if (e.number() != kPrinterError) throw;
                noPrinter = true;
            }
        });
    }
    if (!noPrinter) return;
    core::MsgTitle = RackText(section, QStringLiteral("1232mes"));
    core::ShowMsg(core::ResString(QStringLiteral("Mmirl10056mes")), core::msg::Exclamation);
}

QString placeOf(const QString &lig, const QString &col)
{
    // Trims the ends of both parts: " B " and "7 " give "B, 7".
    return lig.trimmed() + QStringLiteral(", ") + col.trimmed();
}

} // namespace

void PrintStoreCoupons(const QString &rack, const QStringList &cells)
{
    print(QStringLiteral("FmirlZ3"), QStringLiteral("PrintCoupons"), [&] {
        // The picked cells belong to one stock line, so its wine is read once and shared by the
        // coupons.
        const frame::CouponWine wine = wineOf(db::Solde);
        const QString line1 = frame::couponWineLine(wine);
        const QString line2 = frame::couponAppellationLine(wine);
        QList<frame::Coupon> coupons;
        for (const QString &cell : cells)
            coupons.append({line1, line2, {{rack, cell, {}}}});
        return coupons;
    });
}

void PrintMoveCoupons(const QString &section, const QVector<RngMove> &moves, MovesWithin within)
{
    print(section, QStringLiteral("PrintMoveCoupons"), [&] {
        using Row = frame::CouponRow;
        // Taken once, so that a run past midnight still puts the same date on the whole batch.
        const QString today = frame::CouponDate();
        QList<frame::Coupon> coupons;
        for (const RngMove &move : moves) {
            if (move.LigFrom.trimmed().isEmpty()) continue;
            db::SoldeRow line;
            line.Sol_Id = move.Sol_Id;
            // Moves may concern different stock lines, so the wine is looked up again for each one
            // kept.
            db::SoldeFindId(line);
            const frame::CouponWine wine = wineOf(line);
            const QString left = placeOf(move.LigFrom, move.ColFrom);
            const QString reached = placeOf(move.LigTo, move.ColTo);
            frame::Coupon coupon{frame::couponWineLine(wine), frame::couponAppellationLine(wine), {}};
            // A move from "A, 3" to "B, 5" within one rack prints the rack's name with "A, 3"
            // struck through, then "B, 5" and the date beside a blank rack name.
            if (within == MovesWithin::OneRack)
                coupon.rows = {{move.RngFrom, left, {}, Row::Struck::Place}, {{}, reached, today}};
            else
                coupon.rows = {{move.RngFrom, left, {}, Row::Struck::RackAndPlace},
                               {move.RngTo, reached, today}};
            coupons.append(coupon);
        }
        return coupons;
    });
}

} // namespace racks
