#pragma once

class QWidget;

// The width a top-level window needs for the window manager to show its whole title beside the
// window icon and the title bar buttons. The window manager draws the title in a font of its own,
// which the program cannot ask for; the window's font in bold stands in for it.
int WindowTitleWidth(const QWidget& window);
