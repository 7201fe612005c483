/*
 * Builds the list of movements for the wine, colour, container and vintage held in the
 * program-wide records. MovementsOfChoice walks the entries, then the exits, keeps those that
 * matchesChoice accepts and has MovementItemText word each one.
 */
#include "data/stock/movement_edit_list.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/movements.h"
#include "data/db/reference_records.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"

namespace stock {

namespace {

bool matchesChoice(const db::MvtRow &m)
{
    // The country, region and appellation follow from the wine.
    return m.Cnt_Id == db::Cont.Cnt_Id && m.Cru_Id == db::Cru.Cru_Id && m.Mil_Id == db::Mill.Mil_Id &&
           m.Cat_Id == db::Categ.Cat_Id;
}

} // namespace

QString MovementItemText(const QString &section, const db::MvtRow &mvt, bool exit, bool dayFirst)
{
    const QDate day = db::dateFromDayNumber(mvt.Date);
    QString text = day.toString(dayFirst ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy"));
    // The extra blank lines up one and two digit counts: "05/03/2024  6" above "05/03/2024 12". A
    // count of 0 shows no digit.
    text += mvt.QtéCnt < 10 ? QStringLiteral("  ") : QStringLiteral(" ");
    if (mvt.QtéCnt != 0) text += QString::number(mvt.QtéCnt);
    // A count of exactly 1 has its own word; 0 shares the word of larger counts.
    const char *key = mvt.QtéCnt == 1 ? (exit ? "0526lst" : "0524lst") : (exit ? "0488lst" : "0486lst");
    const QString word = core::ResString(section + QLatin1String(key));
    // The letter must stay last, since IsExitItem tests the final character.
    text += u' ' + word.toLower() + QString(30, u' ') + (exit ? u'S' : u'E');
    return text;
}

QList<MovementItem> MovementsOfChoice(const QString &section)
{
    QList<MovementItem> items;
    const bool dayFirst = core::DateOrder == QLatin1String("E");
    db::MvtRow m;
    db::EntreeFirst(m);
    while (db::EntreeState.Status == 0) {
        if (matchesChoice(m)) items.append({MovementItemText(section, m, false, dayFirst), m.Mvt_Id});
        db::EntreeNext(m);
    }
    db::SortieFirst(m);
    while (db::SortieState.Status == 0) {
        if (matchesChoice(m)) items.append({MovementItemText(section, m, true, dayFirst), m.Mvt_Id});
        db::SortieNext(m);
    }
    return items;
}

} // namespace stock
