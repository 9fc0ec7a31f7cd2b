/*
 * Compares two decoded images through their setting texts and counts the differing bytes whose
 * changed bits lie outside the written-field mask.
 */
#include "ImageComparison.h"

#include "SettingTexts.h"
#include "WrittenFieldBits.h"

#include <algorithm>

namespace {

// The arrow is U+2192 with a space on each side.
constexpr const char* kArrow = " \u2192 ";

std::string Shown(const std::string& value)
{
    return value.empty() ? "(empty)" : value;
}

// Walks the bytes of first and indexes second and the mask at the same offsets. A byte counts only
// when a changed bit is not in the mask. For example, 0x80 versus 0x00 under mask 0x80 is not
// counted.
int UncoveredBytes(const RadioImage& first, const RadioImage& second)
{
    const RadioImage& written = WrittenFieldBits();
    int count = 0;
    for (std::size_t offset = 0; offset < first.size(); ++offset) {
        if (((first[offset] ^ second[offset]) & ~written[offset]) != 0)
            ++count;
    }
    return count;
}

}  // namespace

std::string HSettingDifference::Setting() const
{
    return ShownSetting().English();
}

ShownText HSettingDifference::ShownSetting() const
{
    return PlacedSetting(place, label);
}

std::string HSettingDifference::Line() const
{
    return Setting() + ": " + Shown(first) + kArrow + Shown(second);
}

ShownText HImageComparison::UncoveredLine() const
{
    if (uncoveredBytes == 0)
        return {};
    if (uncoveredBytes == 1)
        return {kComparisonTextContext, VELMOR_TEXT("Comparison", "1 byte that no setting covers differs")};
    return {kComparisonTextContext,
            VELMOR_TEXT("Comparison", "%1 bytes that no setting covers differ"),
            {ShownValue(std::to_string(uncoveredBytes))}};
}

std::vector<std::string> HImageComparison::Lines() const
{
    std::vector<std::string> lines;
    for (const HSettingDifference& difference : settings)
        lines.push_back(difference.Line());
    if (uncoveredBytes != 0)
        lines.push_back(UncoveredLine().English());
    return lines;
}

HImageComparison CompareImages(const HImageParams& first, const HImageParams& second)
{
    const std::vector<HSettingText> firstTexts = SettingTexts(first);
    const std::vector<HSettingText> secondTexts = SettingTexts(second);
    HImageComparison comparison;
    // Texts are paired by position, and only up to the shorter list.
    const std::size_t count = std::min(firstTexts.size(), secondTexts.size());
    for (std::size_t i = 0; i < count; ++i) {
        const HSettingText& a = firstTexts[i];
        const HSettingText& b = secondTexts[i];
        if (a.value != b.value)
            comparison.settings.push_back({a.place, a.label, a.value, b.value});
    }
    comparison.uncoveredBytes = UncoveredBytes(first.Image(), second.Image());
    return comparison;
}

// Both images are decoded with the same settings, so their setting lists line up.
HImageComparison CompareImages(const RadioImage& first, const RadioImage& second, const HModelSettings& settings)
{
    HImageParams a(settings);
    a.Decode(first);
    HImageParams b(settings);
    b.Decode(second);
    return CompareImages(a, b);
}
