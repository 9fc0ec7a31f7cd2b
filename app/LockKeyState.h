#pragma once

// The state of the keyboard's lock keys, as far as the display tells it; all off where it cannot.
struct LockKeyState {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

LockKeyState QueryLockKeyState();
