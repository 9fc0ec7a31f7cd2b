/*
 * Splits delimited text into rows of cells and writes one row back as a line. ReadDelimitedText
 * drops a leading byte order mark and refuses the whole text if any byte is not UTF-8. Otherwise
 * it hands the text to a Reader, which walks it once with a position and a line counter. A failing
 * cell stops the walk, and the result then carries the error and no rows.
 */
#include "DelimitedText.h"

namespace {

constexpr char kQuote = '"';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The length of the UTF-8 sequence at the start of text; 0 when the bytes there are no UTF-8
// (a stray continuation byte, a cut sequence, an overlong form, a surrogate or a code point above
// U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned int codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u)
            return 0;
        codePoint = codePoint << 6 | (byte(i) & 0x3Fu);
    }
    // Example: E0 80 80 decodes to 0, which is under 0x800, so it is an overlong three-byte form
    // and is refused.
    const bool overlong = (length == 3 && codePoint < 0x800) || (length == 4 && codePoint < 0x10000);
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return overlong || surrogate || codePoint > 0x10FFFF ? 0 : length;
}

// The line of the first byte that is not UTF-8; nothing when all are.
std::optional<int> FirstLineNotUtf8(std::string_view text)
{
    int line = 1;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t length = Utf8SequenceLength(text.substr(position));
        if (length == 0)
            return line;
        // Only LF advances the count, so a line ended by a lone CR shares its number with the next
        // line.
        if (text[position] == '\n')
            ++line;
        position += length;
    }
    return std::nullopt;
}

class Reader {
public:
    Reader(std::string_view text, char separator) : m_text(text), m_separator(separator) {}

    DelimitedText Read()
    {
        DelimitedText result;
        while (!AtEnd()) {
            // The row's line is taken before reading, so a row whose quoted cell spans lines keeps
            // the line it began on.
            TextRow row{m_line, {}};
            if (!ReadRow(row.cells))
                return {{}, TextReadError{m_errorLine, {"ChannelSheet", m_errorMessage}}};
            // A row whose cells are all empty, such as a blank line or ",,", is read but dropped.
            if (HasText(row.cells))
                result.rows.push_back(std::move(row));
        }
        return result;
    }

private:
    bool AtEnd() const { return m_position >= m_text.size(); }
    char Peek() const { return m_text[m_position]; }
    bool AtLineEnd() const { return !AtEnd() && (Peek() == '\r' || Peek() == '\n'); }

    static bool HasText(const std::vector<std::string>& cells)
    {
        for (const std::string& cell : cells) {
            if (!cell.empty())
                return true;
        }
        return false;
    }

    bool Fail(int line, const char* message)
    {
        m_errorLine = line;
        m_errorMessage = message;
        return false;
    }

    bool ReadRow(std::vector<std::string>& cells)
    {
        for (;;) {
            std::string cell;
            // A cell is quoted only when its first character is a quote. At the very end of the
            // text a plain, empty cell is read, so "a,b," gives three cells, the last one empty.
            if (!(!AtEnd() && Peek() == kQuote ? ReadQuotedCell(cell) : ReadPlainCell(cell)))
                return false;
            cells.push_back(std::move(cell));
            if (AtEnd())
                return true;
            if (Peek() == m_separator) {
                ++m_position;
                continue;
            }
            SkipLineEnd();
            return true;
        }
    }

    // CR LF, LF or a lone CR.
    void SkipLineEnd()
    {
        // This is called only when Peek is CR or LF, so one line end of either form is consumed
        // and the line count rises by one.
        if (Peek() == '\r')
            ++m_position;
        if (!AtEnd() && Peek() == '\n')
            ++m_position;
        ++m_line;
    }

    bool ReadPlainCell(std::string& cell)
    {
        while (!AtEnd() && Peek() != m_separator && !AtLineEnd()) {
            if (Peek() == kQuote)
                return Fail(m_line,
                            VELMOR_TEXT("ChannelSheet", "a quote stands inside a cell that does not begin with one"));
            cell += Peek();
            ++m_position;
        }
        return true;
    }

    bool ReadQuotedCell(std::string& cell)
    {
        // An error for an unterminated cell names the line where the cell opened, not the line
        // where the text ran out.
        const int firstLine = m_line;
        ++m_position;
        for (;;) {
            if (AtEnd()) {
                return Fail(firstLine,
                            VELMOR_TEXT("ChannelSheet", "the line is cut short: the text ends inside a quoted cell"));
            }
            const char c = Peek();
            ++m_position;
            // A doubled quote stands for one quote and stays in the cell, while a single quote
            // closes the cell. For example, "a""b" reads as a"b.
            if (c == kQuote) {
                if (AtEnd() || Peek() != kQuote)
                    break;
                ++m_position;
            } else if (c == '\n') {
                ++m_line;
            } else if (c == '\r') {
                continue;  // a line break in a cell is kept as LF alone
            }
            cell += c;
        }
        // After the closing quote, only a separator, a line end or the end of the text may follow,
        // so "a"b is refused.
        if (!AtEnd() && Peek() != m_separator && !AtLineEnd())
            return Fail(m_line, VELMOR_TEXT("ChannelSheet", "text follows the closing quote of a cell"));
        return true;
    }

    std::string_view m_text;
    char m_separator;
    std::size_t m_position = 0;
    int m_line = 1;
    int m_errorLine = 0;
    std::string m_errorMessage;
};

// Only a space, not another blank, at either end forces quotes, and an empty cell is written bare.
bool NeedsQuotes(const std::string& cell, char separator)
{
    if (cell.find_first_of(std::string{separator, kQuote, '\r', '\n'}) != std::string::npos)
        return true;
    return !cell.empty() && (cell.front() == ' ' || cell.back() == ' ');
}

}  // namespace

DelimitedText ReadDelimitedText(std::string_view text, char separator)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    // Any bad byte fails the whole text before a single row is parsed.
    if (const std::optional<int> line = FirstLineNotUtf8(text))
        return {{},
                TextReadError{*line,
                              {"ChannelSheet",
                               VELMOR_TEXT("ChannelSheet", "the text is not UTF-8; save the sheet as UTF-8 text")}}};
    return Reader(text, separator).Read();
}

std::string DelimitedLine(const std::vector<std::string>& cells, char separator)
{
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i != 0)
            line += separator;
        const std::string& cell = cells[i];
        if (!NeedsQuotes(cell, separator)) {
            line += cell;
            continue;
        }
        line += kQuote;
        // Each quote inside the cell is doubled. For example, say "hi" is written as "say ""hi""".
        for (const char c : cell) {
            if (c == kQuote)
                line += kQuote;
            line += c;
        }
        line += kQuote;
    }
    return line + "\r\n";
}
