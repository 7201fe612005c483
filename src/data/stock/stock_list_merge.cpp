/*
 * Merges runs of neighbouring report lines that agree on the chosen criteria. MergeEtatLines turns
 * the entries into rows of kCriteria, each with a function to compare lines and one to carry
 * fields over, then makes a single pass. Nothing is sorted: equal lines with a different one
 * between them form two groups, so the input has to arrive ordered by the criteria for complete
 * totals.
 */
#include "data/stock/stock_list_merge.h"

#include "data/core/texts.h"

namespace stock {

namespace {

using db::EtatLine;

struct Criterion
{
    const char *captionKey;
    // The text the lines of a group agree on.
    QString (*key)(const EtatLine &);
    // Copies the criterion's fields of a group's first line.
    void (*copy)(const EtatLine &, EtatLine &);
};

// Texts are compared trimmed but copied as they stand. The date is compared as text with 15
// significant digits.
const Criterion kCriteria[] = {
    {"MMirl20774tit", [](const EtatLine &l) { return QString::number(l.Date, 'g', 15); },
     [](const EtatLine &l, EtatLine &o) { o.Date = l.Date; }},
    {"MMirl21992tit", [](const EtatLine &l) { return l.PayLib.trimmed(); },
     [](const EtatLine &l, EtatLine &o) { o.PayLib = l.PayLib; }},
    {"MMirl20786tit", [](const EtatLine &l) { return l.TerLib.trimmed(); },
     [](const EtatLine &l, EtatLine &o) { o.TerLib = l.TerLib; }},
    {"MMirl20788tit", [](const EtatLine &l) { return l.ClaLib.trimmed(); },
     [](const EtatLine &l, EtatLine &o) { o.ClaLib = l.ClaLib; }},
    {"MMirl21388tit", [](const EtatLine &l) { return l.Empl.trimmed(); },
     [](const EtatLine &l, EtatLine &o) { o.Empl = l.Empl; }},
    {"MMirl20772tit", [](const EtatLine &l) { return l.FouNom.trimmed(); },
     [](const EtatLine &l, EtatLine &o) { o.FouNom = l.FouNom; }},
    {"MMirl20058tit", [](const EtatLine &l) { return l.LibCat.trimmed(); },
     [](const EtatLine &l, EtatLine &o) { o.LibCat = l.LibCat; }},
    {"MMirl20060tit", [](const EtatLine &l) { return l.AppLib.trimmed(); },
     [](const EtatLine &l, EtatLine &o) { o.AppLib = l.AppLib; }},
    {"MMirl20064tit", [](const EtatLine &l) { return l.CruLib.trimmed(); },
     [](const EtatLine &l, EtatLine &o) {
         // Wines are compared by CruLib alone; the title and article come from the group's first
         // line even if later lines differ in them.
         o.CruLib = l.CruLib;
         o.TitLib = l.TitLib;
         o.ArtLib = l.ArtLib;
     }},
    {"MMirl20070tit", [](const EtatLine &l) { return l.MilLib.trimmed(); },
     [](const EtatLine &l, EtatLine &o) { o.MilLib = l.MilLib; }},
    {"MMirl20068tit", [](const EtatLine &l) { return l.LibCnt.trimmed(); },
     [](const EtatLine &l, EtatLine &o) { o.LibCnt = l.LibCnt; }},
    {"MMirl20752tit", [](const EtatLine &l) { return l.LibTSr.trimmed(); },
     [](const EtatLine &l, EtatLine &o) {
         o.LibTSr = l.LibTSr;
         o.TSr_Id = l.TSr_Id;
     }},
};

// The criteria the entries name, in their order.
QVector<const Criterion *> namedCriteria(const QStringList &entries)
{
    QVector<const Criterion *> out;
    for (const QString &entry : entries) {
        // Only 14 characters are kept, so a shared caption longer than that can never match.
        const QString name = entry.left(14).trimmed();
        if (name.isEmpty()) continue;
        for (const Criterion &c : kCriteria) {
            if (name == core::SharedText(QLatin1String(c.captionKey))) {
                out << &c;
                break;
            }
        }
    }
    return out;
}

} // namespace

QVector<EtatLine> MergeEtatLines(const QVector<EtatLine> &lines, const QStringList &criteria)
{
    const QVector<const Criterion *> named = namedCriteria(criteria);
    // With no criterion named, any two lines agree and the whole input becomes one line.
    const auto sameGroup = [&](const EtatLine &a, const EtatLine &b) {
        for (const Criterion *c : named) {
            if (c->key(a) != c->key(b)) return false;
        }
        return true;
    };
    QVector<EtatLine> out;
    const EtatLine *first = nullptr;
    for (const EtatLine &line : lines) {
        if (!first || !sameGroup(*first, line)) {
            // Points into the input, which does not change here; a pointer into `out` could dangle
            // when it grows.
            first = &line;
            EtatLine &o = out.emplace_back();
            for (const Criterion *c : named)
                c->copy(line, o);
            o.Date = line.Date;
            o.Empl = line.Empl;
            o.Sol_Id = line.Sol_Id;
            o.Fou_Id = line.Fou_Id;
            o.MvtId = line.MvtId;
        }
        EtatLine &o = out.last();
        o.QtéCnt += line.QtéCnt;
        // In the result the price fields hold values, not unit prices: 2 bottles at 10 and 3 at 20
        // add 20 + 60 = 80 to PrixUn, for a quantity of 5.
        o.PrixUn += line.QtéCnt * line.PrixUn;
        o.PrixUV += line.QtéCnt * line.PrixUV;
    }
    return out;
}

} // namespace stock
