/*
 * Turns caught exceptions into ErrorInfo records and writes errors to the log as lines of
 * fixed-width zones. LogOnError and IgnoreErrors run one statement each and swallow its error, but
 * first let rethrowWhenEnding pass on the faults that end the program. The error context is a set
 * of program-wide variables: LogError takes the number, description and step from them, so they
 * must be filled in before it is called.
 */
#include "data/core/errors.h"

#include "data/db/connection.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QSqlDatabase>

#include <cstdio>
#include <new>
#include <unistd.h>

namespace core {

ErrorInfo ErrorInfo::from(const std::exception &e)
{
    // PlacedError is itself an Error, so it must be tested first; otherwise its help and library
    // fields would be lost.
    if (const auto *placed = dynamic_cast<const PlacedError *>(&e)) return placed->info();
    ErrorInfo info;
    if (const auto *err = dynamic_cast<const Error *>(&e)) {
        info.number = err->number();
        info.description = err->description();
        info.source = err->source();
    } else if (dynamic_cast<const std::bad_alloc *>(&e)) {
        info.number = 7;
        info.description = QStringLiteral("Out of memory");
    } else {
        info.number = errnum::InvalidProcedureCall;
        info.description = QString::fromUtf8(e.what());
    }
    if (info.source.isEmpty()) info.source = QStringLiteral("Mirl");
    return info;
}

// A null pointer, or a thrown object that is no std::exception, ends as "Unknown error".
ErrorInfo ErrorInfo::from(std::exception_ptr e)
{
    try {
        if (e) std::rethrow_exception(e);
    } catch (const std::exception &ex) {
        return from(ex);
    } catch (...) {
    }
    ErrorInfo info;
    info.number = errnum::InvalidProcedureCall;
    info.description = QStringLiteral("Unknown error");
    info.source = QStringLiteral("Mirl");
    return info;
}

namespace {

// Pads to the start of the next 14-character print zone (always at least one blank).
void nextZone(QString &line)
{
    const int zone = 14;
    // A line of 5 characters grows to 14, and one of exactly 14 to 28, so neighbouring fields
    // never touch. A field longer than its zone pushes the later ones along.
    const qsizetype target = (line.size() / zone + 1) * zone;
    line.append(QString(target - line.size(), u' '));
}

QString logTimestamp()
{
    const QLocale loc = QLocale::system();
    QString timeFmt = loc.timeFormat(QLocale::LongFormat);
    // The log carries the wall-clock time, without the time zone.
    timeFmt.remove(u't');
    timeFmt = timeFmt.trimmed();
    const QDateTime now = QDateTime::currentDateTime();
    return loc.toString(now.date(), QLocale::ShortFormat) + u' ' + loc.toString(now.time(), timeFmt);
}

} // namespace

QString errorLogLine(const QString &objectName, const QString &when, qint32 number, const QString &desc,
                     const QString &procName, const QString &step)
{
    QString line = objectName;
    nextZone(line);
    line += when;
    nextZone(line);
    // A number that is not negative gets a blank where the minus sign would stand: 5 is written as
    // " 5 ".
    line += (number < 0 ? QString::number(number) : u' ' + QString::number(number)) + u' ';
    nextZone(line);
    line += desc;
    nextZone(line);
    line += procName;
    nextZone(line);
    line += step;
    return line;
}

void LogError(const QString &objectName, const QString &procName)
{
    // Set before the path is looked at, so it is true even when no line could be written.
    ErrLogged = true;
    if (ErrLogPath.isEmpty()) return;
    QFile f(ErrLogPath);
    if (!f.open(QIODevice::Append | QIODevice::WriteOnly)) return;
    f.write((errorLogLine(objectName, logTimestamp(), ErrNum, ErrDesc, procName, ErrStep) +
             QStringLiteral("\r\n"))
                .toUtf8());
}

namespace {

// Inside a catch: a fault that ends the program (an EndingFault, a fatal PlacedError) is no
// statement's error and goes on to the guard.
void rethrowWhenEnding()
{
    try {
        throw;
    } catch (const EndingFault &) {
        throw;
    } catch (const PlacedError &e) {
        if (e.place().fatal) throw;
    } catch (...) {
    }
}

} // namespace

bool LogOnError(const QString &objectName, const QString &procName, const std::function<void()> &statement)
{
    try {
        statement();
        return true;
    } catch (...) {
        // Comes before the assignments, so a fault that ends the program leaves CurrentError,
        // ErrNum and ErrDesc as they were.
        rethrowWhenEnding();
        CurrentError = ErrorInfo::from(std::current_exception());
    }
    ErrNum = CurrentError.number;
    ErrDesc = CurrentError.description;
    LogError(objectName, procName);
    return false;
}

// Records nothing itself, but what the statement set before it failed, such as ErrStep, stays set.
bool IgnoreErrors(const std::function<void()> &statement)
{
    try {
        statement();
        return true;
    } catch (...) {
        rethrowWhenEnding();
        return false;
    }
}

// Clears the log path too, so LogError writes nothing until ErrLogPath is set again. A variable
// added to the error context needs its line here.
void resetErrors()
{
    PendingNotices.clear();
    ErrStep.clear();
    ErrFatal = false;
    ErrTable.clear();
    ErrLabel.clear();
    ErrNum = 0;
    ErrDesc.clear();
    ErrLogged = false;
    ErrLogPath.clear();
    SavedPointer = 0;
    ErrObjName.clear();
    ErrProcName.clear();
    ErrFile.clear();
    ErrSource.clear();
    ErrHelpContext.clear();
    ErrHelpFile.clear();
    ErrLastDll.clear();
    CurrentError = {};
}

QString ErrStep;
QString ErrTable;
QString ErrLabel;
QString ErrDesc;
QString ErrLogPath;
QString ErrObjName;
QString ErrProcName;
QString ErrFile;
QString ErrSource;
QString ErrHelpContext;
QString ErrHelpFile;
QString ErrLastDll;
ErrorInfo CurrentError;

} // namespace core
