#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// Writes rows of text as columns as wide as their widest text, two spaces apart; the last column
// runs free. Every row has the same number of columns.
void WriteTextTable(std::ostream& out, const std::vector<std::vector<std::string>>& rows);
