#pragma once

#include <QString>

#include "ShownText.h"

#include <string>

// The translation of a text that window-free code marked with VELMOR_TEXT(context, text); a text
// without a translation (a number, a name, a text built from pieces) comes back as it stands.
QString TranslatedText(const char* context, const std::string& text);

// The template translated by its context (a value's as it stands), its places filled with the
// arguments, each translated in turn.
QString TranslatedText(const ShownText& text);
