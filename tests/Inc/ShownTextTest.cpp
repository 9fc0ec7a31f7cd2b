/*
 * Checks ShownText::English against a table of cases. Numbered places %1, %2 are filled from the
 * argument list, each place once and in any order, and text that only looks like a place is left
 * as written. Values stand for themselves, words are joined by spaces and lines by newlines, and
 * nested texts are rendered before they fill a place.
 */
#include "ShownText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace {

// One row of the table: a readable name, the text to render and the English it must give.
struct EnglishCase {
    const char* name;
    ShownText text;
    std::string english;
};

// gtest finds this by argument lookup and prints only the case name in failure messages, not the
// ShownText.
void PrintTo(const EnglishCase& c, std::ostream* out)
{
    *out << c.name;
}

class ShownTextEnglish : public testing::TestWithParam<EnglishCase> {};

TEST_P(ShownTextEnglish, FillsEachPlaceOnce)
{
    EXPECT_EQ(GetParam().text.English(), GetParam().english);
}

// Filling is a single pass: in "argument holding a place" the first argument's "%2" is copied as
// it stands rather than filled again, giving "%2 b"; %0, a lone % and a place with no argument
// stay as written.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShownTextEnglish,
    testing::Values(
        EnglishCase{"value", ShownValue("USA 16"), "USA 16"},
        EnglishCase{"value keeps its places", ShownValue("100%1"), "100%1"},
        EnglishCase{"places in any order", ShownText("C", "%2 before %1", {ShownValue("a"), ShownValue("b")}),
                    "b before a"},
        EnglishCase{"place used twice", ShownText("C", "%1 and %1", {ShownValue("x")}), "x and x"},
        EnglishCase{"place without argument", ShownText("C", "%1 of %2", {ShownValue("one")}), "one of %2"},
        EnglishCase{"argument holding a place", ShownText("C", "%1 %2", {ShownValue("%2"), ShownValue("b")}), "%2 b"},
        EnglishCase{"percent sign and %0", ShownText("C", "50% %0 %1%", {ShownValue("v")}), "50% %0 v%"},
        EnglishCase{"place at the end", ShownText("C", "ends in %", {}), "ends in %"},
        EnglishCase{"nested", ShownText("C", "%1: %2", {ShownValue("dev"), ShownText("C", "no %1", {ShownValue("x")})}),
                    "dev: no x"},
        EnglishCase{"words", ShownWords({ShownValue("a"), ShownValue("%1"), ShownValue("c")}), "a %1 c"},
        EnglishCase{"ten lines",
                    ShownLines({ShownValue("1"), ShownValue("2"), ShownValue("3"), ShownValue("4"), ShownValue("5"),
                                ShownValue("6"), ShownValue("7"), ShownValue("8"), ShownValue("9"), ShownValue("10")}),
                    "1\n2\n3\n4\n5\n6\n7\n8\n9\n10"},
        EnglishCase{"no lines", ShownLines({}), ""}),
    [](const testing::TestParamInfo<EnglishCase>& info) {
        // Test names may hold only letters, digits and underscores, so "value keeps its places"
        // becomes value_keeps_its_places.
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
