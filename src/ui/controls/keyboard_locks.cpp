#include "ui/controls/keyboard_locks.h"

#include "data/core/late_library.h"

#include <QGuiApplication>

namespace frame {

namespace {

KeyboardLocks noted;

// The state of a lamp of the X keyboard by its name ("Caps Lock"); false when unknown.
bool x11Lamp(void *display, const char *name)
{
    using InternAtom = unsigned long(void *, const char *, int);
    using GetNamedIndicator = int(void *, unsigned int, unsigned long, int *, int *, void *, int *);
    static core::LateLibrary x11(QStringLiteral("libX11.so.6"));
    static InternAtom *const internAtom = x11.function<InternAtom>("XInternAtom");
    static GetNamedIndicator *const indicator = x11.function<GetNamedIndicator>("XkbGetNamedIndicator");
    // XkbUseCoreKbd; the atom must exist already (only_if_exists).
    constexpr unsigned int coreKeyboard = 0x100;
    const unsigned long atom = internAtom(display, name, 1);
    int on = 0;
    return atom != 0 && indicator(display, coreKeyboard, atom, nullptr, &on, nullptr, nullptr) && on;
}

} // namespace

KeyboardLocks keyboardLocks()
{
#if QT_CONFIG(xcb)
    if (auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        if (void *display = x11->display()) {
            try {
                return {x11Lamp(display, "Caps Lock"), x11Lamp(display, "Num Lock")};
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
