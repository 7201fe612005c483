#pragma once
// The common run of the two error guards (Handle, HandleSave): the body run, then what it
// told shown, or its error caught.

#include <functional>

namespace core {

enum class BodyOutcome {
    Done,   // the body went through; the notices it left are shown
    Shown,  // a placed error or an ending: already shown
    Failed, // any other error: in CurrentError, ErrNum and ErrDesc, for the guard to report
};

BodyOutcome RunGuardedBody(const std::function<void()> &body);

} // namespace core
