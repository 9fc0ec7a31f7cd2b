#pragma once

#include <QString>

#include "ShownText.h"

#include <string>

// The translation of a text that window-free code marked with VELMOR_TEXT(context, text); a text
// without a translation (a number, a name, a text built from pieces) comes back as it stands.
QString TranslatedText(const char* context, const std::string& text);

// The text with each of its lines translated on its own: a message whose first line is a marked
// text and whose further lines name a device or a file.
QString TranslatedLines(const char* context, const std::string& text);

// The template translated by its context, its places filled with the arguments, each translated
// in turn; a value as it stands.
QString TranslatedText(const ShownText& text);
