#include "ui/messages/save_guard.h"

#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "ui/messages/guarded_body.h"
#include "ui/messages/message_box.h"

namespace core {

namespace {

bool dataFileWasBusy(BodyOutcome outcome)
{
    return outcome == BodyOutcome::Failed && db::dataFileInUse(CurrentError.source);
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
    BodyOutcome outcome = RunGuardedBody(save);
    // Rolled back whole, the save is run once more, as a save refused for a row changed or
    // locked by another user is.
    if (dataFileWasBusy(outcome)) outcome = RunGuardedBody(save);
    const bool inUse = dataFileWasBusy(outcome);
    if (report.fileInUse) *report.fileInUse = inUse;
    if (outcome != BodyOutcome::Failed) return outcome == BodyOutcome::Done;
    if (inUse) {
        TellDataFileInUse();
        return false;
    }
    if (report.told && report.told(CurrentError)) return false;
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
