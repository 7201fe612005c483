/*
 * Defines the texts that the start-up steps share with later windows, and empties all of them
 * together on a reset.
 */
#include "data/core/startup_state.h"

namespace core {

void resetStartupState()
{
    RemoteVersion.clear();
    ProcessorIds.clear();
    HelpFileStamp.clear();
    EditBgColor.clear();
    RapSauvText.clear();
    BackupPath.clear();
    BackupSPath.clear();
}

QString RemoteVersion;
QString ProcessorIds;
QString HelpFileStamp;
QString EditBgColor;
QString RapSauvText;
QString BackupPath;
QString BackupSPath;

} // namespace core
