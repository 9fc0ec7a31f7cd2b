#pragma once

#include <QString>
#include <QUrl>

#include <span>

// The manual: HTML pages built into the program (resources/help.qrc), under qrc:/help/.
struct ManualPage {
    const char* file;   // "get-started.html"
    const char* title;  // as the help window's contents list shows it
};

// The pages in the order of the contents; the first is the contents page.
std::span<const ManualPage> ManualPages();

// The address of a page of the manual, with an anchor when the text has one ("channel.html#duplex").
QUrl ManualPageUrl(const QString& pageAndAnchor);

// The page a help request opens: the contents page for the display-topic command, the page or
// anchor of the context id for a help-context request, and the contents page for an id the manual
// has no place for.
QUrl HelpPageUrl(int command, int data);

// Registers the manual's resources; safe to call more than once.
void InitHelpResources();

// Whether the manual is built into the program (its contents page is there).
bool IsManualPresent();
