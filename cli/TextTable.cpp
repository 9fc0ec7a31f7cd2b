/*
 * Lays rows out as padded columns: a first pass finds the widest cell of each column except the
 * last, and a second pass writes each cell left-aligned to that width.
 */
#include "TextTable.h"

#include <algorithm>
#include <iomanip>
#include <ostream>

void WriteTextTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows)
{
    if (rows.empty())
        return;
    // Only the columns before the last get a width; for example, rows {"a","bb","x"} and
    // {"ccc","d","y"} give the widths 3 and 2.
    std::vector<std::size_t> widths(rows.front().size() - 1);
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t column = 0; column < widths.size(); ++column)
            widths[column] = std::max(widths[column], row[column].size());
    }
    for (const std::vector<std::string>& row : rows) {
        for (std::size_t column = 0; column < widths.size(); ++column)
            out << std::left << std::setw(static_cast<int>(widths[column])) << row[column] << "  ";
        out << row.back() << '\n';
    }
}
