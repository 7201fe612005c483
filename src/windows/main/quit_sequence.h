#pragma once
// Closing the main window, which ends the program: the quit check (the reminder of wines
// not yet in racks, the backup offer, either of which can cancel the quit, and the
// settings written), then the closing (the error log offered by mail, every other window
// closed).

namespace mainwin {

class Fmirl1;

// The quit check; true when the user cancelled the quit.
bool QuitCheck(Fmirl1 &w);
// The closing steps, once the quit can no longer be cancelled.
void QuitClosing(Fmirl1 &w);

} // namespace mainwin
