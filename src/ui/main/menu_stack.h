#pragma once
// MenuStack: the state of the main window's column of drop-down menus, and the rules that
// open, close, stack, light and scroll them. It holds every place and size of the column
// in the twips of the window's design; the menu column widget draws it (scaled in the
// zoom mode), and the tests drive it without any window.

#include "data/main/menu_layout.h"

#include <QVector>

#include <array>
#include <functional>

namespace mainwin {

// The picture beside a menu title.
enum class Arrow { None, Closed, Open };

struct EntryState
{
    qint32 top = 0; // row top in the item panel
    bool visible = true;
    bool enabled = true; // the entry's label: the availability of the entry
    bool lit = false;    // underlined and framed
};

struct SeparatorState
{
    qint32 top = 0;
    bool visible = true;
};

struct MenuState
{
    qint32 boxTop = 0; // title box
    qint32 boxHeight = kBandHeight;
    qint32 panelTop = kBandHeight;
    qint32 panelHeight = 0; // item panel
    bool panelVisible = false;
    qint32 stripHeight = 0; // what the panel adds when the menu opens
    bool titleEnabled = true;
    Arrow arrow = Arrow::None;
    QVector<EntryState> entries;
    QVector<SeparatorState> separators;
};

class MenuStack
{
public:
    MenuStack();

    MenuState &menu(int n) { return menus_.at(std::size_t(n - 1)); }
    const MenuState &menu(int n) const { return menus_.at(std::size_t(n - 1)); }
    EntryState &entry(int n, int i) { return menu(n).entries[i]; }
    const EntryState &entry(int n, int i) const { return menu(n).entries.at(i); }
    SeparatorState *separator(int n, const char *name);

    // True after the title toggle opened menu n, false after it closed it (1 to 8).
    std::array<bool, kMenuCount + 1> MenuOpen{};
    // True while a title toggle runs.
    bool MenuBusy = false;

    // The spacing values (in the window's design; the zoom scales them with the rest).
    qint32 H15 = 15;
    qint32 H30 = 30;
    qint32 H120 = 120;
    qint32 H240 = 240;

    // The container MnuP0 and its scroll bar VScroll1 (value 0 to 100).
    qint32 containerTop = 0;
    qint32 containerHeight = 0;
    bool scrollEnabled = false;
    qint32 scrollValue = 0;
    // The window's inner height (SH), in the same twips.
    qint32 innerHeight = 6240;

    // Where the help context goes when a menu opens or closes (the window's help topic and
    // HelpCtx); by default HelpCtx only.
    std::function<void(qint32)> setHelpContext;

    // Click of a title area (or label): opens or closes menu n.
    void toggle(int n);
    // Closes every open menu but the one at bar place `keep` (0 to 7; 99 keeps none).
    void closeOtherMenus(int keep);
    // Lights entry `index` of menu n (when enabled) and clears the others; 99 clears all.
    void highlight(int n, int index);
    // Brings the height h of the container into view.
    void scrollMenuTo(qint32 h);
    // Fits the scroll bar and the container to the window.
    void adjustMenuScroll();
    // Sets the scroll bar's value, which runs its change handling when it differs.
    void setScrollValue(qint32 value);
    // The scroll bar's Change (the value already set) and Scroll (while dragged).
    void scrollChanged();
    void scrollDragged(qint32 value);
    // Every arrow shows the closed picture.
    void resetArrows();

    // Stack bottoms: for the scroll need (A) and for the scroll range (B).
    qint32 stackBottomNeed() const;
    qint32 stackBottomRange() const;

    // Every menu closed at once, the boxes stacked from the first: the layout the window's
    // zoom returns to on every resize.
    void closeAllForResize();
    // The fixed mode's fitting of the column to a window of inner height `inner`.
    void fitToHeight(qint32 inner);
    // Scrolls the column up to the next row top when a row lies across the window's top
    // edge, so that it shows only whole rows (the stack's bottom stays in view).
    void showWholeRows();

    // The Fichier menu without (or, in development, with) the Import/Export entry.
    void hideImportExport(bool devMode);
    // The Maintenance rows: with the three user rows, or without them (login off).
    void applyMaintenanceLayout(bool loginOn);

private:
    void stack(int j);
    void help(qint32 context);

    std::array<MenuState, kMenuCount> menus_;
};

} // namespace mainwin
