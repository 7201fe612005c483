#pragma once
// The keyboard's Caps Lock and Num Lock, as status bars show them. Under X the keyboard's
// own state is read from the server; where the system tells none, the state follows the
// lock keys pressed in the program's windows since it started (both off at first).

namespace frame {

struct KeyboardLocks
{
    bool caps = false;
    bool num = false;
};

KeyboardLocks keyboardLocks();
// A key pressed in a window: a lock key turns its state over where the system tells none.
void noteLockKey(int key);

} // namespace frame
