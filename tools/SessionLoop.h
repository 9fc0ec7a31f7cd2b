#pragma once

#include "CloneRadio.h"
#include "PseudoTerminal.h"

#include <chrono>

struct LineSettings {
    bool echo = true;
    int baud = 0;  // 0: no pacing
    std::chrono::seconds timeLimit{120};
};

enum class LoopEnd { SessionOver, TimeLimit, LineFailed };

// Carries bytes between the terminal and the radio, as the cable would, until the radio's
// session is over, the time limit passes or the line fails.
LoopEnd RunSessionLoop(const PseudoTerminal& line, CloneRadio& radio, const LineSettings& settings);
