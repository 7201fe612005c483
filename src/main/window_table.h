#pragma once
// The windows of the other parts of the program that the main window's commands open
// modally, by their names ("Fmirl2", "FmirlG" ...). The program puts their openers here
// at start (window_openers.cpp, one line per window); the command of a window that is not
// there yet opens nothing.

#include <QString>

#include <functional>

namespace mainwin {

using WindowOpener = std::function<void()>;

// Sets (or, with an empty opener, removes) the opener of the named window.
void setWindowOpener(const QString &name, WindowOpener open);
bool hasWindow(const QString &name);
// Shows the named window modally and returns when it has closed; false when the window
// is not there.
bool showWindow(const QString &name);
// Forgets every opener.
void resetWindowOpeners();

} // namespace mainwin
