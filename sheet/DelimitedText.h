#pragma once

#include "ShownText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rows of cells as spreadsheets write them: one line per row, a separator between two cells (a
// comma in a CSV file as RFC 4180 has it, a tab in copied cells), a cell quoted when it holds the
// separator, a quote or a line break, and a quote inside a quoted cell written twice.

struct TextRow {
    int line;  // where the row begins, from 1
    std::vector<std::string> cells;
};

struct TextReadError {
    int line;
    ShownText message;  // a text marked in the context "ChannelSheet"
};

struct DelimitedText {
    std::vector<TextRow> rows;
    std::optional<TextReadError> error;  // the text cannot be read; rows then holds nothing
};

// Reads UTF-8 text with CR LF or LF line ends; a byte order mark at the start is passed over and a
// line with no text in any cell is left out. An error names the line of bytes that are not UTF-8,
// of a quote inside an unquoted cell or after a quoted one, and of a quoted cell that the text
// ends in.
DelimitedText ReadDelimitedText(std::string_view text, char separator);

// One row as a line ending in CR LF, each cell quoted where it must be: it holds the separator, a
// quote or a line break, or begins or ends with a space, which a spreadsheet would drop.
std::string DelimitedLine(const std::vector<std::string>& cells, char separator);
