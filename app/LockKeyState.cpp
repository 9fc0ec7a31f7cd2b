/*
 * Reads the lock-key indicators from the X11 display when built with X11 and running on it;
 * otherwise all three stay off.
 */
#include "LockKeyState.h"

#include <QGuiApplication>

#ifdef VELMOR_HAVE_X11
#include <X11/XKBlib.h>
#endif

LockKeyState QueryLockKeyState()
{
    LockKeyState state;
#ifdef VELMOR_HAVE_X11
    // Without an application object or an X11 platform, display stays null and the state keeps its
    // defaults.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    unsigned int indicators = 0;
    if (display && XkbGetIndicatorState(display, XkbUseCoreKbd, &indicators) == Success) {
        // The indicator bits of the core keyboard: Caps Lock, Num Lock, Scroll Lock.
        state.capsLock = (indicators & 0x1) != 0;
        state.numLock = (indicators & 0x2) != 0;
        state.scrollLock = (indicators & 0x4) != 0;
    }
#endif
    return state;
}
