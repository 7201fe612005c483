#pragma once
// Error reporting: the error context that handlers keep up to date, the error log, and
// the statements whose error is logged or ignored. The guard of the event handlers and the
// error window are the frame's (ui/messages/error_guard.h).

#include "data/core/error.h"
#include "data/core/messages.h"

#include <QString>

#include <exception>
#include <functional>

namespace core {

// Error context.
extern QString ErrStep;
inline bool ErrFatal = false;
extern QString ErrTable;
extern QString ErrLabel;
inline qint32 ErrNum = 0;
extern QString ErrDesc;
inline bool ErrLogged = false;
extern QString ErrLogPath;
inline qint16 SavedPointer = 0;

// What the error window shows, copied by ShowErrorDialog.
extern QString ErrObjName;
extern QString ErrProcName;
extern QString ErrFile;
extern QString ErrSource;
extern QString ErrHelpContext;
extern QString ErrHelpFile;
extern QString ErrLastDll;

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
// Where the error window places an error, when that is where the data layer met it rather
// than the context of the handler that catches it.
struct ErrorPlace
{
    QString objectName;
    QString procName;
    QString dataFile;
    QString table;
    QString label;
    bool fatal = false;
    QString step;
};

// An error that the window side shows in the error window at its own place
// (ui/messages/error_guard.h: ShowPlacedError; the guard Handle does so).
class PlacedError : public Error
{
public:
    PlacedError(const ErrorInfo &info, ErrorPlace place)
        : Error(info.number, info.description, info.source), info_(info), place_(std::move(place))
    {}
    const ErrorInfo &info() const { return info_; }
    const ErrorPlace &place() const { return place_; }

private:
    ErrorInfo info_;
    ErrorPlace place_;
};

// A fault that leaves the program nothing to work on: the window side takes the wait cursor
// away, shows the notice and ends the program (ui/messages/error_guard.h: EndAfter; the guard
// Handle does so).
class EndingFault : public Error
{
public:
    explicit EndingFault(Notice notice, int exitCode = 1)
        : Error(0, notice.text), notice_(std::move(notice)), exitCode_(exitCode)
    {}
    const Notice &notice() const { return notice_; }
    int exitCode() const { return exitCode_; }

private:
    Notice notice_;
    int exitCode_;
};

// The error last caught by a guard; ReportError reports it.
extern ErrorInfo CurrentError;

// Appends one line to the error log (object, date and time, ErrNum, ErrDesc, procedure,
// ErrStep in 14-character zones, CR LF); never fails. Sets ErrLogged.
void LogError(const QString &objectName, const QString &procName);
// The line LogError writes, without its CR LF.
QString errorLogLine(const QString &objectName, const QString &when, qint32 number, const QString &desc,
                     const QString &procName, const QString &step);

// One statement whose error is logged before the handler goes on with the next. A fault
// that ends the program (an EndingFault, a fatal PlacedError) is no statement's error: it
// goes on to the guard.
bool LogOnError(const QString &objectName, const QString &procName, const std::function<void()> &statement);
// One statement whose error is ignored (a fault that ends the program goes on).
bool IgnoreErrors(const std::function<void()> &statement);

void resetErrors();

} // namespace core
