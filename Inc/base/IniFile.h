#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Read-only view of an INI profile file: "[Section]" headers and "Key=Value" lines. Section and
// key names match without regard to case, as profile look-ups do; surrounding blanks are trimmed.
class IniFile {
public:
    // Enough for every key a profile of the program holds, each with a value of a full line of
    // 512 characters; of a longer file only this much is read.
    static constexpr std::size_t kMaxFileSize = 64 * 1024;

    // A missing or unreadable file, or one that is not a regular file, reads as empty.
    static IniFile Load(const std::string& path);
    static IniFile Parse(std::string_view text);

    std::optional<std::string> Value(const std::string& section, const std::string& key) const;
    std::string String(const std::string& section, const std::string& key, const std::string& fallback) const;
    // Leading decimal digits with an optional sign, as a profile's integer read takes them, held
    // to the range of an int; the fallback when the key is absent, 0 when it holds no number.
    int Integer(const std::string& section, const std::string& key, int fallback) const;
    // The keys of a section with their values, keys in lower case.
    std::vector<std::pair<std::string, std::string>> Entries(const std::string& section) const;

private:
    std::map<std::string, std::map<std::string, std::string>> m_sections;  // lower-case names
};
