/*
 * Gathers what the sheet of one stock line shows. BookHeading loads the line into the shared
 * record db::Solde, and BookFillMvtPrices takes its keys from that record, so the line must be
 * loaded before the movements are read. The movements, sorted and with their running balance, then
 * go to BookFillMvtView, which turns them into text cells. That last step and the two wording
 * functions work on their arguments alone.
 */
#include "data/stock/cellar_book_contents.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/db/colours.h"
#include "data/db/comments.h"
#include "data/db/containers.h"
#include "data/db/geography.h"
#include "data/db/reference_records.h"
#include "data/db/stamp.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/table_state.h"
#include "data/db/titles.h"
#include "data/db/typed_query.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "data/stock/line_records.h"

#include <QLocale>

#include <algorithm>

namespace stock {

namespace {

// A number as the sheet shows it: zero as one blank.
QString shown(double value, int decimals)
{
    // The test is on the exact value: 0.004 with two decimals is not blank but reads as a zero
    // with decimals.
    if (value == 0) return QStringLiteral(" ");
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', decimals);
}

double firstNonZero(std::initializer_list<double> values)
{
    // The order of the list is the order of preference; 0 stands for a price not stored, and is
    // the result when none is.
    for (const double v : values) {
        if (v != 0) return v;
    }
    return 0;
}

} // namespace

QString BookHeading()
{
    // Returns before any shared record or current key is touched, so they keep what an earlier
    // call left there.
    if (core::CurSol == 0) return {};
    db::Solde.Sol_Id = core::CurSol;
    db::SoldeFindId(db::Solde);
    // A reference, not a copy: the keys below are read from the shared record itself, which has to
    // stay on this line until the function ends.
    const db::SoldeRow &line = db::Solde;
    FindLineRecords(line);
    db::Pays.Pay_Id = line.Pay_Id;
    db::PaysFindId(db::Pays);
    db::Terroir.Ter_Id = line.Ter_Id;
    db::TerroirFindId(db::Terroir);
    core::CurCat = line.Cat_Id;
    core::CurPay = line.Pay_Id;
    core::CurCnt = line.Cnt_Id;
    core::CurTer = line.Ter_Id;
    core::CurApp = line.App_Id;
    core::CurCru = line.Cru_Id;
    core::CurMil = line.Mil_Id;
    // Cleared first so that nothing of the comment read before remains beside the six ids that
    // form the key.
    db::Cmnt = db::CmntRow{};
    db::Cmnt.Pay_Id = line.Pay_Id;
    db::Cmnt.Ter_Id = line.Ter_Id;
    db::Cmnt.Cat_Id = line.Cat_Id;
    db::Cmnt.App_Id = line.App_Id;
    db::Cmnt.Cru_Id = line.Cru_Id;
    db::Cmnt.Mil_Id = line.Mil_Id;
    db::CmntFindKey(db::Cmnt);
    // The status is that of the search just above; another search on the same table in between
    // would change the answer.
    return db::CmntState.Status == 0 ? db::WineComment : QString();
}

QString BookContainerWord(const QString &label, qint32 count)
{
    const QString word = label.trimmed();
    // A count of 0 takes the singular branch, as 1 does.
    return count > 1 ? core::MakePlural(word) : core::MakeSingular(word);
}

QString BookDrinkingLine(const DrinkingWords &words, qint32 apres, qint32 avant, double peak, qint32 keep)
{
    const auto month = [](qint32 yyyymm) {
        // 202503 becomes "03/2025": the last two digits are the month, the first four the year.
        const QString digits = QString::number(yyyymm);
        return digits.right(2) + u'/' + digits.left(4);
    };
    QString line = words.from;
    if (apres != 0) line += u' ' + month(apres);
    line += QStringLiteral("  ") + words.to;
    if (avant != 0) line += u' ' + month(avant);
    line += QStringLiteral("  ") + words.peak + QStringLiteral(" : ");
    if (peak != 0) {
        const qint32 first = qint32(peak);
        // The second year sits in the decimals: 2025.2030 gives 2025, then 0.2030 * 10000 = 2030.
        // Rounding is needed because the subtraction can leave a value just under the whole
        // number.
        const qint32 last = qint32(qRound((peak - first) * 10000));
        line += QString::number(first) + QStringLiteral("  ") + QString::number(last);
    }
    line += QStringLiteral("  ") + words.keep + QStringLiteral(" : ");
    if (keep != 0) line += QString::number(keep);
    return line;
}

QVector<BookMovement> BookFillMvtPrices()
{
    QVector<BookMovement> movements;
    const db::SoldeRow &line = db::Solde;
    // Entries and exits are read by the same statement, which differs only in its table and id
    // column. Both are appended to one list, so their order is settled by the sort below.
    for (const bool exit : {false, true}) {
        const QString sql =
            QStringLiteral(
                "SELECT %1, Date, \"QtéCnt\", PrixUn, PrixUV FROM %2 WHERE App_Id = ? AND Cat_Id = ? "
                "AND Cru_Id = ? AND Mil_Id = ? AND Cli_Id = ? AND Cnt_Id = ?")
                .arg(exit ? QStringLiteral("MvS_Id") : QStringLiteral("MvE_Id"),
                     exit ? QStringLiteral("Sortie") : QStringLiteral("Entree"));
        // The values follow the order of the question marks in the statement; a change to one must
        // be made in the other.
        db::appendRows(sql, {line.App_Id, line.Cat_Id, line.Cru_Id, line.Mil_Id, line.Cli_Id, line.Cnt_Id},
                       movements, [exit](const QSqlQuery &q, BookMovement &m) {
                           m.exit = exit;
                           m.id = q.value(0).toInt();
                           m.date = db::dateFromDayNumber(q.value(1).toDouble());
                           m.quantity = q.value(2).toInt();
                           m.PrixUn = q.value(3).toDouble();
                           m.PrixUV = q.value(4).toDouble(); // a missing price reads as 0
                       });
    }
    // Entries come first within a day so that bottles bought and drunk that day do not show a
    // negative balance: 6 in and 2 out read 6 then 4, not -2 then 4. The id settles what is left.
    std::stable_sort(movements.begin(), movements.end(), [](const BookMovement &a, const BookMovement &b) {
        if (a.date != b.date) return a.date < b.date;
        if (a.exit != b.exit) return !a.exit;
        return a.id < b.id;
    });
    // Must run after the sort, oldest movement first: 12 in, 5 out and 3 in give 12, 7 and 10.
    qint32 balance = 0;
    for (BookMovement &m : movements) {
        balance += m.exit ? -m.quantity : m.quantity;
        m.balance = balance;
    }
    return movements;
}

QVector<BookViewRow> BookFillMvtView(const QVector<BookMovement> &movements, double linePrixUn,
                                     double linePrixUV, bool decimals, const QString &totalsWord)
{
    const int priceDecimals = decimals ? 2 : 0;
    qint32 entries = 0, exits = 0;
    // entryPrice outlives the loop: with the movements oldest first it ends as the price of the
    // latest entry, and each movement row values its balance with it. It stays 0 when there is no
    // entry.
    double entriesValue = 0, exitsValue = 0, entryPrice = 0;
    for (const BookMovement &m : movements) {
        if (m.exit) {
            exits += m.quantity;
            exitsValue += m.quantity * firstNonZero({m.PrixUV, m.PrixUn});
        } else {
            entries += m.quantity;
            entryPrice = firstNonZero({m.PrixUn, linePrixUn});
            entriesValue += m.quantity * entryPrice;
        }
    }
    const qint32 balance = entries - exits;
    // Without a sale price the purchase price stands in, for the totals and for the rows alike.
    if (linePrixUV == 0) linePrixUV = linePrixUn;

    QVector<BookViewRow> rows(2);
    // This reference points into the vector, so it must not be used once rows are appended below,
    // as appending can move the elements.
    BookViewRow &totals = rows[0];
    totals.cells[0] = totalsWord.toUpper();
    totals.cells[1] = shown(entries, 0);
    totals.cells[2] = shown(exits, 0);
    totals.cells[3] = shown(linePrixUn, priceDecimals);
    totals.cells[4] = shown(entriesValue, priceDecimals);
    if (exitsValue != 0) totals.cells[5] = shown(linePrixUV, priceDecimals);
    totals.cells[6] = shown(exitsValue, priceDecimals);
    totals.cells[7] = shown(balance, 0);
    totals.cells[8] = shown(balance * linePrixUn, priceDecimals);
    totals.cells[9] = shown(balance * linePrixUV, priceDecimals);
    rows[1].cells[0] = QStringLiteral(" ");

    // Walked backwards to show the latest movement first; the balances were already worked out in
    // date order.
    for (auto it = movements.crbegin(); it != movements.crend(); ++it) {
        const BookMovement &m = *it;
        BookViewRow row;
        row.cells[0] = m.date.toString(QStringLiteral("dd/MM/yyyy"));
        const QString quantity = shown(m.quantity, 0);
        row.cells[1] = m.exit ? QStringLiteral(" ") : quantity;
        row.cells[2] = m.exit ? quantity : QStringLiteral(" ");
        // Worked out for entries too, since the last cell values the balance at the sale price
        // whichever way the bottles went.
        const double salePrice = firstNonZero({m.PrixUV, m.PrixUn, linePrixUV, linePrixUn});
        const double price = m.exit ? salePrice : firstNonZero({m.PrixUn, linePrixUn});
        // An entry fills cells 3 and 4, an exit cells 5 and 6, and the other pair stays empty. An
        // exit of 2 at 15 without decimals shows 15 and 30.
        row.cells[m.exit ? 5 : 3] = shown(price, priceDecimals);
        row.cells[m.exit ? 6 : 4] = shown(price * m.quantity, priceDecimals);
        row.cells[7] = shown(m.balance, 0);
        row.cells[8] = shown(m.balance * entryPrice, priceDecimals);
        row.cells[9] = shown(m.balance * salePrice, priceDecimals);
        rows.append(row);
    }
    return rows;
}

} // namespace stock
