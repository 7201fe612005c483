#pragma once
// The design of the main window's drop-down menus: for each of the eight menus its title,
// its place in the column, the entries of its panel with their rows, captions, tips and
// what a mouse move over them does. Sizes are in twips.

#include <QString>
#include <QVector>

#include <array>

namespace mainwin {

inline constexpr int kMenuCount = 8;

// What a mouse move over an entry does to the help state, besides lighting the entry.
enum class MoveHelp {
    None,    // nothing
    Topic,   // the window's help topic := the entry's topic, HelpCtx := 1001
    CtxOnly, // HelpCtx := 1001 only
};

struct EntryDesign
{
    const char *control;    // the click image, whose Click runs the entry ("MFCpte")
    qint32 top;             // row top in the item panel
    qint32 clickHeight;     // height of the click image
    const char *captionKey; // language-file key of the caption
    const char *caption;    // design caption
    const char *tipKey;     // key of the tip; empty for none
    const char *icon;       // name of the row's icon
    bool unguarded;         // the mouse move lights the entry even while a title toggles
    MoveHelp moveHelp;
    qint32 moveTopic;
};

struct SeparatorDesign
{
    const char *name;
    qint32 top;
};

struct MenuDesign
{
    const char *titleBox;   // MnuP10
    const char *titleArea;  // MnuI1
    const char *titleLabel; // MnuL10
    const char *arrow;      // MnuI10
    const char *panel;      // MnuP11
    const char *captionKey;
    const char *caption;
    const char *tipKey;
    qint32 top;         // design top of the title box
    qint32 areaHeight;  // height of the title area
    qint32 stripHeight; // what the panel adds when the menu opens
    qint32 helpContext; // help context while the menu is open
    QVector<EntryDesign> entries;
    QVector<SeparatorDesign> separators;
};

// The eight menus in the order of the bar: Fichier, Saisie, Etats, Consultation,
// Maintenance, Préférences, Aide, Downloads (menu n is element n - 1).
const std::array<MenuDesign, kMenuCount> &menuDesigns();
const MenuDesign &menuDesign(int n);

// The name of an entry's label: "MnuLIt2(3)" for entry 3 of menu 2.
QString entryLabelName(int n, int i);
// Finds an entry by the name of its click image; false when no entry has it.
bool findEntry(const QString &control, int *n, int *i);

// The quick buttons MCde(0) to MCde(7).
struct QuickButtonDesign
{
    const char *captionKey;
    const char *caption;
    const char *tipKey;
    const char *titleKey; // title of its balloon tip
    int menu;             // the entry it runs
    int entry;
};
const std::array<QuickButtonDesign, 8> &quickButtonDesigns();

// Title box geometry shared by the menus.
inline constexpr qint32 kBandHeight = 375;
inline constexpr qint32 kBoxLeft = 240;
inline constexpr qint32 kBoxWidth = 3540;
// Height of the highlight shape of a row.
inline constexpr qint32 kShapeHeight = 345;

} // namespace mainwin
