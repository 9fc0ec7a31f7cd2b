#pragma once

#include "ImageMap.h"
#include "IniFile.h"
#include "ModelSettings.h"

#include <string>
#include <utility>
#include <vector>

// The file of the program's settings in the program folder, for the desktop program and the
// command line alike.
inline constexpr const char* kSettingsFileName = "Velmor.ini";

// The application settings kept in Velmor.ini. The three channel presets are never changed by
// the program: they are read at start and written back unchanged at exit.
struct TarnSettings {
    int comPort = 1;                                      // 1..255
    int baudRate = 9600;                                  // taken as it stands
    int fixPresetSet1 = ImageMap::kDefaultFixPresetSet1;  // channel code, or ImageMap::kNoPreset
    int fixPresetSet2 = ImageMap::kDefaultFixPresetSet2;
    int marineDefault = ImageMap::kDefaultMarineChannelIndex;  // channel index, or ImageMap::kNoPreset
    int windowWidth = 860;
    int windowHeight = 640;
    bool keepBackups = true;  // the images of every transfer are kept in the backups folder
    std::string language;     // "de", "en" ...; empty for the desktop's language

    // The settings that the parameter objects of a product type consult.
    HModelSettings ModelSettings(int productType) const;
};

// Reads the settings with the start-up rules: the COM port clamped to 1..255, a preset or the
// marine default above 120 (and not "not set") replaced by its default. The window size is taken as
// stored; the frame raises it to its minimum. Missing keys give the defaults.
TarnSettings ReadTarnSettings(const IniFile& ini);

// The "COMn=/device" entries of section PortMap, as the serial layer takes them.
std::vector<std::pair<std::string, std::string>> ReadPortMapEntries(const IniFile& ini);
