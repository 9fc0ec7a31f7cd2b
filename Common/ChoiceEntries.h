#pragma once

#include "HChoiceDesc.h"

#include <string>
#include <vector>

// The entries that a drop-down list shows for a choice description, in order, each with the value
// it stands for:
// - explicit items: the enabled ones among the first count items;
// - a numeric range: the none label first when there is one (value 0), then (start + step * n) / 10,
//   two blanks and the unit, until the list holds count entries; each entry's value is its place
//   in the list;
// - value and text lists: the none label with the none value when there is one, then every value
//   but the excluded one with its text, two blanks and the unit.
std::vector<HChoiceItem> ChoiceEntries(const HChoiceDesc& desc, const std::vector<HChoiceItem>& items);

// The text a list of these entries shows once value is selected: the first entry of value, else the
// first of fallback; empty when neither is there.
std::string ChoiceText(const std::vector<HChoiceItem>& entries, int value, int fallback);
