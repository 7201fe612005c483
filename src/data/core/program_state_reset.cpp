// The core folder's program-wide values back to their values at start: start-up values,
// errors, the selection, messages, settings and shared texts.

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/program_state.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"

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
