#pragma once

#include <QUrl>

#include <functional>

// Commands of a help request.
namespace HelpCommand {
inline constexpr int DisplayTopic = 0;  // the manual's contents page; data 0
inline constexpr int HelpContext = 15;  // data: a help context id (HelpContexts.h)
}  // namespace HelpCommand

// What shows the manual's pages: the program's help window, or a stand-in that records them.
class HelpDisplay {
public:
    virtual ~HelpDisplay() = default;
    // Shows the page, scrolled to its anchor when the address has one; false when it cannot.
    virtual bool ShowHelpPage(const QUrl& page) = 0;
};

// Gives the display on the first request that reaches it: null when help cannot be shown. The
// display outlives every later request, until the next SetHelpDisplayLoader.
using HelpDisplayLoader = std::function<HelpDisplay*()>;

// Says how the help display is loaded and starts afresh: nothing loaded, no failure. Without a
// loader every request fails.
void SetHelpDisplayLoader(HelpDisplayLoader loader);

// The one path by which the program asks for help. The first request loads the display; when the
// manual or the display is missing, that request and every later one return false at once and
// show nothing, without a message. True when the page is shown.
bool CallHtmlHelp(int command, int data);
