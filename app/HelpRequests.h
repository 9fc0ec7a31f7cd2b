#pragma once

// Commands of a help request.
namespace HelpCommand {
inline constexpr int DisplayTopic = 0;  // the help file's default topic; data 0
inline constexpr int HelpContext = 15;  // data: a help context id
}  // namespace HelpCommand

// The one path by which the program asks for help. There is no help window yet: the request is
// written to the log (level 4) and nothing is shown.
void CallHtmlHelp(int command, int data);
