// The order of the inventory's lines: labels compared by their character codes at full
// width, lines of equal keys left where the exchange sort leaves them, and identical lines
// folded into the first; checked on a table of labels and against the sort and folding
// loops written out literally on random cellars.

#include "support/test_main.h"

#include "data/reports/inventory_order.h"

#include <QRandomGenerator>
#include <QTest>

using reports::InvLayout;
using reports::InvLine;

namespace {

// The key of a line as one text, its fields at full width.
QString keyOf(const InvLine &l, InvLayout layout)
{
    // A field comes in at its full width, so a short name is followed by blanks and compares
    // before a longer one that starts with it, whatever the next field holds.
    const QString country = l.PayLib.str() + l.TerLib.str() + l.AppLib.str() + l.CruLib.str() +
                            l.CatLib.str() + l.MilLib.str() + l.CntLib.str();
    const QString colour = l.CatLib.str() + l.AppLib.str() + l.CruLib.str() + l.MilLib.str() +
                           l.CntLib.str() + l.PayLib.str() + l.TerLib.str();
    switch (layout) {
    case InvLayout::Pay:
    case InvLayout::Rng2:
        return country;
    case InvLayout::PayRng:
    case InvLayout::Rng1:
        return l.Empl.str() + country;
    case InvLayout::Cou:
        return colour;
    case InvLayout::CouRng:
        return l.Empl.str() + colour;
    }
    return {};
}

// The exchange sort, as its loops run.
QVector<InvLine> exchangeSorted(QVector<InvLine> lines, InvLayout layout)
{
    // After pass i, line i holds the lowest key of those from i on. The line it displaces goes to
    // position j, which is how equal keys can change order.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString ki = keyOf(lines[i], layout);
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            if (keyOf(lines[j], layout) < ki) {
                std::swap(lines[i], lines[j]);
                // The key must follow the swap. With keys c, a, b and the old key c kept, b would
                // still compare lower and push a out of first place.
                ki = keyOf(lines[i], layout);
            }
        }
    }
    return lines;
}

// The folding, as its loops run, the lines merged away marked and then left out.
QVector<InvLine> folded(QVector<InvLine> lines)
{
    // A merged line is marked in Empl rather than removed, so the indexes of both loops stay
    // valid; no real line may carry this text.
    const QString marker = QStringLiteral("ZZZZZZZZ");
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // All later lines are tried, not just the next, so equal lines fold even with a different
        // one between them.
        for (qsizetype j = i + 1; j < lines.size(); ++j) {
            InvLine &a = lines[i];
            InvLine &b = lines[j];
            if (a.Empl.trimmed() == marker || b.Empl.trimmed() == marker) continue;
            // Blanks around the place are ignored and prices compare in hundredths, 12.5 as 1250.
            // Dat1 is left out, since bottles of one wine lie in different cells.
            if (a.Empl.trimmed() == b.Empl.trimmed() && a.CatLib == b.CatLib && a.AppLib == b.AppLib &&
                a.CruLib == b.CruLib && a.MilLib == b.MilLib && a.PayLib == b.PayLib &&
                a.TerLib == b.TerLib && a.CntLib == b.CntLib &&
                qRound64(a.PrixUn * 100) == qRound64(b.PrixUn * 100) &&
                qRound64(a.PrixUV * 100) == qRound64(b.PrixUV * 100) && a.TitLib == b.TitLib &&
                a.ArtLib == b.ArtLib) {
                // One is added whatever b counts, so lines are expected to come in counting one
                // bottle.
                a.QtéCnt += 1;
                b.Empl = marker;
            }
        }
    }
    QVector<InvLine> kept;
    for (const InvLine &l : lines)
        if (l.Empl.trimmed() != marker) kept << l;
    return kept;
}

// What tells lines apart in a comparison: their cells (each line's own) and counts.
QStringList seen(const QVector<InvLine> &lines)
{
    QStringList out;
    for (const InvLine &l : lines)
        out << l.Dat1.trimmed() + u'x' + QString::number(l.QtéCnt);
    return out;
}

InvLine wineLine(const QString &wine, int id)
{
    InvLine l;
    l.PayLib = QStringLiteral("France");
    l.CruLib = wine;
    l.Dat1 = QString::number(id);
    return l;
}

} // namespace

class TestInventoryOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ordersLabels_data()
    {
        QTest::addColumn<QStringList>("wines");
        QTest::addColumn<QStringList>("order");
        // Z is code 90 and a is code 97, so the second wine goes first.
        QTest::newRow("capitals before small letters")
            << QStringList{QStringLiteral("aligoté"), QStringLiteral("Zinfandel")} << QStringList{"2", "1"};
        QTest::newRow("accented letters after z")
            << QStringList{QStringLiteral("Étoile"), QStringLiteral("Zéphyr"), QStringLiteral("zinc")}
            << QStringList{"2", "3", "1"};
        // Cru is padded with blanks, code 32, which go before the C of Classé; the hyphen, code
        // 45, comes after the blank that both of these have in fourth place.
        QTest::newRow("a name before its longer forms")
            << QStringList{QStringLiteral("Cru Classé"), QStringLiteral("Cru"),
                           QStringLiteral("Cru-Bourgeois")}
            << QStringList{"2", "1", "3"};
        QTest::newRow("equal keys keep their order")
            << QStringList{QStringLiteral("Pin"), QStringLiteral("Pin")} << QStringList{"1", "2"};
        QTest::newRow("a lower key carries one of two equal keys past the other")
            << QStringList{QStringLiteral("x"), QStringLiteral("x"), QStringLiteral("a")}
            << QStringList{"3", "2", "1"};
    }
    void ordersLabels()
    {
        QFETCH(QStringList, wines);
        QFETCH(QStringList, order);
        QVector<InvLine> lines;
        for (int i = 0; i < wines.size(); ++i)
            lines << wineLine(wines[i], i + 1);
        QStringList got;
        for (const InvLine &l : reports::sortInventory(lines, InvLayout::Pay))
            got << l.Dat1.trimmed();
        QCOMPARE(got, order);
    }

    void placesComeFirstWithTheRackColumn()
    {
        InvLine france = wineLine(QStringLiteral("Margaux"), 1);
        france.Empl = QStringLiteral("B");
        InvLine spain = wineLine(QStringLiteral("Rioja"), 2);
        spain.PayLib = QStringLiteral("Espagne");
        spain.Empl = QStringLiteral("A");
        QCOMPARE(seen(reports::sortInventory({france, spain}, InvLayout::PayRng)),
                 (QStringList{"2x1", "1x1"}));
        // Without the place in the key Espagne still precedes France, so the country is then
        // changed to Italie to show the order turn round.
        QCOMPARE(seen(reports::sortInventory({france, spain}, InvLayout::Pay)), (QStringList{"2x1", "1x1"}));
        spain.PayLib = QStringLiteral("Italie");
        QCOMPARE(seen(reports::sortInventory({france, spain}, InvLayout::Pay)), (QStringList{"1x1", "2x1"}));
    }

    void foldsIdenticalBottles()
    {
        InvLine a = wineLine(QStringLiteral("Pin"), 1);
        a.Empl = QStringLiteral("Cave");
        InvLine b = a;
        b.Dat1 = QStringLiteral("2");
        InvLine c = a;
        c.Dat1 = QStringLiteral("3");
        c.Empl = QStringLiteral("  Cave  ");
        // It stands between b and c in the list folded below, so c has to be matched across it.
        InvLine dearer = a;
        dearer.Dat1 = QStringLiteral("4");
        dearer.PrixUn = 12.5;
        // The first keeps its own cell and counts the three; a price apart stays apart.
        QCOMPARE(seen(reports::foldInventory({a, b, dearer, c})), (QStringList{"1x3", "4x1"}));
    }

    void matchesTheExchangeSortAndFolding()
    {
        // A fixed seed repeats the same cellars on each run, so a failure can be reproduced.
        QRandomGenerator random(20261217);
        // Few words make ties frequent; they bring in case, an accent, a prefix and a leading
        // blank, where a looser comparison would give another order.
        const QStringList words{QStringLiteral("a"), QStringLiteral("B"),  QStringLiteral("b"),
                                QStringLiteral("é"), QStringLiteral("ab"), QStringLiteral(" a")};
        const InvLayout layouts[] = {InvLayout::Pay,    InvLayout::PayRng, InvLayout::Cou,
                                     InvLayout::CouRng, InvLayout::Rng1,   InvLayout::Rng2};
        for (int round = 0; round < 300; ++round) {
            // 300 rounds over six layouts give each one 50 cellars, of 1 to 39 lines.
            const InvLayout layout = layouts[round % 6];
            const int n = int(random.bounded(1, 40));
            QVector<InvLine> lines;
            const auto word = [&] { return words[int(random.bounded(qsizetype(words.size())))]; };
            for (int i = 0; i < n; ++i) {
                InvLine l;
                l.PayLib = word();
                l.CruLib = word();
                l.CatLib = random.bounded(3) == 0 ? word() : QStringLiteral("Rouge");
                l.Empl = random.bounded(2) == 0 ? QStringLiteral("Cave") : QStringLiteral("Armoire");
                l.PrixUn = random.bounded(2) * 10;
                // The index is unique, so a different order among equal keys shows in seen().
                l.Dat1 = QString::number(i);
                lines << l;
            }
            const QVector<InvLine> expected = exchangeSorted(lines, layout);
            const QVector<InvLine> sorted = reports::sortInventory(lines, layout);
            QCOMPARE(seen(sorted), seen(expected));
            // Folding keeps the first of equal lines, so it is compared on lists already found to
            // be in the same order.
            QCOMPARE(seen(reports::foldInventory(sorted)), seen(folded(expected)));
        }
    }
};
MIRL_TEST_CLASS(TestInventoryOrder)

#include "inventory_order_test.moc"
