#pragma once

#include "SettingsFile.h"

#include <string>

// What the command line tells the user when a settings file cannot be read or written; the
// message names the file.
std::string ImageFileMessage(const ImageFileResult& result, const std::string& path);
