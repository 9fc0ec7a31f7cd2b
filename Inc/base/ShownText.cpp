/*
 * Fills a template's %1 to %9 places in one left-to-right pass and builds joined texts as nested
 * templates. English hands FillPlaces a callback that appends each argument's own English, so
 * nested arguments render recursively.
 */
#include "ShownText.h"

std::string FillPlaces(const std::string& text, const std::function<bool(int place, std::string& filled)>& fill)
{
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // A place is replaced only when fill accepts it; otherwise the '%' is copied and the digit
        // follows as plain text, so "%5" with two arguments stays "%5".
        if (text[i] == '%' && next >= '1' && next <= '9' && fill(next - '1', filled)) {
            ++i;
            continue;
        }
        filled += text[i];
    }
    return filled;
}

std::string ShownText::English() const
{
    return FillPlaces(text, [this](int place, std::string& filled) {
        if (place >= static_cast<int>(args.size()))
            return false;
        filled += args[static_cast<std::size_t>(place)].English();
        return true;
    });
}

ShownText ShownValue(std::string value)
{
    return ShownText(nullptr, std::move(value));
}

namespace {

ShownText Joined(std::vector<ShownText> texts, const std::string& separator)
{
    if (texts.empty())
        return ShownValue({});
    ShownText joined = std::move(texts.front());
    for (std::size_t i = 1; i < texts.size(); ++i)
        joined = ShownText(nullptr, "%1" + separator + "%2", {std::move(joined), std::move(texts[i])});
    return joined;
}

}  // namespace

ShownText ShownWords(std::vector<ShownText> words)
{
    return Joined(std::move(words), " ");
}

ShownText ShownLines(std::vector<ShownText> lines)
{
    return Joined(std::move(lines), "\n");
}
