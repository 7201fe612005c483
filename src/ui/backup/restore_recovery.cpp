/*
 * Turns the outcome of an interrupted restore into one message box and into the start's next step.
 * With no such restore it returns at once and shows nothing. The settled outcomes build their text
 * in the switch, are shown once and let the start go on. Failed asks a question instead: only Yes
 * gives the restore up and asks for a new start, while any other answer, or an error on the way,
 * ends the program.
 */
#include "ui/backup/restore_recovery.h"

#include "data/backup/restore_journal.h"
#include "data/core/errors.h"
#include "data/core/messages.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "ui/messages/message_box.h"

namespace backup {

RecoveryTold TellRestoreRecovery(const RestoreRecovery &recovery)
{
    using Outcome = RestoreRecovery::Outcome;
    if (recovery.outcome == Outcome::None) return RecoveryTold::GoOn;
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
    case Outcome::DataFileChanged:
        said += core::ResString(QStringLiteral("FmirlCR4122mes")) + u' ' +
                core::ResString(QStringLiteral("FmirlCR4124mes")) + crLf + recovery.targets.join(crLf);
        break;
    case Outcome::Unreadable:
        said += core::ResString(QStringLiteral("FmirlCR4108mes"));
        break;
    case Outcome::NotMade:
        said += core::ResString(QStringLiteral("FmirlCR4120mes")) + crLf + recovery.targets.join(crLf);
        style = core::msg::Information;
        break;
    // Failed comes here: its text depends on folderAway and is added further down.
    default:
        break;
    }
    // ShowMsg is given no title, so the shared one is set before either box.
    core::MsgTitle = core::ResString(QStringLiteral("FmirlCR4100mes"));
    if (recovery.outcome != Outcome::Failed) {
        core::ShowMsg(said, style);
        return RecoveryTold::GoOn;
    }
    // Each start would stop here again: the user reconnects the folder, or gives the restore up.
    const QString cannot = core::ResString(QStringLiteral("FmirlCR4110mes")) + crLf + recovery.error;
    // When a folder is away, the message names that folder in place of the error text.
    said += (recovery.folderAway.isEmpty()
                 ? cannot
                 : core::ResString(QStringLiteral("FmirlCR4112mes")) + crLf + recovery.folderAway + crLf +
                       core::ResString(QStringLiteral("FmirlCR4114mes"))) +
            crLf + core::ResString(QStringLiteral("FmirlCR4116mes")) + crLf +
            core::ResString(QStringLiteral("FmirlCR4118mes"));
    // The second button, No, is the default, so a stray Enter does not give the restore up.
    if (core::ShowMsg(said, core::msg::YesNo + core::msg::Critical + core::msg::DefaultButton2) !=
        core::msg::IdYes)
        return RecoveryTold::End;
    try {
        // With the settings closed, neither way out from here returns GoOn.
        core::SettingClose();
        giveUpInterruptedRestore();
    } catch (const core::Error &e) {
        core::MsgTitle = core::ResString(QStringLiteral("FmirlCR4100mes"));
        core::ShowMsg(core::ResString(QStringLiteral("FmirlCR4110mes")) + crLf + e.description() + crLf +
                          core::ResString(QStringLiteral("MdbMirl0802mes")),
                      core::msg::Critical);
        return RecoveryTold::End;
    }
    return RecoveryTold::StartAgain;
}

} // namespace backup
