/*
 * Keeps the geometry and the open or closed state of a column of menus as plain numbers; nothing
 * is drawn here. The top of each box below the first follows from the box above it, so a changed
 * height calls for restacking in ascending order. Toggle resizes one box, restacks those below it
 * and then sets containerTop, the column's offset in the window, which is negative when scrolled.
 * Menus are numbered from 1, while their entries and the design heights count from 0.
 */
#include "ui/main/menu_stack.h"

#include "data/core/globals.h"
#include "ui/frame/window_geometry.h"

#include <optional>

namespace mainwin {

namespace {

// The item panels' heights in the window's design, before the first pass closes them.
constexpr qint32 kDesignPanelHeights[kMenuCount] = {2775, 3690, 4605, 2955, 4010, 1530, 1860, 1485};

} // namespace

// Leaves each panel at its design height inside a box of band height only. Since toggle tells open
// from closed by panelHeight, closeAllForResize has to zero the panels before toggle can open one.
MenuStack::MenuStack()
{
    for (int n = 1; n <= kMenuCount; ++n) {
        const MenuDesign &d = menuDesign(n);
        MenuState &m = menu(n);
        m.boxTop = d.top;
        m.boxHeight = kBandHeight;
        m.panelTop = kBandHeight;
        m.panelHeight = kDesignPanelHeights[n - 1];
        m.panelVisible = true;
        m.stripHeight = d.stripHeight;
        for (const EntryDesign &e : d.entries)
            m.entries.append(EntryState{e.top, true, true, false});
        for (const SeparatorDesign &s : d.separators)
            m.separators.append(SeparatorState{s.top, true});
    }
    containerTop = -150;
    containerHeight = 6375;
    scrollEnabled = true;
    setHelpContext = [](qint32 context) { core::HelpCtx = context; };
}

// The index found in the design is used for the state, which works because the constructor
// appended the separators in design order. An unknown name gives nullptr, and the layout methods
// below dereference the result, so their names must match the design.
SeparatorState *MenuStack::separator(int n, const char *name)
{
    const QVector<SeparatorDesign> &designs = menuDesign(n).separators;
    for (int s = 0; s < designs.size(); ++s) {
        if (qstrcmp(designs.at(s).name, name) == 0) return &menu(n).separators[s];
    }
    return nullptr;
}

void MenuStack::help(qint32 context)
{
    if (setHelpContext) setHelpContext(context);
}

// Reads the top and height of the box above, which must be final by then. Menu 1 has no box above
// and keeps its top.
void MenuStack::stack(int j)
{
    if (j < 2 || j > kMenuCount) return;
    const MenuState &above = menu(j - 1);
    menu(j).boxTop = above.boxTop + above.boxHeight + H240;
}

qint32 MenuStack::stackBottomNeed() const
{
    const MenuState &last = menu(kMenuCount);
    return last.boxTop + last.boxHeight + H240;
}

// Ends the column H120 below the last box, where stackBottomNeed leaves H240. This one turns
// scroll values into positions; the other decides whether scrolling is needed.
qint32 MenuStack::stackBottomRange() const
{
    const MenuState &last = menu(kMenuCount);
    return last.boxTop + last.boxHeight + H120;
}

void MenuStack::toggle(int n)
{
    MenuState &m = menu(n);
    if (!m.titleEnabled) return;
    MenuBusy = true;
    qint32 context = 1001;
    if (m.panelHeight > H30) {
        if (n < kMenuCount) {
            // The box still has its open height here, so the next top is worked out from the band
            // height; stack(n + 1) would leave the gap of the open panel.
            menu(n + 1).boxTop = m.boxTop + kBandHeight + H240;
            for (int j = n + 2; j <= kMenuCount; ++j)
                stack(j);
        }
        m.panelHeight = 0;
        m.panelVisible = false;
        m.boxHeight = kBandHeight;
        m.arrow = Arrow::Closed;
        MenuOpen[n] = false;
    } else {
        // The argument counts from 0, hence n - 1. The nested toggle calls take the closing
        // branch, which never comes back here, so the recursion ends after one level.
        if (core::FermMenuOn) closeOtherMenus(n - 1);
        m.panelVisible = true;
        // Adding is right only from the closed state, with a box of band height and a panel of 0.
        m.boxHeight += m.stripHeight;
        m.panelHeight += m.stripHeight;
        m.panelTop = kBandHeight;
        stack(n);
        for (int j = n + 1; j <= kMenuCount; ++j) {
            stack(j);
            menu(j).panelTop = kBandHeight;
        }
        m.arrow = Arrow::Open;
        MenuOpen[n] = true;
        context = menuDesign(n).helpContext;
    }
    // Comes after closeOtherMenus, which sets the context to 1001 and would otherwise override the
    // opened menu's own.
    help(context);
    scrollMenuTo(m.boxTop + m.boxHeight + H120);
    adjustMenuScroll();
    // An index past the last entry lights nothing and clears every entry.
    if (m.panelHeight > H15) highlight(n, 99);
    MenuBusy = false;
}

void MenuStack::closeOtherMenus(int keep)
{
    help(1001);
    for (int m = 0; m < kMenuCount; ++m) {
        if (m != keep && menu(m + 1).panelHeight > H15) toggle(m + 1);
    }
    core::HelpCtx = 1001;
}

// A disabled entry at the index keeps its mark as it was, while the others lose theirs.
void MenuStack::highlight(int n, int index)
{
    QVector<EntryState> &entries = menu(n).entries;
    for (int i = 0; i < entries.size(); ++i) {
        if (i != index)
            entries[i].lit = false;
        else if (entries.at(i).enabled)
            entries[i].lit = true;
    }
}

void MenuStack::scrollMenuTo(qint32 h)
{
    const qint32 sh = innerHeight;
    const qint32 a = stackBottomNeed();
    if (sh > h) {
        containerTop = 0;
        if (sh < a) {
            scrollEnabled = true;
            setScrollValue(1);
        } else {
            scrollEnabled = false;
        }
    } else {
        // Brings h to H120 above the window's lower edge. With H120 as 120, H240 as 240, a height
        // of 5000, h of 6000 and a need of 7000, the top is -1120 and v is 56. A changed scroll
        // value then recomputes the top over the range of 6880: 56% of 1880 gives -1053.
        containerTop = sh - h - H120;
        scrollEnabled = true;
        // h lies below a title box and A below the last one, so A - SH is positive here.
        double v = double(containerTop) / double(a - sh) * -100.0;
        v = qBound(1.0, v, 100.0);
        setScrollValue(frame::roundEven(v));
    }
    containerHeight = a;
}

void MenuStack::adjustMenuScroll()
{
    const qint32 sh = innerHeight;
    if (sh >= stackBottomNeed()) {
        scrollEnabled = false;
        containerTop = 0;
    } else {
        scrollEnabled = true;
    }
    // Stretches the container to the window's lower edge: a height of 5000 and a top of -1053 give
    // 6053.
    containerHeight = sh - containerTop;
}

void MenuStack::setScrollValue(qint32 value)
{
    // With an equal value the position is not recomputed, so the containerTop the caller has just
    // set stands.
    if (value == scrollValue) return;
    scrollValue = value;
    scrollChanged();
}

void MenuStack::scrollChanged()
{
    const qint32 sh = innerHeight;
    const qint32 b = stackBottomRange();
    // When the column is shorter than the window the product turns negative, and qMin holds the
    // top at 0.
    containerTop = qMin(0, -frame::roundEven(double(b - sh) * scrollValue / 100.0));
    if (sh > b && containerTop >= 0) scrollEnabled = false;
    containerHeight = sh - containerTop;
}

// Follows the drag with the formula of scrollChanged, but leaves scrollEnabled alone.
void MenuStack::scrollDragged(qint32 value)
{
    scrollValue = value;
    containerTop = qMin(0, -frame::roundEven(double(stackBottomRange() - innerHeight) * value / 100.0));
    containerHeight = innerHeight - containerTop;
}

void MenuStack::resetArrows()
{
    for (MenuState &m : menus_)
        m.arrow = Arrow::Closed;
}

// Closes from the top down, so that each stack call reads a box already closed. The arrows are not
// touched; resetArrows does that.
void MenuStack::closeAllForResize()
{
    for (int n = 1; n <= kMenuCount; ++n) {
        MenuState &m = menu(n);
        m.panelHeight = 0;
        m.panelVisible = false;
        m.boxHeight = kBandHeight;
        m.panelTop = kBandHeight;
        stack(n);
        // A menu shown closed takes no keys either.
        MenuOpen[n] = false;
    }
    containerTop = 0;
    containerHeight = innerHeight;
}

void MenuStack::fitToHeight(qint32 inner)
{
    innerHeight = inner;
    containerHeight = qMax(containerHeight, inner);
    const MenuState &last = menu(kMenuCount);
    const qint32 bottom = last.boxTop + last.boxHeight + 60;
    if (inner >= bottom) {
        containerTop = 0;
        scrollEnabled = false;
    } else {
        // Shows the end of the column: a height of 5000 and a bottom of 6500 give a top of -1500.
        containerTop = inner - bottom;
        scrollEnabled = true;
    }
    containerHeight = inner - containerTop;
}

void MenuStack::showWholeRows()
{
    if (containerTop >= 0) return;
    // The tops of the title bands and of the rows of the open panels, in the column.
    QVector<qint32> tops;
    for (const MenuState &m : menus_) {
        tops.append(m.boxTop);
        if (!m.panelVisible) continue;
        for (const EntryState &e : m.entries) {
            if (e.visible) tops.append(m.boxTop + m.panelTop + e.top);
        }
    }
    // The column position at the window's upper edge. With an edge of 1000 and tops at 900, 1150
    // and 1300, the column moves to -1150, so no row is cut at the top; a row already on the edge
    // stays put.
    const qint32 edge = -containerTop;
    std::optional<qint32> next;
    for (qint32 top : std::as_const(tops)) {
        if (top >= edge && (!next || top < *next)) next = top;
    }
    if (!next) return;
    containerTop = -*next;
    containerHeight = innerHeight - containerTop;
}

void MenuStack::hideImportExport(bool devMode)
{
    if (devMode) {
        separator(1, "Line2")->visible = false;
        return;
    }
    MenuState &m = menu(1);
    // These shifts are relative and would add up if the method ran twice. Toggle reads stripHeight
    // on opening, so the change must come before that.
    m.stripHeight -= 360;
    separator(1, "Line2a")->visible = false;
    m.entries[7].visible = false;
    for (int i : {3, 4, 5, 6})
        m.entries[i].top -= 360;
    separator(1, "Line3")->top -= 360;
}

// Restores the full layout first and only then takes the login rows out, so repeated calls do not
// add up: Line7 goes back to 2520 before it drops to 1440.
void MenuStack::applyMaintenanceLayout(bool loginOn)
{
    MenuState &m = menu(5);
    const QVector<EntryDesign> &design = menuDesign(5).entries;
    separator(5, "Line6")->visible = true;
    for (int i = 0; i <= 2; ++i)
        m.entries[i].visible = true;
    m.stripHeight = 3630;
    for (int i = 3; i <= 9; ++i)
        m.entries[i].top = design.at(i).top;
    SeparatorState *line7 = separator(5, "Line7");
    line7->top = 2520;
    if (loginOn) return;
    m.stripHeight = 2535;
    separator(5, "Line6")->visible = false;
    for (int i = 0; i <= 2; ++i)
        m.entries[i].visible = false;
    for (int i = 3; i <= 9; ++i)
        m.entries[i].top -= 1080;
    line7->top -= 1080;
}

} // namespace mainwin
