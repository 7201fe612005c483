/*
 * Lays out the seventy items from a compact table, applies presses to the marks and works out
 * which texts the wine calls for. Marks are copied out of a stored sheet by MarksOf, changed by
 * Choose, Toggle and the two clearing functions, and copied back by PutMarks. For the wording,
 * ClassOfColour turns a label into a class, ApplyColour and the sparkling functions record the
 * outcome in a GridLook, and the key functions translate that into text keys. Items are numbered
 * from 1 while the arrays start at 0, hence the n - 1 at each direct access.
 */
#include "data/tasting/tasting_grid_model.h"

#include "data/core/texts.h"

namespace tasting {

namespace {

// Texts of the item rows; items 31 to 50 repeat those of items 11 to 30.
const QStringList kVisualIntensity = {"Fmirl2D1806lab", "Fmirl2D1808lab", "Fmirl2D1810lab", "Fmirl2D1812lab"};
const QStringList kIntensity = {"Fmirl2D1844lab", "Fmirl2D1846lab", "Fmirl2D1848lab", "Fmirl2D1850lab",
                                "Fmirl2D1852lab"};
const QStringList kImpression = {"Fmirl2D1854lab", "Fmirl2D1856lab", "Fmirl2D1858lab", "Fmirl2D1860lab",
                                 "Fmirl2D1862lab"};
// Ten keys for two grid rows: buildItems gives the first five to one row and the rest to the next.
const QStringList kAromas = {"Fmirl2D1864lab", "Fmirl2D1866lab", "Fmirl2D1868lab", "Fmirl2D1870lab",
                             "Fmirl2D1872lab", "Fmirl2D1874lab", "Fmirl2D1876lab", "Fmirl2D1878lab",
                             "Fmirl2D1880lab", "Fmirl2D1882lab"};
const QStringList kProblems = {"Fmirl2D1914lab", "Fmirl2D1916lab", "Fmirl2D1918lab", "Fmirl2D1920lab",
                               "Fmirl2D1922lab"};
const QStringList kHarmony = {"Fmirl2D1924lab", "Fmirl2D1926lab", "Fmirl2D1928lab", "Fmirl2D1930lab"};
const QStringList kType = {"Fmirl2D2952lab", "Fmirl2D2954lab", "Fmirl2D1894lab", "Fmirl2D2956lab",
                           "Fmirl2D1896lab"};

// One row of items: kind, first item, count, grid row, first column, keys.
struct ItemRow
{
    ItemKind kind;
    int first;
    int count;
    int row;
    int column;
    // May hold fewer keys than count; the items beyond its end get an empty key.
    QStringList keys;
};

// Expands each table row into consecutive items. The row that starts at 16 with a count of 5
// yields items 16 to 20 in grid row 4, columns 1 to 5, each with group bounds 16 and 20. The
// ranges must not overlap, since a later row would overwrite an earlier one.
std::array<GridItem, kItems> buildItems()
{
    const ItemRow rows[] = {
        {ItemKind::Option, 1, 5, 1, 1, kVisualIntensity},
        {ItemKind::Option, 6, 5, 2, 1, {}},
        {ItemKind::Option, 11, 5, 3, 1, kIntensity},
        {ItemKind::Option, 16, 5, 4, 1, kImpression},
        {ItemKind::Check, 21, 5, 5, 1, kAromas.mid(0, 5)},
        {ItemKind::Check, 26, 5, 6, 1, kAromas.mid(5)},
        {ItemKind::Option, 31, 5, 7, 1, kIntensity},
        {ItemKind::Option, 36, 5, 8, 1, kImpression},
        {ItemKind::Check, 41, 5, 9, 1, kAromas.mid(0, 5)},
        {ItemKind::Check, 46, 5, 10, 1, kAromas.mid(5)},
        {ItemKind::Option, 51, 5, 11, 1, {}},
        {ItemKind::Option, 66, 5, 12, 1, kType},
        {ItemKind::Option, 56, 5, 13, 1, kProblems},
        {ItemKind::Option, 61, 4, 14, 2, kHarmony},
    };
    std::array<GridItem, kItems> items;
    // Numbers are set for the whole array first, because item 65 is in no table row: it keeps kind
    // None, no group and grid position 0, but still has its number.
    for (int n = 1; n <= kItems; ++n)
        items[std::size_t(n - 1)].number = n;
    for (const ItemRow &r : rows) {
        // Each row of options is a group.
        const int last = r.first + r.count - 1;
        for (int i = 0; i < r.count; ++i) {
            GridItem &item = items[std::size_t(r.first + i - 1)];
            item.kind = r.kind;
            // Check items keep group bounds of 0, as they are ticked independently of each other.
            if (r.kind == ItemKind::Option) {
                item.groupFirst = r.first;
                item.groupLast = last;
            }
            // value() gives an empty string past the end of the list, where at() would assert.
            // Item 5 relies on it, having four keys for five items, and so do the rows with no
            // keys.
            item.key = r.keys.value(i);
            item.row = r.row;
            // The harmony row starts at column 2, so its items 61 to 64 stand in columns 2 to 5.
            item.column = r.column + i;
        }
    }
    return items;
}

// The word must be in lower case and exactly length characters long, since the cut label is
// compared for equality: "Champagne" cut to 5 gives "champ".
bool beginsWith(const QString &label, int length, QLatin1String word)
{
    // A label shorter than the word ends in the blanks of its padding, which never match.
    return label.left(length).toLower() == word;
}

} // namespace

const GridItem &Item(int n)
{
    // Built at the first call and kept, so the returned reference stays valid. A number outside 1
    // to 70 makes at() throw; 0 wraps to a huge index and throws as well.
    static const std::array<GridItem, kItems> items = buildItems();
    return items.at(std::size_t(n - 1));
}

QString PictureName(int n)
{
    // The number is padded with a zero to two digits: 7 gives "imgOpt07". An item of kind None
    // takes the option form.
    return (Item(n).kind == ItemKind::Check ? QStringLiteral("imgChk%1") : QStringLiteral("imgOpt%1"))
        .arg(n, 2, 10, QLatin1Char('0'));
}

QString LabelName(int n)
{
    return (Item(n).kind == ItemKind::Check ? QStringLiteral("lblChk%1") : QStringLiteral("lblOpt%1"))
        .arg(n, 2, 10, QLatin1Char('0'));
}

bool Choose(TastingMarks &marks, int n)
{
    const GridItem &item = Item(n);
    // A chosen option cannot be un-chosen by pressing it again; the false result tells the caller
    // that nothing changed.
    if (item.kind != ItemKind::Option || marks[n]) return false;
    // One pass sets the item and clears the others: with 6 chosen, a press on 8 walks items 6 to
    // 10, clears 6 and sets 8. One choice at most is left, even if the stored marks had several.
    for (int m = item.groupFirst; m <= item.groupLast; ++m)
        marks[m] = m == n;
    return true;
}

void Toggle(TastingMarks &marks, int n)
{
    // On an option item or item 65 this does nothing, so a wrong number cannot break a group's
    // single choice.
    if (Item(n).kind == ItemKind::Check) marks[n] = !marks[n];
}

void ClearProblems(TastingMarks &marks)
{
    // Items 56 to 60 are the problems group of buildItems and must follow it if its numbers
    // change. Choose can only move the mark within a group, so emptying this one needs its own
    // function.
    for (int n = 56; n <= 60; ++n)
        marks[n] = false;
}

void ClearMarks(TastingMarks &marks)
{
    for (int n = 1; n <= kItems; ++n) {
        // These two marks have no visible control, so clearing them would change stored data the
        // user cannot see.
        if (n != kHiddenItem && n != kUnshownItem) marks[n] = false;
    }
}

TastingMarks MarksOf(const db::DegRow &sheet)
{
    TastingMarks marks;
    for (int n = 1; n <= kItems; ++n) {
        // Item 65 stays false in the marks whatever the sheet holds, so it must be read from the
        // sheet itself.
        if (n != kUnshownItem) marks[n] = sheet.Check[n - 1];
    }
    return marks;
}

void PutMarks(const TastingMarks &marks, db::DegRow &sheet)
{
    for (int n = 1; n <= kItems; ++n) {
        // Skipping item 65 is what preserves the stored mark: the false that MarksOf left there
        // would otherwise overwrite it.
        if (n != kUnshownItem) sheet.Check[n - 1] = marks[n];
    }
}

// ---- wording --------------------------------------------------------------------------

ColourClass ClassOfColour(const QString &label)
{
    // Trimming removes the blanks that pad a stored label, without which no name would match it.
    const QString compared = label.trimmed().toLower();
    if (compared.isEmpty()) return ColourClass::None;
    struct Names
    {
        ColourClass cls;
        QStringList keys;
    };
    // The static table holds keys, not names. The names are looked up on each call, so the
    // comparison does not rest on texts kept from an earlier one.
    static const Names classes[] = {
        {ColourClass::Red,
         {"Fmirl2D1276lab", "Fmirl2D1936lab", "Fmirl2D1938lab", "Fmirl2D1940lab", "Fmirl2D2148lab",
          "Fmirl2D2150lab", "Fmirl2D2152lab", "Fmirl2D2154lab"}},
        {ColourClass::Rose,
         {"Fmirl2D1280lab", "Fmirl2D1934lab", "Fmirl2D1946lab", "Fmirl2D1948lab", "Fmirl2D2164lab",
          "Fmirl2D2166lab", "Fmirl2D2226lab"}},
        {ColourClass::White,
         {"Fmirl2D1278lab", "Fmirl2D1942lab", "Fmirl2D1944lab", "Fmirl2D0634lab", "Fmirl2D2158lab",
          "Fmirl2D2160lab", "Fmirl2D2162lab", "Fmirl2D2168lab"}},
    };
    for (const Names &c : classes) {
        bool match = false;
        // Every name of the class is looked up, so that a missing one is told.
        for (const QString &key : c.keys) {
            const QString name = core::ResString(key).toLower();
            if (!name.isEmpty() && name == compared) match = true;
        }
        // Decided per class, after its whole list: a name shared by two classes goes to the one
        // listed first.
        if (match) return c.cls;
    }
    return ColourClass::None;
}

bool SparklingRegion(const QString &region)
{
    return beginsWith(region, 5, QLatin1String("champ"));
}

bool SparklingAppellation(const QString &appellation, const QString &region)
{
    // Prefixes are compared because the labels are padded and may go on after the word: "Cava
    // Brut" matches as well as "CAVA".
    return beginsWith(appellation, 4, QLatin1String("cava")) ||
           beginsWith(region, 9, QLatin1String("champagne")) ||
           beginsWith(appellation, 9, QLatin1String("champagne"));
}

void SparklingWording(GridLook &look)
{
    look.tannin = Tannin::Sparkling;
}

void ShowSparkling(GridLook &look)
{
    SparklingWording(look);
    look.tanninShown = true;
    look.typeShown = true;
}

// Changes just the fields its class decides, so the result also depends on what look held before.
// Rosé and white leave the tannin wording alone: after a red wine it is still Tannin::Red, and for
// a sparkling white SparklingWording must be applied separately to change it.
void ApplyColour(GridLook &look, ColourClass cls, bool sparkling)
{
    switch (cls) {
    case ColourClass::Red:
        look.nuance = Nuance::Red;
        look.tannin = Tannin::Red;
        look.tanninShown = true;
        look.typeShown = false;
        break;
    // The tannin row is hidden even for a sparkling rosé; just the type row follows the mark.
    case ColourClass::Rose:
        look.nuance = Nuance::Rose;
        look.tanninShown = false;
        look.typeShown = sparkling;
        break;
    case ColourClass::White:
        look.nuance = Nuance::White;
        look.tanninShown = sparkling;
        look.typeShown = sparkling;
        break;
    // An unknown colour keeps the previous wording and the previous visibility of the tannin and
    // type rows.
    case ColourClass::None:
        break;
    }
    look.nuanceShown = true;
}

// Five keys in item order, the first for item 6 and the last for item 10.
QStringList NuanceKeys(Nuance nuance)
{
    switch (nuance) {
    case Nuance::Red:
        return {"Fmirl2D1834lab", "Fmirl2D1836lab", "Fmirl2D1838lab", "Fmirl2D1840lab", "Fmirl2D1842lab"};
    case Nuance::Rose:
        return {"Fmirl2D1824lab", "Fmirl2D1826lab", "Fmirl2D1828lab", "Fmirl2D1830lab", "Fmirl2D1832lab"};
    case Nuance::White:
        return {"Fmirl2D1814lab", "Fmirl2D1816lab", "Fmirl2D1818lab", "Fmirl2D1820lab", "Fmirl2D1822lab"};
    case Nuance::Design:
        break;
    }
    // Reached for the design wording, which has no keys of its own; the caller must cope with an
    // empty list.
    return {};
}

// Same order rule as NuanceKeys, here for items 51 to 55.
QStringList TanninKeys(Tannin tannin)
{
    switch (tannin) {
    case Tannin::Red:
        return {"Fmirl2D1884lab", "Fmirl2D1886lab", "Fmirl2D1888lab", "Fmirl2D1890lab", "Fmirl2D1892lab"};
    case Tannin::Sparkling:
        return {"Fmirl2D1904lab", "Fmirl2D1906lab", "Fmirl2D1908lab", "Fmirl2D1910lab", "Fmirl2D1912lab"};
    case Tannin::Design:
        break;
    }
    return {};
}

QString TanninHeadingKey(Tannin tannin)
{
    switch (tannin) {
    case Tannin::Red:
        return QStringLiteral("Fmirl2D1796lab");
    case Tannin::Sparkling:
        return QStringLiteral("Fmirl2D1800lab");
    case Tannin::Design:
        break;
    }
    return {};
}

} // namespace tasting
