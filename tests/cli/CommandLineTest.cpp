/*
 * Checks argument parsing through tables of words: some options take the next word as their value,
 * some are bare flags kept with an empty value, and "--" ends the options. A repeated option is an
 * error unless it is named as repeatable, in which case every value is kept in order. Also checks
 * that product names map to their numbers and back.
 */
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct ParseCase {
    std::vector<std::string> args;
    std::map<std::string, std::string> options;
    std::vector<std::string> positionals;
    std::string error;
};

// Options read before an error still count, so "-o a -o b" keeps "a". Positionals are compared
// only for rows without an error.
const std::vector<ParseCase> kParseCases{
    {{"--product", "62B", "-o", "out.vlm"}, {{"--product", "62B"}, {"-o", "out.vlm"}}, {}, ""},
    {{"file.vlm", "--product", "62A"}, {{"--product", "62A"}}, {"file.vlm"}, ""},
    {{"--", "-o"}, {}, {"-o"}, ""},
    {{"-"}, {}, {"-"}, ""},
    {{"--bogus"}, {}, {}, "unknown option '--bogus'"},
    {{"-o"}, {}, {}, "option '-o' needs a value"},
    {{"-o", "a", "-o", "b"}, {{"-o", "a"}}, {}, "option '-o' is given twice"},
    {{"--json", "a.vlm", "b.vlm"}, {{"--json", ""}}, {"a.vlm", "b.vlm"}, ""},
    {{"-o", "--json"}, {{"-o", "--json"}}, {}, ""},
    {{"--json", "--json"}, {{"--json", ""}}, {}, "option '--json' is given twice"},
};

TEST(CommandLine, ParseArgs)
{
    for (const ParseCase& c : kParseCases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        // "--product" and "-o" take values and "--json" is a flag, so in "-o --json" the word
        // "--json" is the value of "-o".
        const ParsedArgs parsed = ParseArgs(c.args, {"--product", "-o"}, {"--json"});
        EXPECT_EQ(parsed.error, c.error);
        // Copied into a std::map so that the comparison does not depend on the order of
        // parsed.options.
        const std::map<std::string, std::string> options(parsed.options.begin(), parsed.options.end());
        EXPECT_EQ(options, c.options);
        if (c.error.empty()) {
            EXPECT_EQ(parsed.positionals, c.positionals);
        }
    }
}

TEST(CommandLine, ARepeatableOptionKeepsEveryValueInOrder)
{
    const std::vector<std::string> args{"--port", "3", "a.vlm", "--port", "/dev/ttyUSB0", "-o", "x", "--port", "3"};
    const ParsedArgs parsed = ParseArgs(args, {"--port", "-o"}, {}, {"--port"});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.Values("--port"), (std::vector<std::string>{"3", "/dev/ttyUSB0", "3"}));
    // "3" is both the first and the last value here, so this line does not tell which of the two
    // Value returns.
    EXPECT_EQ(parsed.Value("--port"), "3");
    EXPECT_EQ(parsed.Values("-o"), std::vector<std::string>{"x"});
    EXPECT_EQ(parsed.Values("--baud"), std::vector<std::string>{});
    EXPECT_EQ(parsed.positionals, std::vector<std::string>{"a.vlm"});
    // Without "--port" in the repeatable list, the same words fail at the second "--port".
    EXPECT_EQ(ParseArgs(args, {"--port", "-o"}, {}, {}).error, "option '--port' is given twice");
}

TEST(CommandLine, ProductNames)
{
    EXPECT_EQ(ProductTypeFromName("62A"), 4);
    EXPECT_EQ(ProductTypeFromName("62B"), 5);
    // Names must match exactly, including letter case.
    for (const char* name : {"", "62a", "62C", "SV62A"})
        EXPECT_EQ(ProductTypeFromName(name), std::nullopt) << name;
    EXPECT_EQ(ProductName(4), "62A");
    EXPECT_EQ(ProductName(5), "62B");
}

}  // namespace
