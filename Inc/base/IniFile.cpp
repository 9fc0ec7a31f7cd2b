/*
 * Parses INI text into a map of sections, each a map of keys to values, with section and key names
 * stored in lower case. Load reads at most kMaxFileSize bytes of a regular file and hands them to
 * Parse. The lookups lower-case their arguments before searching. String and Integer sit on top of
 * Value, and give their fallback when the key is absent.
 */
#include "IniFile.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "RegularFile.h"

namespace {

std::string Trim(const std::string& text)
{
    // Tabs, carriage returns and newlines are trimmed as well as spaces, so CRLF line endings
    // leave no trailing "\r".
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

IniFile IniFile::Load(const std::string& path)
{
    // A file that cannot be read gives an empty string and so an IniFile with no sections.
    return Parse(ReadRegularFileHead(path, kMaxFileSize).value_or(std::string()));
}

IniFile IniFile::Parse(std::string_view text)
{
    IniFile ini;
    std::istringstream in{std::string(text)};
    std::string line;
    std::string section;
    while (std::getline(in, line)) {
        line = Trim(line);
        // Lines starting with ';' are comments.
        if (line.empty() || line[0] == ';')
            continue;
        if (line.front() == '[') {
            const auto close = line.find(']');
            // "[Log_Info]" becomes "log_info". Without a ']' the rest of the line is taken, so
            // "[abc" gives "abc". Keys before any header go to the section "".
            section = Lower(Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1)));
            continue;
        }
        const auto equals = line.find('=');
        // Lines without '=' are ignored.
        if (equals == std::string::npos)
            continue;
        // A section entry appears only when a key line arrives, so a header with no keys leaves no
        // section.
        auto& keys = ini.m_sections[section];
        const auto key = Lower(Trim(line.substr(0, equals)));
        // The line splits at its first '=', so a value may contain '='. Because emplace never
        // replaces, a repeated key keeps its earlier value.
        keys.emplace(key, Trim(line.substr(equals + 1)));  // the first occurrence wins
    }
    return ini;
}

std::optional<std::string> IniFile::Value(const std::string& section, const std::string& key) const
{
    // The argument is lower-cased to match the names stored by Parse.
    const auto s = m_sections.find(Lower(section));
    if (s == m_sections.end())
        return std::nullopt;
    const auto k = s->second.find(Lower(key));
    if (k == s->second.end())
        return std::nullopt;
    return k->second;
}

std::string IniFile::String(const std::string& section, const std::string& key, const std::string& fallback) const
{
    return Value(section, key).value_or(fallback);
}

int IniFile::Integer(const std::string& section, const std::string& key, int fallback) const
{
    const auto value = Value(section, key);
    if (!value)
        return fallback;
    // strtoll takes leading digits only: "12abc" gives 12, and "abc" or "" gives 0. The clamp then
    // turns "99999999999" into INT_MAX.
    const long long number = std::strtoll(value->c_str(), nullptr, 10);
    return static_cast<int>(
        std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::vector<std::pair<std::string, std::string>> IniFile::Entries(const std::string& section) const
{
    const auto s = m_sections.find(Lower(section));
    if (s == m_sections.end())
        return {};
    // The entries come in sorted key order, as the std::map holds them.
    return {s->second.begin(), s->second.end()};
}
