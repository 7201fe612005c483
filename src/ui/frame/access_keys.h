#pragma once
// Access keys (Alt and the letter marked in a caption) press their button as a click does.
// The button takes the focus first, so that the box the user leaves runs what it runs on
// being left (its checks, their questions, the reading of its number) before the button's
// action; when that box keeps the focus (a check refused), or the button can no longer be
// pressed, the action does not run, as a click whose press a question interrupted. The access
// key of a disabled button does nothing, and types nothing into the box that has the focus;
// nor does Alt with a letter that is no access key of the window.

namespace frame {

// For every window of the program; the frame calls it at every load, it takes effect once.
void pressAccessKeysAsClicks();

} // namespace frame
