// The main window's program-wide values back to their values at start: the window table
// empty (the program installs its openers at start), no failed login counted.

#include "core/program_state.h"
#include "main/help_commands.h"
#include "main/login_window.h"
#include "main/window_table.h"

namespace mainwin {

namespace {

void resetMain()
{
    resetWindowOpeners();
    LoginFailures = 0;
    SiteTestTimeoutMs = 60000;
}

const core::ProgramStateReset registered(&resetMain);

} // namespace

} // namespace mainwin
