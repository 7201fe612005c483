/*
 * Reads the past entries and exits of an owner's wine and lays them out as a list with running
 * balances. The pick-list queries narrow a selection from appellation to wine, category and
 * vintage, filtering on ids chosen before and offering only what the owner's stock lines hold.
 * HistoReadMvt then merges both movement tables and sorts them by HistMovement::key. FillHistoList
 * cuts that same key by position to find where a month or a container ends, so the key layout, the
 * sort and the grouping must change together.
 */
#include "data/stock/history_queries.h"

#include "data/core/text_helpers.h"
#include "data/db/connection.h"
#include "data/db/language_columns.h"
#include "data/db/stamp.h"
#include "data/db/table_state.h"
#include "data/db/typed_query.h"

#include <algorithm>

namespace stock {

namespace {

// A label as the lists show it: its apostrophes back, trimmed.
QString shown(const QVariant &stored)
{
    QString text = stored.toString().trimmed();
    db::UnescapeApos(text);
    return text.trimmed();
}

// The query must select the label first and the id second, as the columns are read by position.
db::PickList pickList(const QString &sql, const QVariantList &values)
{
    db::PickList list;
    list.clear = true;
    list.items = db::queryRows<db::PickItem>(sql, values, [](const QSqlQuery &q, db::PickItem &item) {
        item.label = shown(q.value(0));
        item.id = q.value(1).toString();
    });
    return list;
}

// The owner's stock lines joined to the wine of their appellation, region and country.
const QString kWineLines =
    QStringLiteral("FROM Solde INNER JOIN Cru ON Cru.Cru_Id = Solde.Cru_Id AND Cru.App_Id = Solde.App_Id "
                   "AND Cru.Ter_Id = Solde.Ter_Id AND Cru.Pay_Id = Solde.Pay_Id "
                   "INNER JOIN App ON App.App_Id = Solde.App_Id AND App.Ter_Id = Solde.Ter_Id "
                   "INNER JOIN Terroir ON Terroir.Ter_Id = Solde.Ter_Id AND Terroir.Pay_Id = Solde.Pay_Id ");

// Right-aligns a count in six characters so that the quantities stand in one column: 42 becomes
// four blanks and 42.
QString number(qint32 n)
{
    const QString digits = QString::number(n);
    return (QString(6, u' ') + digits).right(6);
}

} // namespace

void ClearHistVars(HistSel &sel)
{
    // The owner is copied first because the assignment below resets the whole selection, its id
    // included.
    const qint32 owner = sel.Cli_Id;
    sel = HistSel{};
    sel.Cli_Id = owner;
}

db::PickList HistoFillApp(const HistSel &sel)
{
    // The stock lines drive the query, so an appellation without a line of this owner is not
    // offered, and DISTINCT folds the lines of one appellation into one item.
    return pickList(
        QStringLiteral("SELECT DISTINCT App.AppLib, App.App_Id FROM Solde "
                       "INNER JOIN App ON App.App_Id = Solde.App_Id AND App.Ter_Id = Solde.Ter_Id "
                       "INNER JOIN Terroir ON Terroir.Ter_Id = Solde.Ter_Id "
                       "AND Terroir.Pay_Id = Solde.Pay_Id "
                       "WHERE Solde.Cli_Id = ? AND Solde.Pay_Id = ? AND Solde.Ter_Id = ? "
                       "ORDER BY App.AppLib"),
        {sel.Cli_Id, sel.Pay_Id, sel.Ter_Id});
}

QString HistoWineText(const QString &title, const QString &article, const QString &label)
{
    QString text;
    const QString t = title.trimmed();
    // A lone dot is a title that is not shown: ".", "Le" and "Clos" give "Le Clos".
    if (t != QLatin1String(".")) text = t + u' ';
    const QString a = article.trimmed();
    if (!a.isEmpty()) text += a + u' ';
    QString name = label.trimmed();
    // Only the label is unescaped here: HistoFillCru has already passed the title and article
    // through shown() and hands over the label as stored.
    db::UnescapeApos(name);
    return text + name;
}

db::PickList HistoFillCru(const HistSel &sel)
{
    db::PickList list;
    list.items = db::queryRows<db::PickItem>(
        QStringLiteral(
            "SELECT DISTINCT Cru.CruLib, Cru.Cru_Id, Titre.TitLib, Art.ArtLib FROM Solde "
            "INNER JOIN Cru ON Cru.Cru_Id = Solde.Cru_Id AND Cru.App_Id = Solde.App_Id "
            "INNER JOIN Titre ON Titre.Tit_Id = Cru.Tit_Id INNER JOIN Art ON Art.Art_Id = Cru.Art_Id "
            "WHERE Solde.Cli_Id = ? AND Solde.App_Id = ? ORDER BY Cru.CruLib"),
        {sel.Cli_Id, sel.App_Id}, [](const QSqlQuery &q, db::PickItem &item) {
            item.label = HistoWineText(shown(q.value(2)), shown(q.value(3)), q.value(0).toString());
            item.id = q.value(1).toString();
        });
    return list;
}

db::PickList HistoFillCat(const HistSel &sel)
{
    db::PickList list;
    list.clear = true;
    list.items = db::queryRows<db::PickItem>(
        db::withLanguageColumns(
            QStringLiteral("SELECT DISTINCT Categ.CatLib, {CatLang}, Categ.Cat_Id ") + kWineLines +
            QStringLiteral("INNER JOIN Categ ON Categ.Cat_Id = Solde.Cat_Id "
                           "WHERE Solde.Cli_Id = ? AND Solde.Pay_Id = ? AND Solde.Ter_Id = ? "
                           "AND Solde.App_Id = ? AND Solde.Cru_Id = ? ORDER BY {CatLang}")),
        {sel.Cli_Id, sel.Pay_Id, sel.Ter_Id, sel.App_Id, sel.Cru_Id},
        [](const QSqlQuery &q, db::PickItem &item) {
            // The label in the interface language comes first; the base label stands in where that
            // column is NULL.
            item.label = shown(q.value(1).isNull() ? q.value(0) : q.value(1));
            item.id = q.value(2).toString();
        });
    return list;
}

db::PickList HistoFillMil(const HistSel &sel)
{
    db::PickList list =
        pickList(QStringLiteral("SELECT DISTINCT Mill.MilLib, Mill.Mil_Id ") + kWineLines +
                     QStringLiteral("INNER JOIN Mill ON Mill.Mil_Id = Solde.Mil_Id "
                                    "WHERE Solde.Cli_Id = ? AND Solde.Cat_Id = ? AND Solde.App_Id = ? "
                                    "AND Solde.Cru_Id = ? AND Solde.Pay_Id = ? AND Solde.Ter_Id = ? "
                                    "ORDER BY Mill.MilLib DESC"),
                 {sel.Cli_Id, sel.Cat_Id, sel.App_Id, sel.Cru_Id, sel.Pay_Id, sel.Ter_Id});
    // pickList has set this flag, so it can only be taken back after the call.
    list.clear = false;
    return list;
}

qint32 HistoStockLine(const HistSel &sel, qint32 vintage, qint32 container)
{
    // Vintage and container come as arguments, because the selection may cover all vintages while
    // a stock line belongs to one. The lowest Sol_Id is taken if several lines share the key.
    return db::scalar(
               QStringLiteral("SELECT Sol_Id FROM Solde WHERE Cli_Id = ? AND Pay_Id = ? AND Ter_Id = ? "
                              "AND Cat_Id = ? AND App_Id = ? AND Cru_Id = ? AND Mil_Id = ? "
                              "AND Cnt_Id = ? ORDER BY Sol_Id LIMIT 1"),
               {sel.Cli_Id, sel.Pay_Id, sel.Ter_Id, sel.Cat_Id, sel.App_Id, sel.Cru_Id, vintage, container})
        .toInt();
}

QString HistMovement::key() const
{
    // The parts have fixed widths, which FillHistoList relies on: vintage at 0 to 3, container at
    // 4 to 11, yyyyMMdd at 12 to 19, then the kind and the id padded to seven digits. The first 12
    // characters are thus vintage and container, and the first 18 add year and month. E sorts
    // before S, so on one day the entries come ahead of the exits and bottles are counted in
    // before they are counted out.
    return vintage + container + db::dateFromDayNumber(date).toString(QStringLiteral("yyyyMMdd")) +
           (exit ? u'S' : u'E') + QStringLiteral("%1").arg(id, 7, 10, QLatin1Char('0'));
}

QVector<HistMovement> HistoReadMvt(const HistSel &sel)
{
    QVector<HistMovement> movements;
    // The container's short label of the interface language, or the base one where that
    // language has no label.
    const QString container =
        QStringLiteral("CASE WHEN TRIM(COALESCE(%1, '')) = '' THEN Cont.CntLab ELSE %2 END")
            .arg(db::languageColumn(QStringLiteral("Cont"), QStringLiteral("CntLib")),
                 db::languageColumn(QStringLiteral("Cont"), QStringLiteral("CntLab")));
    for (const bool exit : {false, true}) {
        const QString table = exit ? QStringLiteral("Sortie") : QStringLiteral("Entree");
        // Both tables must yield the same column order: the exit query selects three NULLs where
        // the entry query has the supplier, so indexes 0 to 9 in the reader hold for both. The
        // left joins keep a movement whose vintage or container row is gone, which would otherwise
        // drop out of the balances.
        QString sql =
            QStringLiteral("SELECT m.%1, m.Date, m.\"QtéCnt\", Mill.MilLib, %2, %3, m.Mil_Id, m.Cnt_Id "
                           "FROM %4 m "
                           "LEFT JOIN Mill ON Mill.Mil_Id = m.Mil_Id "
                           "LEFT JOIN Cont ON Cont.Cnt_Id = m.Cnt_Id ")
                .arg(exit ? QStringLiteral("MvS_Id") : QStringLiteral("MvE_Id"), container,
                     exit ? QStringLiteral("NULL, NULL, NULL")
                          : QStringLiteral("Fournisseur.FouNom, Fournisseur.FouCPo, "
                                           "Fournisseur.FouVil"),
                     table);
        if (!exit) sql += QStringLiteral("LEFT JOIN Fournisseur ON Fournisseur.Fou_Id = m.Fou_Id ");
        sql += QStringLiteral("WHERE m.App_Id = ? AND m.Cat_Id = ? AND m.Cru_Id = ? AND m.Cli_Id = ?");
        QVariantList values{sel.App_Id, sel.Cat_Id, sel.Cru_Id, sel.Cli_Id};
        // A vintage of -1 means all of them. The condition and its value are added together, last,
        // to keep the values in the order of the placeholders.
        if (sel.Mil_Id != -1) {
            sql += QStringLiteral(" AND m.Mil_Id = ?");
            values.append(sel.Mil_Id);
        }
        db::appendRows(sql, values, movements, [exit](const QSqlQuery &q, HistMovement &m) {
            m.exit = exit;
            m.id = q.value(0).toInt();
            m.date = q.value(1).toDouble();
            m.quantity = q.value(2).toInt();
            m.Mil_Id = q.value(8).toInt();
            m.Cnt_Id = q.value(9).toInt();
            // Padded and cut to exactly 4 and 8 characters, a missing label giving blanks, since
            // key() joins them without separators.
            m.vintage = q.value(3).toString().leftJustified(4, u' ', true);
            m.container = q.value(4).toString().leftJustified(8, u' ', true);
            if (!exit) m.supplier = shown(q.value(5)) + u' ' + shown(q.value(6)) + u' ' + shown(q.value(7));
        });
    }
    std::stable_sort(movements.begin(), movements.end(), [](const HistMovement &a, const HistMovement &b) {
        return a.key().compare(b.key(), Qt::CaseInsensitive) < 0;
    });
    return movements;
}

// Walks the movements once, writing any balance that falls due before the movement itself. They
// must arrive in key order, as HistoReadMvt returns them, or groups would be split. For example,
// 12 bottles entered in January 2020 and 2 taken out in March give an entry of 12, a month balance
// 01/2020 of 12, an exit of 2 and a final balance of 10 dated today.
QVector<HistoryLine> FillHistoList(const QVector<HistMovement> &movements, const HistoryWords &words,
                                   const QDate &today, bool dayFirst)
{
    QVector<HistoryLine> lines;
    if (movements.isEmpty()) return lines;
    const qsizetype width =
        std::max({words.entry.size(), words.exit.size(), words.month.size(), words.balance.size()});
    const auto word = [width](const QString &w) { return w.leftJustified(width); };
    const QString dateFormat = dayFirst ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy");
    const auto containerWord = [](const QString &label, qint32 n) {
        // The plural may outgrow the column, so it is cut and padded to 8 again; a count of 1 or
        // less keeps the label as it came.
        return n > 1 ? core::LeftWhole(core::MakePlural(label.trimmed()), 8).leftJustified(8, u' ') : label;
    };
    // A month stands three blanks further right than a date, so that both end in one column.
    const auto add = [&](HistoryLine::Kind kind, const QDate &date, qint32 n, const QString &container,
                         const QString &vintage, const QString &w, const QString &when,
                         const QString &supplier = {}) {
        HistoryLine line{kind, date, n, container, vintage, {}, {}};
        const QString shown = containerWord(container, n);
        line.text = word(w) + QString(kind == HistoryLine::MonthBalance ? 5 : 2, u' ') + when +
                    QStringLiteral("  ") + number(n) + u' ' + shown + QStringLiteral("  ") + vintage;
        if (kind == HistoryLine::Entry) line.text += QStringLiteral("  ") + supplier;
        line.fields = {w.trimmed(),       when, number(n).trimmed(), shown.trimmed(), vintage.trimmed(),
                       supplier.trimmed()};
        lines.append(line);
    };
    const QString todayText = today.toString(dateFormat);
    const auto balance = [&](HistoryLine::Kind kind, qint32 n, const QString &container,
                             const QString &vintage) {
        add(kind, today, n, container, vintage, words.balance, todayText);
    };
    const auto lastIsMonth = [&] {
        return !lines.isEmpty() && lines.last().kind == HistoryLine::MonthBalance;
    };

    qint32 running = 0;
    // Taken from the first movement, so that the first pass finds no change of group.
    QString group = movements.first().key().left(18);
    const HistMovement *previous = nullptr;
    for (const HistMovement &m : movements) {
        const QString key = m.key();
        if (key.left(18) != group) {
            // Same vintage and container, so only the month changed: the month left gets its
            // balance and the running count goes on. The old group still holds that month, 202001
            // at position 12 giving 01/2020.
            if (key.left(12) == group.left(12)) {
                if (!lastIsMonth()) {
                    const QDate month(group.mid(12, 4).toInt(), group.mid(16, 2).toInt(), 1);
                    add(HistoryLine::MonthBalance, month, running, previous->container, previous->vintage,
                        words.month, month.toString(QStringLiteral("MM/yyyy")));
                }
            } else {
                // The vintage or container changed: a balance dated today closes the old group,
                // whose container is read from its key, and the count restarts at 0.
                if (!lastIsMonth()) balance(HistoryLine::GroupBalance, running, group.mid(4, 8), QString());
                running = 0;
            }
        }
        const QDate day = db::dateFromDayNumber(m.date);
        add(m.exit ? HistoryLine::Exit : HistoryLine::Entry, day, m.quantity, m.container, m.vintage,
            m.exit ? words.exit : words.entry, day.toString(dateFormat), m.supplier);
        // Counted after the group test, so that a balance written above leaves the current
        // movement out.
        running += m.exit ? -m.quantity : m.quantity;
        group = key.left(18);
        previous = &m;
    }
    // The last group has no following movement to close it. The pointer is set here, as an empty
    // list returned at the top.
    if (!lastIsMonth()) balance(HistoryLine::FinalBalance, running, previous->container, previous->vintage);
    return lines;
}

} // namespace stock
