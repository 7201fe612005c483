#include "ui/messages/save_guard.h"

#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "ui/messages/guarded_body.h"
#include "ui/messages/message_box.h"

#include <QDir>

#include <exception>
#include <optional>

namespace core {

namespace {

bool dataFileWasBusy(BodyOutcome outcome)
{
    return outcome == BodyOutcome::Failed && db::dataFileInUse(CurrentError.source);
}

// The save under the wait cursor, which may wait for the data file (the engine's busy time)
// with the event loop stopped; once it returns, the input given meanwhile is dropped and the
// cursor put back, before any message. What the save threw is thrown again then.
void runWaiting(const std::function<void()> &save)
{
    std::exception_ptr failure;
    {
        WaitCursor busy;
        try {
            save();
        } catch (...) {
            failure = std::current_exception();
        }
        DropInputGivenMeanwhile();
    }
    if (failure) std::rethrow_exception(failure);
}

} // namespace

// The save met the data file held by another copy of the program for longer than it waits:
// nothing was written, and the window keeps its input for the user to save again.
void TellDataFileInUse(InputKept inputKept)
{
    MsgTitle = ResString(QStringLiteral("MdbMirl3140mes"), QString());
    QString text = ResString(QStringLiteral("MdbMirl3142mes"), QString());
    if (inputKept == InputKept::Yes)
        text += QStringLiteral("\r\n") + ResString(QStringLiteral("MdbMirl3144mes"), QString());
    ShowMsg(text, msg::Exclamation);
}

// The save met a data file that another copy of the program replaced (a restore, a
// compaction) while this one had it open: nothing was written, and no save of this copy can
// reach the new file until it is started again.
void TellDataFileReplaced()
{
    MsgTitle = ResString(QStringLiteral("MdbMirl3146mes"), QString());
    ShowMsg(ResString(QStringLiteral("MdbMirl3148mes"), QString()), msg::Exclamation);
}

// The save met the data file's disk full: nothing was written (the engine rolled it back), and
// the window keeps its input for the user to save again once there is room.
void TellDiskFull(InputKept inputKept)
{
    MsgTitle = ResString(QStringLiteral("MdbMirl3150mes"), QString());
    QString text = ResString(QStringLiteral("MdbMirl3152mes"), QString());
    if (inputKept == InputKept::Yes)
        text += QStringLiteral("\r\n") + ResString(QStringLiteral("MdbMirl3154mes"), QString());
    ShowMsg(text, msg::Exclamation);
}

// The data file is no longer at its path, with no file in its place: removed, its folder or
// its disk gone (a stick pulled out). Nothing was written.
void TellDataFileGone()
{
    MsgTitle = ResString(QStringLiteral("MdbMirl3156mes"), QString());
    ShowMsg(ResString(QStringLiteral("MdbMirl3158mes"), QString()) + QStringLiteral("\r\n") +
                QDir::toNativeSeparators(db::DbPath) + QStringLiteral("\r\n") +
                ResString(QStringLiteral("MdbMirl3160mes"), QString()),
            msg::Exclamation);
}

namespace {

// The words of a fault of a file's disk: its heading, what is wrong with the file named after
// it, and what to do.
struct FaultWords
{
    QString heading;
    QString what;
    QString advice;
};

std::optional<FaultWords> faultWords(db::FileFault fault)
{
    const auto words = [](const char *heading, const char *what, const char *advice) {
        return FaultWords{QLatin1String(heading), QLatin1String(what), QLatin1String(advice)};
    };
    switch (fault) {
    case db::FileFault::DiskFull:
        return words("MdbMirl3150mes", "MdbMirl3166mes", "MdbMirl3180mes");
    case db::FileFault::ReadOnly:
        return words("MdbMirl3162mes", "MdbMirl3168mes", "MdbMirl3182mes");
    case db::FileFault::PathTooLong:
        return words("MdbMirl3164mes", "MdbMirl3170mes", "MdbMirl3184mes");
    default:
        return std::nullopt;
    }
}

QString outcomeKey(FileJob job)
{
    switch (job) {
    case FileJob::Backup:
        return QStringLiteral("MdbMirl3174mes");
    case FileJob::Restore:
        return QStringLiteral("MdbMirl3176mes");
    case FileJob::Compaction:
        return QStringLiteral("MdbMirl3178mes");
    case FileJob::NewFile:
        return QStringLiteral("Mdb24110mes");
    case FileJob::Save:
        break;
    }
    return QStringLiteral("MdbMirl3172mes");
}

bool tellFault(db::FileFault fault, const QString &path, FileJob job)
{
    const std::optional<FaultWords> words = faultWords(fault);
    if (!words) return false;
    MsgTitle = ResString(words->heading, QString());
    ShowMsg(ResString(words->what, QString()) + QStringLiteral("\r\n") + QDir::toNativeSeparators(path) +
                QStringLiteral("\r\n") + ResString(outcomeKey(job), QString()) + QStringLiteral("\r\n") +
                ResString(words->advice, QString()),
            msg::Exclamation);
    return true;
}

bool tell(db::FileFault fault, InputKept inputKept = InputKept::Yes)
{
    switch (fault) {
    case db::FileFault::InUse:
        TellDataFileInUse(inputKept);
        return true;
    case db::FileFault::DiskFull:
        TellDiskFull(inputKept);
        return true;
    case db::FileFault::Gone:
        TellDataFileGone();
        return true;
    case db::FileFault::Replaced:
        TellDataFileReplaced();
        return true;
    case db::FileFault::ReadOnly:
    case db::FileFault::PathTooLong:
        return tellFault(fault, db::DbPath.isEmpty() ? db::DataFilePath : db::DbPath, FileJob::Save);
    case db::FileFault::None:
        break;
    }
    return false;
}

} // namespace

bool TellDataFileFault(const ErrorInfo &error, InputKept inputKept)
{
    return tell(db::dataFileFault(error.source), inputKept);
}

bool TellFileFault(const ErrorInfo &error, const QString &path, FileJob job)
{
    return tellFault(db::fileFault(error.source, path), path, job);
}

bool TellFileFault(db::FileFault fault, const QString &path, FileJob job)
{
    return tellFault(fault, path, job);
}

// The entry window's words, which every save refused by the rights tells.
void TellRefusedWrite()
{
    MsgTitle = ResString(QStringLiteral("Fmirl21110mes"));
    ShowMsg(ResString(QStringLiteral("Fmirl21102mes")), msg::OK);
}

bool RefusedByRights(const ErrorInfo &error)
{
    return error.number == db::dberr::PermissionDenied;
}

bool HandleSave(const QString &objectName, const QString &procName, const std::function<void()> &save,
                const SaveReport &report)
{
    // A failed save is never fatal, whatever an earlier error left.
    ErrFatal = false;
    const auto waiting = [&save] { runWaiting(save); };
    BodyOutcome outcome = RunGuardedBody(waiting);
    // Rolled back whole, the save is run once more, as a save refused for a row changed or
    // locked by another user is.
    if (dataFileWasBusy(outcome)) outcome = RunGuardedBody(waiting);
    const bool inUse = dataFileWasBusy(outcome);
    if (report.fileInUse) *report.fileInUse = inUse;
    if (outcome != BodyOutcome::Failed) return outcome == BodyOutcome::Done;
    // Another copy's hold and a file replaced are told whatever the window would say; a full
    // disk or a file gone only when the window does not tell the failure its own way.
    const db::FileFault fault = db::dataFileFault(CurrentError.source);
    if ((fault == db::FileFault::InUse || fault == db::FileFault::Replaced) && tell(fault)) return false;
    if (report.told && report.told(CurrentError)) return false;
    if (tell(fault)) return false;
    if (RefusedByRights(CurrentError)) {
        TellRefusedWrite();
        return false;
    }
    if (!report.place) {
        ReportError(objectName, procName);
        return false;
    }
    const SavePlace at = report.place();
    ShowErrorDialog(CurrentError, objectName, procName, db::DbPath, at.table, at.label, false, at.step);
    return false;
}

} // namespace core
