// The update's program-wide values back to their values at start: no extraction messages,
// the transfer limits at their defaults, no download request.

#include "data/core/program_state.h"
#include "data/update/inet.h"
#include "data/update/unzip.h"
#include "data/update/update_manifest.h"
#include "data/update/update_state.h"

namespace update {

namespace {

void resetUpdate()
{
    UnzipMessageLog.clear();
    UnzipLastMessage.clear();
    InetTimeoutMs = 15000;
    InetMaxTextBytes = 64 * 1024;
    PublisherKeyHook = nullptr;
    DownloadHelpText.clear();
    ManualFile.clear();
    ManualTitle.clear();
    HelpOfferDone = false;
}

const core::ProgramStateReset registered(&resetUpdate);

} // namespace

} // namespace update
