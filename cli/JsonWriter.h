#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Writes one JSON document to a stream, indented two spaces per level. Arrays of plain values
// can be kept on one line. The caller pairs every Begin with its End and gives a Key before each
// value inside an object.
class JsonWriter {
public:
    enum class Layout { Indented, OneLine };

    explicit JsonWriter(std::ostream& out) : m_out(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray(Layout layout = Layout::Indented);
    void EndArray();
    void Key(std::string_view key);
    void String(std::string_view value);
    void Number(long long value);
    void Boolean(bool value);

    // A key with its value, for the common cases.
    void Field(std::string_view key, std::string_view value);
    void Field(std::string_view key, const char* value) { Field(key, std::string_view(value)); }
    void Field(std::string_view key, long long value);
    void Field(std::string_view key, int value) { Field(key, static_cast<long long>(value)); }
    void Field(std::string_view key, bool value);
    void Field(std::string_view key, std::span<const int> values);
    void Field(std::string_view key, std::span<const std::string> values);

    // The text as a JSON string literal, quotes included. Control characters are escaped; UTF-8
    // text stays as it is, and each byte that is no part of valid UTF-8 (a file name in another
    // encoding) becomes U+FFFD, so the document is always valid UTF-8.
    static std::string Quote(std::string_view text);

private:
    struct Level {
        bool oneLine;
        bool empty = true;
    };

    void BeforeValue();
    void Begin(char bracket, bool oneLine);
    void End(char bracket);
    void NewLine();

    std::ostream& m_out;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
};
