/*
 * Emits JSON text straight to the stream as the caller makes calls, keeping only a stack of open
 * levels. Every value method, Begin included, first calls BeforeValue, which writes the comma and
 * line break that the enclosing level needs. Key sets m_afterKey so the next value skips that step
 * and stays on the key's line. End pops the level and puts the closing bracket on its own line
 * when the level was indented and held something. Strings go through Quote, which keeps valid
 * UTF-8 and escapes the rest.
 */
#include "JsonWriter.h"

#include <algorithm>
#include <cstdio>

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence that starts the text; 0 when none does. Overlong forms,
// surrogates and code points above U+10FFFF are not valid.
std::size_t Utf8SequenceLength(std::string_view text)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead < 0x80)
        return 1;
    // Only the second byte gets a narrower range: after E0 it must be A0..BF (no overlong forms),
    // after ED 80..9F (no surrogates), after F0 90..BF and after F4 80..8F (nothing above
    // U+10FFFF); leads C0, C1 and F5..FF fall to the else. For example, E2 82 AC gives length 3.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The size test comes first so byte(1) and the later bytes are never read past the end of a
    // short text.
    if (text.size() < length || byte(1) < secondLow || byte(1) > secondHigh)
        return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(byte(i)))
            return 0;
    }
    return length;
}

// One ASCII character as a JSON string holds it.
void AppendEscaped(std::string& quoted, char c)
{
    switch (c) {
    case '"':
        quoted += "\\\"";
        break;
    case '\\':
        quoted += "\\\\";
        break;
    case '\b':
        quoted += "\\b";
        break;
    case '\f':
        quoted += "\\f";
        break;
    case '\n':
        quoted += "\\n";
        break;
    case '\r':
        quoted += "\\r";
        break;
    case '\t':
        quoted += "\\t";
        break;
    default:
        if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
}

}  // namespace

void JsonWriter::BeginObject()
{
    Begin('{', false);
}

void JsonWriter::EndObject()
{
    End('}');
}

void JsonWriter::BeginArray(Layout layout)
{
    Begin('[', layout == Layout::OneLine);
}

void JsonWriter::EndArray()
{
    End(']');
}

void JsonWriter::Key(std::string_view key)
{
    BeforeValue();
    m_out << Quote(key) << ": ";
    m_afterKey = true;
}

void JsonWriter::String(std::string_view value)
{
    BeforeValue();
    m_out << Quote(value);
}

void JsonWriter::Number(long long value)
{
    BeforeValue();
    m_out << value;
}

void JsonWriter::Boolean(bool value)
{
    BeforeValue();
    m_out << (value ? "true" : "false");
}

void JsonWriter::Field(std::string_view key, std::string_view value)
{
    Key(key);
    String(value);
}

void JsonWriter::Field(std::string_view key, long long value)
{
    Key(key);
    Number(value);
}

void JsonWriter::Field(std::string_view key, bool value)
{
    Key(key);
    Boolean(value);
}

void JsonWriter::Field(std::string_view key, std::span<const int> values)
{
    Key(key);
    BeginArray(Layout::OneLine);
    for (const int value : values)
        Number(value);
    EndArray();
}

void JsonWriter::Field(std::string_view key, std::span<const std::string> values)
{
    Key(key);
    BeginArray(Layout::OneLine);
    for (const std::string& value : values)
        String(value);
    EndArray();
}

std::string JsonWriter::Quote(std::string_view text)
{
    std::string quoted = "\"";
    while (!text.empty()) {
        std::size_t taken = 1;
        if (static_cast<unsigned char>(text.front()) < 0x80)
            AppendEscaped(quoted, text.front());
        else if ((taken = Utf8SequenceLength(text)) > 0)
            quoted += text.substr(0, taken);
        else
            quoted += "\\ufffd";
        text.remove_prefix(std::max<std::size_t>(taken, 1));
    }
    return quoted + "\"";
}

// Separates a value from the one before it and, on an indented level, puts it on its own line.
// A value that follows its key stays on the key's line.
void JsonWriter::BeforeValue()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // A value at the top level has no siblings and needs no separator.
    if (m_levels.empty())
        return;
    Level& level = m_levels.back();
    if (!level.empty)
        m_out << (level.oneLine ? ", " : ",");
    if (!level.oneLine)
        NewLine();
    level.empty = false;
}

void JsonWriter::Begin(char bracket, bool oneLine)
{
    BeforeValue();
    m_out << bracket;
    // Inside a one-line array everything stays on that line.
    const bool insideOneLine = !m_levels.empty() && m_levels.back().oneLine;
    // The bracket was written as a value of the outer level before the push, so the new level
    // starts empty.
    m_levels.push_back({oneLine || insideOneLine});
}

void JsonWriter::End(char bracket)
{
    // Requires an open level. The count of levels left after the pop sets the closing bracket's
    // indent, so it lines up with the line its Begin was on.
    const Level level = m_levels.back();
    m_levels.pop_back();
    // Trace: BeginObject, Field("a", {1, 2}), EndObject give "{", a newline, two spaces, "a": [1,
    // 2], a newline, "}" and a final newline.
    if (!level.empty && !level.oneLine)
        NewLine();
    m_out << bracket;
    if (m_levels.empty())
        m_out << '\n';
}

void JsonWriter::NewLine()
{
    m_out << '\n' << std::string(2 * m_levels.size(), ' ');
}
