// The main window's program-wide values back to their values at start: the window table
// empty (the program installs its openers at start), no failed login counted, no new user
// or group offered.

#include "data/core/program_state.h"
#include "windows/main/help_commands.h"
#include "windows/main/login_window.h"
#include "windows/main/new_entry_window.h"
#include "windows/table/window_table.h"

namespace mainwin {

namespace {

void resetMain()
{
    resetWindowOpeners();
    LoginFailures = 0;
    OfferedNewEntry.reset();
    SiteTestTimeoutMs = 60000;
}

const core::ProgramStateReset registered(&resetMain);

} // namespace

} // namespace mainwin
