/*
 * Catches what an event handler's body throws and chooses how it is told: error window, log line
 * or closing message. Handle runs the body through RunGuardedBody, which hands each failure to
 * ShowPlacedOrEnding first; what that declines is left in CurrentError for Handle to report.
 */
#include "ui/messages/error_guard.h"

#include "data/db/connection.h"
#include "ui/messages/guarded_body.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"

#include <QGuiApplication>

#include <QSqlDatabase>

#include <cstdio>
#include <unistd.h>

namespace core {

void ReportError(const QString &objectName, const QString &procName)
{
    ShowErrorDialog(CurrentError, objectName, procName, db::DbPath, ErrTable, ErrLabel, ErrFatal, ErrStep);
}

void ShowPlacedError(const PlacedError &error)
{
    const ErrorPlace &at = error.place();
    ShowErrorDialog(error.info(), at.objectName, at.procName, at.dataFile, at.table, at.label, at.fatal,
                    at.step);
}

void EndAfter(const EndingFault &fault)
{
    // Override cursors form a stack, so one restore might only uncover another wait cursor.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    ShowNotice(fault.notice());
    EndProgram(fault.exitCode());
}

bool ShowPlacedOrEnding(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const PlacedError &e) {
        CurrentError = e.info();
        ShowPlacedError(e);
    } catch (const EndingFault &e) {
        EndAfter(e);
    } catch (const Abandoned &) {
        // The user said so: nothing to tell.
    } catch (...) {
        return false;
    }
    return true;
}

void EndProgram(int exitCode)
{
    if (EndProgramHook) {
        EndProgramHook(exitCode);
        return;
    }
    // The data file closes with the process; release it first so nothing is left locked.
    const QStringList names = QSqlDatabase::connectionNames();
    // The false keeps database() from opening a connection that is closed.
    for (const QString &name : names)
        QSqlDatabase::database(name, false).close();
    // _exit does not flush the stdio buffers, so pending output would be lost without this.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(exitCode);
}

bool Handle(const QString &objectName, const QString &procName, const std::function<void()> &body,
            OnError mode)
{
    // A fatal mark left by an earlier handler must not make this one's error end the program.
    ErrFatal = false;
    const BodyOutcome outcome = RunGuardedBody(body);
    if (outcome != BodyOutcome::Failed) return outcome == BodyOutcome::Done;
    if (mode == OnError::Log) {
        LogError(objectName, procName);
        ShowPendingNotices();
    } else if (ErrFatal || !TellDataFileFault(CurrentError)) {
        ReportError(objectName, procName);
    }
    return false;
}

} // namespace core
