#include "ui/backup/restore_recovery.h"

#include "data/backup/restore_journal.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "ui/messages/message_box.h"

namespace backup {

bool TellRestoreRecovery(const RestoreRecovery &recovery)
{
    using Outcome = RestoreRecovery::Outcome;
    if (recovery.outcome == Outcome::None) return true;
    const QString crLf = QStringLiteral("\r\n");
    QString said = core::ResString(QStringLiteral("FmirlCR4102mes")) + crLf;
    qint32 style = core::msg::Exclamation;
    switch (recovery.outcome) {
    case Outcome::Finished:
        said += core::ResString(QStringLiteral("FmirlCR4104mes")) + crLf + recovery.targets.join(crLf);
        style = core::msg::Information;
        break;
    case Outcome::Undone:
        said += core::ResString(QStringLiteral("FmirlCR4106mes")) + crLf + recovery.targets.join(crLf);
        break;
    case Outcome::Unreadable:
        said += core::ResString(QStringLiteral("FmirlCR4108mes"));
        break;
    default:
        said += core::ResString(QStringLiteral("FmirlCR4110mes")) + crLf + recovery.error + crLf +
                core::ResString(QStringLiteral("MdbMirl0802mes"));
        style = core::msg::Critical;
        break;
    }
    core::MsgTitle = core::ResString(QStringLiteral("FmirlCR4100mes"));
    core::ShowMsg(said, style);
    return recovery.outcome != Outcome::Failed;
}

} // namespace backup
