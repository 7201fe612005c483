#pragma once
// Puts into the window table every window of the other parts of the program that the main
// window's commands open by name. Called once at start, before the main window loads.

namespace mainwin {

void installWindowOpeners();

} // namespace mainwin
