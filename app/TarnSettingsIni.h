#pragma once

#include "TarnSettings.h"

#include <string>
#include <utility>
#include <vector>

class QSettings;

// The settings in the program's Velmor.ini, which the program also writes through QSettings: they
// are read as the command line reads them, from the file as it stands once the writes so far have
// reached it.
TarnSettings ReadTarnSettings(QSettings& ini);

// Writes the COM port alone (start-up does this at once after reading).
void WriteComPort(QSettings& ini, int comPort);

// Writes every setting back, in the order the frame does at exit.
void WriteTarnSettings(QSettings& ini, const TarnSettings& settings);

// The "COMn=/device" entries of section PortMap, as the file holds them now.
std::vector<std::pair<std::string, std::string>> ReadPortMapEntries(QSettings& ini);
