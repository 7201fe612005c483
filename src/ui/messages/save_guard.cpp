#include "ui/messages/save_guard.h"

#include "data/db/connection.h"
#include "ui/messages/guarded_body.h"
#include "ui/messages/message_box.h"

namespace core {

bool HandleSave(const QString &objectName, const QString &procName, const std::function<void()> &save,
                const SaveReport &report)
{
    const BodyOutcome outcome = RunGuardedBody(save);
    if (outcome != BodyOutcome::Failed) return outcome == BodyOutcome::Done;
    if (report.told && report.told(CurrentError)) return false;
    if (!report.place) {
        ReportError(objectName, procName);
        return false;
    }
    const SavePlace at = report.place();
    ShowErrorDialog(CurrentError, objectName, procName, db::DbPath, at.table, at.label, false, at.step);
    return false;
}

} // namespace core
