#pragma once
// Error reporting: the error context that handlers keep up to date, the error log, and
// the statements whose error is logged or ignored. The guard of the event handlers and the
// error window are the frame's (frame/error_guard.h).

#include "core/error.h"

#include <QString>

#include <exception>
#include <functional>

namespace core {

// Error context.
inline QString ErrStep;
inline bool ErrFatal = false;
inline QString ErrTable;
inline QString ErrLabel;
inline qint32 ErrNum = 0;
inline QString ErrDesc;
inline bool ErrLogged = false;
inline QString ErrLogPath;
inline qint16 SavedPointer = 0;

// What the error window shows, copied by ShowErrorDialog.
inline QString ErrObjName;
inline QString ErrProcName;
inline QString ErrFile;
inline QString ErrSource;
inline QString ErrHelpContext;
inline QString ErrHelpFile;
inline QString ErrLastDll;

// The error being handled: number, description and where it came from.
struct ErrorInfo
{
    qint32 number = 0;
    QString description;
    QString source;
    QString helpContext;
    QString helpFile;
    QString lastDll;

    static ErrorInfo from(const std::exception &e);
    static ErrorInfo from(std::exception_ptr e);
};
// The error last caught by a guard; ReportError reports it.
inline ErrorInfo CurrentError;

// Appends one line to the error log (object, date and time, ErrNum, ErrDesc, procedure,
// ErrStep in 14-character zones, CR LF); never fails. Sets ErrLogged.
void LogError(const QString &objectName, const QString &procName);
// The line LogError writes, without its CR LF.
QString errorLogLine(const QString &objectName, const QString &when, qint32 number, const QString &desc,
                     const QString &procName, const QString &step);

// One statement whose error is logged before the handler goes on with the next.
bool LogOnError(const QString &objectName, const QString &procName, const std::function<void()> &statement);
// One statement whose error is ignored.
bool IgnoreErrors(const std::function<void()> &statement);

void resetErrors();

} // namespace core
