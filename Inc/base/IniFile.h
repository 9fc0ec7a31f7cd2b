#pragma once

#include <map>
#include <optional>
#include <string>

// Read-only view of an INI profile file: "[Section]" headers and "Key=Value" lines. Section and
// key names match without regard to case, as profile look-ups do; surrounding blanks are trimmed.
class IniFile {
public:
    static IniFile Load(const std::string& path);  // a missing or unreadable file reads as empty

    std::optional<std::string> Value(const std::string& section, const std::string& key) const;
    std::string String(const std::string& section, const std::string& key, const std::string& fallback) const;
    // Leading decimal digits with an optional sign, as a profile's integer read takes them;
    // the fallback when the key is absent, 0 when it holds no number.
    int Integer(const std::string& section, const std::string& key, int fallback) const;

private:
    std::map<std::string, std::map<std::string, std::string>> m_sections;  // lower-case names
};
