/*
 * Checks ReadDelimitedText and DelimitedLine with parameterized cases. Each ReadCase gives text, a
 * separator, and the rows and starting lines it must read back. Each ErrorCase gives text that
 * must be refused with a given line and English message and no rows. A last test writes cells with
 * DelimitedLine and reads them back with both separators. CellsOf drops line numbers so results
 * compare as plain string tables, and the PrintTo overloads make gtest name a case instead of
 * dumping its fields.
 */
#include "DelimitedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Keeps only each row's cells and drops its line, so a read result compares directly with a Rows
// literal.
Rows CellsOf(const DelimitedText& text)
{
    Rows rows;
    for (const TextRow& row : text.rows)
        rows.push_back(row.cells);
    return rows;
}

// lines holds, for each expected row, the line of the text it starts on. That differs from the row
// index once blank lines are skipped or a quoted cell spans a line break.
struct ReadCase {
    const char* name;
    std::string text;
    char separator;
    Rows rows;
    std::vector<int> lines;
};

// Found by gtest through argument-dependent lookup, so a failing case is reported by its name.
void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReadsRows : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsRows, AsSpreadsheetsWriteThem)
{
    const ReadCase& c = GetParam();
    const DelimitedText read = ReadDelimitedText(c.text, c.separator);
    // The message after << is built only when the assertion fails, that is when error is set, so
    // the dereference always has an error to reach.
    ASSERT_FALSE(read.error) << read.error->message.English();
    EXPECT_EQ(CellsOf(read), c.rows);
    std::vector<int> lines;
    for (const TextRow& row : read.rows)
        lines.push_back(row.line);
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    DelimitedText, ReadsRows,
    testing::Values(
        ReadCase{"crlf", "a,b\r\nc,d\r\n", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
        ReadCase{"lf_without_last_end", "a,b\nc,d", ',', {{"a", "b"}, {"c", "d"}}, {1, 2}},
        ReadCase{"empty_cells", "a,,\n,b,", ',', {{"a", "", ""}, {"", "b", ""}}, {1, 2}},
        ReadCase{"blank_lines_left_out", "a\n\n,,\nb\n\n", ',', {{"a"}, {"b"}}, {1, 4}},
        ReadCase{"quoted_separator_and_quote", "\"x,y\",\"say \"\"hi\"\"\"\n", ',', {{"x,y", "say \"hi\""}}, {1}},
        ReadCase{"line_break_in_a_cell", "\"two\r\nlines\",z\nnext\n", ',', {{"two\nlines", "z"}, {"next"}}, {1, 3}},
        ReadCase{"byte_order_mark", "\xEF\xBB\xBFGroup,Entry\n", ',', {{"Group", "Entry"}}, {1}},
        ReadCase{"tabs", "a\tb,c\n\"d\te\"\tf\n", '\t', {{"a", "b,c"}, {"d\te", "f"}}, {1, 2}},
        ReadCase{"utf8", "Kan\xC3\xA4l,\xE2\x86\x92\n", ',', {{"Kan\xC3\xA4l", "\xE2\x86\x92"}}, {1}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    std::string text;
    int line;
    std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

class RefusesText : public testing::TestWithParam<ErrorCase> {};

TEST_P(RefusesText, NamingTheLine)
{
    const ErrorCase& c = GetParam();
    const DelimitedText read = ReadDelimitedText(c.text, ',');
    ASSERT_TRUE(read.error);
    EXPECT_EQ(read.error->line, c.line);
    EXPECT_EQ(read.error->message.English(), c.message);
    // A refused text yields no rows at all, not even those read before the fault.
    EXPECT_TRUE(read.rows.empty());
}

INSTANTIATE_TEST_SUITE_P(
    DelimitedText, RefusesText,
    testing::Values(
        ErrorCase{"latin1", "a,b\nc,d\nK\xE4nal\n", 3, "the text is not UTF-8; save the sheet as UTF-8 text"},
        ErrorCase{"cut_sequence", "a,\xE2\x86", 1, "the text is not UTF-8; save the sheet as UTF-8 text"},
        ErrorCase{"overlong", "\xC0\xAF", 1, "the text is not UTF-8; save the sheet as UTF-8 text"},
        ErrorCase{"surrogate", "x\n\xED\xA0\x80", 2, "the text is not UTF-8; save the sheet as UTF-8 text"},
        ErrorCase{"open_quote", "a,b\n\"c,d\ne,f\n", 2, "the line is cut short: the text ends inside a quoted cell"},
        ErrorCase{"quote_inside", "a,b\"c\n", 1, "a quote stands inside a cell that does not begin with one"},
        ErrorCase{"text_after_quote", "\"a\"b,c\n", 1, "text follows the closing quote of a cell"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(DelimitedTextTest, LinesReadBackAsWritten)
{
    // The cells hold a separator, quotes, a line break, leading and trailing spaces, an empty cell
    // and a tab, each of which must survive a write and a read with either separator.
    const std::vector<std::string> cells{"plain", "x,y", "say \"hi\"", "two\nlines", " 16", "16 ", "", "a\tb"};
    for (const char separator : {',', '\t'}) {
        const std::string line = DelimitedLine(cells, separator);
        EXPECT_TRUE(line.ends_with("\r\n"));
        // Reading two joined copies checks that the \r\n ending each line separates rows instead
        // of sticking to the last cell.
        const DelimitedText read = ReadDelimitedText(line + line, separator);
        ASSERT_FALSE(read.error);
        EXPECT_EQ(CellsOf(read), (Rows{cells, cells}));
    }
    EXPECT_EQ(DelimitedLine({"Group", "Entry", "156.050"}, ','), "Group,Entry,156.050\r\n");
    // With a tab separator the comma needs no quotes but the leading space does, so " 16" is
    // quoted while a,b stays bare.
    EXPECT_EQ(DelimitedLine({" 16", "a,b"}, '\t'), "\" 16\"\ta,b\r\n");
}

}  // namespace
