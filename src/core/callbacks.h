#pragma once
// What the data layer needs from the windows while it works: the questions it asks and
// the notices it gives. The program installs them at start (app/main.cpp, and
// core::installWindowCallbacks for the notices); the test support installs the notices,
// and tests set the questions they answer. An empty callback is skipped.

#include "core/errors.h"

#include <QString>

#include <functional>

namespace core::callbacks {

// The login window, shown by db::NetLogin while no user name is known.
inline std::function<void()> askLogin;
// The reference-currency window of a new data file; leaves the chosen code in Devise.DevCod.
inline std::function<void()> askReferenceCurrency;
// The download window of the language or help file that DownloadKind names.
inline std::function<void()> openDownloadWindow;
// The message window (style and results of core/messages.h); returns the button chosen.
inline std::function<qint16(const QString &text, qint32 style, const QString &caption)> showMessage;
// The error window for an error that the data layer caught (fatal: closing it ends the program).
inline std::function<void(const ErrorInfo &error, const QString &objectName, const QString &procName,
                          const QString &dataFile, const QString &table, const QString &label, bool fatal,
                          const QString &step)>
    showError;
// Ends the program at once after a fault that leaves it nothing to work on.
inline std::function<void(int exitCode)> endProgram;
// The wait cursor on (true) or taken away (false) while a data file opens or compacts.
inline std::function<void(bool on)> busy;

// The message window when one is installed; 0 (no button) otherwise.
inline qint16 message(const QString &text, qint32 style = 0, const QString &caption = {})
{
    return showMessage ? showMessage(text, style, caption) : qint16(0);
}
// The error window when one is installed.
inline void reportError(const ErrorInfo &error, const QString &objectName, const QString &procName,
                        const QString &dataFile, const QString &table, const QString &label, bool fatal,
                        const QString &step)
{
    if (showError) showError(error, objectName, procName, dataFile, table, label, fatal, step);
}
// Ends the program when an ending is installed; the caller returns right after.
inline void end(int exitCode)
{
    if (endProgram) endProgram(exitCode);
}
// The wait cursor on or off when one is installed.
inline void wait(bool on)
{
    if (busy) busy(on);
}

} // namespace core::callbacks
