#pragma once

#include "CloneRadio.h"
#include "SimOptions.h"

#include <string>

// What one run of the simulator starts from and ends with, wherever its radio runs.

// Exit statuses of the simulator.
inline constexpr int kSimExitComplete = 0;       // a complete upload or download
inline constexpr int kSimExitSessionFailed = 1;  // a failed or unfinished session
inline constexpr int kSimExitSetupError = 2;     // a usage or set-up error

// The image the radio holds: the image file of the options or a blank radio (every byte 0xFF),
// with the identity that the options override. False with a message in `error`.
bool PrepareSimImage(const SimOptions& options, RadioImage& image, std::string& error);

// The exit status of a run whose session is over. After a complete download the radio's image
// is saved where the options say; a save that fails is a set-up error, with a message in `error`.
int FinishSimSession(const CloneRadio& radio, const SimOptions& options, std::string& error);
