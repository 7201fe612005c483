// The core folder's program-wide values back to their values at start: start-up values,
// errors, the selection, messages, settings and shared texts.

#include "core/errors.h"
#include "core/globals.h"
#include "core/messages.h"
#include "core/program_state.h"
#include "core/selection.h"
#include "core/settings.h"
#include "core/startup_state.h"
#include "core/texts.h"

namespace core {

namespace {

void resetCore()
{
    resetGlobals();
    resetErrors();
    resetStartupState();
    CurCli = 0;
    ClearCurrIds();
    PickSol = 0;
    CmntText.clear();
    MsgText.clear();
    MsgStyle = 0;
    MsgCaption.clear();
    MsgTitle.clear();
    MsgResult = 0;
    MsgWindowOpen = false;
    SettingClose();
    Setting = {};
    SettingAdded = false;
    ClearSharedTexts();
}

const ProgramStateReset registered(&resetCore);

} // namespace

} // namespace core
