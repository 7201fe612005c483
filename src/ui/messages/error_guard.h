#pragma once
// The guard every event handler runs its body through, the error window it shows, and the
// end of the program after a fatal error.

#include "data/core/errors.h"

#include <QString>

#include <exception>
#include <functional>

namespace core {

// Shows the error window for the current error and context.
void ReportError(const QString &objectName, const QString &procName);
void ShowErrorDialog(const ErrorInfo &error, const QString &objectName, const QString &procName,
                     const QString &dataFile, const QString &table, const QString &label, bool fatal,
                     const QString &step);

// The error window for an error at the place the data layer gave it.
void ShowPlacedError(const PlacedError &error);
// Takes the wait cursor away, shows the fault's message and ends the program.
void EndAfter(const EndingFault &fault);
// When the error is a PlacedError or an EndingFault, shows it as above (a PlacedError
// becomes CurrentError) and returns true; an Abandoned job shows nothing and returns true;
// returns false for any other error.
bool ShowPlacedOrEnding(const std::exception_ptr &error);

// Ends the program at once: nothing more runs, no window's closing steps. Callers return
// right after it, so that a test that replaces the ending (EndProgramHook) sees nothing
// more happen either.
void EndProgram(int exitCode);
inline std::function<void(int)> EndProgramHook;

// How a handler deals with what its body throws.
enum class OnError {
    Report, // error window (fatal when ErrFatal was set), then the handler ends
    Log,    // a line in the error log, then the handler ends
};

// Runs one event handler: ErrFatal := false, then the body; an error it throws is
// recorded in ErrNum/ErrDesc and CurrentError and reported or logged for the object and
// procedure; a PlacedError is shown at its own place, an EndingFault ends the program after
// its message. Reported, an error that is not fatal and was met at the data file itself (the
// file held by another copy of the program for longer than the wait, its disk full, the file
// gone or replaced) is told in plain words as the saves tell it (save_guard.h), in place of
// the error window; a statement that waits for the file held shows the wait cursor meanwhile
// (guarded_body.h). Returns false when the body failed.
bool Handle(const QString &objectName, const QString &procName, const std::function<void()> &body,
            OnError mode = OnError::Report);

} // namespace core
