/*
 * Runs a body, turns whatever it throws into the shared error values, and logs or shows the error.
 * Handle returns false after a caught error, so the caller can tell and carry on; EndProgram is
 * the separate way out.
 */
#include "frame/error_guard.h"

#include "db/connection.h"

#include <QSqlDatabase>

#include <cstdio>
#include <unistd.h>

namespace core {

void ReportError(const QString &objectName, const QString &procName)
{
    ShowErrorDialog(CurrentError, objectName, procName, db::DbPath, ErrTable, ErrLabel, ErrFatal, ErrStep);
}

void EndProgram(int exitCode)
{
    if (EndProgramHook) {
        EndProgramHook(exitCode);
        return;
    }
    // The data file closes with the process; release it first so nothing is left locked.
    const QStringList names = QSqlDatabase::connectionNames();
    // False stops database() from opening a connection that is closed.
    for (const QString &name : names)
        QSqlDatabase::database(name, false).close();
    // _exit does not flush stdio buffers, so pending output would be lost without these calls.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(exitCode);
}

bool Handle(const QString &objectName, const QString &procName, const std::function<void()> &body,
            OnError mode)
{
    // Cleared first, so that a value left by an earlier error does not mark this one.
    ErrFatal = false;
    try {
        body();
        return true;
    } catch (...) {
        CurrentError = ErrorInfo::from(std::current_exception());
    }
    ErrNum = CurrentError.number;
    ErrDesc = CurrentError.description;
    if (mode == OnError::Log)
        LogError(objectName, procName);
    else
        ReportError(objectName, procName);
    return false;
}

} // namespace core
