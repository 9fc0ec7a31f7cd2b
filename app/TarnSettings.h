#pragma once

#include <QString>

#include <string>
#include <utility>
#include <vector>

class QSettings;

// The application settings kept in Velmor.ini. The three channel presets are never changed by
// the program: they are read at start and written back unchanged at exit.
struct TarnSettings {
    static constexpr int kNotSet = 65535;

    int comPort = 1;         // 1..255
    int baudRate = 9600;     // taken as it stands
    int fixPresetSet1 = 13;  // channel code, or kNotSet
    int fixPresetSet2 = 20;
    int marineDefault = 20;  // channel index, or kNotSet
    int windowWidth = 860;
    int windowHeight = 640;
};

// Reads the settings with the start-up rules: the COM port clamped to 1..255, a preset or the
// marine default above 120 (and not kNotSet) replaced by its default. The window size is taken as
// stored; the frame raises it to its minimum. Missing keys give the defaults.
TarnSettings ReadTarnSettings(QSettings& ini);

// Writes the COM port alone (start-up does this at once after reading).
void WriteComPort(QSettings& ini, int comPort);

// Writes every setting back, in the order the frame does at exit.
void WriteTarnSettings(QSettings& ini, const TarnSettings& settings);

// The "COMn=/device" entries of section PortMap, as the serial layer takes them, as the file
// holds them now.
std::vector<std::pair<std::string, std::string>> ReadPortMapEntries(QSettings& ini);
