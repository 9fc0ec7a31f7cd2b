#pragma once

#include <cstdint>

// Messages posted to a dialog's worker thread. The window message UM_DLGBASE_EVENT is a direct
// call of HDlgBase::OnEventMessage; its number is kept for those who name it.
inline constexpr unsigned UM_DLGBASE_EVENT = 0x401;
inline constexpr unsigned TM_DLGBASE_EVENT = 0x402;  // lParam: the HEventData, owned by the message
inline constexpr unsigned TM_DLGBASE_END = 0x403;
// The number under which the worker thread's timer ticks are logged.
inline constexpr unsigned TM_DLGBASE_TIMER = 0x113;

// One message of the worker thread's queue, with the fields a thread message carries.
struct HThreadMessage {
    void* window = nullptr;  // always none: the messages go to the thread, not a window
    unsigned message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    unsigned time = 0;  // when it was posted: milliseconds of the system's steady clock
    int pointX = 0;     // the cursor position has no meaning for a thread message: 0
    int pointY = 0;
};
