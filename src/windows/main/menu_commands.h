#pragma once
// The commands behind the rows of the main window's menus: what a click on a row (or its
// key, or the quick button that runs it) does, and what moving the mouse over it does.

#include <QString>

namespace mainwin {

class Fmirl1;

// Runs the Click handler of entry i of menu n; nothing for an entry without one.
void runMenuEntry(Fmirl1 &w, int n, int i);
// The MouseMove of entry i of menu n: lights it and sets the help state of its row.
void moveOverEntry(Fmirl1 &w, int n, int i);

// The common pattern of a row that opens another part's window: the label test, the
// position kept (unless keepPosition is false), the window shown modally, then the
// window's help topic (when topic is not negative) and HelpCtx 1001. Returns false when
// the entry was not available.
bool openEntryWindow(Fmirl1 &w, int n, int i, const QString &window, bool keepPosition = true,
                     qint32 topic = -1);

// Rows with more to do than the common pattern.
void MFSauv_Click(Fmirl1 &w);
void MTypMet_Click(Fmirl1 &w);
void MMDep_Click(Fmirl1 &w);
void LTSr_Click(Fmirl1 &w);
void LInv_Click(Fmirl1 &w);
void MFQuit_Click(Fmirl1 &w);

} // namespace mainwin
