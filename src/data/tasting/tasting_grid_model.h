#pragma once
// The tasting grid without its window: its seventy numbered items (option items in ten
// groups of one choice, two groups of check items, item 05 never shown, item 65 without a
// control), each item's mark as a value, the rules a press follows, and the wording that
// the wine decides (colour class, sparkling wine) for the nuance, tannin and type rows.
// Every tasting window shows the grid through windows/tasting/tasting_grid.h.

#include "data/db/stock_records.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tasting {

inline constexpr int kItems = 70;
// The item shown by no window: its group offers four choices.
inline constexpr int kHiddenItem = 5;
// The item with no control: its mark stays as stored.
inline constexpr int kUnshownItem = 65;

enum class ItemKind { Option, Check, None };

struct GridItem
{
    int number = 0;
    ItemKind kind = ItemKind::None;
    // Option items: the first and last item of the group.
    int groupFirst = 0;
    int groupLast = 0;
    // The key of the item's text; empty for the items the wine words (06 to 10, 51 to 55).
    QString key;
    // Place in the grid: row 1 to 14, column 1 to 5.
    int row = 0;
    int column = 0;
};

// Item n (1 to 70).
const GridItem &Item(int n);
// "imgOpt07", "lblChk21": the controls of item n.
QString PictureName(int n);
QString LabelName(int n);

// The marks of the grid: true is chosen (option item) or ticked (check item).
struct TastingMarks
{
    std::array<bool, kItems> on{};
    bool operator[](int n) const { return on[std::size_t(n - 1)]; }
    bool &operator[](int n) { return on[std::size_t(n - 1)]; }
    bool operator==(const TastingMarks &) const = default;
};

// A press on option item n: chooses it and un-chooses the rest of its group (item 05
// included); false, and nothing changes, when it was chosen already.
bool Choose(TastingMarks &marks, int n);
// A press on check item n: ticks or unticks it.
void Toggle(TastingMarks &marks, int n);
// A press on the problems heading: no problem chosen.
void ClearProblems(TastingMarks &marks);
// Every shown item not chosen or not ticked; item 05 keeps its mark.
void ClearMarks(TastingMarks &marks);
// The marks of a stored sheet, item 65 left out; and back into a sheet, its Check65 kept.
TastingMarks MarksOf(const db::DegRow &sheet);
void PutMarks(const TastingMarks &marks, db::DegRow &sheet);

// ---- wording --------------------------------------------------------------------------

enum class ColourClass { None, Red, Rose, White };

// The class of a colour label in the interface language: the label, trimmed and in lower
// case, equals one of the class's colour names (in lower case, untrimmed); red is tried
// first, then rosé, then white. An empty label, or a name missing from the language file,
// matches no class.
ColourClass ClassOfColour(const QString &label);
// Labels as the records hold them (blank-padded): a region that begins with "champ"; an
// appellation that begins with "cava" or "champagne", or a region that begins with
// "champagne".
bool SparklingRegion(const QString &region);
bool SparklingAppellation(const QString &appellation, const QString &region);

// The wording of the nuance row and of the tannin row, and which of the three rows that
// depend on the wine are shown.
enum class Nuance { Design, Red, Rose, White };
enum class Tannin { Design, Red, Sparkling };
struct GridLook
{
    Nuance nuance = Nuance::Design;
    Tannin tannin = Tannin::Design;
    bool nuanceShown = false;
    bool tanninShown = false;
    bool typeShown = false;
    bool operator==(const GridLook &) const = default;
};

// The wording of sparkling wines on the tannin row (the type row always has it); the rows
// shown stay as they are.
void SparklingWording(GridLook &look);
// A sparkling wine: its wording, with the tannin and type rows shown.
void ShowSparkling(GridLook &look);
// The wording and rows of a colour class, for a wine with or without its sparkling mark;
// the nuance row is shown whatever the class.
void ApplyColour(GridLook &look, ColourClass cls, bool sparkling);

// The keys of the texts of items 06 to 10 and 51 to 55, and of the tannin heading, for a
// wording (empty for the design's).
QStringList NuanceKeys(Nuance nuance);
QStringList TanninKeys(Tannin tannin);
QString TanninHeadingKey(Tannin tannin);

} // namespace tasting
