#pragma once
// The start procedure and the small helpers it shares with the windows.

#include <QLocale>
#include <QString>

namespace core {

class SingleInstance;

// Runs the start procedure up to the main window. Returns -1 when the program goes on
// with its event loop, or the exit code when it must end.
int StartProcedure();

// English name of a Windows-style language id (sublanguage * 1024 + primary language);
// empty for an id outside the table.
QString LcidToLangName(qint16 id);
// The language id of the user's locale.
qint16 UserDefaultLangId();
// "E" (day first) or "U" (month first), from how the locale writes 31 December 1999.
QString DateOrderOfLocale(const QLocale &locale);
// AppTitle := the program's title, " V", major and minor version on two digits, a blank.
void MakeVersionCaption();
// "08.05.0303" for version 8.5.303.
QString MakeVersionText(int major, int minor, int revision);
// One copy per program folder: takes the lock, or, when another copy runs and no program
// update is under way (setting or registry value "Update"), says so, brings the running
// copy forward and returns false (the program must end).
bool SingleCopyRule(SingleInstance &instance);
// Brings the main window forward.
void raiseMainWindow();
// Closes every window but the main window.
void UnloadOtherForms();
// "Windows" when the database components are present, else "Not installed".
QString CheckAdoInstalled();

// The splash window and its start-up steps (set by the start-up subsystem); without it
// the start procedure opens the chosen data file itself.
inline void (*ShowSplash)() = nullptr;
// Opens the data file named by the setting FicPath (the splash window's first step).
void OpenChosenDataFile();

} // namespace core
