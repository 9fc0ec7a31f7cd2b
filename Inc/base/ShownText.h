#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Marks a text that the desktop program shows, so that its translations hold it: the text stays
// the English literal here, and the program translates it by its context where it shows it. The
// command line prints it as it stands.
#define VELMOR_TEXT(context, text) text

// A text the desktop program shows, kept as its marked English template and the arguments that
// fill its places %1 to %9, so that the program can translate the whole sentence rather than
// pieces of it. The command line, the log and the files take the English.
struct ShownText {
    ShownText() = default;
    ShownText(const char* context, std::string text, std::vector<ShownText> args = {})
        : context(context), text(std::move(text)), args(std::move(args))
    {
    }

    const char* context = nullptr;  // the template's context; none for a value shown as it stands
    std::string text;               // the template, or the value (a name, a number, a path)
    std::vector<ShownText> args;    // what fills %1, %2, ..., each a text or a value in turn

    // The text in English with its places filled; a place without an argument stays as it is.
    std::string English() const;
};

// A name, number or path, shown as it stands in every language.
ShownText ShownValue(std::string value);

// Texts one after another, separated by a blank or by a line break.
ShownText ShownWords(std::vector<ShownText> words);
ShownText ShownLines(std::vector<ShownText> lines);

// The places of a UTF-8 template, %1 to %9, filled in one pass, so that an argument that holds a
// "%2" is not filled again: `fill` appends what fills a place, counted from 0, and says whether
// there was any. Also for a translated template.
std::string FillPlaces(const std::string& text, const std::function<bool(int place, std::string& filled)>& fill);
