#include "data/reports/inventory_order.h"

#include <QHash>
#include <QRandomGenerator>

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace reports {

namespace {

using Field = const QString &(*)(const InvLine &);

template <auto Member> const QString &field(const InvLine &l)
{
    return (l.*Member).str();
}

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

// Rounded to the cent, as the two-decimal price texts compare.
qint64 cents(double price)
{
    return qRound64(price * 100);
}

// A sequence that is rotated and appended to in logarithmic time: a treap keyed by
// position, its nodes kept in flat arrays.
class RotatingSequence
{
public:
    explicit RotatingSequence(qsizetype capacity)
    {
        m_left.reserve(capacity);
        m_right.reserve(capacity);
        m_size.reserve(capacity);
        m_priority.reserve(capacity);
        m_value.reserve(capacity);
    }

    void clear() { m_root = -1; }
    qint32 size() const { return sizeOf(m_root); }

    void append(qint32 value)
    {
        const qint32 node = qint32(m_value.size());
        m_left << -1;
        m_right << -1;
        m_size << 1;
        m_priority << m_random.generate();
        m_value << value;
        m_root = merge(m_root, node);
    }

    // The first k values move to the end, in their order.
    void rotateLeft(qint64 k)
    {
        const qint32 n = size();
        if (n < 2 || k % n == 0) return;
        auto [front, back] = split(m_root, qint32(k % n));
        m_root = merge(back, front);
    }

    void appendTo(QVector<qint32> &out) const
    {
        QVector<qint32> stack;
        qint32 node = m_root;
        while (node >= 0 || !stack.isEmpty()) {
            for (; node >= 0; node = m_left[node])
                stack << node;
            node = stack.takeLast();
            out << m_value[node];
            node = m_right[node];
        }
    }

private:
    qint32 sizeOf(qint32 node) const { return node < 0 ? 0 : m_size[node]; }
    void update(qint32 node) { m_size[node] = 1 + sizeOf(m_left[node]) + sizeOf(m_right[node]); }

    qint32 merge(qint32 a, qint32 b)
    {
        if (a < 0) return b;
        if (b < 0) return a;
        if (m_priority[a] > m_priority[b]) {
            m_right[a] = merge(m_right[a], b);
            update(a);
            return a;
        }
        m_left[b] = merge(a, m_left[b]);
        update(b);
        return b;
    }

    // The first k values, and the others.
    std::pair<qint32, qint32> split(qint32 node, qint32 k)
    {
        if (node < 0) return {-1, -1};
        if (sizeOf(m_left[node]) >= k) {
            auto [a, b] = split(m_left[node], k);
            m_left[node] = b;
            update(node);
            return {a, node};
        }
        auto [a, b] = split(m_right[node], k - sizeOf(m_left[node]) - 1);
        m_right[node] = a;
        update(node);
        return {node, b};
    }

    QVector<qint32> m_left, m_right, m_size, m_value;
    QVector<quint32> m_priority;
    qint32 m_root = -1;
    // A fixed seed: the shape changes nothing but the time taken, and runs repeat.
    QRandomGenerator m_random{0x5eedu};
};

} // namespace

QVector<qint32> inventoryKeyRanks(const QVector<InvLine> &lines, InvLayout layout)
{
    // Texts compare by their 16-bit character codes, field after field.
    const QVector<Field> fields = keyFields(layout);
    const auto compare = [&](qint32 a, qint32 b) {
        for (Field f : fields)
            if (const int c = QString::compare(f(lines[a]), f(lines[b])); c != 0) return c;
        return 0;
    };
    QVector<qint32> index(lines.size());
    std::iota(index.begin(), index.end(), 0);
    std::sort(index.begin(), index.end(), [&](qint32 a, qint32 b) { return compare(a, b) < 0; });
    QVector<qint32> rank(lines.size());
    qint32 r = 0;
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (i > 0 && compare(index[i - 1], index[i]) != 0) ++r;
        rank[index[i]] = r;
    }
    return rank;
}

// Where the exchange sort leaves the lines of one key depends only on the lines of lower keys
// and on where they stand; lines of higher keys never change it. Seen from a key K, a pass
// that places a lower line either meets a lower line first, and no line of K moves, or meets
// a line of K first: that line goes where the first lower line after it stood, past the
// other lines of K before that one. Once no lower line is left, the lines of K are placed in
// the order in which they then stand. So, with B(j) the lines of K that have j lower lines
// before them at the start, in their order, and m lower lines in all, the lines of K end as
//   S := B(0); then for j = 1 .. m: S := S with its first line moved to its end, then B(j).
QVector<qint32> exchangeSortOrder(const QVector<qint32> &ranks)
{
    const qint32 n = qint32(ranks.size());
    qint32 keys = 0;
    for (qint32 r : ranks)
        keys = std::max(keys, r + 1);

    // How many lower lines stand before each line: a Fenwick tree of the ranks met so far.
    QVector<qint32> met(keys + 1, 0);
    QVector<qint32> lowerBefore(n);
    for (qint32 p = 0; p < n; ++p) {
        qint32 count = 0;
        for (qint32 k = ranks[p]; k > 0; k -= k & -k)
            count += met[k];
        lowerBefore[p] = count;
        for (qint32 k = ranks[p] + 1; k <= keys; k += k & -k)
            ++met[k];
    }

    // The lines of each key, in their order.
    QVector<qint32> first(keys + 1, 0);
    for (qint32 r : ranks)
        ++first[r + 1];
    for (qint32 k = 0; k < keys; ++k)
        first[k + 1] += first[k];
    QVector<qint32> byKey(n);
    QVector<qint32> next = first;
    for (qint32 p = 0; p < n; ++p)
        byKey[next[ranks[p]]++] = p;

    QVector<qint32> at;
    at.reserve(n);
    RotatingSequence lines(n);
    qint64 lower = 0;
    for (qint32 k = 0; k < keys; ++k) {
        lines.clear();
        qint64 passed = 0;
        for (qint32 i = first[k]; i < first[k + 1]; ++i) {
            const qint32 p = byKey[i];
            lines.rotateLeft(lowerBefore[p] - passed);
            passed = lowerBefore[p];
            lines.append(p);
        }
        lines.rotateLeft(lower - passed);
        lines.appendTo(at);
        lower += first[k + 1] - first[k];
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
    // Lines alike in their place (trimmed), labels, title, article and prices to the cent.
    struct Key
    {
        const InvLine *line;
        QString place;
        bool operator==(const Key &o) const
        {
            const InvLine &a = *line;
            const InvLine &b = *o.line;
            return place == o.place && a.CatLib == b.CatLib && a.AppLib == b.AppLib && a.CruLib == b.CruLib &&
                   a.MilLib == b.MilLib && a.PayLib == b.PayLib && a.TerLib == b.TerLib &&
                   a.CntLib == b.CntLib && a.TitLib == b.TitLib && a.ArtLib == b.ArtLib &&
                   cents(a.PrixUn) == cents(b.PrixUn) && cents(a.PrixUV) == cents(b.PrixUV);
        }
    };
    struct KeyHash
    {
        size_t operator()(const Key &k) const
        {
            const InvLine &l = *k.line;
            return qHashMulti(0, k.place, l.CruLib.str(), l.AppLib.str(), l.MilLib.str(), l.CatLib.str(),
                              cents(l.PrixUn));
        }
    };
    QVector<InvLine> kept;
    std::unordered_map<Key, qsizetype, KeyHash> first;
    first.reserve(size_t(sorted.size()));
    for (const InvLine &l : sorted) {
        const auto [found, added] = first.try_emplace(Key{&l, l.Empl.trimmed()}, kept.size());
        if (added)
            kept << l;
        else
            kept[found->second].QtéCnt += l.QtéCnt;
    }
    return kept;
}

} // namespace reports
