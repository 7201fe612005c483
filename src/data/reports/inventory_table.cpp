/*
 * Builds the inventory as a grid of display texts from its lines. inventoryTable picks an ordered
 * list of column descriptions for the shape and the ticks, then fills the headings and every row
 * from that same list, so headings and cells stay aligned. Stored labels are unescaped and trimmed
 * on the way, and the wine's cell is composed by listedWineName.
 */
#include "data/reports/inventory_table.h"

#include "data/core/texts.h"
#include "data/db/table_state.h"

namespace reports {

namespace {

QString label(const QString &stored)
{
    QString t = stored;
    db::UnescapeApos(t);
    return t.trimmed();
}

QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

// The separators are written even around empty parts; "Rack 1 ", "A" and "3" give "Rack 1  A, 3".
QString placeText(const InvLine &l)
{
    return l.Empl.trimmed() + QStringLiteral("  ") + l.Dat1.trimmed() + QStringLiteral(", ") +
           l.Dat2.trimmed();
}

} // namespace

QString quantityHeading()
{
    return core::ResString(QStringLiteral("FInvt011580tit"));
}

QString listedWineName(const InvLine &l)
{
    if (l.CruLib.isBlank()) return {};
    const QChar nbsp(0xA0);
    const QString title = label(l.TitLib.str());
    const QString article = label(l.ArtLib.str());
    const QString wine = label(l.CruLib.str());
    QString part;
    // Title "Clos", article "l'" and name "Orme" read "Clos", a non-breaking space, then "l'Orme";
    // with the title "." they read "L'Orme".
    if (!article.isEmpty()) part = article.endsWith(u'\'') ? article : article + nbsp;
    QString name;
    // An empty title is not ".", so it takes this branch too; the leading non-breaking space it
    // leaves is removed by trimmed(), which counts it as white space.
    if (title != u".") {
        name = title + nbsp + part + wine;
    } else if (article.isEmpty()) {
        name = wine;
    } else {
        name = part + wine;
        // part holds at least one character here, since the article is not empty, so name[0]
        // exists.
        name[0] = name[0].toUpper();
    }
    return name.trimmed();
}

InvTable inventoryTable(const QVector<InvLine> &lines, InvShape shape, const InvColumns &columns)
{
    struct Column
    {
        InvTableColumn head;
        // A plain function pointer, so a cell's lambda can capture nothing and must read all it
        // shows from the line.
        QString (*cell)(const InvLine &);
    };
    const Column country{{shared("MMirl21992tit")}, [](const InvLine &l) { return label(l.PayLib.str()); }};
    const Column region{{shared("MMirl20786tit")}, [](const InvLine &l) { return label(l.TerLib.str()); }};
    const Column appellation{{shared("MMirl20060tit")},
                             [](const InvLine &l) { return label(l.AppLib.str()); }};
    const Column wine{{shared("MMirl20064tit")}, [](const InvLine &l) { return listedWineName(l); }};
    const Column colour{{shared("MMirl20058tit")}, [](const InvLine &l) { return label(l.CatLib.str()); }};
    const Column vintage{{shared("MMirl20362tit")}, [](const InvLine &l) { return l.MilLib.trimmed(); }};
    const Column container{{shared("MMirl20068tit")}, [](const InvLine &l) { return l.CntLib.trimmed(); }};
    const Column purchase{{shared("MMirl20184tit"), true, true},
                          [](const InvLine &l) { return priceText(l.PrixUn); }};
    const Column sale{{shared("MMirl21416tit"), true, true},
                      [](const InvLine &l) { return priceText(l.PrixUV); }};
    const Column quantity{{quantityHeading(), true},
                          [](const InvLine &l) { return QString::number(l.QtéCnt); }};
    const Column place{{shared("MMirl21388tit")}, placeText};
    const Column caseColumn{{core::ResString(QStringLiteral("FInvt011556tit"), QStringLiteral("Case"))},
                            [](const InvLine &l) { return l.Empl.trimmed(); }};
    // The observations column stays empty: the inventory leaves it to be written by hand.
    const Column notes{{core::ResString(QStringLiteral("FInvt010494tit"))},
                       [](const InvLine &) { return QString(); }};

    QVector<Column> cols;
    // An exportOrder other than "1" or "2" gives the rack shape no place column at all; the other
    // shapes ignore exportOrder and follow columns.rack.
    if (shape == InvShape::Rack && columns.exportOrder == u"1") cols << place;
    if (shape == InvShape::Colour)
        cols << colour << appellation << wine << vintage << container << country << region;
    else
        cols << country << region << appellation << wine << colour << vintage << container;
    if (columns.purchase) cols << purchase;
    if (columns.sale) cols << sale;
    if (columns.quantity) cols << quantity;
    if (shape != InvShape::Rack && columns.rack) cols << place;
    if (shape == InvShape::Rack && columns.exportOrder == u"2") cols << caseColumn;
    if (columns.notes) cols << notes;

    InvTable table;
    for (const Column &c : cols)
        table.columns << c.head;
    table.rows.reserve(lines.size());
    for (const InvLine &l : lines) {
        QStringList row;
        row.reserve(cols.size());
        for (const Column &c : cols)
            row << c.cell(l);
        table.rows << row;
    }
    return table;
}

} // namespace reports
