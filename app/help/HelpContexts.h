#pragma once

#include "CommandIds.h"

// Dialog (resource) ids of the windows that ask for help in their own name.
namespace DialogId {
inline constexpr int MainFrame = 128;
inline constexpr int About = 165;
inline constexpr int AvailableChannels = 203;
inline constexpr int CommonSetup = 204;
inline constexpr int AtisSetup = 208;
inline constexpr int WeatherChannels = 209;
inline constexpr int Channel = 211;
inline constexpr int ChannelGrid = 213;
inline constexpr int General = 216;
inline constexpr int ProductSelect = 236;
}  // namespace DialogId

// Help context ids. A command's context is 0x10000 plus the command id, a window's 0x20000 plus
// its dialog id and a control's 0x50000 plus its control id, so the number tells what asked.
namespace HelpContextId {
inline constexpr int kCommandBase = 0x10000;
inline constexpr int kWindowBase = 0x20000;
inline constexpr int kControlBase = 0x50000;

constexpr int OfCommand(int commandId)
{
    return kCommandBase + commandId;
}
constexpr int OfWindow(int dialogId)
{
    return kWindowBase + dialogId;
}
constexpr int OfControl(int controlId)
{
    return kControlBase + controlId;
}

inline constexpr int GetStarted = OfCommand(CommandId::HelpGetStarted);          // 98376
inline constexpr int CommonProblems = OfCommand(CommandId::HelpCommonProblems);  // 98377
inline constexpr int Configuration = OfCommand(CommandId::FileConfigure);        // 98386
}  // namespace HelpContextId
