#include "JsonWriter.h"

#include <cstdio>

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
    for (const char c : text) {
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
    m_levels.push_back({oneLine || insideOneLine});
}

void JsonWriter::End(char bracket)
{
    const Level level = m_levels.back();
    m_levels.pop_back();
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
