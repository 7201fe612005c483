#pragma once
// A lamp of the X keyboard (Caps Lock, Num Lock) read from the server through libX11, which
// the program loads only when it runs under X. This header brings in X's own declarations,
// with their macros: only the code that speaks to X includes it, after every Qt header.

#include <X11/XKBlib.h>

namespace frame {

// The two calls of libX11 that read a lamp, by the library's own prototypes.
struct X11LampCalls
{
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XkbGetNamedIndicator) namedIndicator = nullptr;
};
// The calls of the system's libX11, loaded at the first lamp read.
X11LampCalls systemX11LampCalls();

// The state of the core keyboard's lamp of that name ("Caps Lock"); false when the server
// knows no lamp by that name.
bool x11Lamp(Display *display, const char *name, const X11LampCalls &calls);

} // namespace frame
