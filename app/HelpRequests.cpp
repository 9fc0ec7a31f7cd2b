#include "HelpRequests.h"

#include "HLogPrint.h"
#include "help/HelpPages.h"

namespace {

// The help state of the process: how the display is loaded, the loaded display, and the flag that
// help could not be loaded.
struct HelpState {
    HelpDisplayLoader loader;
    HelpDisplay* display = nullptr;
    bool failed = false;
};

HelpState& State()
{
    static HelpState state;
    return state;
}

// Loads the display on the first request; false, with the failure flag set, when the manual is
// not built into the program or no display can be had.
bool LoadHelpDisplay(HelpState& state)
{
    if (state.display)
        return true;
    if (IsManualPresent() && state.loader)
        state.display = state.loader();
    if (!state.display) {
        HLOG(2, "The help cannot be shown; help requests are ignored from now on");
        state.failed = true;
    }
    return state.display != nullptr;
}

}  // namespace

void SetHelpDisplayLoader(HelpDisplayLoader loader)
{
    State() = HelpState{std::move(loader)};
}

bool CallHtmlHelp(int command, int data)
{
    HLOG(4, "CallHtmlHelp[COMMAND:%d][DATA:%d]", command, data);
    HelpState& state = State();
    if (state.failed || !LoadHelpDisplay(state))
        return false;
    return state.display->ShowHelpPage(HelpPageUrl(command, data));
}
