#pragma once
// The start procedure up to the main window, and the window steps it shares with the
// rest of the program.

namespace core {

class SingleInstance;

// The threads that work beside the start (and draw large pictures), made and waiting for
// work: called first, before the application object.
void StartHelperThreads();

// What the program sets on its application object before the start procedure: its name, the
// missing-text question, the windows its commands open, the threads that draw.
void PrepareApplication();

// Runs the start procedure up to the main window: with the splash window and its start-up
// steps, or, without it, opening the chosen data file itself. Returns -1 when the program
// goes on with its event loop, or the exit code when it must end.
int StartProcedure(bool withSplash = true);

// One copy per program folder: takes the lock, or, when another copy runs and no program
// update is under way (setting or registry value "Update"), says so, brings the running
// copy forward and returns false (the program must end).
bool SingleCopyRule(SingleInstance &instance);
// Brings the main window forward.
void raiseMainWindow();
// Closes every window but the main window.
void UnloadOtherForms();

} // namespace core
