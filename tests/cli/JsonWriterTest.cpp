/*
 * Checks JsonWriter in two ways: Quote against a table of raw strings and the exact JSON literal
 * each must become, and the Begin, End, Key and Field calls against the exact text they leave in
 * an ostringstream. The second test makes its calls in a well-formed order, with Key before a
 * nested BeginArray and each Begin matched by its End, so that the indentation follows the
 * nesting.
 */
#include "JsonWriter.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct QuoteCase {
    std::string text;
    std::string quoted;
};

// Each row pairs raw bytes with the literal Quote must return, quotes included. The NUL row passes
// the length 7 so the std::string keeps the bytes after the NUL. The invalid rows expect one
// U+FFFD per byte of a bad sequence: the three bytes of a surrogate give three, and the two bytes
// left of a cut-short sequence give two.
const std::vector<QuoteCase> kQuoteCases{
    {"", R"("")"},
    {"156.050", R"("156.050")"},
    {R"(say "hi")", R"("say \"hi\"")"},
    {R"(C:\vlm)", R"("C:\\vlm")"},
    {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
    {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
    {std::string("nul\0end", 7), R"("nul\u0000end")"},
    {"全て", "\"全て\""},
    {"radio \xf0\x9f\x93\xbb.vlm", "\"radio \xf0\x9f\x93\xbb.vlm\""},
    // Bytes that are no part of valid UTF-8 become U+FFFD, each on its own.
    {"caf\xe9.vlm", R"("caf\ufffd.vlm")"},
    {"\xff\xfe", R"("\ufffd\ufffd")"},
    {"\xc3(", R"("\ufffd(")"},
    {"\xc0\xaf", R"("\ufffd\ufffd")"},                      // an overlong "/"
    {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},            // a surrogate
    {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},  // above U+10FFFF
    {"end\xe6\x97", R"("end\ufffd\ufffd")"},                // cut short
};

TEST(JsonWriter, QuoteEscapesWhatJsonRequires)
{
    for (const QuoteCase& c : kQuoteCases)
        EXPECT_EQ(JsonWriter::Quote(c.text), c.quoted) << c.text;
}

TEST(JsonWriter, IndentsObjectsAndKeepsOneLineArraysOnOneLine)
{
    std::ostringstream out;
    JsonWriter json(out);
    json.BeginObject();
    json.Field("name", "x");
    json.Field("values", std::vector<int>{1, 2});
    json.Key("empty");
    json.BeginArray();
    json.EndArray();
    json.Key("list");
    json.BeginArray();
    json.BeginObject();
    json.Field("n", -5);
    json.Field("yes", true);
    json.Field("no", false);
    json.EndObject();
    json.EndArray();
    json.EndObject();
    // Fields holding scalars and empty arrays stay on one line. An array that holds an object
    // breaks onto lines indented two spaces per level. The last closing brace is followed by a
    // newline.
    EXPECT_EQ(out.str(),
              "{\n"
              "  \"name\": \"x\",\n"
              "  \"values\": [1, 2],\n"
              "  \"empty\": [],\n"
              "  \"list\": [\n"
              "    {\n"
              "      \"n\": -5,\n"
              "      \"yes\": true,\n"
              "      \"no\": false\n"
              "    }\n"
              "  ]\n"
              "}\n");
}

}  // namespace
