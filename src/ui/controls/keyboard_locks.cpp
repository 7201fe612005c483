#include "ui/controls/keyboard_locks.h"

#include "data/core/late_library.h"

#include <QGuiApplication>

// X's declarations last: their macros would change what Qt's headers say.
#include "ui/controls/x11_lamp.h"

namespace frame {

namespace {

KeyboardLocks noted;

} // namespace

X11LampCalls systemX11LampCalls()
{
    static core::LateLibrary x11(QStringLiteral("libX11.so.6"));
    return {LATE_CALL(x11, XInternAtom), LATE_CALL(x11, XkbGetNamedIndicator)};
}

bool x11Lamp(Display *display, const char *name, const X11LampCalls &calls)
{
    // The atom must exist already: a server without that lamp has no atom of its name.
    const Atom atom = calls.internAtom(display, name, True);
    if (atom == None) return false;
    Bool on = False;
    return calls.namedIndicator(display, atom, nullptr, &on, nullptr, nullptr) && on;
}

KeyboardLocks keyboardLocks()
{
#if QT_CONFIG(xcb)
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (Display *display = x11->display()) {
            try {
                const X11LampCalls calls = systemX11LampCalls();
                return {x11Lamp(display, "Caps Lock", calls), x11Lamp(display, "Num Lock", calls)};
            } catch (const std::exception &) {
                // No X library to ask: the keys pressed tell.
            }
        }
    }
#endif
    return noted;
}

void noteLockKey(int key)
{
    if (key == Qt::Key_CapsLock) noted.caps = !noted.caps;
    if (key == Qt::Key_NumLock) noted.num = !noted.num;
}

} // namespace frame
