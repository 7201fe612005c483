/*
 * Orders the lines of a stock inventory by the texts its layout asks for and merges lines that
 * agree in place, wine and prices. Texts are first turned into integer ranks, field by field and
 * then for the whole key, so that the final sort compares numbers. Lines with equal keys end up as
 * a plain exchange sort would leave them, which a tree of minima reaches without comparing every
 * pair. Folding is a separate step that keeps the order of the lines it is given.
 */
#include "reports/inventory_order.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <numeric>

namespace reports {

namespace {

using Field = const QString &(*)(const InvLine &);

template <auto Member> const QString &field(const InvLine &l)
{
    return (l.*Member).str();
}

// Fields are listed from the most to the least significant; the layouts with a place put Empl
// before the rest, so it decides first.
QVector<Field> keyFields(InvLayout layout)
{
    const QVector<Field> byCountry{field<&InvLine::PayLib>, field<&InvLine::TerLib>, field<&InvLine::AppLib>,
                                   field<&InvLine::CruLib>, field<&InvLine::CatLib>, field<&InvLine::MilLib>,
                                   field<&InvLine::CntLib>};
    const QVector<Field> byColour{field<&InvLine::CatLib>, field<&InvLine::AppLib>, field<&InvLine::CruLib>,
                                  field<&InvLine::MilLib>, field<&InvLine::CntLib>, field<&InvLine::PayLib>,
                                  field<&InvLine::TerLib>};
    const QVector<Field> place{field<&InvLine::Empl>};
    switch (layout) {
    case InvLayout::Pay:
    case InvLayout::Rng2:
        return byCountry;
    case InvLayout::PayRng:
    case InvLayout::Rng1:
        return place + byCountry;
    case InvLayout::Cou:
        return byColour;
    case InvLayout::CouRng:
        return place + byColour;
    }
    return byCountry;
}

// Dense ranks of one field's texts: QString's order is that of the 16-bit codes.
QVector<qint32> fieldRanks(const QVector<InvLine> &lines, Field f)
{
    QVector<qint32> index(lines.size());
    std::iota(index.begin(), index.end(), 0);
    // The sort need not be stable, as equal texts get the same rank: the texts B, A, B give 1, 0,
    // 1.
    std::sort(index.begin(), index.end(), [&](qint32 a, qint32 b) { return f(lines[a]) < f(lines[b]); });
    QVector<qint32> rank(lines.size());
    qint32 r = 0;
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (i > 0 && f(lines[index[i - 1]]) != f(lines[index[i]])) ++r;
        rank[index[i]] = r;
    }
    return rank;
}

// Rounded to the cent, as the two-decimal price texts compare.
qint64 cents(double price)
{
    // 7.499 and 7.50 both give 750 and so count as the same price.
    return qRound64(price * 100);
}

} // namespace

QVector<qint32> inventoryKeyRanks(const QVector<InvLine> &lines, InvLayout layout)
{
    QVector<QVector<qint32>> ranks;
    for (Field f : keyFields(layout))
        ranks << fieldRanks(lines, f);
    const auto less = [&](qint32 a, qint32 b) {
        for (const QVector<qint32> &r : ranks)
            if (r[a] != r[b]) return r[a] < r[b];
        return false;
    };
    QVector<qint32> index(lines.size());
    std::iota(index.begin(), index.end(), 0);
    std::sort(index.begin(), index.end(), less);
    QVector<qint32> rank(lines.size());
    qint32 r = 0;
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (i > 0 && less(index[i - 1], index[i])) ++r;
        rank[index[i]] = r;
    }
    return rank;
}

QVector<qint32> exchangeSortOrder(const QVector<qint32> &ranks)
{
    const qint32 n = qint32(ranks.size());
    QVector<qint32> at(n);
    std::iota(at.begin(), at.end(), 0);
    // The leaves of the tree start at size, a power of two; node v has the children 2v and 2v + 1,
    // and leaves past n keep the maximum, so no search stops there.
    qint32 size = 1;
    while (size < n)
        size <<= 1;
    // The least rank of each span of positions, so that the next lower key after a
    // position is found without looking at the lines between.
    QVector<qint32> least(2 * size, std::numeric_limits<qint32>::max());
    for (qint32 p = 0; p < n; ++p)
        least[size + p] = ranks[p];
    for (qint32 v = size - 1; v > 0; --v)
        least[v] = std::min(least[2 * v], least[2 * v + 1]);
    const auto set = [&](qint32 p, qint32 rank) {
        p += size;
        least[p] = rank;
        for (p >>= 1; p > 0; p >>= 1)
            least[p] = std::min(least[2 * p], least[2 * p + 1]);
    };
    // The first position from `from` on whose rank is below `rank`, or -1.
    const auto firstBelow = [&](qint32 from, qint32 rank) {
        // Climb down, keeping to the left, into spans that reach past `from`.
        struct Span
        {
            qint32 node, lo, hi;
        };
        // Each level leaves at most one right-hand span waiting, so 64 entries exceed what 32-bit
        // positions can need.
        Span stack[64];
        int top = 0;
        stack[top++] = {1, 0, size - 1};
        while (top > 0) {
            const Span s = stack[--top];
            if (s.hi < from || least[s.node] >= rank) continue;
            if (s.lo == s.hi) return s.lo;
            const qint32 mid = (s.lo + s.hi) / 2;
            // The right half is pushed first so that the left one is taken first, which makes the
            // first leaf reached the leftmost match.
            stack[top++] = {2 * s.node + 1, mid + 1, s.hi};
            stack[top++] = {2 * s.node, s.lo, mid};
        }
        return qint32(-1);
    };
    for (qint32 i = 0; i < n; ++i) {
        // The line standing at i is carried along: every lower line met takes its place
        // and the carried line goes where that one stood.
        qint32 carried = at[i];
        qint32 p = i;
        for (qint32 q = firstBelow(p + 1, ranks[carried]); q >= 0; q = firstBelow(p + 1, ranks[carried])) {
            const qint32 lower = at[q];
            // The tree must follow this move, since later rounds search the position again;
            // position i needs no update because searches start after it.
            at[q] = carried;
            set(q, ranks[carried]);
            carried = lower;
            p = q;
        }
        at[i] = carried;
    }
    return at;
}

QVector<InvLine> sortInventory(const QVector<InvLine> &lines, InvLayout layout)
{
    QVector<qint32> ranks = inventoryKeyRanks(lines, layout);
    QVector<InvLine> out;
    out.reserve(lines.size());
    for (qint32 i : exchangeSortOrder(ranks))
        out << lines[i];
    return out;
}

QVector<InvLine> foldInventory(const QVector<InvLine> &sorted)
{
    QVector<InvLine> kept;
    QHash<QString, qsizetype> first;
    for (const InvLine &l : sorted) {
        // Title and article take part here though they are not in the sort key, and the place is
        // compared without outer blanks.
        const QString key = l.Empl.trimmed() + u'\x1f' + l.CatLib.str() + l.AppLib.str() + l.CruLib.str() +
                            l.MilLib.str() + l.PayLib.str() + l.TerLib.str() + l.CntLib.str() +
                            l.TitLib.str() + l.ArtLib.str() + u'\x1f' + QString::number(cents(l.PrixUn)) +
                            u'\x1f' + QString::number(cents(l.PrixUV));
        const auto found = first.constFind(key);
        if (found != first.cend()) {
            // The first line met keeps its other fields and takes on the quantity: 3 and 2 become
            // one line of 5.
            kept[*found].QtéCnt += l.QtéCnt;
        } else {
            first.insert(key, kept.size());
            kept << l;
        }
    }
    return kept;
}

} // namespace reports
