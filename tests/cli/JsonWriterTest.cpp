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

const std::vector<QuoteCase> kQuoteCases{
    {"", R"("")"},
    {"156.050", R"("156.050")"},
    {R"(say "hi")", R"("say \"hi\"")"},
    {R"(C:\vlm)", R"("C:\\vlm")"},
    {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
    {std::string("\x01\x1f", 2), R"("\u0001\u001f")"},
    {std::string("nul\0end", 7), R"("nul\u0000end")"},
    {"全て", "\"全て\""},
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
    json.EndObject();
    json.EndArray();
    json.EndObject();
    EXPECT_EQ(out.str(),
              "{\n"
              "  \"name\": \"x\",\n"
              "  \"values\": [1, 2],\n"
              "  \"empty\": [],\n"
              "  \"list\": [\n"
              "    {\n"
              "      \"n\": -5\n"
              "    }\n"
              "  ]\n"
              "}\n");
}

}  // namespace
