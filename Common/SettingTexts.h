#pragma once

#include "ImageParams.h"
#include "ShownText.h"

#include <string>
#include <vector>

// One setting of an image as the program shows it.
struct HSettingText {
    std::string
        place;        // its group, channel or page ("USA", "USA 16", "EXP1", "WX01"); empty when the label stands alone
    ShownText label;  // as the views label it ("TX Power", "ATIS Code", "Preset 3")
    std::string value;  // as the views show it ("Low", "1234500000"), without surrounding blanks
};

// Every setting of a decoded image, in the order of the navigation tree: the available channel
// groups (each group's enable, TX TOT, priority channel, status icon and stored presets), the scan
// resume time, the usable ATIS groups and the ATIS code, then every channel of USA, INTL, CANADA,
// the weather channels and the EXP channels. The user MMSI and the SAME codes, which travel with
// every download but have no view, come last. Two images of the same product give lists of the
// same length, setting by setting.
std::vector<HSettingText> SettingTexts(const HImageParams& params);

// How a setting is named with its place: "USA 16 · TX Power", or the label alone.
std::string PlacedSetting(const std::string& place, const std::string& label);
ShownText PlacedSetting(const std::string& place, const ShownText& label);
// The place of a channel: "USA 16" (its group and number), "EXP5" or "WX01" (its entry).
std::string ChannelPlace(int groupCode, int index, const std::string& displayText);
