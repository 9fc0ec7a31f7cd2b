#pragma once

#include "ImageParams.h"
#include "ShownText.h"

#include <string>
#include <vector>

// A setting whose value differs between two images.
// The context of the comparison's texts that the desktop program shows.
inline constexpr const char* kComparisonTextContext = "Comparison";

struct HSettingDifference {
    std::string place;  // empty when the label stands alone
    ShownText label;
    std::string first;  // as the program shows it in each image
    std::string second;

    // "USA 16 · TX Power", or the label alone.
    std::string Setting() const;
    ShownText ShownSetting() const;
    // "USA 16 · TX Power: Normal → Low"; an empty value reads "(empty)".
    std::string Line() const;
};

// What differs between two images, in the user's terms.
struct HImageComparison {
    std::vector<HSettingDifference> settings;  // in the order of SettingTexts
    int uncoveredBytes = 0;                    // bytes that differ in bits no parameter object writes

    bool Same() const { return settings.empty() && uncoveredBytes == 0; }
    // The line about the uncovered bytes, "3 bytes that no setting covers differ"; empty for none.
    ShownText UncoveredLine() const;
    // Each difference's line, then the uncovered line when there are such bytes.
    std::vector<std::string> Lines() const;
};

// Compares two decoded images setting by setting (SettingTexts), each value as the program shows
// it for the product it was decoded as, and counts the differing bytes that no setting covers:
// those whose differing bits lie outside WrittenFieldBits, such as the product number, the
// selection flag or the radio's own bytes that a download never touches. Fields that the program
// keeps for the radio without showing them (the ATIS checksum, the current channel, the group
// flags) are neither listed nor counted.
HImageComparison CompareImages(const HImageParams& first, const HImageParams& second);
// The same for two images of one product, both decoded with the settings.
HImageComparison CompareImages(const RadioImage& first, const RadioImage& second, const HModelSettings& settings);
