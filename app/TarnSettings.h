#pragma once

#include <QString>

#include "ImageMap.h"

#include <string>
#include <utility>
#include <vector>

class QSettings;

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
};

// Reads the settings with the start-up rules: the COM port clamped to 1..255, a preset or the
// marine default above 120 (and not "not set") replaced by its default. The window size is taken as
// stored; the frame raises it to its minimum. Missing keys give the defaults.
TarnSettings ReadTarnSettings(QSettings& ini);

// Writes the COM port alone (start-up does this at once after reading).
void WriteComPort(QSettings& ini, int comPort);

// Writes every setting back, in the order the frame does at exit.
void WriteTarnSettings(QSettings& ini, const TarnSettings& settings);

// The "COMn=/device" entries of section PortMap, as the serial layer takes them, as the file
// holds them now.
std::vector<std::pair<std::string, std::string>> ReadPortMapEntries(QSettings& ini);
