#pragma once

#include "ShownText.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr std::size_t kMaxChoiceTextLength = 20;
inline constexpr std::size_t kMaxChoiceUnitLength = 8;

// How a drop-down list is filled: from explicit items, from a numeric range, or from a value list
// paired with a text list.
enum class HChoiceKind : std::int32_t {
    ExplicitItems = 0,
    NumericRange = 1,
    ValueTextLists = 2,
};

// One entry of an explicit choice list.
struct HChoiceItem {
    std::string text;  // at most kMaxChoiceTextLength characters
    std::int32_t value = 0;
    bool enabled = true;
};

// What a parameter object offers a view for one drop-down list; the view's list control turns it
// into entries. Members that a kind does not use stay 0 or empty.
struct HChoiceDesc {
    HChoiceKind kind = HChoiceKind::ExplicitItems;
    std::int32_t count = 0;
    std::string noneLabel;  // first entry of the list when not empty; at most kMaxChoiceTextLength characters
    std::int32_t noneValue = 0;
    std::int32_t start = 0;
    std::int32_t step = 0;
    std::string unit;  // at most kMaxChoiceUnitLength characters
    std::vector<std::int32_t> values;
    std::vector<std::string> texts;
    std::int32_t excludedValue = 0;
};

// The "OFF" = 0, "ON" = 1 pair that several switches share.
inline std::vector<HChoiceItem> OffOnChoiceItems()
{
    return {{VELMOR_TEXT("Choices", "OFF"), 0, true}, {VELMOR_TEXT("Choices", "ON"), 1, true}};
}
