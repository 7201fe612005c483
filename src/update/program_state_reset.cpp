// The update's program-wide values back to their values at start: no extraction messages,
// the transfer limits at their defaults, no download request.

#include "core/program_state.h"
#include "update/download_session.h"
#include "update/inet.h"
#include "update/unzip.h"
#include "update/update_manifest.h"
#include "update/update_state.h"

namespace update {

namespace {

void resetUpdate()
{
    UnzipMessageLog.clear();
    UnzipLastMessage.clear();
    InetTimeoutMs = 15000;
    InetMaxTextBytes = 64 * 1024;
    DownloadIdleMs = 60000;
    PublisherKeyHook = nullptr;
    DownloadHelpText.clear();
    ManualFile.clear();
    ManualTitle.clear();
    HelpOfferDone = false;
}

const core::ProgramStateReset registered(&resetUpdate);

} // namespace

} // namespace update
