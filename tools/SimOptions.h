#pragma once

#include "CloneRadio.h"

#include <cstdint>
#include <optional>
#include <string>

struct SimOptions {
    std::string imagePath;  // empty: a blank radio, every byte 0xFF
    std::string savePath;   // empty: nothing is saved
    CloneRadioSettings radio;
    int baud = 0;  // 0: no pacing
    int timeLimitSeconds = 120;
    int count = 1;  // radios, each on a terminal of its own
    bool echo = true;
    std::optional<std::uint16_t> productNumber;
    std::optional<bool> selectionFlag;
    bool showHelp = false;
    bool showVersion = false;
};

// False with a message in `error` for an unknown option or a bad value.
bool ParseSimOptions(int argc, const char* const* argv, SimOptions& options, std::string& error);

const char* SimUsageText();
