// The download windows' program-wide values back to their values at start: the wait for
// the next bytes of a transfer at its default.

#include "data/core/program_state.h"
#include "windows/update/download_session.h"

namespace update {

namespace {

void resetDownloads()
{
    DownloadIdleMs = 60000;
}

const core::ProgramStateReset registered(&resetDownloads);

} // namespace

} // namespace update
