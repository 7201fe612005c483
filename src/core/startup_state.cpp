/*
 * Empties the start-up texts as one step of the core folder's program-wide reset.
 */
#include "core/startup_state.h"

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

} // namespace core
