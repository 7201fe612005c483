#pragma once
// The main window's keyboard: with Ctrl held, a letter opens a menu or runs a quick
// button's command while no menu is open (each only while that title or button is
// available), and runs an entry of the first open menu (or closes it) otherwise; the
// letters differ by interface language. Ctrl+Shift+S, O and C reset the window's size and
// place.

#include <Qt>

namespace mainwin {

class Fmirl1;

// The key release of the main window.
void keyUp(Fmirl1 &w, int key, Qt::KeyboardModifiers modifiers);

// The key press of the main window while a menu is open: Up and Down light the previous or
// next available entry of the first open menu, Return or Enter runs the entry lit, Escape
// closes the menu. False for any other key, or when no menu is open.
bool menuKeyPress(Fmirl1 &w, int key, Qt::KeyboardModifiers modifiers);

// What a Ctrl key does in a language: the menu (1 to 8) and entry it runs, entry -1 for
// the menu's title toggle; false when the key does nothing. `openMenu` 0 looks in the
// direct keys, else in that menu's keys.
bool lookUpKey(const QString &language, int openMenu, int key, const QString &rights, int *menu, int *entry);

// The Ctrl key that runs entry `entry` of open menu `menu` (-1: opens the menu) in a
// language, for the rights; 0 for none.
int keyOfEntry(const QString &language, int menu, int entry, const QString &rights);

} // namespace mainwin
