/*
 * Builds the entries of a drop-down list from a choice description and finds the text shown for a
 * value. ChoiceEntries picks one builder by the description's kind, each appending to a fresh
 * list, and ChoiceText searches that list.
 */
#include "ChoiceEntries.h"

#include <algorithm>

namespace {

void AddExplicitItems(std::vector<HChoiceItem>& entries, const HChoiceDesc& desc, const std::vector<HChoiceItem>& items)
{
    // A negative count is taken as zero, and the count never runs past the items given.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(desc.count, 0)), items.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (items[i].enabled)
            entries.push_back(items[i]);
    }
}

void AddNumericRange(std::vector<HChoiceItem>& entries, const HChoiceDesc& desc)
{
    if (!desc.noneLabel.empty())
        entries.push_back({desc.noneLabel, 0, true});
    // The condition counts the none label too: a count of 3 with a none label gives the label and
    // two numbers, and a count at or below the list size adds nothing.
    for (long long number = 0; static_cast<std::int32_t>(entries.size()) < desc.count; ++number) {
        // Start 50 and step 5 give 5, 5, 6 for n = 0, 1, 2, since division by ten truncates.
        const long long shown = (static_cast<long long>(desc.start) + static_cast<long long>(desc.step) * number) / 10;
        entries.push_back({std::to_string(shown) + "  " + desc.unit, static_cast<std::int32_t>(entries.size()), true});
    }
}

void AddValueTextLists(std::vector<HChoiceItem>& entries, const HChoiceDesc& desc)
{
    if (!desc.noneLabel.empty())
        entries.push_back({desc.noneLabel, desc.noneValue, true});
    for (std::size_t i = 0; i < desc.values.size(); ++i) {
        if (desc.values[i] == desc.excludedValue)
            continue;
        // A value without a matching text gets an empty one.
        const std::string text = i < desc.texts.size() ? desc.texts[i] : std::string();
        entries.push_back({text + "  " + desc.unit, desc.values[i], true});
    }
}

}  // namespace

std::vector<HChoiceItem> ChoiceEntries(const HChoiceDesc& desc, const std::vector<HChoiceItem>& items)
{
    std::vector<HChoiceItem> entries;
    switch (desc.kind) {
    case HChoiceKind::ExplicitItems:
        AddExplicitItems(entries, desc, items);
        break;
    case HChoiceKind::NumericRange:
        AddNumericRange(entries, desc);
        break;
    case HChoiceKind::ValueTextLists:
        AddValueTextLists(entries, desc);
        break;
    }
    return entries;
}

std::string ChoiceText(const std::vector<HChoiceItem>& entries, int value, int fallback)
{
    // The value is tried over the whole list before the fallback is.
    for (const int wanted : {value, fallback}) {
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [wanted](const HChoiceItem& entry) { return entry.value == wanted; });
        if (found != entries.end())
            return found->text;
    }
    return {};
}
