/*
 * Builds a dark desktop's QPalette for tests: light grey text on dark window, button and base
 * grounds, a blue highlight and link, and a mid grey for disabled text.
 */
#pragma once

#include <QPalette>

// A dark desktop's palette: light text on dark grounds.
inline QPalette DarkPalette()
{
    QPalette palette;
    const QColor text(232, 232, 232);
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        palette.setColor(role, QColor(48, 48, 52));
    palette.setColor(QPalette::Base, QColor(30, 30, 33));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Highlight, QColor(53, 132, 228));
    palette.setColor(QPalette::HighlightedText, text);
    palette.setColor(QPalette::Link, QColor(120, 175, 255));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(140, 140, 140));
    return palette;
}
