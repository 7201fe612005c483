// The update's program-wide values back to their values at start: no extraction messages,
// the transfer limits at their defaults.

#include "core/program_state.h"
#include "update/inet.h"
#include "update/unzip.h"

namespace update {

namespace {

void resetUpdate()
{
    UnzipMessageLog.clear();
    UnzipLastMessage.clear();
    InetTimeoutMs = 15000;
    InetMaxTextBytes = 64 * 1024;
}

const core::ProgramStateReset registered(&resetUpdate);

} // namespace

} // namespace update
