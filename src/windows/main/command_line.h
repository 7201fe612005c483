#pragma once
// The program's own options on its command line; Qt's options (such as -platform) are
// read by the application object.

#include <QStringList>

#include <optional>

namespace core {

// What `mirl --help` prints.
QString CommandLineHelp();

// Reads the program's options from its arguments (the program's name first): "--dev" starts
// the program in its development mode (DevMode: the File menu shows Import/Export, and the
// windows' name labels show the window's name before the version); "--help" or "-h" prints
// the options. Returns the exit code when the program must end at once (after the help);
// anything else it does not know is left to Qt, or ignored.
std::optional<int> ReadCommandLine(const QStringList &arguments);

} // namespace core
