#pragma once
// The common run of the two error guards (Handle, HandleSave): the body run, then what it
// told shown, or its error caught.

#include "data/core/errors.h"

#include <functional>

namespace core {

enum class BodyOutcome {
    Done,   // the body went through; the notices it left are shown
    Shown,  // a placed error or an ending: already shown
    Failed, // any other error: in CurrentError, ErrNum and ErrDesc, for the guard to report
};

// Runs the body. A statement of it that waits for the data file held by another copy of the
// program puts up the wait cursor, unless it is up already; once the body has returned, the
// presses given meanwhile are dropped (DropInputGivenMeanwhile) and the cursor is put back,
// before anything is shown.
BodyOutcome RunGuardedBody(const std::function<void()> &body);

// Drops, on their way to any window, the presses of keys and mouse buttons given while the
// program stood still waiting for the data file: the event loop stood still meanwhile and
// would deliver them once the wait has returned, where a second click on Save (or Return)
// would run the save again and a key would answer the message that follows. Releases, moves
// and the rest pass. The close of a window given meanwhile is held back until the window's
// handler has returned, as it came before.
void DropInputGivenMeanwhile();

} // namespace core
