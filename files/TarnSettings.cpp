/*
 * Turns IniFile entries into TarnSettings, starting from the struct's own defaults so that a
 * missing key keeps its default, and bounds the COM port and the three channel presets.
 */
#include "TarnSettings.h"

#include <algorithm>

namespace {

constexpr int kHighestChannelCode = 120;
constexpr int kLowestComPort = 1;
constexpr int kHighestComPort = 255;

int ChannelSettingOrDefault(int value, int fallback)
{
    // A value equal to kNoPreset passes through; any other above 120 gets the fallback, so 130
    // becomes the default while 120 and lower stay as read.
    return value != ImageMap::kNoPreset && value > kHighestChannelCode ? fallback : value;
}

}  // namespace

HModelSettings TarnSettings::ModelSettings(int productType) const
{
    return {productType, marineDefault, fixPresetSet1, fixPresetSet2};
}

TarnSettings ReadTarnSettings(const IniFile& ini)
{
    const TarnSettings defaults;
    TarnSettings settings;
    // Clamped rather than replaced: 0 becomes 1 and 300 becomes 255.
    settings.comPort = std::clamp(ini.Integer("Initialize", "COM_PORT", defaults.comPort), kLowestComPort,
                                  kHighestComPort);
    settings.baudRate = ini.Integer("Initialize", "BAUDRATE", defaults.baudRate);
    settings.fixPresetSet1 = ChannelSettingOrDefault(ini.Integer("FixPresetChannel", "Set1", defaults.fixPresetSet1),
                                                     defaults.fixPresetSet1);
    settings.fixPresetSet2 = ChannelSettingOrDefault(ini.Integer("FixPresetChannel", "Set2", defaults.fixPresetSet2),
                                                     defaults.fixPresetSet2);
    settings.marineDefault = ChannelSettingOrDefault(
        ini.Integer("MarinChannelDefault", "Default", defaults.marineDefault), defaults.marineDefault);
    settings.windowWidth = ini.Integer("Initialize", "CX", defaults.windowWidth);
    settings.windowHeight = ini.Integer("Initialize", "CY", defaults.windowHeight);
    // Any nonzero number turns backups on; a missing key reads as 1.
    settings.keepBackups = ini.Integer("Initialize", "KEEP_BACKUPS", 1) != 0;
    settings.language = ini.String("Initialize", "LANGUAGE", "");
    return settings;
}

std::vector<std::pair<std::string, std::string>> ReadPortMapEntries(const IniFile& ini)
{
    return ini.Entries("PortMap");
}
